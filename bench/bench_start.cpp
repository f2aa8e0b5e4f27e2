// Start-up to the first painted frame of the main window, next to the same
// for a plain Qt main window with the same kinds and numbers of widgets, the
// same five toolbar pictures and no logic: that window is the floor, Qt's
// own cost. Loading the pictures is measured on its own.
#include "main_window/window1.h"
#include "toolbar/toolbar_icons.h"
#include "weisse_flaeche.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// Notes the first paint of a widget.
class Malwächter : public QObject {
public:
    bool gemalt = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            gemalt = true;
        return false;
    }
};

// Shows the window and runs its events until `fläche` has painted (the
// frame is complete once the event that painted it returns).
bool zeigeBisGemalt(QWidget& fenster, QWidget& fläche)
{
    Malwächter wächter;
    fläche.installEventFilter(&wächter);
    fenster.show();
    QElapsedTimer uhr;
    uhr.start();
    while (!wächter.gemalt && uhr.elapsed() < 5000)
        QApplication::processEvents();
    fläche.removeEventFilter(&wächter);
    return wächter.gemalt;
}

void räumeAuf(QWidget* fenster)
{
    delete fenster;
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

// The launch text of the derivation area: the stored example's derivation.
const QString& Starttext()
{
    static const QString text = [] {
        auto* w = new Window1;
        zeigeBisGemalt(*w, *w->Canvas1);
        const QString t = w->TextArea1->toPlainText();
        räumeAuf(w);
        return t;
    }();
    return text;
}

// Built once per process and shared by every window, as the main menu bar is.
const QList<QMenu*>& SchlichteMenüs()
{
    static const QList<QMenu*> menüs = [] {
        QList<QMenu*> m;
        auto* datei = new QMenu(QStringLiteral("&File"));
        datei->addAction(QStringLiteral("&Quit"))->setShortcut(QKeySequence(QStringLiteral("Ctrl+Q")));
        auto* bearbeiten = new QMenu(QStringLiteral("&Edit"));
        for (const char* t : {"&Undo", "-", "Cu&t", "&Copy", "&Paste", "&Delete", "-", "Select &All"}) {
            if (QByteArray(t) == "-")
                bearbeiten->addSeparator();
            else
                bearbeiten->addAction(QString::fromUtf8(t));
        }
        auto* rechnen = new QMenu(QStringLiteral("Bearbeiten"));
        rechnen->addAction(QStringLiteral("Berechnen"))->setShortcut(QKeySequence(QStringLiteral("Ctrl+R")));
        rechnen->addAction(QStringLiteral("Alles Leeren"))->setShortcut(QKeySequence(QStringLiteral("Ctrl+E")));
        auto* hilfe = new QMenu(QStringLiteral("&Help"));
        hilfe->menuAction()->setVisible(false);
        m << datei << bearbeiten << rechnen << hilfe;
        return m;
    }();
    return menüs;
}

// The toolbar's five pictures, each in its two sizes, as plain Qt loads
// them (the format found by probing); like the main window's, loaded once
// per process.
QIcon SchlichtesBild(const char* name)
{
    QIcon bild;
    for (const int seite : {22, 32})
        bild.addFile(QStringLiteral(":/%1x%1/").arg(seite) + QString::fromUtf8(name) + QStringLiteral(".png"),
                     QSize(seite, seite));
    return bild;
}

const char* const Bildnamen[] = {"accessories_calculator_accessories_calculator", "edit_clear_clear_edit",
                                 "generic_font_font_generic_x", "search_search_system_system",
                                 "edit_find_replace_edit_find_replace"};

const QList<QIcon>& SchlichteBilder()
{
    static const QList<QIcon> bilder = [] {
        // The main window's loader registers the resources.
        LadeBildAusApp(QString::fromUtf8(Bildnamen[0]));
        QList<QIcon> b;
        for (const char* name : Bildnamen)
            b << SchlichtesBild(name);
        return b;
    }();
    return bilder;
}

struct SchlichtesFenster {
    std::unique_ptr<QMainWindow> fenster = std::make_unique<QMainWindow>();
    QWidget* fläche = nullptr;

    SchlichtesFenster()
    {
        QMainWindow& w = *fenster;
        auto* bar = new QMenuBar(&w);
        for (QMenu* m : SchlichteMenüs())
            bar->addMenu(m);
        w.setMenuBar(bar);

        auto* toolbar = new QToolBar(&w);
        toolbar->setMovable(false);
        toolbar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        toolbar->setIconSize(QSize(22, 22));
        const QList<QIcon>& bilder = SchlichteBilder();
        auto leer = [toolbar] {
            auto* platz = new QWidget(toolbar);
            platz->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
            toolbar->addWidget(platz);
        };
        auto ausklapp = [toolbar](const QIcon& bild, const QString& text) {
            QAction* a = toolbar->addAction(bild, text);
            auto* menü = new QMenu(toolbar);
            a->setMenu(menü);
            if (auto* knopf = qobject_cast<QToolButton*>(toolbar->widgetForAction(a)))
                knopf->setPopupMode(QToolButton::InstantPopup);
        };
        toolbar->addAction(bilder[0], QStringLiteral("Berechnen"));
        toolbar->addAction(bilder[1], QStringLiteral("Alles Leeren"));
        toolbar->addSeparator();
        leer();
        ausklapp(bilder[2], QStringLiteral("Schriftgrösse"));
        ausklapp(bilder[3], QStringLiteral("Dezimalstellen"));
        toolbar->addSeparator();
        leer();
        toolbar->addAction(bilder[4], QStringLiteral("Winkel Umrechner"));
        w.addToolBar(Qt::TopToolBarArea, toolbar);

        auto* inhalt = new QWidget(&w);
        inhalt->setMinimumSize(950, 800);
        w.setCentralWidget(inhalt);

        auto* text = new QPlainTextEdit(inhalt);
        text->setGeometry(0, 74, 950, 237);
        // The main window's stored settings of its text area: these are
        // widget properties, not logic (the vertical bar alone is a widget
        // painted at every frame).
        text->setReadOnly(true);
        text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        QFont schrift = text->font();
        schrift.setPixelSize(16);
        text->setFont(schrift);
        text->setPlainText(Starttext());

        fläche = new WeisseFläche(inhalt);
        fläche->setGeometry(0, 323, 950, 477);

        auto* check = new QCheckBox(QStringLiteral("Rechtwinklig"), inhalt);
        check->setGeometry(560, 8, 105, 20);
        const QStringList einheiten = {"Gon", "Grad", "Radiant", "Umdrehung", "Bogenminute",
                                       "Bogensekunde", "NATO Mil", "Sowjetischer Mil"};
        for (int left : {468, 376, 284}) {
            auto* popup = new QComboBox(inhalt);
            popup->setGeometry(left, 8, 80, 20);
            popup->addItems(einheiten);
            popup->setCurrentIndex(1);
        }
        const char* texte[] = {"3", "4", "5", "", "", ""};
        for (int i = 0; i < 6; ++i) {
            auto* feld = new QLineEdit(inhalt);
            feld->setGeometry(8 + 92 * i, 40, 80, 22);
            feld->setText(QString::fromUtf8(texte[i]));
        }
        w.setWindowTitle(QStringLiteral("Quandel"));
    }
};

void vorbereiten()
{
    Starttext();
    SchlichteBilder();
}

void BM_StartSchlichtesFenster(benchmark::State& state)
{
    vorbereiten();
    for (auto _ : state) {
        auto* s = new SchlichtesFenster;
        if (!zeigeBisGemalt(*s->fenster, *s->fläche))
            state.SkipWithError("not painted");
        state.PauseTiming();
        räumeAuf(s->fenster.release());
        delete s;
        state.ResumeTiming();
    }
}

void BM_StartWindow1(benchmark::State& state)
{
    vorbereiten();
    for (auto _ : state) {
        auto* w = new Window1;
        if (!zeigeBisGemalt(*w, *w->Canvas1))
            state.SkipWithError("not painted");
        state.PauseTiming();
        räumeAuf(w);
        state.ResumeTiming();
    }
}

// The five pictures in their two sizes: as the main window loads them, and
// as plain Qt does.
void BM_LadeBilder(benchmark::State& state)
{
    for (auto _ : state)
        for (const char* name : Bildnamen)
            benchmark::DoNotOptimize(LadeBildAusApp(QString::fromUtf8(name)));
}

void BM_LadeBilderSchlicht(benchmark::State& state)
{
    SchlichteBilder();
    for (auto _ : state)
        for (const char* name : Bildnamen)
            benchmark::DoNotOptimize(SchlichtesBild(name));
}

} // namespace

BENCHMARK(BM_LadeBilderSchlicht)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LadeBilder)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StartSchlichtesFenster)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StartWindow1)->Unit(benchmark::kMicrosecond);
