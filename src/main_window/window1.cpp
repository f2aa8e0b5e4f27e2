/*
 * Builds the main window and connects its controls to its handlers. The constructor first lays out
 * the menu bar and the content area, then creates every control at a fixed position in the 950 x
 * 800 design area, registers it with the anchoring for resizes, and wires its callbacks to a
 * handler method, each wrapped in Guarded under that handler's name. The first show runs the
 * opening handlers once, and the last of them sets the title and calculates. Toolbar commands and
 * menu choices change the decimal places and font size and rebuild their items. The RechnerKontext
 * methods map each Feld to its field and popup, so the solvers read and write the triangle through
 * the window.
 */
#include "main_window/window1.h"

// The one include back into app/: the menu bar belongs to the application,
// which binds its commands to this window, but the window carries it (Layout).
#include "app/main_menu_bar.h"
#include "converter/window2.h"
#include "core/textnum.h"
#include "core/version.h"
#include "platform/feldfarben.h"
#include "platform/guard.h"
#include "platform/keyboard.h"
#include "platform/painter_graphics.h"
#include "platform/quit.h"
#include "platform/verankerung.h"
#include "toolbar/toolbar_menues.h"
#include "units/winkeleinheiten.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <cmath>

namespace {

// Size of the content area that the design geometries are laid out for.
constexpr QSize DesignGrösse(950, 800);

} // namespace

Window1::Window1(QWidget* parent) : QMainWindow(parent), m_zeichenspeicher(std::make_unique<Malspeicher>())
{
    setObjectName(QStringLiteral("Window1"));
    // Virtual, but called while this class is being constructed: an override
    // in a subclass does not run here.
    Layout();
    // Runs second because the controls are created inside m_inhalt and registered with
    // m_verankerung, and Layout has only just made both; in the other order both would still be
    // null.
    CreateControls();
}

Window1::~Window1() = default;

// Returns the first top-level widget that is a Window1. Only when there is none does it create a
// window; showing that window triggers showEvent and with it the opening handlers.
Window1& Window1::instance()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<Window1*>(w))
            return *window;
    auto* window = new Window1;
    window->show();
    return *window;
}

// The content widget's minimum is the design size, so the fixed geometries set in _CreateControls0
// are never squeezed. The anchoring takes the same size as the reference for every later resize.
void Window1::Layout()
{
    // The window keeps the platform's standard background.
    auto* bar = new QMenuBar(this);
    MainMenuBar::instance().attachTo(bar);
    setMenuBar(bar);

    m_inhalt = new QWidget(this);
    m_inhalt->setObjectName(QStringLiteral("Inhalt"));
    m_inhalt->setMinimumSize(DesignGrösse);
    m_inhalt->setMaximumSize(32000, 32000);
    m_inhalt->resize(DesignGrösse);
    // Resizes of the content area reach eventFilter, which hands the new size to the anchoring.
    m_inhalt->installEventFilter(this);
    setCentralWidget(m_inhalt);
    m_verankerung = std::make_unique<Verankerung>(DesignGrösse);
    // Only a placeholder: Event_Opening replaces it with the version title.
    setWindowTitle(QStringLiteral("Window1"));
    // No menu for hiding the toolbar.
    setContextMenuPolicy(Qt::NoContextMenu);
}

void Window1::CreateControls()
{
    _CreateControls0();
}

void Window1::_CreateControls0()
{
    // Every control is held at its top and left edges; rechts makes it follow the content's width,
    // and unten makes it follow the content's height.
    auto anker = [this](QWidget* w, bool rechts, bool unten) {
        m_verankerung->verankere(w, Anker{true, true, rechts, unten});
    };

    TextArea1 = new TextArea(m_inhalt);
    TextArea1->setObjectName(QStringLiteral("TextArea1"));
    setzeFarben(TextArea1, QColor(0xFF, 0xFF, 0xFF), QColor(0, 0, 0));
    // The vertical stack adds up to the design height: text 74 + 237 = 311, bar 311 + 13 = 324,
    // drawing 323 + 477 = 800. The bar's last row overlaps the drawing's first.
    TextArea1->setGeometry(0, 74, 950, 237);
    TextArea1->setReadOnly(true);
    // Its text is the program's: nothing of it is for the user to undo.
    TextArea1->setUndoRedoEnabled(false);
    TextArea1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    TextArea1->setTabChangesFocus(true);
    TextArea1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    TextArea1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    TextArea1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    TextArea1->setFontPixelSize(16);
    TextArea1->setPlainText(QStringLiteral("Mit CTRL + Mausrad zoomen!"));
    anker(TextArea1, true, false);
    // rechenweg() hands the solvers this sink and dereferences it unchecked, so it has to exist
    // before any calculation.
    m_rechenweg = std::make_unique<TextAreaSink>(*TextArea1);
    TextArea1->mouseWheel = Guarded("TextArea1_MouseWheel", [this](int x, int y, int dx, int dy) {
        return TextArea1_MouseWheel(TextArea1, x, y, dx, dy);
    });

    Canvas1 = new Canvas(m_inhalt);
    Canvas1->setObjectName(QStringLiteral("Canvas1"));
    Canvas1->setGeometry(0, 323, 950, 477);
    anker(Canvas1, true, true);
    Canvas1->paint = Guarded("Canvas1_Paint", [this](QPainter& g) { Canvas1_Paint(Canvas1, g); });
    Canvas1->mouseWheel = Guarded("Canvas1_MouseWheel", [this](int x, int y, int dx, int dy) {
        return Canvas1_MouseWheel(Canvas1, x, y, dx, dy);
    });
    Canvas1->mouseDown = Guarded("Canvas1_MouseDown", [this](int x, int y) { return Canvas1_MouseDown(Canvas1, x, y); });
    Canvas1->mouseUp = Guarded("Canvas1_MouseUp", [this](int x, int y) { Canvas1_MouseUp(Canvas1, x, y); });
    Canvas1->mouseDrag = Guarded("Canvas1_MouseDrag", [this](int x, int y) { Canvas1_MouseDrag(Canvas1, x, y); });
    Canvas1->doublePressed = Guarded("Canvas1_DoublePressed", [this](int x, int y) { Canvas1_DoublePressed(Canvas1, x, y); });

    Zorv_Splitter1 = new Zorv_Splitter(m_inhalt);
    Zorv_Splitter1->setObjectName(QStringLiteral("Zorv_Splitter1"));
    Zorv_Splitter1->setGeometry(0, 311, 950, 13);
    // These are the two minimums of 100 that eventFilter's height budget counts on.
    Zorv_Splitter1->MinBefore = 100;
    Zorv_Splitter1->MinAfter = 100;
    anker(Zorv_Splitter1, true, false);

    // Parented to the window, not to m_inhalt, so the toolbar takes no part in the anchoring.
    Toolbar11 = new Toolbar1(this);
    Toolbar11->setObjectName(QStringLiteral("Toolbar11"));
    addToolBar(Qt::TopToolBarArea, Toolbar11);
    Toolbar11->Pressed = Guarded("Toolbar11_Pressed", [this](QAction* item) { Toolbar11_Pressed(Toolbar11, item); });
    Toolbar11->MenuItemSelected = Guarded("Toolbar11_MenuItemSelected", [this](QAction* item, QAction* entry) {
        Toolbar11_MenuItemSelected(Toolbar11, item, entry);
    });

    CheckBoxRechtwinklig = new QCheckBox(QStringLiteral("Rechtwinklig"), m_inhalt);
    CheckBoxRechtwinklig->setObjectName(QStringLiteral("CheckBoxRechtwinklig"));
    CheckBoxRechtwinklig->setGeometry(560, 8, 105, 20);
    anker(CheckBoxRechtwinklig, false, false);
    connect(CheckBoxRechtwinklig, &QCheckBox::toggled, this,
            Guarded("CheckBoxRechtwinklig_ValueChanged", [this](bool) {
                CheckBoxRechtwinklig_ValueChanged(CheckBoxRechtwinklig);
            }));

    // A table plus one loop creates the three unit popups: each row names the member to fill and
    // the handler to bind, as pointers to members.
    struct PopupDaten {
        QComboBox** popup;
        const char* name;
        int left;
        void (Window1::*handler)(QComboBox*, int);
    };
    const PopupDaten popups[] = {
        {&PopupMenuWinkelGamma, "PopupMenuWinkelGamma", 468, &Window1::PopupMenuWinkelGamma_SelectionChanged},
        {&PopupMenuWinkelBeta, "PopupMenuWinkelBeta", 376, &Window1::PopupMenuWinkelBeta_SelectionChanged},
        {&PopupMenuWinkelAlpha, "PopupMenuWinkelAlpha", 284, &Window1::PopupMenuWinkelAlpha_SelectionChanged},
    };
    for (const PopupDaten& d : popups) {
        auto* popup = new QComboBox(m_inhalt);
        *d.popup = popup;
        popup->setObjectName(QString::fromUtf8(d.name));
        popup->setGeometry(d.left, 8, 80, 20);
        popup->addItems(WinkelEinheiten());
        // Selected before the connect below, so this first selection calls no handler. Index 1 is
        // also the entry that right-angled mode forces for gamma.
        popup->setCurrentIndex(1);
        anker(popup, false, false);
        // Copied into a local so the lambda captures the handler by value; d refers into a table
        // that is gone once this function returns.
        const auto handler = d.handler;
        connect(popup, &QComboBox::currentIndexChanged, this,
                Guarded(d.name, [this, popup, handler](int row) { (this->*handler)(popup, row); }));
    }

    struct FeldDaten {
        TextField** feld;
        const char* name;
        int left;
        const char* hint;
        const char* text;
        QColor farbe;
        bool (Window1::*keyDown)(TextField*, const QString&);
        void (Window1::*textChanged)(TextField*);
    };
    // The sides start as the triangle 3, 4, 5 and the angles start empty. The angle fields share
    // the left edges of their popups (284, 376, 468), so each popup sits at y 8 above its field at
    // y 40.
    const FeldDaten felder[] = {
        {&TextFieldSeiteA, "TextFieldSeiteA", 8, "Seite a", "3", Feldfarbe(Feld::SeiteA),
         &Window1::TextFieldSeiteA_KeyDown, &Window1::TextFieldSeiteA_TextChanged},
        {&TextFieldSeiteB, "TextFieldSeiteB", 100, "Seite b", "4", Feldfarbe(Feld::SeiteB),
         &Window1::TextFieldSeiteB_KeyDown, &Window1::TextFieldSeiteB_TextChanged},
        {&TextFieldSeiteC, "TextFieldSeiteC", 192, "Seite c", "5", Feldfarbe(Feld::SeiteC),
         &Window1::TextFieldSeiteC_KeyDown, &Window1::TextFieldSeiteC_TextChanged},
        {&TextFieldWinkelAlpha, "TextFieldWinkelAlpha", 284, "α [Alpha]", "", Feldfarbe(Feld::Alpha),
         &Window1::TextFieldWinkelAlpha_KeyDown, &Window1::TextFieldWinkelAlpha_TextChanged},
        {&TextFieldWinkelBeta, "TextFieldWinkelBeta", 376, "β [Beta]", "", Feldfarbe(Feld::Beta),
         &Window1::TextFieldWinkelBeta_KeyDown, &Window1::TextFieldWinkelBeta_TextChanged},
        {&TextFieldWinkelGamma, "TextFieldWinkelGamma", 468, "γ [Gamma]", "", Feldfarbe(Feld::Gamma),
         &Window1::TextFieldWinkelGamma_KeyDown, &Window1::TextFieldWinkelGamma_TextChanged},
    };
    for (const FeldDaten& d : felder) {
        auto* feld = new TextField(m_inhalt);
        *d.feld = feld;
        feld->setObjectName(QString::fromUtf8(d.name));
        setzeFarben(feld, d.farbe, QColor(0, 0, 0));
        feld->setGeometry(d.left, 40, 80, 22);
        feld->setPlaceholderText(QString::fromUtf8(d.hint));
        // Set before keyDown and textChanged are connected, so the initial texts trigger no
        // handler.
        feld->setText(QString::fromUtf8(d.text));
        anker(feld, false, false);
        const auto keyDown = d.keyDown;
        const auto textChanged = d.textChanged;
        // The handler's bool is the key's verschluckt: true keeps the field from inserting the
        // key.
        feld->keyDown = Guarded(d.name, [this, feld, keyDown](const QString& key) {
            return (this->*keyDown)(feld, key);
        });
        connect(feld, &QLineEdit::textChanged, this,
                Guarded(d.name, [this, feld, textChanged](const QString&) { (this->*textChanged)(feld); }));
    }

    Separator1 = new QFrame(m_inhalt);
    Separator1->setObjectName(QStringLiteral("Separator1"));
    Separator1->setFrameShape(QFrame::HLine);
    Separator1->setFrameShadow(QFrame::Sunken);
    Separator1->setGeometry(0, 0, 950, 2);
    anker(Separator1, true, false);

    // Keyboard order: the derivation text, the check box, the popups from
    // right to left, the fields from left to right.
    QWidget* reihe[] = {TextArea1, CheckBoxRechtwinklig, PopupMenuWinkelGamma, PopupMenuWinkelBeta,
                        PopupMenuWinkelAlpha, TextFieldSeiteA, TextFieldSeiteB, TextFieldSeiteC,
                        TextFieldWinkelAlpha, TextFieldWinkelBeta, TextFieldWinkelGamma};
    // Links each widget to the next one: 11 widgets give 10 setTabOrder calls.
    for (size_t i = 0; i + 1 < std::size(reihe); ++i)
        setTabOrder(reihe[i], reihe[i + 1]);
}

// Reacts only to resizes of the content area, and the null checks let events that arrive before
// the anchoring or the bar exist go by. Every event goes on to the base class, so nothing is
// swallowed here.
bool Window1::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_inhalt && event->type() == QEvent::Resize && m_verankerung) {
        m_verankerung->grösseGeändert(m_inhalt->size());
        // The anchoring gives a change of height to the drawing alone; when
        // that leaves it below its minimum, the bar takes the rest from the
        // text. The minimum content height of 800 always has room for both
        // minimums: 74 + 100 of text, the bar's 13 rows (the last shared
        // with the drawing), 100 of drawing.
        if (Zorv_Splitter1)
            Zorv_Splitter1->HalterGrösseGeändert();
    }
    return QMainWindow::eventFilter(watched, event);
}

bool Window1::TextArea1_MouseWheel(TextArea* area, int, int, int, int deltaY)
{
    return area->SchriftgrösseMitStrgRad(deltaY);
}

void Window1::Zorv_Splitter1_Opening(Zorv_Splitter* splitter)
{
    // The bar divides the derivation text above it from the drawing below it.
    splitter->AddControlBefore(TextArea1, 0);
    splitter->AddControlAfter(Canvas1, 0);
}

void Window1::Toolbar11_Pressed(Toolbar1*, QAction* item)
{
    // Items are recognised by object name; a name not listed here does nothing.
    const QString name = item->objectName();
    if (name == u"ToolItemBerechnen") {
        Berechne();
    } else if (name == u"ToolItemRandom") {
        // Cleared first, so that the calculation sees the random set alone.
        Leeren();
        FülleZufälligeDreieckswerte();
        Berechne();
    } else if (name == u"ToolItemLeeren") {
        Leeren();
    } else if (name == u"ToolItemWinkelUmrechner") {
        Window2& umrechner = Window2::instance();
        // A QPointer, so that a converter outliving this window falls back to
        // StandardDezimalstellen instead of reading a destroyed window.
        umrechner.DezimalstellenQuelle = [fenster = QPointer<Window1>(this)] {
            return fenster ? fenster->Dezimalstellen : StandardDezimalstellen;
        };
        umrechner.Zeige(this);
    }
}

// The :: reaches the free function of the same name; without it the call would recurse into this
// method.
void Window1::FülleZufälligeDreieckswerte()
{
    ::FülleZufälligeDreieckswerte(*this, Rnd);
}

void Window1::ErneuereSchriftgrössenItem()
{
    // Returns without effect while the toolbar or its font-size item does not exist.
    if (!Toolbar11 || !Toolbar11->ToolItemSchriftgrösse)
        return;
    Toolbar11->setItemMenu(Toolbar11->ToolItemSchriftgrösse, BaueMenü(SchriftGroessenWerte(), SchriftGroesse));
    Toolbar11->ToolItemSchriftgrösse->setText(QStringLiteral("Schriftgrösse: ") + Str(SchriftGroesse));
}

// Both items are rebuilt whichever one was chosen. The entry text is parsed and truncated toward
// zero, so an entry reading 12 gives 12 and any fractional part is dropped.
void Window1::Toolbar11_MenuItemSelected(Toolbar1* toolbar, QAction* item, QAction* entry)
{
    if (!item || !entry)
        return;
    const QString name = item->objectName();
    if (name == u"ToolItemSchriftgrösse")
        SchriftGroesse = static_cast<int>(std::trunc(Val(entry->text())));
    else if (name == u"ToolItemDezimal")
        Dezimalstellen = static_cast<int>(std::trunc(Val(entry->text())));
    ErneuereSchriftgrössenItem();
    toolbar->setItemMenu(toolbar->ToolItemDezimal, BaueMenü(DezimalstellenWerte(), Dezimalstellen));
    // After a choice the caption reads "Dezimalstellen: N"; at opening it is
    // "N Dezimalstellen" (Toolbar11_Opening). Both forms are intended.
    toolbar->ToolItemDezimal->setText(QStringLiteral("Dezimalstellen: ") + Str(Dezimalstellen));
    // The drawing is repainted only when every formula validates.
    if (ValidiereAlleFormeln())
        Canvas1->update();
}

void Window1::Toolbar11_Opening(Toolbar1* toolbar)
{
    ErneuereSchriftgrössenItem();
    if (toolbar->ToolItemDezimal) {
        toolbar->setItemMenu(toolbar->ToolItemDezimal, BaueMenü(DezimalstellenWerte(), Dezimalstellen));
        // "N Dezimalstellen" at opening, "Dezimalstellen: N" after a choice
        // (Toolbar11_MenuItemSelected). Both forms are intended.
        toolbar->ToolItemDezimal->setText(Str(Dezimalstellen) + QStringLiteral(" Dezimalstellen"));
    }
}

void Window1::Event_Closing()
{
    Quit(0);
}

// With the initial texts this first calculation starts from sides 3, 4, 5 and no angles.
void Window1::Event_Opening()
{
    // The version numbers that App is given, from their one definition.
    setWindowTitle(QStringLiteral("Quandel - Version ") + Str(VersionMajor) + QStringLiteral(".")
                   + Str(VersionMinor) + QStringLiteral(".") + Str(VersionNonRelease));
    Berechne();
}

void Window1::Leeren()
{
    // Emptying the fields one by one disables the focused one for a moment,
    // and Qt moves the focus on; the next key belongs where the user was.
    const QPointer<QWidget> fokus = focusWidget();
    for (Feld f : AlleFelder)
        feld(f)->setText(QString());
    if (fokus && fokus != focusWidget() && fokus->isEnabled())
        fokus->setFocus();
    // Clears the derivation text, and the update repaints the drawing with the fields empty.
    TextArea1->setPlainText(QString());
    Canvas1->update();
    // The solvers' memory goes too: otherwise typing back the last values
    // after clearing would calculate nothing at all.
    prevWerte.fill(0);
}

// Returns nullptr only for a value outside the enum; text() and setText() dereference the result
// without a check.
TextField* Window1::feld(Feld f) const
{
    switch (f) {
    case Feld::SeiteA: return TextFieldSeiteA;
    case Feld::SeiteB: return TextFieldSeiteB;
    case Feld::SeiteC: return TextFieldSeiteC;
    case Feld::Alpha: return TextFieldWinkelAlpha;
    case Feld::Beta: return TextFieldWinkelBeta;
    case Feld::Gamma: return TextFieldWinkelGamma;
    }
    return nullptr;
}

// Only the angles have popups, so a side gives nullptr, which einheit() turns into an empty unit.
QComboBox* Window1::popup(Feld winkel) const
{
    switch (winkel) {
    case Feld::Alpha: return PopupMenuWinkelAlpha;
    case Feld::Beta: return PopupMenuWinkelBeta;
    case Feld::Gamma: return PopupMenuWinkelGamma;
    default: return nullptr;
    }
}

QString Window1::text(Feld f) const
{
    return feld(f)->text();
}

void Window1::setText(Feld f, const QString& text)
{
    TextField* field = feld(f);
    field->setText(text);
    // A result longer than the field shows its leading digits, not its tail,
    // unless the user is working in that field.
    if (!field->hasFocus())
        field->setCursorPosition(0);
}

QString Window1::einheit(Feld winkel) const
{
    QComboBox* p = popup(winkel);
    return p ? p->currentText() : QString();
}

TextSink& Window1::rechenweg()
{
    return *m_rechenweg;
}

bool Window1::rechtwinklig() const
{
    return CheckBoxRechtwinklig->isChecked();
}

// Runs after the results are written. With all six fields then filled, BerechneFeldfreigabe sees
// more than three texts and enables every field again.
void Window1::nachErfolgreicherBerechnung()
{
    Canvas1->update();
    ÜberprüfeUndDeaktiviereLeereFelder(false);
}

// Lets repaints and other pending events run between solver passes while keys and clicks wait. A
// nested Berechne started by such an event returns at once because of m_berechnetGerade.
void Window1::zwischenDurchlauf()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// m_geöffnet limits the openings to the first show, so hiding and showing the window again does
// not recalculate. The order puts Event_Opening's calculation after the canvas, the bar and the
// toolbar are opened.
void Window1::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (m_geöffnet)
        return;
    m_geöffnet = true;
    RunGuarded("Canvas1_Opening", [this] { Canvas1_Opening(Canvas1); });
    RunGuarded("Zorv_Splitter1_Opening", [this] { Zorv_Splitter1_Opening(Zorv_Splitter1); });
    RunGuarded("Toolbar11_Opening", [this] { Toolbar11_Opening(Toolbar11); });
    RunGuarded("Event_Opening", [this] { Event_Opening(); });
}

void Window1::closeEvent(QCloseEvent* event)
{
    // Accepted before the handler runs, so a close is never refused here.
    event->accept();
    RunGuarded("Event_Closing", [this] { Event_Closing(); });
}

// Only Layout, CreateControls, Opening and Closing answer true.
bool Window1::IsEventImplemented(const QString& name) const
{
    return name == u"Layout" || name == u"CreateControls" || name == u"Opening" || name == u"Closing";
}
