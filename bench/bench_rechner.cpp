// One calculation of each solver with its derivation written into the main
// window's text area: what Return in an input field makes the user wait for.
#include "main_window/window1.h"

#include <QApplication>
#include <array>
#include <benchmark/benchmark.h>

namespace {

struct Fall {
    const char* name;
    bool rechtwinklig;
    // a, b, c, alpha, beta, gamma; gamma is left alone in right-angled mode.
    std::array<const char*, 6> felder;
};

const Fall Fälle[] = {
    {"allgemein/drei Seiten", false, {"3", "4", "5", "", "", ""}},
    {"allgemein/zwei Seiten und Winkel", false, {"7", "8", "", "", "", "60"}},
    {"allgemein/Seite und zwei Winkel", false, {"10", "", "", "40", "60", ""}},
    {"allgemein/Grad Minuten Sekunden", false, {"5", "6", "", "", "", "40°30'15"}},
    {"rechtwinklig/zwei Katheten", true, {"3", "4", "", "", "", ""}},
    {"rechtwinklig/Hypotenuse und Winkel", true, {"", "", "10", "30", "", ""}},
};

Window1& fenster()
{
    static Window1* w = [] {
        auto* neu = new Window1;
        neu->show();
        QApplication::processEvents();
        return neu;
    }();
    return *w;
}

// The fields of a case, typed into a cleared window; everything the typing
// left pending (repaints, layout) is done before the clock runs.
void bereite(Window1& w, const Fall& fall)
{
    if (w.CheckBoxRechtwinklig->isChecked() != fall.rechtwinklig)
        w.CheckBoxRechtwinklig->setChecked(fall.rechtwinklig);
    w.Leeren();
    for (const Feld f : AlleFelder) {
        if (fall.rechtwinklig && f == Feld::Gamma)
            continue;
        w.feld(f)->setText(QString::fromUtf8(fall.felder[std::size_t(f)]));
    }
    QApplication::processEvents();
}

void BM_BerechnungMitRechenweg(benchmark::State& state)
{
    const Fall& fall = Fälle[state.range(0)];
    Window1& w = fenster();
    state.SetLabel(fall.name);
    for (auto _ : state) {
        state.PauseTiming();
        bereite(w, fall);
        state.ResumeTiming();
        w.Berechne();
    }
    if (!w.TextArea1->toPlainText().contains(QStringLiteral("Gesucht:")))
        state.SkipWithError("no derivation");
    QApplication::processEvents();
}

} // namespace

BENCHMARK(BM_BerechnungMitRechenweg)->DenseRange(0, int(std::size(Fälle)) - 1)->Unit(benchmark::kMicrosecond);
