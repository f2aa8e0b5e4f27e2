// One keystroke in the converter: the input text changes, the conversion
// runs and the report is written into a real text area, laid out and painted.
#include "converter/umrechnung.h"
#include "platform/text_area.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

class BenchAnzeige : public UmrechnerAnzeige {
public:
    BenchAnzeige()
    {
        auto* layout = new QVBoxLayout(&fenster);
        eingabe = new QLineEdit(&fenster);
        ausgabe = new QLineEdit(&fenster);
        beschreibung = new QLabel(&fenster);
        beschreibung->setWordWrap(true);
        bereich = new TextArea(&fenster);
        bereich->setReadOnly(true);
        bereich->setFontPixelSize(16);
        layout->addWidget(eingabe);
        layout->addWidget(ausgabe);
        layout->addWidget(beschreibung);
        layout->addWidget(bereich);
        fenster.resize(600, 500);
        fenster.show();
        sink = std::make_unique<TextAreaSink>(*bereich);
    }

    TextSink& TextAreaAusgabe() override { return *sink; }
    void setAusgabe(const QString& text) override { ausgabe->setText(text); }
    void setBeschreibung(const QString& text) override { beschreibung->setText(text); }
    int dezimalstellen() const override { return 4; }

    void tippe(const QString& text, const QString& von, const QString& nach)
    {
        eingabe->setText(text);
        BerechneUndZeige(*this, eingabe->text(), von, nach, *sink);
        fenster.repaint();
    }

    QWidget fenster;
    QLineEdit* eingabe = nullptr;
    QLineEdit* ausgabe = nullptr;
    QLabel* beschreibung = nullptr;
    TextArea* bereich = nullptr;
    std::unique_ptr<TextAreaSink> sink;
};

void Tastendruck(benchmark::State& state, const char* a, const char* b, const char* von, const char* nach)
{
    BenchAnzeige anzeige;
    const QString texte[2] = {QString::fromUtf8(a), QString::fromUtf8(b)};
    const QString vonEinheit = QString::fromUtf8(von);
    const QString nachEinheit = QString::fromUtf8(nach);
    int i = 0;
    for (auto _ : state) {
        anzeige.tippe(texte[i], vonEinheit, nachEinheit);
        i ^= 1;
    }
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
    Tastendruck(state, "12°30'45\"", "12°30'4\"", "Grad, Minute, Sekunde", "Gon, Neuminute, Neusekunde");
}
BENCHMARK(BM_UmrechnerTastendruck_GradMinuteSekundeInGon)->Unit(benchmark::kMicrosecond);

void BM_UmrechnerTastendruck_Meldung(benchmark::State& state)
{
    Tastendruck(state, "361", "362", "Grad", "Gon");
}
BENCHMARK(BM_UmrechnerTastendruck_Meldung)->Unit(benchmark::kMicrosecond);

} // namespace
