/*
 * Builds the angle converter window: an input field, a read-only result field, a report area, two
 * unit popups and a hint label inside a group box. Each text change, each popup change and some
 * key presses end in Berechne. Berechne reads the controls again by object name and hands the work
 * to the free BerechneUndZeige, using the Bericht adapter. Bericht then writes the result, the
 * unit description and the report back into the controls. Controls are looked up with findChild on
 * every use, so the object names set here are what ties creation to lookup. instance() keeps at
 * most one window alive; closing the window deletes it, and the next call builds a fresh one.
 */
#include "converter/window2.h"

#include "converter/eingabehilfe.h"
#include "converter/umrechnung.h"
#include "platform/feldfarben.h"
#include "platform/guard.h"
#include "platform/keyboard.h"
#include "platform/verankerung.h"

#include <QPointer>
#include <QResizeEvent>
#include <algorithm>
#include <stdexcept>

namespace {

// Used as the initial size, as the minimum size, and as the reference size for the anchoring.
constexpr QSize DesignGrösse(850, 406);

// A control the window must have; its absence is a fault, not a state.
template <class T>
T* nötig(T* control)
{
    if (!control)
        throw std::runtime_error("NilObjectException");
    return control;
}

} // namespace

// Implements UmrechnerAnzeige on top of the window's controls. It holds a reference to the window,
// and the window owns it through m_bericht, so it is destroyed together with the window.
class Window2::Bericht : public UmrechnerAnzeige {
public:
    Bericht(Window2& fenster, TextArea& bereich) : m_fenster(fenster), m_bereich(bereich) {}

    TextSink& TextAreaAusgabe() override { return m_bereich; }

    void setAusgabe(const QString& text) override
    {
        // Looks the result field up again on every call, so a missing field throws here instead of
        // failing silently.
        TextField* feld = nötig(m_fenster.TextFieldAusgabe());
        feld->setText(text);
        // A long result shows its leading digits, not its tail.
        if (!feld->hasFocus())
            feld->setCursorPosition(0);
    }

    void setBeschreibung(const QString& text) override { nötig(m_fenster.Label1())->setText(text); }

    int dezimalstellen() const override
    {
        // DezimalstellenQuelle is an optional callback; when it is empty, the window uses
        // StandardDezimalstellen.
        return m_fenster.DezimalstellenQuelle ? m_fenster.DezimalstellenQuelle() : StandardDezimalstellen;
    }
    double pi() const override { return m_fenster.Pi; }

private:
    Window2& m_fenster;
    // Wraps the report area passed to the constructor; TextAreaAusgabe() hands out this wrapper.
    TextAreaSink m_bereich;
};

Window2::Window2(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Window2"));
    // Virtual, but called while this class is being constructed: an override
    // in a subclass does not run here.
    Layout();
    // Must come after Layout, because the anchoring lambda in _CreateControls0 dereferences
    // m_verankerung, which Layout creates.
    CreateControls();
}

Window2::~Window2() = default;

Window2& Window2::instance()
{
    // Only the window system keeps the window; this reference lapses when
    // the user closes it.
    static QPointer<Window2> offen;
    // QPointer clears itself when the window is deleted on close, so the next call builds a new
    // window. That window starts with m_platziert false and is centred again.
    if (!offen) {
        // Created without a parent, so it is a top-level window.
        auto* fenster = new Window2;
        fenster->setAttribute(Qt::WA_DeleteOnClose);
        offen = fenster;
    }
    return *offen;
}

// Centres the window over `über` only on the first call; later calls keep wherever the user moved
// it. With a null `über`, the window keeps its default position. A minimised window has that flag
// cleared, so show() restores it, and raise and activateWindow bring it to the front.
void Window2::Zeige(const QWidget* über)
{
    if (!m_platziert) {
        m_platziert = true;
        if (über) {
            QRect rahmen(QPoint(), size());
            rahmen.moveCenter(über->geometry().center());
            move(rahmen.topLeft());
        }
    }
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void Window2::Layout()
{
    // The window keeps the platform's standard background.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                   | Qt::WindowCloseButtonHint);
    resize(DesignGrösse);
    setMinimumSize(DesignGrösse);
    setMaximumSize(32000, 32000);
    setWindowTitle(QStringLiteral("Winkel Umrechner"));
    // Records the design size, so the anchoring can work out later size changes relative to it.
    m_verankerung = std::make_unique<Verankerung>(DesignGrösse);
}

void Window2::CreateControls()
{
    _CreateControls0();
}

void Window2::_CreateControls0()
{
    const QColor weiss(0xFF, 0xFF, 0xFF);
    const QColor schwarz(0, 0, 0);
    // Every control is anchored top and left; only the report area also passes true for right and
    // bottom, so it alone grows with the window.
    auto anker = [this](QWidget* w, bool rechts, bool unten) {
        m_verankerung->verankere(w, Anker{true, true, rechts, unten});
    };

    auto* eingabe = new TextField(this);
    eingabe->setObjectName(QStringLiteral("TextFieldEingabe"));
    setzeFarben(eingabe, weiss, schwarz);
    eingabe->setGeometry(20, 11, 144, 22);
    eingabe->setPlaceholderText(QStringLiteral("Eingabe"));
    anker(eingabe, false, false);
    // The handler returns whether the key was consumed; TextFieldEingabe_KeyDown returns false for
    // keys the input helper does not take.
    eingabe->keyDown = Guarded("TextFieldEingabe_KeyDown", [this, eingabe](const QString& key) {
        return TextFieldEingabe_KeyDown(eingabe, key);
    });
    // QLineEdit emits textChanged for setText as well as for typing, so the helper's text changes
    // in TextFieldEingabe_KeyDown also lead to Berechne.
    connect(eingabe, &QLineEdit::textChanged, this,
            Guarded("TextFieldEingabe_TextChanged",
                    [this, eingabe](const QString&) { TextFieldEingabe_TextChanged(eingabe); }));

    auto* ausgabe = new TextField(this);
    ausgabe->setObjectName(QStringLiteral("TextFieldAusgabe"));
    setzeFarben(ausgabe, weiss, schwarz);
    ausgabe->setGeometry(20, 45, 144, 22);
    ausgabe->setReadOnly(true);
    // Shows this word until the first calculation replaces it.
    ausgabe->setText(QStringLiteral("Ausgabe"));
    ausgabe->setPlaceholderText(QStringLiteral("Ausgabe"));
    anker(ausgabe, false, false);

    auto* bereich = new TextArea(this);
    bereich->setObjectName(QStringLiteral("TextAreaAusgabe"));
    setzeFarben(bereich, weiss, schwarz);
    bereich->setGeometry(20, 88, 810, 298);
    bereich->setReadOnly(true);
    // Its text is the program's: nothing of it is for the user to undo.
    bereich->setUndoRedoEnabled(false);
    bereich->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    bereich->setTabChangesFocus(true);
    bereich->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    bereich->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    bereich->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    bereich->setFontPixelSize(16);
    // This hint stays until the first report overwrites it.
    bereich->setPlainText(QStringLiteral("Mit CTRL + Mausrad zoomen!"));
    anker(bereich, true, true);
    // Created only once the area exists, since Bericht wraps it; Anzeige() relies on this having
    // run.
    m_bericht = std::make_unique<Bericht>(*this, *bereich);
    bereich->mouseWheel = Guarded("TextAreaAusgabe_MouseWheel", [this, bereich](int x, int y, int dx, int dy) {
        return TextAreaAusgabe_MouseWheel(bereich, x, y, dx, dy);
    });

    // `zeile` is the starting row in UmrechnerEinheiten (1 is Grad, 8 is EinheitGonNeu); `handler`
    // is the member that the change signal calls.
    struct PopupDaten {
        const char* name;
        int top;
        int zeile;
        void (Window2::*handler)(QComboBox*, int);
    };
    const PopupDaten popups[] = {
        {"PopupMenuEingabe", 11, 1, &Window2::PopupMenuEingabe_SelectionChanged},
        {"PopupMenuAusgabe", 45, 8, &Window2::PopupMenuAusgabe_SelectionChanged},
    };
    QComboBox* gebaut[2] = {};
    for (int i = 0; i < 2; ++i) {
        const PopupDaten& d = popups[i];
        auto* popup = new QComboBox(this);
        gebaut[i] = popup;
        popup->setObjectName(QString::fromUtf8(d.name));
        popup->setGeometry(176, d.top, 224, 22);
        popup->addItems(UmrechnerEinheiten());
        // Set before the connect below, so choosing the starting row does not trigger a
        // calculation.
        popup->setCurrentIndex(d.zeile);
        anker(popup, false, false);
        // Copied into a local so the lambda captures the member pointer by value; the reference
        // `d` points into an array that ends with this function.
        const auto handler = d.handler;
        connect(popup, &QComboBox::currentIndexChanged, this,
                Guarded(d.name, [this, popup, handler](int row) { (this->*handler)(popup, row); }));
    }

    auto* rahmen = new QGroupBox(this);
    rahmen->setObjectName(QStringLiteral("GroupBox1"));
    rahmen->setGeometry(421, 5, 409, 76);
    anker(rahmen, false, false);

    auto* label = new QLabel(rahmen);
    label->setObjectName(QStringLiteral("Label1"));
    QPalette p = label->palette();
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive})
        p.setColor(g, QPalette::WindowText, schwarz);
    label->setPalette(p);
    // At (425, 18) in the window's coordinates.
    label->setGeometry(425 - 421, 18 - 5, 399, 57);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    label->setText(QStringLiteral("Die Leertaste fügt automatisch das nächste passende Symbol (°, ', \", "
                                  "g, c, cc) hinzu, je nach Eingabeeinheit und bisheriger Eingabe."));

    QWidget* reihe[] = {eingabe, ausgabe, bereich, gebaut[0], gebaut[1]};
    // Chains the five controls in pairs, four setTabOrder calls for the order: input, result,
    // report, input popup, output popup.
    for (size_t i = 0; i + 1 < std::size(reihe); ++i)
        setTabOrder(reihe[i], reihe[i + 1]);
}

void Window2::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The guard covers a resize event that arrives before Layout has created the anchoring.
    if (m_verankerung)
        m_verankerung->grösseGeändert(size());
}

TextField* Window2::TextFieldEingabe()
{
    // findChild searches recursively, which is how Label1, a child of the group box, is found as
    // well. Each of these lookups returns null if no child has the name.
    return findChild<TextField*>(QStringLiteral("TextFieldEingabe"));
}

TextField* Window2::TextFieldAusgabe()
{
    return findChild<TextField*>(QStringLiteral("TextFieldAusgabe"));
}

TextArea* Window2::TextAreaAusgabe()
{
    return findChild<TextArea*>(QStringLiteral("TextAreaAusgabe"));
}

QComboBox* Window2::PopupMenuEingabe()
{
    return findChild<QComboBox*>(QStringLiteral("PopupMenuEingabe"));
}

QComboBox* Window2::PopupMenuAusgabe()
{
    return findChild<QComboBox*>(QStringLiteral("PopupMenuAusgabe"));
}

QGroupBox* Window2::GroupBox1()
{
    return findChild<QGroupBox*>(QStringLiteral("GroupBox1"));
}

QLabel* Window2::Label1()
{
    return findChild<QLabel*>(QStringLiteral("Label1"));
}

bool Window2::TextFieldEingabe_KeyDown(TextField* field, const QString& key)
{
    // The input helper gets the input unit, the current text, the caret position and the key, and
    // decides whether it takes the key.
    const Eingabehilfe w = EingabehilfeTaste(nötig(PopupMenuEingabe())->currentText(), field->text(),
                                             field->cursorPosition(), key);
    if (!w.genommen)
        return false;
    // Text and caret are written only when they differ, which avoids needless textChanged signals.
    // The caret is set after the text because setText moves the cursor to the end.
    if (w.text != field->text())
        field->setText(w.text);
    if (w.caret != field->cursorPosition())
        field->setCursorPosition(int(w.caret));
    if (w.berechnen)
        Berechne();
    return true;
}

void Window2::TextFieldEingabe_TextChanged(TextField*)
{
    Berechne();
}

void Window2::PopupMenuEingabe_SelectionChanged(QComboBox*, int)
{
    Berechne();
}

void Window2::PopupMenuAusgabe_SelectionChanged(QComboBox*, int)
{
    Berechne();
}

bool Window2::TextAreaAusgabe_MouseWheel(TextArea* area, int, int, int, int deltaY)
{
    return area->SchriftgrösseMitStrgRad(deltaY);
}

void Window2::Berechne()
{
    try {
        const QString eingabe = nötig(TextFieldEingabe())->text();
        const QString einheitEin = nötig(PopupMenuEingabe())->currentText();
        const QString einheitAus = nötig(PopupMenuAusgabe())->currentText();
        // Only an empty or blank unit name gets this specific message; every other exception from
        // the lookups or the conversion ends in the catch-all below.
        if (einheitEin.trimmed().isEmpty() || einheitAus.trimmed().isEmpty()) {
            nötig(TextAreaAusgabe())->setPlainText(
                QStringLiteral("Fehler: Bitte wählen Sie eine Eingabe- und Ausgabeeinheit aus."));
            return;
        }
        // Passes the Bericht's wrapper around the report area as the output area.
        BerechneUndZeige(eingabe, einheitEin, einheitAus, m_bericht->TextAreaAusgabe());
    } catch (...) {
        nötig(TextAreaAusgabe())->setPlainText(QStringLiteral("Fehler bei der Verarbeitung der Eingaben."));
    }
}

void Window2::BerechneUndZeige(const QString& eingabe, const QString& einheitEin,
                               const QString& einheitAus, TextSink& ausgabeBereich)
{
    ::BerechneUndZeige(*m_bericht, eingabe, einheitEin, einheitAus, ausgabeBereich);
}

UmrechnerAnzeige& Window2::Anzeige()
{
    // Only valid once _CreateControls0 has created m_bericht.
    return *m_bericht;
}
