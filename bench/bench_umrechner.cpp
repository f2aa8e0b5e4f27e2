// One keystroke in the converter window: the input text changes, the window
// converts and writes its report, and the window is painted.
#include "converter/window2.h"

#include <benchmark/benchmark.h>

namespace {

// Times one keystroke in a shown converter window with fixed units. Each iteration puts the other
// of the two texts into the input field and repaints the window at once, so conversion, report and
// paint all fall inside the timed loop.
void Tastendruck(benchmark::State& state, const char* a, const char* b, const char* von, const char* nach)
{
    Window2 fenster;
    fenster.show();
    fenster.PopupMenuEingabe()->setCurrentText(QString::fromUtf8(von));
    fenster.PopupMenuAusgabe()->setCurrentText(QString::fromUtf8(nach));
    const QString texte[2] = {QString::fromUtf8(a), QString::fromUtf8(b)};
    int i = 0;
    for (auto _ : state) {
        fenster.TextFieldEingabe()->setText(texte[i]);
        fenster.repaint();
        // i flips 0, 1, 0, 1, so every iteration sets a text different from the one before it:
        // with "12.5" and "12.55" that is one digit typed, then one deleted.
        i ^= 1;
    }
    // Only the last iteration's report is checked, after the timed loop has ended.
    if (fenster.TextAreaAusgabe()->toPlainText().startsWith(QStringLiteral("Fehler bei")))
        state.SkipWithError("the conversion failed");
}

void BM_UmrechnerTastendruck_GradInGon(benchmark::State& state)
{
    Tastendruck(state, "12.5", "12.55", "Grad", "Gon");
}
BENCHMARK(BM_UmrechnerTastendruck_GradInGon)->Unit(benchmark::kMicrosecond);

void BM_UmrechnerTastendruck_RadiantInGradMinuteSekunde(benchmark::State& state)
{
    Tastendruck(state, "1", "1.2", "Radiant", "Grad, Minute, Sekunde");
}
BENCHMARK(BM_UmrechnerTastendruck_RadiantInGradMinuteSekunde)->Unit(benchmark::kMicrosecond);

// The longest report: parse log, conversion line and decomposition.
void BM_UmrechnerTastendruck_GradMinuteSekundeInGon(benchmark::State& state)
{
    // The seconds change from 45 to 4, as when their last digit is deleted.
    Tastendruck(state, "12°30'45\"", "12°30'4\"", "Grad, Minute, Sekunde", "Gon, Neuminute, Neusekunde");
}
BENCHMARK(BM_UmrechnerTastendruck_GradMinuteSekundeInGon)->Unit(benchmark::kMicrosecond);

void BM_UmrechnerTastendruck_Meldung(benchmark::State& state)
{
    // Both inputs lie above 360 degrees.
    Tastendruck(state, "361", "362", "Grad", "Gon");
}
BENCHMARK(BM_UmrechnerTastendruck_Meldung)->Unit(benchmark::kMicrosecond);

} // namespace
