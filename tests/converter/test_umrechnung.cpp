/*
 * Exercises BerechneUndZeige, which parses an angle text, converts it between the ten units and
 * writes the report, the output field and the unit hint, through FakeAnzeige, which keeps all
 * three as plain texts in memory. Tables of expected reports cover every unit pair at the full
 * turn and at 0.7, compound inputs, the degree-minute-second decomposition with its carries and
 * negative values, and each error message. FormelzeileFür is tested directly for the exact doubles
 * its formulas yield. The last tests check that the compound parser's log and the conversion line
 * read the same numbers from any typed text.
 */
#include "converter/umrechnung.h"
#include "converter/umrechnungstabelle.h"
#include "core/textnum.h"
#include "test_support.h"
#include "units/winkeleinheiten.h"

#include <QHash>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// Converts a UTF-8 literal into a QString, so the °, π, ‰ and umlauts in the tables arrive as the
// same characters the code under test writes.
QString u(const char* text)
{
    return QString::fromUtf8(text);
}

// The converter window as the report sees it: the report area in memory,
// the output field and the hint as plain texts.
class FakeAnzeige : public UmrechnerAnzeige {
public:
    // The report area; rechne hands it over twice, as the sink argument and through
    // TextAreaAusgabe, so the parse log and the formula lines land in one text that the tests
    // compare whole.
    StringSink bereich;
    // Start texts no conversion writes: a test that still finds "Ausgabe" or "Hinweis" after a
    // call knows the output field or the hint was left alone.
    QString ausgabe = QStringLiteral("Ausgabe");
    QString beschreibung = QStringLiteral("Hinweis");
    // Decimal places for results; 4 gives the 13.8889 of 12.5 Grad in Gon, and tests set 0, 2 or 8
    // to see the formatting follow.
    int stellen = 4;
    // The Pi handed to the formulas; the same 3.14159265359 is the Pi of the bit-exact formula
    // test, and RadiansUseTheWindowsPi sets it to 3.
    double piWert = 3.14159265359;
    // When set, setBeschreibung throws, which drives BerechneUndZeige into its runtime-failure
    // message.
    bool beschreibungWirft = false;
    // When set, TextAreaAusgabe throws while bereich stays reachable through rechne's sink
    // argument; ParserWithoutReportAreaRefusesTheText depends on that split.
    bool bereichFehlt = false;

    // Throws while bereichFehlt is set; otherwise returns the same bereich that rechne passes as
    // sink.
    TextSink& TextAreaAusgabe() override
    {
        if (bereichFehlt)
            throw std::runtime_error("TextAreaAusgabe weg");
        return bereich;
    }
    void setAusgabe(const QString& text) override { ausgabe = text; }
    void setBeschreibung(const QString& text) override
    {
        if (beschreibungWirft)
            throw std::runtime_error("Label1 weg");
        beschreibung = text;
    }
    // Returns stellen as it stands at the time of the call, so changing the field between two
    // conversions changes the second result.
    int dezimalstellen() const override { return stellen; }
    double pi() const override { return piWert; }

    void rechne(const QString& eingabe, const QString& von, const QString& nach)
    {
        // The same bereich goes in as the explicit sink, so messages reach it even when
        // TextAreaAusgabe throws.
        BerechneUndZeige(*this, eingabe, von, nach, bereich);
    }
    // Overload for the tables' UTF-8 literals.
    void rechne(const char* eingabe, const char* von, const char* nach) { rechne(u(eingabe), u(von), u(nach)); }
};

// Names of the two compound units and the NATO unit, spelled exactly as the converter expects
// them; other spellings count as unsupported units.
const char* const GMS = "Grad, Minute, Sekunde";
const char* const GNN = "Gon, Neuminute, Neusekunde";
const char* const NATO = "NATO Mil (Artillerie ‰)";

// Expected hint for an input unit. The compound units show the hint of their main unit, Gon for
// GNN and Grad for GMS; a name not in the table yields an empty QString from QHash::value.
QString beschreibungVon(const QString& einheit)
{
    // Built once on first use; these are the texts setBeschreibung must receive for each simple
    // unit.
    static const QHash<QString, QString> texte = {
        {u("Gon"), u("Das Gon (auch Neugrad genannt) ist eine Winkelmasseinheit, bei der ein Vollkreis 400 Gon "
                     "entspricht.")},
        {u("Grad"), u("Der Grad ist eine Masseinheit für ebene Winkel. Ein Vollkreis entspricht 360 Grad.")},
        {u("Radiant"), u("Der Radiant ist die SI-Einheit des Winkels und definiert den Winkel als Verhältnis des "
                         "Kreisbogens zum Radius.")},
        {u("Umdrehung"), u("Die Umdrehung beschreibt einen vollen Kreis mit 360 Grad oder 2π Radiant.")},
        {u("Bogenminute"), u("Die Bogenminute ist ein Sechzigstel eines Grades und wird häufig in der Navigation "
                             "verwendet.")},
        {u("Bogensekunde"), u("Die Bogensekunde ist ein Sechzigstel einer Bogenminute und wird oft für "
                              "astronomische Winkel verwendet.")},
        {u(NATO), u("Das NATO Mil ist eine militärische Winkelmasseinheit, bei der ein Vollkreis 6400 Mil "
                    "entspricht.")},
        {u("Sowjetischer Mil"), u("Der sowjetische Mil ist eine alternative militärische Winkelmasseinheit, bei "
                                  "der ein Vollkreis 6000 Mil entspricht.")},
    };
    if (einheit == u(GNN))
        return texte.value(u("Gon"));
    if (einheit == u(GMS))
        return texte.value(u("Grad"));
    return texte.value(einheit);
}

// The parse logs of the compound inputs used below.
const char* const Log400g = "Eingabeeinheit: Gon, Neuminute, Neusekunde\n"
                            "Hauptwert (g): 400\n"
                            "Minuten/Neuminuten: Nicht vorhanden (gesetzt auf 0).\n"
                            "Sekunden/Neusekunden: Nicht vorhanden (gesetzt auf 0).\n"
                            "Berechnung des Dezimalwerts:\n"
                            "400 (Hauptwert)\n"
                            "+ (0 / 100 = 0) (Neuminutenanteil)\n"
                            "+ (0 / 10000 = 0) (Neusekundenanteil)\n"
                            "Dezimalwert (Gon): 400\n";
// Parse log for "360°": with the minute and second marks absent, both parts are logged as set to
// 0, and the sum is 360 + 0/60 + 0/3600 = 360.
const char* const Log360Grad = "Eingabeeinheit: Grad, Minute, Sekunde\n"
                               "Hauptwert (°): 360\n"
                               "Minuten/Neuminuten: Nicht vorhanden (gesetzt auf 0).\n"
                               "Sekunden/Neusekunden: Nicht vorhanden (gesetzt auf 0).\n"
                               "Berechnung des Dezimalwerts:\n"
                               "360 (Hauptwert)\n"
                               "+ (0 / 60 = 0) (Minutenanteil)\n"
                               "+ (0 / 3600 = 0) (Sekundenanteil)\n"
                               "Dezimalwert (Grad): 360\n";
// Parse log for 12°30'45": 12 + 30/60 + 45/3600 = 12 + 0.5 + 0.0125 = 12.5125, the value every GMS
// row of CompoundInputsIntoAllTenUnits starts from.
const char* const Log12Grad = "Eingabeeinheit: Grad, Minute, Sekunde\n"
                              "Hauptwert (°): 12\n"
                              "Minuten: 30\n"
                              "Sekunden: 45\n"
                              "Berechnung des Dezimalwerts:\n"
                              "12 (Hauptwert)\n"
                              "+ (30 / 60 = 0.5) (Minutenanteil)\n"
                              "+ (45 / 3600 = 0.0125) (Sekundenanteil)\n"
                              "Dezimalwert (Grad): 12.5125\n";
// Parse log for 12g34c56cc: the Gon parts divide by 100 and 10000, so 12 + 0.34 + 0.0056 =
// 12.3456.
const char* const Log12Gon = "Eingabeeinheit: Gon, Neuminute, Neusekunde\n"
                             "Hauptwert (g): 12\n"
                             "Neuminuten: 34\n"
                             "Neusekunden: 56\n"
                             "Berechnung des Dezimalwerts:\n"
                             "12 (Hauptwert)\n"
                             "+ (34 / 100 = 0.34) (Neuminutenanteil)\n"
                             "+ (56 / 10000 = 0.0056) (Neusekundenanteil)\n"
                             "Dezimalwert (Gon): 12.3456\n";

// What the report area holds after a conversion that got through.
QString bericht(const QString& von, const QString& weg)
{
    // Only a compound input writes a parse log, placed between two line breaks ahead of the
    // formula text; a simple unit gets one line break and then the formula. The full-turn table
    // feeds the compound units only "400g" and "360°", so these two logs suffice there.
    if (von == u(GMS) || von == u(GNN)) {
        const char* log = von == u(GNN) ? Log400g : Log360Grad;
        return EndOfLine + u(log) + EndOfLine + weg;
    }
    return EndOfLine + weg;
}

// One table row: input unit, typed text, output unit, expected output field and expected formula
// text.
struct Fall {
    const char* von;
    const char* eingabe;
    const char* nach;
    const char* ausgabe;
    const char* weg;
};

// Each unit's full turn, the largest value it accepts, into all ten units.
TEST(UmrechnungVollkreis, EveryUnitsMaximumIntoAllTenUnits)
{
    // One row per pair, 100 in all: ausgabe is the output field, weg the formula text of the
    // report. Same-unit rows print "Keine Umrechnung erforderlich." yet still fill the output, and
    // a compound unit into itself shows the plain decimal value, "400" or "360", not a
    // decomposition. Thousands are split with an apostrophe, as in 21'600. The Radiant row into
    // GMS shows a minutes remainder of 3.41e-12 that still rounds to 0 seconds.
    const Fall fälle[] = {
        {"Gon", "400", "Gon", "400", "Keine Umrechnung erforderlich."},
        {"Gon", "400", "Grad", "360", "400 Gon * 360/400 = 360 Grad"},
        {"Gon", "400", "Radiant", "6.2832", "400 Gon * π/200 = 6.2832 Radiant"},
        {"Gon", "400", "Umdrehung", "1", "400 Gon / 400 = 1 Umdrehungen"},
        {"Gon", "400", "Bogenminute", "21'600", "400 Gon * 360/400 * 60 = 21'600 Bogenminuten"},
        {"Gon", "400", "Bogensekunde", "1'296'000", "400 Gon * 360/400 * 3600 = 1'296'000 Bogensekunden"},
        {"Gon", "400", "NATO Mil (Artillerie ‰)", "6'400", "400 Gon * 6400/400 = 6'400 NATO Mil"},
        {"Gon", "400", "Sowjetischer Mil", "6'000", "400 Gon * 6000/400 = 6'000 Sowjetischer Mil"},
        {"Gon", "400", "Gon, Neuminute, Neusekunde", "400g 0c 0cc", "• Gonanteil: Floor(400) = 400\n• Neuminuten: (400 - 400) * 100 = 0\n• Neusekunden: (0 - 0) * 100 = 0\nErgebnis: 400g 0c 0cc"},
        {"Gon", "400", "Grad, Minute, Sekunde", "360° 0' 0''", "• Gradanteil: (400 * 360 / 400) = 360\n• Minuten: (360 - 360) * 60 = 0\n• Sekunden: (0 - 0) * 60 = 0\nErgebnis: 360° 0' 0''"},
        {"Grad", "360", "Gon", "400", "360 Grad * 400/360 = 400 Gon"},
        {"Grad", "360", "Grad", "360", "Keine Umrechnung erforderlich."},
        {"Grad", "360", "Radiant", "6.2832", "360 Grad * π/180 = 6.2832 Radiant"},
        {"Grad", "360", "Umdrehung", "1", "360 Grad / 360 = 1 Umdrehungen"},
        {"Grad", "360", "Bogenminute", "21'600", "360 Grad * 60 = 21'600 Bogenminuten"},
        {"Grad", "360", "Bogensekunde", "1'296'000", "360 Grad * 3600 = 1'296'000 Bogensekunden"},
        {"Grad", "360", "NATO Mil (Artillerie ‰)", "6'400", "360 Grad * 6400/360 = 6'400 NATO Mil"},
        {"Grad", "360", "Sowjetischer Mil", "6'000", "360 Grad * 6000/360 = 6'000 Sowjetischer Mil"},
        {"Grad", "360", "Gon, Neuminute, Neusekunde", "400g 0c 0cc", "• Gonanteil: (360 * 400 / 360) = 400 Gon\n• Neuminuten: (360 * 400 / 360 - 400) * 100 = 0\n• Neusekunden: (0 - 0) * 100 = 0\nErgebnis: 400g 0c 0cc"},
        {"Grad", "360", "Grad, Minute, Sekunde", "360° 0' 0''", "• Gradanteil: 360°\n• Minuten: (360 - 360) * 60 = 0\n• Sekunden: (0 - 0) * 60 = 0\nErgebnis: 360° 0' 0''"},
        {"Radiant", "6.28318530718", "Gon", "400", "6.28318530718 Radiant * 200/π = 400 Gon"},
        {"Radiant", "6.28318530718", "Grad", "360", "6.28318530718 Radiant * 180/π = 360 Grad"},
        {"Radiant", "6.28318530718", "Radiant", "6.2832", "Keine Umrechnung erforderlich."},
        {"Radiant", "6.28318530718", "Umdrehung", "1", "6.28318530718 Radiant / 2π = 1 Umdrehungen"},
        {"Radiant", "6.28318530718", "Bogenminute", "21'600", "(6.28318530718 Radiant * 180/π) * 60 = 21'600 Bogenminuten"},
        {"Radiant", "6.28318530718", "Bogensekunde", "1'296'000", "(6.28318530718 Radiant * 180/π) * 3600 = 1'296'000 Bogensekunden"},
        {"Radiant", "6.28318530718", "NATO Mil (Artillerie ‰)", "6'400", "6.28318530718 Radiant * 6400/(2π) = 6'400 NATO Mil"},
        {"Radiant", "6.28318530718", "Sowjetischer Mil", "6'000", "6.28318530718 Radiant * 6000/(2π) = 6'000 Sowjetischer Mil"},
        {"Radiant", "6.28318530718", "Gon, Neuminute, Neusekunde", "400g 0c 0cc", "• Gonanteil: (6.28318530718 Radiant * 200/π) = 400\n• Neuminuten: (400 - 400) * 100 = 0\n• Neusekunden: (0 - 0) * 100 = 0\nErgebnis: 400g 0c 0cc"},
        {"Radiant", "6.28318530718", "Grad, Minute, Sekunde", "360° 0' 0''", "• Gradanteil: (6.28318530718 Radiant * 180/π) = 360\n• Minuten: (360.00000000000006 - 360) * 60 = 3.410605131648481e-12\n• Sekunden: (3.410605131648481e-12 - 0) * 60 = 0\nErgebnis: 360° 0' 0''"},
        {"Umdrehung", "1", "Gon", "400", "1 Umdrehungen * 400 = 400 Gon"},
        {"Umdrehung", "1", "Grad", "360", "1 Umdrehungen * 360 = 360 Grad"},
        {"Umdrehung", "1", "Radiant", "6.2832", "1 Umdrehungen * 2π = 6.2832 Radiant"},
        {"Umdrehung", "1", "Umdrehung", "1", "Keine Umrechnung erforderlich."},
        {"Umdrehung", "1", "Bogenminute", "21'600", "(1 Umdrehungen * 360) * 60 = 21'600 Bogenminuten"},
        {"Umdrehung", "1", "Bogensekunde", "1'296'000", "(1 Umdrehungen * 360) * 3600 = 1'296'000 Bogensekunden"},
        {"Umdrehung", "1", "NATO Mil (Artillerie ‰)", "6'400", "1 Umdrehungen * 6400 = 6'400 NATO Mil"},
        {"Umdrehung", "1", "Sowjetischer Mil", "6'000", "1 Umdrehungen * 6000 = 6'000 Sowjetischer Mil"},
        {"Umdrehung", "1", "Gon, Neuminute, Neusekunde", "400g 0c 0cc", "• Gonanteil: (1 Umdrehungen * 400) = 400\n• Neuminuten: (400 - 400) * 100 = 0\n• Neusekunden: (0 - 0) * 100 = 0\nErgebnis: 400g 0c 0cc"},
        {"Umdrehung", "1", "Grad, Minute, Sekunde", "360° 0' 0''", "• Gradanteil: (1 Umdrehungen * 360) = 360\n• Minuten: (360 - 360) * 60 = 0\n• Sekunden: (0 - 0) * 60 = 0\nErgebnis: 360° 0' 0''"},
        {"Bogenminute", "21600", "Gon", "400", "(21600 Bogenminute / 60) * 400/360 = 400 Gon"},
        {"Bogenminute", "21600", "Grad", "360", "21600 Bogenminute / 60 = 360 Grad"},
        {"Bogenminute", "21600", "Radiant", "6.2832", "(21600 Bogenminute / 60) * π/180 = 6.2832 Radiant"},
        {"Bogenminute", "21600", "Umdrehung", "1", "(21600 Bogenminute / 60) / 360 = 1 Umdrehungen"},
        {"Bogenminute", "21600", "Bogenminute", "21'600", "Keine Umrechnung erforderlich."},
        {"Bogenminute", "21600", "Bogensekunde", "1'296'000", "21600 Bogenminute * 60 = 1'296'000 Bogensekunden"},
        {"Bogenminute", "21600", "NATO Mil (Artillerie ‰)", "6'400", "(21600 Bogenminute / 60) * 6400/360 = 6'400 NATO Mil"},
        {"Bogenminute", "21600", "Sowjetischer Mil", "6'000", "(21600 Bogenminute / 60) * 6000/360 = 6'000 Sowjetischer Mil"},
        {"Bogenminute", "21600", "Gon, Neuminute, Neusekunde", "400g 0c 0cc", "• Gonanteil: (21600 Bogenminute / 60 * 400/360) = 400\n• Neuminuten: (400 - 400) * 100 = 0\n• Neusekunden: (0 - 0) * 100 = 0\nErgebnis: 400g 0c 0cc"},
        {"Bogenminute", "21600", "Grad, Minute, Sekunde", "360° 0' 0''", "• Gradanteil: (21600 Bogenminute / 60) = 360\n• Minuten: (360 - 360) * 60 = 0\n• Sekunden: (0 - 0) * 60 = 0\nErgebnis: 360° 0' 0''"},
        {"Bogensekunde", "1296000", "Gon", "400", "(1296000 Bogensekunde / 3600) * 400/360 = 400 Gon"},
        {"Bogensekunde", "1296000", "Grad", "360", "1296000 Bogensekunde / 3600 = 360 Grad"},
        {"Bogensekunde", "1296000", "Radiant", "6.2832", "(1296000 Bogensekunde / 3600) * π/180 = 6.2832 Radiant"},
        {"Bogensekunde", "1296000", "Umdrehung", "1", "(1296000 Bogensekunde / 3600) / 360 = 1 Umdrehungen"},
        {"Bogensekunde", "1296000", "Bogenminute", "21'600", "1296000 Bogensekunde / 60 = 21'600 Bogenminuten"},
        {"Bogensekunde", "1296000", "Bogensekunde", "1'296'000", "Keine Umrechnung erforderlich."},
        {"Bogensekunde", "1296000", "NATO Mil (Artillerie ‰)", "6'400", "(1296000 Bogensekunde / 3600) * 6400/360 = 6'400 NATO Mil"},
        {"Bogensekunde", "1296000", "Sowjetischer Mil", "6'000", "(1296000 Bogensekunde / 3600) * 6000/360 = 6'000 Sowjetischer Mil"},
        {"Bogensekunde", "1296000", "Gon, Neuminute, Neusekunde", "400g 0c 0cc", "• Gonanteil: (1296000 Bogensekunde / 3600 * 400/360) = 400\n• Neuminuten: (400 - 400) * 100 = 0\n• Neusekunden: (0 - 0) * 100 = 0\nErgebnis: 400g 0c 0cc"},
        {"Bogensekunde", "1296000", "Grad, Minute, Sekunde", "360° 0' 0''", "• Gradanteil: (1296000 Bogensekunde / 3600) = 360\n• Minuten: (360 - 360) * 60 = 0\n• Sekunden: (0 - 0) * 60 = 0\nErgebnis: 360° 0' 0''"},
        {"NATO Mil (Artillerie ‰)", "6400", "Gon", "400", "6400 NATO Mil * 400/6400 = 400 Gon"},
        {"NATO Mil (Artillerie ‰)", "6400", "Grad", "360", "6400 NATO Mil * 360/6400 = 360 Grad"},
        {"NATO Mil (Artillerie ‰)", "6400", "Radiant", "6.2832", "6400 NATO Mil * 2π/6400 = 6.2832 Radiant"},
        {"NATO Mil (Artillerie ‰)", "6400", "Umdrehung", "1", "6400 NATO Mil / 6400 = 1 Umdrehungen"},
        {"NATO Mil (Artillerie ‰)", "6400", "Bogenminute", "21'600", "(6400 NATO Mil * 360/6400) * 60 = 21'600 Bogenminuten"},
        {"NATO Mil (Artillerie ‰)", "6400", "Bogensekunde", "1'296'000", "(6400 NATO Mil * 360/6400) * 3600 = 1'296'000 Bogensekunden"},
        {"NATO Mil (Artillerie ‰)", "6400", "NATO Mil (Artillerie ‰)", "6'400", "Keine Umrechnung erforderlich."},
        {"NATO Mil (Artillerie ‰)", "6400", "Sowjetischer Mil", "6'000", "6400 NATO Mil * 6000/6400 = 6'000 Sowjetischer Mil"},
        {"NATO Mil (Artillerie ‰)", "6400", "Gon, Neuminute, Neusekunde", "400g 0c 0cc", "• Gonanteil: (6400 NATO Mil * 400/6400) = 400\n• Neuminuten: (400 - 400) * 100 = 0\n• Neusekunden: (0 - 0) * 100 = 0\nErgebnis: 400g 0c 0cc"},
        {"NATO Mil (Artillerie ‰)", "6400", "Grad, Minute, Sekunde", "360° 0' 0''", "• Gradanteil: (6400 NATO Mil * 360/6400) = 360\n• Minuten: (360 - 360) * 60 = 0\n• Sekunden: (0 - 0) * 60 = 0\nErgebnis: 360° 0' 0''"},
        {"Sowjetischer Mil", "6000", "Gon", "400", "6000 Sowjetischer Mil * 400/6000 = 400 Gon"},
        {"Sowjetischer Mil", "6000", "Grad", "360", "6000 Sowjetischer Mil * 360/6000 = 360 Grad"},
        {"Sowjetischer Mil", "6000", "Radiant", "6.2832", "6000 Sowjetischer Mil * 2π/6000 = 6.2832 Radiant"},
        {"Sowjetischer Mil", "6000", "Umdrehung", "1", "6000 Sowjetischer Mil / 6000 = 1 Umdrehungen"},
        {"Sowjetischer Mil", "6000", "Bogenminute", "21'600", "(6000 Sowjetischer Mil * 360/6000) * 60 = 21'600 Bogenminuten"},
        {"Sowjetischer Mil", "6000", "Bogensekunde", "1'296'000", "(6000 Sowjetischer Mil * 360/6000) * 3600 = 1'296'000 Bogensekunden"},
        {"Sowjetischer Mil", "6000", "NATO Mil (Artillerie ‰)", "6'400", "6000 Sowjetischer Mil * 6400/6000 = 6'400 NATO Mil"},
        {"Sowjetischer Mil", "6000", "Sowjetischer Mil", "6'000", "Keine Umrechnung erforderlich."},
        {"Sowjetischer Mil", "6000", "Gon, Neuminute, Neusekunde", "400g 0c 0cc", "• Gonanteil: (6000 Sowjetischer Mil * 400/6000) = 400\n• Neuminuten: (400 - 400) * 100 = 0\n• Neusekunden: (0 - 0) * 100 = 0\nErgebnis: 400g 0c 0cc"},
        {"Sowjetischer Mil", "6000", "Grad, Minute, Sekunde", "360° 0' 0''", "• Gradanteil: (6000 Sowjetischer Mil * 360/6000) = 360\n• Minuten: (360 - 360) * 60 = 0\n• Sekunden: (0 - 0) * 60 = 0\nErgebnis: 360° 0' 0''"},
        {"Gon, Neuminute, Neusekunde", "400g", "Gon", "400", "• Umwandlung in Dezimalgon: 400g + (0 / 100) + (0 / 10000) = 400 Dezimalgon\n• Ergebnis: 400 Gon"},
        {"Gon, Neuminute, Neusekunde", "400g", "Grad", "360", "• Umwandlung in Dezimalgon: 400g + (0 / 100) + (0 / 10000) = 400 Dezimalgon\n400 Dezimalgon * 360 / 400 = 360 Grad"},
        {"Gon, Neuminute, Neusekunde", "400g", "Radiant", "6.2832", "• Umwandlung in Dezimalgon: 400g + (0 / 100) + (0 / 10000) = 400 Dezimalgon\n400 Dezimalgon * π / 200 = 6.2832 Radiant"},
        {"Gon, Neuminute, Neusekunde", "400g", "Umdrehung", "1", "• Umwandlung in Dezimalgon: 400g + (0 / 100) + (0 / 10000) = 400 Dezimalgon\n400 Dezimalgon / 400 = 1 Umdrehungen"},
        {"Gon, Neuminute, Neusekunde", "400g", "Bogenminute", "21'600", "• Umwandlung in Dezimalgon: 400g + (0 / 100) + (0 / 10000) = 400 Dezimalgon\n(400 Dezimalgon * 360 / 400) * 60 = 21'600 Bogenminuten"},
        {"Gon, Neuminute, Neusekunde", "400g", "Bogensekunde", "1'296'000", "• Umwandlung in Dezimalgon: 400g + (0 / 100) + (0 / 10000) = 400 Dezimalgon\n(400 Dezimalgon * 360 / 400) * 3600 = 1'296'000 Bogensekunden"},
        {"Gon, Neuminute, Neusekunde", "400g", "NATO Mil (Artillerie ‰)", "6'400", "• Umwandlung in Dezimalgon: 400g + (0 / 100) + (0 / 10000) = 400 Dezimalgon\n400 Dezimalgon * 6400 / 400 = 6'400 NATO Mil"},
        {"Gon, Neuminute, Neusekunde", "400g", "Sowjetischer Mil", "6'000", "• Umwandlung in Dezimalgon: 400g + (0 / 100) + (0 / 10000) = 400 Dezimalgon\n400 Dezimalgon * 6000 / 400 = 6'000 Sowjetischer Mil"},
        {"Gon, Neuminute, Neusekunde", "400g", "Gon, Neuminute, Neusekunde", "400", "• Umwandlung in Dezimalgon: 400g + (0 / 100) + (0 / 10000) = 400 Dezimalgon\n• Keine Umrechnung erforderlich."},
        {"Gon, Neuminute, Neusekunde", "400g", "Grad, Minute, Sekunde", "360° 0' 0''", "• Umwandlung in Dezimalgon: 400g + (0 / 100) + (0 / 10000) = 400 Dezimalgon\n• Gradanteil: 400 Dezimalgon * 360 / 400 = 360°\n• Minuten: (360 - 360) * 60 = 0'\n• Sekunden: (0 - 0) * 60 = 0''\nErgebnis: 360° 0' 0''"},
        {"Grad, Minute, Sekunde", "360°", "Gon", "400", "• Umwandlung: 360° + (0 / 60) + (0 / 3600) = 360 Dezimalgrad\n360 Dezimalgrad * 400 / 360 = 400 Gon"},
        {"Grad, Minute, Sekunde", "360°", "Grad", "360", "• Umwandlung: 360° + (0 / 60) + (0 / 3600) = 360 Dezimalgrad\n• Ergebnis: 360 Grad"},
        {"Grad, Minute, Sekunde", "360°", "Radiant", "6.2832", "• Umwandlung: 360° + (0 / 60) + (0 / 3600) = 360 Dezimalgrad\n360 Dezimalgrad * π / 180 = 6.2832 Radiant"},
        {"Grad, Minute, Sekunde", "360°", "Umdrehung", "1", "• Umwandlung: 360° + (0 / 60) + (0 / 3600) = 360 Dezimalgrad\n360 Dezimalgrad / 360 = 1 Umdrehungen"},
        {"Grad, Minute, Sekunde", "360°", "Bogenminute", "21'600", "• Umwandlung: 360° + (0 / 60) + (0 / 3600) = 360 Dezimalgrad\n360 Dezimalgrad * 60 = 21'600 Bogenminuten"},
        {"Grad, Minute, Sekunde", "360°", "Bogensekunde", "1'296'000", "• Umwandlung: 360° + (0 / 60) + (0 / 3600) = 360 Dezimalgrad\n360 Dezimalgrad * 3600 = 1'296'000 Bogensekunden"},
        {"Grad, Minute, Sekunde", "360°", "NATO Mil (Artillerie ‰)", "6'400", "• Umwandlung: 360° + (0 / 60) + (0 / 3600) = 360 Dezimalgrad\n360 Dezimalgrad * 6400 / 360 = 6'400 NATO Mil"},
        {"Grad, Minute, Sekunde", "360°", "Sowjetischer Mil", "6'000", "• Umwandlung: 360° + (0 / 60) + (0 / 3600) = 360 Dezimalgrad\n360 Dezimalgrad * 6000 / 360 = 6'000 Sowjetischer Mil"},
        {"Grad, Minute, Sekunde", "360°", "Gon, Neuminute, Neusekunde", "400g 0c 0cc", "• Umwandlung: 360° + (0 / 60) + (0 / 3600) = 360 Dezimalgrad\n• Gonanteil: 360 Dezimalgrad * 400 / 360 = 400\n• Neuminuten: (400 - 400) * 100 = 0\n• Neusekunden: (0 - 0) * 100 = 0\nErgebnis: 400g 0c 0cc"},
        {"Grad, Minute, Sekunde", "360°", "Grad, Minute, Sekunde", "360", "• Umwandlung: 360° + (0 / 60) + (0 / 3600) = 360 Dezimalgrad\n• Keine Umrechnung erforderlich."},
    };
    // A fresh FakeAnzeige per row, so no text left from the previous row can make a check pass.
    for (const Fall& f : fälle) {
        FakeAnzeige a;
        a.rechne(f.eingabe, f.von, f.nach);
        SCOPED_TRACE(std::string(f.von) + " -> " + f.nach);
        // bericht adds the parse log only for the two compound input units.
        EXPECT_EQ(a.bereich.text(), bericht(u(f.von), u(f.weg)));
        EXPECT_EQ(a.ausgabe, u(f.ausgabe));
        // The hint follows the input unit, never the output unit.
        EXPECT_EQ(a.beschreibung, beschreibungVon(u(f.von)));
    }
}

// Like Fall but without an input: each test that uses it types the same input into every row.
struct WertFall {
    const char* von;
    const char* nach;
    const char* ausgabe;
    const char* weg;
};

// An ordinary value with eight decimal places, where a wrong factor or
// order shows in the printed digits.
TEST(UmrechnungWert, SimpleUnitsIntoAllTenAtEightDecimals)
{
    // 0.7 in each simple unit, printed with eight places. Worked rows: 0.7 Gon into GMS gives
    // 0.6299999999999999 degrees, 0 whole, minutes 37.8 written as 37, seconds (37.8 - 37) * 60 =
    // 48. 0.7 Grad into GNN gives 0.777… Gon, 77 neuminutes and (77.78 - 77) * 100 rounded to 78
    // neuseconds. In the Umdrehung row into GMS the degree part already reads 252 while the
    // minutes line shows the remainder of 251.99999999999997, and the result still comes out as
    // 252° 0' 0''.
    const WertFall fälle[] = {
        {"Gon", "Gon", "0.7", "Keine Umrechnung erforderlich."},
        {"Gon", "Grad", "0.63", "0.7 Gon * 360/400 = 0.63 Grad"},
        {"Gon", "Radiant", "0.01099557", "0.7 Gon * π/200 = 0.01099557 Radiant"},
        {"Gon", "Umdrehung", "0.00175", "0.7 Gon / 400 = 0.00175 Umdrehungen"},
        {"Gon", "Bogenminute", "37.8", "0.7 Gon * 360/400 * 60 = 37.8 Bogenminuten"},
        {"Gon", "Bogensekunde", "2'268", "0.7 Gon * 360/400 * 3600 = 2'268 Bogensekunden"},
        {"Gon", "NATO Mil (Artillerie ‰)", "11.2", "0.7 Gon * 6400/400 = 11.2 NATO Mil"},
        {"Gon", "Sowjetischer Mil", "10.5", "0.7 Gon * 6000/400 = 10.5 Sowjetischer Mil"},
        {"Gon", "Gon, Neuminute, Neusekunde", "0g 70c 0cc", "• Gonanteil: Floor(0.7) = 0\n• Neuminuten: (0.7 - 0) * 100 = 70\n• Neusekunden: (70 - 70) * 100 = 0\nErgebnis: 0g 70c 0cc"},
        {"Gon", "Grad, Minute, Sekunde", "0° 37' 48''", "• Gradanteil: (0.7 * 360 / 400) = 0.6299999999999999\n• Minuten: (0.6299999999999999 - 0) * 60 = 37.8\n• Sekunden: (37.8 - 37) * 60 = 48\nErgebnis: 0° 37' 48''"},
        {"Grad", "Gon", "0.77777778", "0.7 Grad * 400/360 = 0.77777778 Gon"},
        {"Grad", "Grad", "0.7", "Keine Umrechnung erforderlich."},
        {"Grad", "Radiant", "0.0122173", "0.7 Grad * π/180 = 0.0122173 Radiant"},
        {"Grad", "Umdrehung", "0.00194444", "0.7 Grad / 360 = 0.00194444 Umdrehungen"},
        {"Grad", "Bogenminute", "42", "0.7 Grad * 60 = 42 Bogenminuten"},
        {"Grad", "Bogensekunde", "2'520", "0.7 Grad * 3600 = 2'520 Bogensekunden"},
        {"Grad", "NATO Mil (Artillerie ‰)", "12.44444444", "0.7 Grad * 6400/360 = 12.44444444 NATO Mil"},
        {"Grad", "Sowjetischer Mil", "11.66666667", "0.7 Grad * 6000/360 = 11.66666667 Sowjetischer Mil"},
        {"Grad", "Gon, Neuminute, Neusekunde", "0g 77c 78cc", "• Gonanteil: (0.7 * 400 / 360) = 0 Gon\n• Neuminuten: (0.7 * 400 / 360 - 0) * 100 = 77.77777777777779\n• Neusekunden: (77.77777777777779 - 77) * 100 = 78\nErgebnis: 0g 77c 78cc"},
        {"Grad", "Grad, Minute, Sekunde", "0° 42' 0''", "• Gradanteil: 0°\n• Minuten: (0.7 - 0) * 60 = 42\n• Sekunden: (42 - 42) * 60 = 0\nErgebnis: 0° 42' 0''"},
        {"Radiant", "Gon", "44.56338407", "0.7 Radiant * 200/π = 44.56338407 Gon"},
        {"Radiant", "Grad", "40.10704566", "0.7 Radiant * 180/π = 40.10704566 Grad"},
        {"Radiant", "Radiant", "0.7", "Keine Umrechnung erforderlich."},
        {"Radiant", "Umdrehung", "0.11140846", "0.7 Radiant / 2π = 0.11140846 Umdrehungen"},
        {"Radiant", "Bogenminute", "2'406.42273955", "(0.7 Radiant * 180/π) * 60 = 2'406.42273955 Bogenminuten"},
        {"Radiant", "Bogensekunde", "144'385.36437296", "(0.7 Radiant * 180/π) * 3600 = 144'385.36437296 Bogensekunden"},
        {"Radiant", "NATO Mil (Artillerie ‰)", "713.01414505", "0.7 Radiant * 6400/(2π) = 713.01414505 NATO Mil"},
        {"Radiant", "Sowjetischer Mil", "668.45076099", "0.7 Radiant * 6000/(2π) = 668.45076099 Sowjetischer Mil"},
        {"Radiant", "Gon, Neuminute, Neusekunde", "44g 56c 34cc", "• Gonanteil: (0.7 Radiant * 200/π) = 44\n• Neuminuten: (44.56338406572776 - 44) * 100 = 56.33840657277602\n• Neusekunden: (56.33840657277602 - 56) * 100 = 34\nErgebnis: 44g 56c 34cc"},
        {"Radiant", "Grad, Minute, Sekunde", "40° 6' 25''", "• Gradanteil: (0.7 Radiant * 180/π) = 40\n• Minuten: (40.10704565915498 - 40) * 60 = 6.422739549298626\n• Sekunden: (6.422739549298626 - 6) * 60 = 25\nErgebnis: 40° 6' 25''"},
        {"Umdrehung", "Gon", "280", "0.7 Umdrehungen * 400 = 280 Gon"},
        {"Umdrehung", "Grad", "252", "0.7 Umdrehungen * 360 = 252 Grad"},
        {"Umdrehung", "Radiant", "4.39822972", "0.7 Umdrehungen * 2π = 4.39822972 Radiant"},
        {"Umdrehung", "Umdrehung", "0.7", "Keine Umrechnung erforderlich."},
        {"Umdrehung", "Bogenminute", "15'120", "(0.7 Umdrehungen * 360) * 60 = 15'120 Bogenminuten"},
        {"Umdrehung", "Bogensekunde", "907'200", "(0.7 Umdrehungen * 360) * 3600 = 907'200 Bogensekunden"},
        {"Umdrehung", "NATO Mil (Artillerie ‰)", "4'480", "0.7 Umdrehungen * 6400 = 4'480 NATO Mil"},
        {"Umdrehung", "Sowjetischer Mil", "4'200", "0.7 Umdrehungen * 6000 = 4'200 Sowjetischer Mil"},
        {"Umdrehung", "Gon, Neuminute, Neusekunde", "280g 0c 0cc", "• Gonanteil: (0.7 Umdrehungen * 400) = 280\n• Neuminuten: (280 - 280) * 100 = 0\n• Neusekunden: (0 - 0) * 100 = 0\nErgebnis: 280g 0c 0cc"},
        {"Umdrehung", "Grad, Minute, Sekunde", "252° 0' 0''", "• Gradanteil: (0.7 Umdrehungen * 360) = 252\n• Minuten: (251.99999999999997 - 252) * 60 = 59.999999999998295\n• Sekunden: (59.999999999998295 - 0) * 60 = 0\nErgebnis: 252° 0' 0''"},
        {"Bogenminute", "Gon", "0.01296296", "(0.7 Bogenminute / 60) * 400/360 = 0.01296296 Gon"},
        {"Bogenminute", "Grad", "0.01166667", "0.7 Bogenminute / 60 = 0.01166667 Grad"},
        {"Bogenminute", "Radiant", "0.00020362", "(0.7 Bogenminute / 60) * π/180 = 0.00020362 Radiant"},
        {"Bogenminute", "Umdrehung", "0.00003241", "(0.7 Bogenminute / 60) / 360 = 0.00003241 Umdrehungen"},
        {"Bogenminute", "Bogenminute", "0.7", "Keine Umrechnung erforderlich."},
        {"Bogenminute", "Bogensekunde", "42", "0.7 Bogenminute * 60 = 42 Bogensekunden"},
        {"Bogenminute", "NATO Mil (Artillerie ‰)", "0.20740741", "(0.7 Bogenminute / 60) * 6400/360 = 0.20740741 NATO Mil"},
        {"Bogenminute", "Sowjetischer Mil", "0.19444444", "(0.7 Bogenminute / 60) * 6000/360 = 0.19444444 Sowjetischer Mil"},
        {"Bogenminute", "Gon, Neuminute, Neusekunde", "0g 1c 30cc", "• Gonanteil: (0.7 Bogenminute / 60 * 400/360) = 0\n• Neuminuten: (0.01296296296296296 - 0) * 100 = 1.296296296296296\n• Neusekunden: (1.296296296296296 - 1) * 100 = 30\nErgebnis: 0g 1c 30cc"},
        {"Bogenminute", "Grad, Minute, Sekunde", "0° 0' 42''", "• Gradanteil: (0.7 Bogenminute / 60) = 0\n• Minuten: (0.011666666666666665 - 0) * 60 = 0.7\n• Sekunden: (0.7 - 0) * 60 = 42\nErgebnis: 0° 0' 42''"},
        {"Bogensekunde", "Gon", "0.00021605", "(0.7 Bogensekunde / 3600) * 400/360 = 0.00021605 Gon"},
        {"Bogensekunde", "Grad", "0.00019444", "0.7 Bogensekunde / 3600 = 0.00019444 Grad"},
        {"Bogensekunde", "Radiant", "0.00000339", "(0.7 Bogensekunde / 3600) * π/180 = 0.00000339 Radiant"},
        {"Bogensekunde", "Umdrehung", "0.00000054", "(0.7 Bogensekunde / 3600) / 360 = 0.00000054 Umdrehungen"},
        {"Bogensekunde", "Bogenminute", "0.01166667", "0.7 Bogensekunde / 60 = 0.01166667 Bogenminuten"},
        {"Bogensekunde", "Bogensekunde", "0.7", "Keine Umrechnung erforderlich."},
        {"Bogensekunde", "NATO Mil (Artillerie ‰)", "0.00345679", "(0.7 Bogensekunde / 3600) * 6400/360 = 0.00345679 NATO Mil"},
        {"Bogensekunde", "Sowjetischer Mil", "0.00324074", "(0.7 Bogensekunde / 3600) * 6000/360 = 0.00324074 Sowjetischer Mil"},
        {"Bogensekunde", "Gon, Neuminute, Neusekunde", "0g 0c 2cc", "• Gonanteil: (0.7 Bogensekunde / 3600 * 400/360) = 0\n• Neuminuten: (0.0002160493827160494 - 0) * 100 = 0.02160493827160494\n• Neusekunden: (0.02160493827160494 - 0) * 100 = 2\nErgebnis: 0g 0c 2cc"},
        {"Bogensekunde", "Grad, Minute, Sekunde", "0° 0' 1''", "• Gradanteil: (0.7 Bogensekunde / 3600) = 0\n• Minuten: (0.00019444444444444443 - 0) * 60 = 0.011666666666666665\n• Sekunden: (0.011666666666666665 - 0) * 60 = 1\nErgebnis: 0° 0' 1''"},
        {"NATO Mil (Artillerie ‰)", "Gon", "0.04375", "0.7 NATO Mil * 400/6400 = 0.04375 Gon"},
        {"NATO Mil (Artillerie ‰)", "Grad", "0.039375", "0.7 NATO Mil * 360/6400 = 0.039375 Grad"},
        {"NATO Mil (Artillerie ‰)", "Radiant", "0.00068722", "0.7 NATO Mil * 2π/6400 = 0.00068722 Radiant"},
        {"NATO Mil (Artillerie ‰)", "Umdrehung", "0.00010937", "0.7 NATO Mil / 6400 = 0.00010937 Umdrehungen"},
        {"NATO Mil (Artillerie ‰)", "Bogenminute", "2.3625", "(0.7 NATO Mil * 360/6400) * 60 = 2.3625 Bogenminuten"},
        {"NATO Mil (Artillerie ‰)", "Bogensekunde", "141.75", "(0.7 NATO Mil * 360/6400) * 3600 = 141.75 Bogensekunden"},
        {"NATO Mil (Artillerie ‰)", "NATO Mil (Artillerie ‰)", "0.7", "Keine Umrechnung erforderlich."},
        {"NATO Mil (Artillerie ‰)", "Sowjetischer Mil", "0.65625", "0.7 NATO Mil * 6000/6400 = 0.65625 Sowjetischer Mil"},
        {"NATO Mil (Artillerie ‰)", "Gon, Neuminute, Neusekunde", "0g 4c 38cc", "• Gonanteil: (0.7 NATO Mil * 400/6400) = 0\n• Neuminuten: (0.04375 - 0) * 100 = 4.375\n• Neusekunden: (4.375 - 4) * 100 = 38\nErgebnis: 0g 4c 38cc"},
        {"NATO Mil (Artillerie ‰)", "Grad, Minute, Sekunde", "0° 2' 22''", "• Gradanteil: (0.7 NATO Mil * 360/6400) = 0\n• Minuten: (0.03937499999999999 - 0) * 60 = 2.3625\n• Sekunden: (2.3625 - 2) * 60 = 22\nErgebnis: 0° 2' 22''"},
        {"Sowjetischer Mil", "Gon", "0.04666667", "0.7 Sowjetischer Mil * 400/6000 = 0.04666667 Gon"},
        {"Sowjetischer Mil", "Grad", "0.042", "0.7 Sowjetischer Mil * 360/6000 = 0.042 Grad"},
        {"Sowjetischer Mil", "Radiant", "0.00073304", "0.7 Sowjetischer Mil * 2π/6000 = 0.00073304 Radiant"},
        {"Sowjetischer Mil", "Umdrehung", "0.00011667", "0.7 Sowjetischer Mil / 6000 = 0.00011667 Umdrehungen"},
        {"Sowjetischer Mil", "Bogenminute", "2.52", "(0.7 Sowjetischer Mil * 360/6000) * 60 = 2.52 Bogenminuten"},
        {"Sowjetischer Mil", "Bogensekunde", "151.2", "(0.7 Sowjetischer Mil * 360/6000) * 3600 = 151.2 Bogensekunden"},
        {"Sowjetischer Mil", "NATO Mil (Artillerie ‰)", "0.74666667", "0.7 Sowjetischer Mil * 6400/6000 = 0.74666667 NATO Mil"},
        {"Sowjetischer Mil", "Sowjetischer Mil", "0.7", "Keine Umrechnung erforderlich."},
        {"Sowjetischer Mil", "Gon, Neuminute, Neusekunde", "0g 4c 67cc", "• Gonanteil: (0.7 Sowjetischer Mil * 400/6000) = 0\n• Neuminuten: (0.04666666666666667 - 0) * 100 = 4.666666666666667\n• Neusekunden: (4.666666666666667 - 4) * 100 = 67\nErgebnis: 0g 4c 67cc"},
        {"Sowjetischer Mil", "Grad, Minute, Sekunde", "0° 2' 31''", "• Gradanteil: (0.7 Sowjetischer Mil * 360/6000) = 0\n• Minuten: (0.041999999999999996 - 0) * 60 = 2.5199999999999996\n• Sekunden: (2.5199999999999996 - 2) * 60 = 31\nErgebnis: 0° 2' 31''"},
    };
    for (const WertFall& f : fälle) {
        FakeAnzeige a;
        a.stellen = 8;
        // Eight places, so that a wrong factor or a swapped order shows in digits that four places
        // would round away.
        a.rechne("0.7", f.von, f.nach);
        SCOPED_TRACE(std::string(f.von) + " -> " + f.nach);
        // No parse log for simple units: the report is one line break followed by the formula.
        EXPECT_EQ(a.bereich.text(), EndOfLine + u(f.weg));
        EXPECT_EQ(a.ausgabe, u(f.ausgabe));
    }
}

TEST(UmrechnungZusammengesetzt, CompoundInputsIntoAllTenUnits)
{
    // The two compound inputs into all ten units. Worked rows: 12.5125° * 400 / 360 = 13.902777…
    // Gon, 13.9028 at four places; 12.3456 Gon * 360 / 400 = 11.11104°, giving 11°, minutes
    // 0.11104 * 60 = 6.6624 written as 6, seconds 0.6624 * 60 = 39.744 rounded to 40. A compound
    // unit into itself prints the decimal value, 12.5125 or 12.3456.
    const WertFall fälle[] = {
        {"Grad, Minute, Sekunde", "Gon", "13.9028", "• Umwandlung: 12° + (30 / 60) + (45 / 3600) = 12.5125 Dezimalgrad\n12.5125 Dezimalgrad * 400 / 360 = 13.9028 Gon"},
        {"Grad, Minute, Sekunde", "Grad", "12.5125", "• Umwandlung: 12° + (30 / 60) + (45 / 3600) = 12.5125 Dezimalgrad\n• Ergebnis: 12.5125 Grad"},
        {"Grad, Minute, Sekunde", "Radiant", "0.2184", "• Umwandlung: 12° + (30 / 60) + (45 / 3600) = 12.5125 Dezimalgrad\n12.5125 Dezimalgrad * π / 180 = 0.2184 Radiant"},
        {"Grad, Minute, Sekunde", "Umdrehung", "0.0348", "• Umwandlung: 12° + (30 / 60) + (45 / 3600) = 12.5125 Dezimalgrad\n12.5125 Dezimalgrad / 360 = 0.0348 Umdrehungen"},
        {"Grad, Minute, Sekunde", "Bogenminute", "750.75", "• Umwandlung: 12° + (30 / 60) + (45 / 3600) = 12.5125 Dezimalgrad\n12.5125 Dezimalgrad * 60 = 750.75 Bogenminuten"},
        {"Grad, Minute, Sekunde", "Bogensekunde", "45'045", "• Umwandlung: 12° + (30 / 60) + (45 / 3600) = 12.5125 Dezimalgrad\n12.5125 Dezimalgrad * 3600 = 45'045 Bogensekunden"},
        {"Grad, Minute, Sekunde", "NATO Mil (Artillerie ‰)", "222.4444", "• Umwandlung: 12° + (30 / 60) + (45 / 3600) = 12.5125 Dezimalgrad\n12.5125 Dezimalgrad * 6400 / 360 = 222.4444 NATO Mil"},
        {"Grad, Minute, Sekunde", "Sowjetischer Mil", "208.5417", "• Umwandlung: 12° + (30 / 60) + (45 / 3600) = 12.5125 Dezimalgrad\n12.5125 Dezimalgrad * 6000 / 360 = 208.5417 Sowjetischer Mil"},
        {"Grad, Minute, Sekunde", "Gon, Neuminute, Neusekunde", "13g 90c 28cc", "• Umwandlung: 12° + (30 / 60) + (45 / 3600) = 12.5125 Dezimalgrad\n• Gonanteil: 12.5125 Dezimalgrad * 400 / 360 = 13\n• Neuminuten: (13.902777777777779 - 13) * 100 = 90\n• Neusekunden: (90.27777777777786 - 90) * 100 = 28\nErgebnis: 13g 90c 28cc"},
        {"Grad, Minute, Sekunde", "Grad, Minute, Sekunde", "12.5125", "• Umwandlung: 12° + (30 / 60) + (45 / 3600) = 12.5125 Dezimalgrad\n• Keine Umrechnung erforderlich."},
        {"Gon, Neuminute, Neusekunde", "Gon", "12.3456", "• Umwandlung in Dezimalgon: 12g + (34 / 100) + (56 / 10000) = 12.3456 Dezimalgon\n• Ergebnis: 12.3456 Gon"},
        {"Gon, Neuminute, Neusekunde", "Grad", "11.111", "• Umwandlung in Dezimalgon: 12g + (34 / 100) + (56 / 10000) = 12.3456 Dezimalgon\n12.3456 Dezimalgon * 360 / 400 = 11.111 Grad"},
        {"Gon, Neuminute, Neusekunde", "Radiant", "0.1939", "• Umwandlung in Dezimalgon: 12g + (34 / 100) + (56 / 10000) = 12.3456 Dezimalgon\n12.3456 Dezimalgon * π / 200 = 0.1939 Radiant"},
        {"Gon, Neuminute, Neusekunde", "Umdrehung", "0.0309", "• Umwandlung in Dezimalgon: 12g + (34 / 100) + (56 / 10000) = 12.3456 Dezimalgon\n12.3456 Dezimalgon / 400 = 0.0309 Umdrehungen"},
        {"Gon, Neuminute, Neusekunde", "Bogenminute", "666.6624", "• Umwandlung in Dezimalgon: 12g + (34 / 100) + (56 / 10000) = 12.3456 Dezimalgon\n(12.3456 Dezimalgon * 360 / 400) * 60 = 666.6624 Bogenminuten"},
        {"Gon, Neuminute, Neusekunde", "Bogensekunde", "39'999.744", "• Umwandlung in Dezimalgon: 12g + (34 / 100) + (56 / 10000) = 12.3456 Dezimalgon\n(12.3456 Dezimalgon * 360 / 400) * 3600 = 39'999.744 Bogensekunden"},
        {"Gon, Neuminute, Neusekunde", "NATO Mil (Artillerie ‰)", "197.5296", "• Umwandlung in Dezimalgon: 12g + (34 / 100) + (56 / 10000) = 12.3456 Dezimalgon\n12.3456 Dezimalgon * 6400 / 400 = 197.5296 NATO Mil"},
        {"Gon, Neuminute, Neusekunde", "Sowjetischer Mil", "185.184", "• Umwandlung in Dezimalgon: 12g + (34 / 100) + (56 / 10000) = 12.3456 Dezimalgon\n12.3456 Dezimalgon * 6000 / 400 = 185.184 Sowjetischer Mil"},
        {"Gon, Neuminute, Neusekunde", "Gon, Neuminute, Neusekunde", "12.3456", "• Umwandlung in Dezimalgon: 12g + (34 / 100) + (56 / 10000) = 12.3456 Dezimalgon\n• Keine Umrechnung erforderlich."},
        {"Gon, Neuminute, Neusekunde", "Grad, Minute, Sekunde", "11° 6' 40''", "• Umwandlung in Dezimalgon: 12g + (34 / 100) + (56 / 10000) = 12.3456 Dezimalgon\n• Gradanteil: 12.3456 Dezimalgon * 360 / 400 = 11°\n• Minuten: (11.111040000000001 - 11) * 60 = 6'\n• Sekunden: (6.662400000000055 - 6) * 60 = 40''\nErgebnis: 11° 6' 40''"},
    };
    for (const WertFall& f : fälle) {
        FakeAnzeige a;
        const bool gon = u(f.von) == u(GNN);
        // Picks the compound text that matches the input unit; its log is then Log12Gon or
        // Log12Grad.
        a.rechne(gon ? "12g34c56cc" : "12°30'45\"", f.von, f.nach);
        SCOPED_TRACE(std::string(f.von) + " -> " + f.nach);
        // The compound report: line break, parse log, line break, conversion lines.
        EXPECT_EQ(a.bereich.text(), EndOfLine + u(gon ? Log12Gon : Log12Grad) + EndOfLine + u(f.weg));
        EXPECT_EQ(a.ausgabe, u(f.ausgabe));
        EXPECT_EQ(a.beschreibung, beschreibungVon(u(f.von)));
    }
}

TEST(UmrechnungBeispiel, TwelveAndAHalfDegreesIntoGon)
{
    FakeAnzeige a;
    a.rechne("12.5", "Grad", "Gon");
    // 12.5 * 400 / 360 = 13.8888…, written with the default four places; the leading "\n" is the
    // same line break the other tests write as EndOfLine.
    EXPECT_EQ(a.bereich.text(), u("\n12.5 Grad * 400/360 = 13.8889 Gon"));
    EXPECT_EQ(a.ausgabe, u("13.8889"));
    EXPECT_EQ(a.beschreibung, beschreibungVon(u("Grad")));
}

TEST(UmrechnungBeispiel, OneRadianIntoDegreesMinutesSeconds)
{
    FakeAnzeige a;
    a.rechne("1", "Radiant", GMS);
    // With the window's Pi, 1 radian is 57.29577951307855°: 57 whole, minutes 0.2957795… * 60 =
    // 17.7467…, seconds 0.7467… * 60 = 44.8 rounded to 45. The intermediate lines print the
    // unrounded doubles; only the last part is rounded.
    EXPECT_EQ(a.bereich.text(), u("\n• Gradanteil: (1 Radiant * 180/π) = 57\n"
                                  "• Minuten: (57.29577951307855 - 57) * 60 = 17.746770784712993\n"
                                  "• Sekunden: (17.746770784712993 - 17) * 60 = 45\n"
                                  "Ergebnis: 57° 17' 45''"));
    EXPECT_EQ(a.ausgabe, u("57° 17' 45''"));
}

// A row with its own input, since each decomposition case needs a particular value.
struct ZerlegungsFall {
    const char* eingabe;
    const char* von;
    const char* nach;
    const char* weg;
};

// Carries of the rounded seconds, the small-seconds threshold, negative
// angles counted up from the floor, and the special neuminutes line.
TEST(UmrechnungZerlegung, CarriesThresholdAndNegativeAngles)
{
    // Worked rows: 10.4999999° gives minutes 29.999994, whose seconds would round to 60, so the
    // minutes are taken as 30 and the seconds print as 0; 10.99999999° carries once more, into 11°
    // 0' 0''. A negative angle takes the floor as its whole part and counts minutes upward from
    // it: -0.5° is -1° plus 30', -0.25 Gon is -1g plus 75c. The tiny -1e-12° shows a remainder of
    // 59.99999999994 minutes, yet every printed part stays 0.
    const ZerlegungsFall fälle[] = {
        {"10.4999999", "Grad", GMS,
         "• Gradanteil: 10°\n• Minuten: (10.4999999 - 10) * 60 = 29.999994000000036\n"
         "• Sekunden: (29.999994000000036 - 30) * 60 = 0\nErgebnis: 10° 30' 0''"},
        {"10.99999999", "Grad", GMS,
         "• Gradanteil: 11°\n• Minuten: (10.99999999 - 11) * 60 = 59.99999939999995\n"
         "• Sekunden: (59.99999939999995 - 0) * 60 = 0\nErgebnis: 11° 0' 0''"},
        {"10.9999999", "Gon", GNN,
         "• Gonanteil: Floor(10.9999999) = 11\n• Neuminuten: (10.9999999 - 11) * 100 = 99.99999000000005\n"
         "• Neusekunden: (99.99999000000005 - 0) * 100 = 0\nErgebnis: 11g 0c 0cc"},
        {"31", "Bogenminute", GMS,
         "• Gradanteil: (31 Bogenminute / 60) = 0\n• Minuten: (0.5166666666666667 - 0) * 60 = 31.000000000000004\n"
         "• Sekunden: (31.000000000000004 - 31) * 60 = 0\nErgebnis: 0° 31' 0''"},
        {"10.5", "Grad", GNN,
         "• Gonanteil: (10.5 * 400 / 360) = 11 Gon\n• Neuminuten: (10.5 * 400 / 360 - 11) * 100 = 66.6666666666666\n"
         "• Neusekunden: (66.6666666666666 - 66) * 100 = 67\nErgebnis: 11g 66c 67cc"},
        {"-0.5", "Grad", GMS,
         "• Gradanteil: -1°\n• Minuten: (-0.5 - -1) * 60 = 30\n• Sekunden: (30 - 30) * 60 = 0\n"
         "Ergebnis: -1° 30' 0''"},
        {"-0.25", "Gon", GNN,
         "• Gonanteil: Floor(-0.25) = -1\n• Neuminuten: (-0.25 - -1) * 100 = 75\n"
         "• Neusekunden: (75 - 75) * 100 = 0\nErgebnis: -1g 75c 0cc"},
        {"-0.000000000001", "Grad", GMS,
         "• Gradanteil: 0°\n• Minuten: (-1e-12 - 0) * 60 = 59.99999999994\n"
         "• Sekunden: (59.99999999994 - 0) * 60 = 0\nErgebnis: 0° 0' 0''"},
    };
    for (const ZerlegungsFall& f : fälle) {
        FakeAnzeige a;
        a.rechne(f.eingabe, f.von, f.nach);
        SCOPED_TRACE(f.eingabe);
        EXPECT_EQ(a.bereich.text(), EndOfLine + u(f.weg));
        // The expected output field is whatever follows the last "Ergebnis: " in the expected
        // report.
        EXPECT_EQ(a.ausgabe, u(f.weg).section(QStringLiteral("Ergebnis: "), -1));
    }
}

// Every conversion to or from radians takes the window's Pi.
TEST(UmrechnungFormel, RadiansUseTheWindowsPi)
{
    FakeAnzeige a;
    // With Pi = 3 each result is easy to check by hand: 180 * 3 / 180 = 3, 3 * 180 / 3 = 180°, 1.5
    // * 200 / 3 = 100 Gon.
    a.piWert = 3;
    a.rechne("180", "Grad", "Radiant");
    EXPECT_EQ(a.ausgabe, u("3"));
    a.rechne("3", "Radiant", GMS);
    EXPECT_EQ(a.ausgabe, u("180° 0' 0''"));
    a.rechne("1.5", "Radiant", "Gon");
    EXPECT_EQ(a.ausgabe, u("100"));
}

// The formulas' own order of operations decides the last bits.
TEST(UmrechnungFormel, OrderOfOperationsInTheLastBits)
{
    // The default piWert, so these doubles are the ones the report tests start from.
    const double Pi = 3.14159265359;
    struct Bits {
        const char* von;
        const char* nach;
        double wert;
        double ergebnis;
    };
    // Compared bit for bit with EXPECT_EQ: 180 Grad yields 3.1415926535900005 rather than the Pi
    // passed in, and 6.28318530718 radians give 360.00000000000006 degrees, so any change in the
    // order of multiplications and divisions shows here.
    const Bits fälle[] = {
        {"Grad", "Gon", 7, 7.777777777777778},
        {"Gon", "Grad", 13, 11.7},
        {"Grad", "Radiant", 180, 3.1415926535900005},
        {"Grad", "Radiant", 360, 6.283185307180001},
        {"Radiant", "Grad", 0.7, 40.10704565915498},
        {"Radiant", "Grad", 6.28318530718, 360.00000000000006},
        {"Radiant", "Umdrehung", 6.283185307179586, 0.9999999999999342},
        {"Radiant", "Bogenminute", 6.28318530718, 21600.000000000004},
        {"Sowjetischer Mil", "Bogenminute", 1, 3.5999999999999996},
        {"Sowjetischer Mil", "Radiant", 6000, 6.283185307179999},
        {"Bogenminute", "Radiant", 21600, 6.283185307180001},
        {"Umdrehung", "Radiant", -0.5, -3.14159265359},
        {GNN, "Grad", 12.3456, 11.111040000000001},
        {GNN, "Grad", -11.6544, -10.488959999999999},
        {GMS, "Gon", 12.5125, 13.902777777777779},
        {GMS, "Radiant", 12.5125, 0.21838432265580485},
    };
    for (const Bits& f : fälle) {
        // FormelzeileFür looks up the row for a unit pair; a null pointer means the pair has no
        // formula row, and the ASSERT stops the test there.
        const Formelzeile* zeile = FormelzeileFür(u(f.von), u(f.nach));
        ASSERT_NE(zeile, nullptr) << f.von << " -> " << f.nach;
        // formel takes the value and Pi as arguments; no FakeAnzeige is involved.
        EXPECT_EQ(zeile->formel(f.wert, Pi), f.ergebnis) << f.von << " -> " << f.nach;
    }
}

TEST(UmrechnungMeldung, EmptyTextReplacesReportAndKeepsFields)
{
    // Blank text in any mix of spaces and tabs counts as empty.
    for (const char* leer : {"", "   ", "\t "}) {
        FakeAnzeige a;
        // An old report in the area, to show that the message replaces the whole text and is not
        // appended.
        a.bereich.setText(u("alter Bericht"));
        a.rechne(leer, "Grad", "Gon");
        EXPECT_EQ(a.bereich.text(), u("Fehler: Winkeltext ist leer."));
        EXPECT_EQ(a.ausgabe, u("Ausgabe"));
        EXPECT_EQ(a.beschreibung, u("Hinweis"));
    }
}

TEST(UmrechnungMeldung, ValueWithoutNumberIsRefusedButZeroAndLeadingNumbersConvert)
{
    // Texts that read as zero are refused unless they are exactly "0", for every spelling listed
    // here: decimals, doubled zeros, a minus, a blank at either end. Texts with no digit at all
    // are refused as well.
    for (const char* ungültig : {"0.0", "00", "-0", "0,5", " 0", "0 ", "abc", ".", "+"}) {
        FakeAnzeige a;
        a.rechne(ungültig, "Grad", "Gon");
        EXPECT_EQ(a.bereich.text(), u("Fehler: Ungültiger Winkelwert.")) << ungültig;
        EXPECT_EQ(a.ausgabe, u("Ausgabe"));
        EXPECT_EQ(a.beschreibung, u("Hinweis"));
    }
    struct Gültig {
        const char* eingabe;
        const char* weg;
    };
    // A leading number is taken and the rest ignored: "5,5" reads as 5 (5 * 400 / 360 = 5.5556)
    // and "12abc" as 12 (13.3333); the formula line shows the value read, not the text typed.
    for (const Gültig& g : {Gültig{"0", "0 Grad * 400/360 = 0 Gon"}, Gültig{"5,5", "5 Grad * 400/360 = 5.5556 Gon"},
                            Gültig{"12abc", "12 Grad * 400/360 = 13.3333 Gon"}}) {
        FakeAnzeige a;
        a.rechne(g.eingabe, "Grad", "Gon");
        EXPECT_EQ(a.bereich.text(), EndOfLine + u(g.weg)) << g.eingabe;
    }
}

TEST(UmrechnungMeldung, CompoundTextWithoutMainMarkShowsTheParseLog)
{
    FakeAnzeige a;
    a.rechne("12", GMS, "Grad");
    // A compound text without its main mark: the format error line, then the parse log up to the
    // missing symbol; output field and hint keep their start texts.
    EXPECT_EQ(a.bereich.text(), u("Fehler: Ungültiges Eingabeformat.\n"
                                  "Eingabeeinheit: Grad, Minute, Sekunde\n"
                                  "Fehler: Symbol '°' fehlt.\n"));
    EXPECT_EQ(a.ausgabe, u("Ausgabe"));
    EXPECT_EQ(a.beschreibung, u("Hinweis"));

    // Same FakeAnzeige reused: the new message replaces the previous one in the area.
    a.rechne("12c", GNN, "Grad");
    EXPECT_EQ(a.bereich.text(), u("Fehler: Ungültiges Eingabeformat.\n"
                                  "Eingabeeinheit: Gon, Neuminute, Neusekunde\n"
                                  "Fehler: Symbol 'g' fehlt.\n"));
}

TEST(UmrechnungMeldung, OutputOutsideTheTenUnitsForEveryInputUnit)
{
    // Every input unit, each with a value it accepts, into output names that differ from the ten
    // only by spelling, case, a trailing blank or emptiness; each is refused with the output-unit
    // message and leaves output and hint untouched.
    for (const QString& von : UmrechnerEinheiten()) {
        for (const char* nach : {"Neugrad", "", "grad", "Grad "}) {
            FakeAnzeige a;
            const bool gon = von == u(GNN);
            const bool grad = von == u(GMS);
            // 12g and 12° carry the main mark the compound parser needs; 0.5 lies inside every
            // simple unit's maximum.
            a.rechne(gon ? u("12g") : grad ? u("12°") : u("0.5"), von, u(nach));
            EXPECT_EQ(a.bereich.text(), u("Fehler: Diese Ausgabeeinheit wird nicht unterstützt."))
                << von.toStdString() << " -> " << nach;
            EXPECT_EQ(a.ausgabe, u("Ausgabe"));
            EXPECT_EQ(a.beschreibung, u("Hinweis"));
        }
    }
}

TEST(UmrechnungMeldung, InputOutsideTheTenUnits)
{
    FakeAnzeige a;
    a.rechne("12", "Neugrad", "Grad");
    EXPECT_EQ(a.bereich.text(), u("Fehler: Diese Eingabeeinheit wird nicht unterstützt."));
    // An empty input unit is refused too; the unknown output unit gets no message of its own,
    // because the input unit is checked first.
    a.rechne("12", "", "Neugrad");
    EXPECT_EQ(a.bereich.text(), u("Fehler: Diese Eingabeeinheit wird nicht unterstützt."));
    // The value is checked before the unit.
    a.rechne("zwölf", "Neugrad", "Grad");
    EXPECT_EQ(a.bereich.text(), u("Fehler: Ungültiger Winkelwert."));
    EXPECT_EQ(a.ausgabe, u("Ausgabe"));
    EXPECT_EQ(a.beschreibung, u("Hinweis"));
}

// Above the full turn the message names the unit's word and C(maximum);
// the hint is already written, the output field keeps the last result.
TEST(UmrechnungMeldung, MaximumPerUnitWithItsWord)
{
    struct Maximum {
        const char* einheit;
        const char* eingabe;
        const char* meldung;
    };
    // Worked rows: 399g150c is 399 + 150/100 = 400.5 Gon, so minutes beyond 100 still count; 400g
    // 0.5cc is 400 + 0.5/10000 = 400.00005; 360°1' is 360 + 1/60, printed in full as
    // 360.01666666666665. The message names NATO Mil without its bracket and each compound unit by
    // its main unit; 1e400 overflows to inf and is refused the same way.
    const Maximum fälle[] = {
        {"Gon", "400.5", "Fehler: Der eingegebene Winkel (400.5) überschreitet den Maximalwert für Gon (400)."},
        {"Grad", "361", "Fehler: Der eingegebene Winkel (361) überschreitet den Maximalwert für Grad (360)."},
        {"Radiant", "6.2832",
         "Fehler: Der eingegebene Winkel (6.2832) überschreitet den Maximalwert für Radiant (6.28318530718)."},
        {"Radiant", "6.2831853071801",
         "Fehler: Der eingegebene Winkel (6.2831853071801) überschreitet den Maximalwert für Radiant "
         "(6.28318530718)."},
        {"Umdrehung", "1.0000001",
         "Fehler: Der eingegebene Winkel (1.0000001) überschreitet den Maximalwert für Umdrehung (1)."},
        {"Bogenminute", "21601",
         "Fehler: Der eingegebene Winkel (21601) überschreitet den Maximalwert für Bogenminute (21600)."},
        {"Bogensekunde", "1296001",
         "Fehler: Der eingegebene Winkel (1296001) überschreitet den Maximalwert für Bogensekunde (1296000)."},
        {NATO, "6401", "Fehler: Der eingegebene Winkel (6401) überschreitet den Maximalwert für NATO Mil (6400)."},
        {"Sowjetischer Mil", "6000.5",
         "Fehler: Der eingegebene Winkel (6000.5) überschreitet den Maximalwert für Sowjetischer Mil (6000)."},
        {GNN, "400g0c1cc",
         "Fehler: Der eingegebene Winkel (400.0001) überschreitet den Maximalwert für Gon (400)."},
        {GNN, "399g150c", "Fehler: Der eingegebene Winkel (400.5) überschreitet den Maximalwert für Gon (400)."},
        {GMS, "361°", "Fehler: Der eingegebene Winkel (361) überschreitet den Maximalwert für Grad (360)."},
        {GMS, "360.5°", "Fehler: Der eingegebene Winkel (360.5) überschreitet den Maximalwert für Grad (360)."},
        {GNN, "400g 0.5cc",
         "Fehler: Der eingegebene Winkel (400.00005) überschreitet den Maximalwert für Gon (400)."},
        {GMS, "360°1'",
         "Fehler: Der eingegebene Winkel (360.01666666666665) überschreitet den Maximalwert für Grad (360)."},
        {GMS, "360°0'1\"",
         "Fehler: Der eingegebene Winkel (360.0002777777778) überschreitet den Maximalwert für Grad (360)."},
        {"Grad", "1e400", "Fehler: Der eingegebene Winkel (inf) überschreitet den Maximalwert für Grad (360)."},
    };
    for (const Maximum& f : fälle) {
        FakeAnzeige a;
        // A valid conversion first so the area holds a report, then hint and output are reset:
        // afterwards the hint must show the new input unit's text while the output keeps "vorher".
        a.rechne("0", "Grad", "Gon");
        a.beschreibung = u("Hinweis");
        a.ausgabe = u("vorher");
        a.rechne(f.eingabe, f.einheit, "Grad");
        EXPECT_EQ(a.bereich.text(), u(f.meldung)) << f.eingabe;
        EXPECT_EQ(a.ausgabe, u("vorher"));
        EXPECT_EQ(a.beschreibung, beschreibungVon(u(f.einheit)));
    }
}

TEST(UmrechnungMeldung, NegativeValuesHaveNoLowerBound)
{
    FakeAnzeige a;
    // No lower bound: -1000 Grad converts, with the thousands separator after the minus sign,
    // -1'111.1111.
    a.rechne("-1000", "Grad", "Gon");
    EXPECT_EQ(a.bereich.text(), u("\n-1000 Grad * 400/360 = -1'111.1111 Gon"));
    a.rechne("-100", "Gon", "Grad");
    EXPECT_EQ(a.ausgabe, u("-90"));
    // -3200 * 360 / 6400 = -180 degrees, times 60 = -10'800 arcminutes.
    a.rechne("-3200", NATO, "Bogenminute");
    EXPECT_EQ(a.bereich.text(), u("\n(-3200 NATO Mil * 360/6400) * 60 = -10'800 Bogenminuten"));
    EXPECT_EQ(a.ausgabe, u("-10'800"));
}

// A negative result that rounds to zero keeps its sign, as F writes it.
TEST(UmrechnungMeldung, NegativeResultRoundingToZeroShowsMinusZero)
{
    FakeAnzeige a;
    // -0.0001 / 360 is about -2.8e-7, which rounds to zero at four places but is printed as -0.
    a.rechne("-0.0001", "Grad", "Umdrehung");
    EXPECT_EQ(a.bereich.text(), u("\n-0.0001 Grad / 360 = -0 Umdrehungen"));
    EXPECT_EQ(a.ausgabe, u("-0"));
    // -1 / 3600 / 360 is about -7.7e-7, likewise printed as -0.
    a.rechne("-1", "Bogensekunde", "Umdrehung");
    EXPECT_EQ(a.ausgabe, u("-0"));
}

TEST(UmrechnungMeldung, RuntimeFailureShowsFixedMessageAndKeepsWhatWasWritten)
{
    FakeAnzeige a;
    // The throw from setBeschreibung leaves the output field at its start text and the area with
    // only the fixed message.
    a.beschreibungWirft = true;
    a.rechne("12.5", "Grad", "Gon");
    EXPECT_EQ(a.bereich.text(), u("Fehler bei der Berechnung."));
    EXPECT_EQ(a.ausgabe, u("Ausgabe"));

    // The parse log appended before the failure is replaced as well.
    a.rechne("12°30'", GMS, "Gon");
    EXPECT_EQ(a.bereich.text(), u("Fehler bei der Berechnung."));
}

// The compound parser that cannot reach the report area refuses the text;
// the conversion shows why in the area it was handed.
TEST(UmrechnungMeldung, ParserWithoutReportAreaRefusesTheText)
{
    FakeAnzeige a;
    a.bereichFehlt = true;
    a.rechne("12°30'", GMS, "Gon");
    // This message reaches bereich through the sink argument: the format error line followed by
    // the parser's reason.
    EXPECT_EQ(a.bereich.text(), u("Fehler: Ungültiges Eingabeformat.\nFehler bei der Verarbeitung des Winkels."));
    EXPECT_EQ(a.ausgabe, u("Ausgabe"));
}

TEST(UmrechnungDezimalstellen, ZeroAndEightDecimalsInLineAndOutputField)
{
    struct Stellen {
        int stellen;
        const char* eingabe;
        const char* von;
        const char* nach;
        const char* weg;
        const char* ausgabe;
    };
    // Worked rows: 1 Grad is 1.1111… Gon, 1 at zero places and 1.11111111 at eight; 1 arcsecond is
    // 4.848e-6 radians, 0 or 0.00000485; 0.123456789 turns are 44.44444404°. 6.28318530718 radians
    // give 360.00000000000006°, which prints as 360 even at eight places, trailing zeros dropped.
    // Zero places still keep the thousands separator, 1'600.
    const Stellen fälle[] = {
        {0, "1", "Grad", "Gon", "1 Grad * 400/360 = 1 Gon", "1"},
        {8, "1", "Grad", "Gon", "1 Grad * 400/360 = 1.11111111 Gon", "1.11111111"},
        {0, "1", "Bogensekunde", "Radiant", "(1 Bogensekunde / 3600) * π/180 = 0 Radiant", "0"},
        {8, "1", "Bogensekunde", "Radiant", "(1 Bogensekunde / 3600) * π/180 = 0.00000485 Radiant", "0.00000485"},
        {0, "0.123456789", "Umdrehung", "Grad", "0.123456789 Umdrehungen * 360 = 44 Grad", "44"},
        {8, "0.123456789", "Umdrehung", "Grad", "0.123456789 Umdrehungen * 360 = 44.44444404 Grad", "44.44444404"},
        {0, "6.28318530718", "Radiant", "Grad", "6.28318530718 Radiant * 180/π = 360 Grad", "360"},
        {8, "6.28318530718", "Radiant", "Grad", "6.28318530718 Radiant * 180/π = 360 Grad", "360"},
        {0, "1500", "Sowjetischer Mil", NATO, "1500 Sowjetischer Mil * 6400/6000 = 1'600 NATO Mil", "1'600"},
        // The decomposition prints with C whatever the setting.
        {0, "0.7", "Grad", GMS,
         "• Gradanteil: 0°\n• Minuten: (0.7 - 0) * 60 = 42\n• Sekunden: (42 - 42) * 60 = 0\n"
         "Ergebnis: 0° 42' 0''",
         "0° 42' 0''"},
    };
    for (const Stellen& f : fälle) {
        FakeAnzeige a;
        a.stellen = f.stellen;
        // Set before the call; the conversion reads it through dezimalstellen.
        a.rechne(f.eingabe, f.von, f.nach);
        EXPECT_EQ(a.bereich.text(), EndOfLine + u(f.weg)) << f.stellen << " " << f.eingabe;
        EXPECT_EQ(a.ausgabe, u(f.ausgabe)) << f.stellen << " " << f.eingabe;
    }
}

// The setting is read at each conversion: a change shows in the next one.
TEST(UmrechnungDezimalstellen, ChangedSettingShowsInTheNextConversion)
{
    FakeAnzeige a;
    a.rechne("1", "Grad", "Gon");
    EXPECT_EQ(a.ausgabe, u("1.1111"));
    // Same FakeAnzeige, only the setting changed: 1.1111 becomes 1.11.
    a.stellen = 2;
    a.rechne("1", "Grad", "Gon");
    EXPECT_EQ(a.ausgabe, u("1.11"));
}

// Expected conversion line and output field for one compound text converted into its main unit.
struct Wiedergelesen {
    const char* eingabe;
    const char* von;
    const char* umwandlung; // the conversion line
    const char* ausgabe;    // into the main unit
};

// The re-reading takes the parts as the parse log does: every kind of white
// space trimmed, the minus of the main value as read, and each part's
// fraction kept and printed.
TEST(UmrechnungZusammengesetzt, RereadingTakesBlanksSignsAndFractionsAsTheLog)
{
    // Worked rows: no-break, narrow no-break and thin spaces are trimmed like ordinary blanks.
    // "-10° 30' -36\"" gives the main value's minus to the minutes and keeps -36 as typed for the
    // seconds, -10 - 0.5 - 0.01 = -10.51. "- 10° 30'" has its minus cut off from the digits, so
    // the main value reads 0 and the minutes stay positive. Fractions survive in each part: 12.9 +
    // 34.5/100 = 13.245000000000001, shown as 13.245, and 12.34565 rounds to 12.3457 at four
    // places.
    const Wiedergelesen fälle[] = {
        {"12°\u00A030'", GMS, "• Umwandlung: 12° + (30 / 60) + (0 / 3600) = 12.5 Dezimalgrad", "12.5"},
        {"12°\u202F30'", GMS, "• Umwandlung: 12° + (30 / 60) + (0 / 3600) = 12.5 Dezimalgrad", "12.5"},
        {"\u00A012°", GMS, "• Umwandlung: 12° + (0 / 60) + (0 / 3600) = 12 Dezimalgrad", "12"},
        {"\u2009-12°\u2009-30'\u2009", GMS, "• Umwandlung: -12° + (-30 / 60) + (0 / 3600) = -12.5 Dezimalgrad",
         "-12.5"},
        {"12g\u00A034c", GNN, "• Umwandlung in Dezimalgon: 12g + (34 / 100) + (0 / 10000) = 12.34 Dezimalgon",
         "12.34"},
        {"-10° -30'", GMS, "• Umwandlung: -10° + (-30 / 60) + (0 / 3600) = -10.5 Dezimalgrad", "-10.5"},
        {"- 10° 30'", GMS, "• Umwandlung: 0° + (30 / 60) + (0 / 3600) = 0.5 Dezimalgrad", "0.5"},
        {"-10° 30' -36\"", GMS, "• Umwandlung: -10° + (-30 / 60) + (-36 / 3600) = -10.51 Dezimalgrad", "-10.51"},
        {"12.5°", GMS, "• Umwandlung: 12.5° + (0 / 60) + (0 / 3600) = 12.5 Dezimalgrad", "12.5"},
        {"12°30.9'", GMS, "• Umwandlung: 12° + (30.9 / 60) + (0 / 3600) = 12.515 Dezimalgrad", "12.515"},
        {"-12.5° 0.5' 1.8\"", GMS,
         "• Umwandlung: -12.5° + (-0.5 / 60) + (-1.8 / 3600) = -12.508833333333333 Dezimalgrad", "-12.5088"},
        {"12.9g34.5c", GNN,
         "• Umwandlung in Dezimalgon: 12.9g + (34.5 / 100) + (0 / 10000) = 13.245000000000001 Dezimalgon",
         "13.245"},
        {"12g34c56.5cc", GNN,
         "• Umwandlung in Dezimalgon: 12g + (34 / 100) + (56.5 / 10000) = 12.34565 Dezimalgon", "12.3457"},
    };
    for (const Wiedergelesen& f : fälle) {
        FakeAnzeige a;
        const bool gon = u(f.von) == u(GNN);
        a.rechne(f.eingabe, f.von, gon ? "Gon" : "Grad");
        SCOPED_TRACE(f.eingabe);
        // The decimal value of the conversion line is the word after " = "; the report must end
        // with it in a "• Ergebnis:" line in the main unit.
        const QString wert = u(f.umwandlung).section(u(" = "), 1).section(u(" "), 0, 0);
        EXPECT_TRUE(a.bereich.text().endsWith(u("\n\n") + u(f.umwandlung) + u("\n• Ergebnis: ") + wert +
                                              (gon ? u(" Gon") : u(" Grad"))))
            << a.bereich.text().toStdString();
        EXPECT_EQ(a.ausgabe, u(f.ausgabe));
    }
}

// What users type into a compound unit, run through the whole conversion:
// the numbers of the parse log and those of the re-reading must be the same
// texts, part by part, and the output field must show the log's value.
TEST(UmrechnungZusammengesetzt, ParseLogAndRereadingAgreeOnWhatUsersType)
{
    // The empty string is among the blanks, so each text is also tried with no blanks at all.
    const QStringList leerzeichen = {u(" "), u("\t"), u("\u00A0"), u("\u202F"), u("\u2009"), u("")};
    // "_" stands for the blank of the round.
    const QStringList hauptteile = {u("12"),   u("-12"),   u("+12"), u("-_12"), u("-0"), u("0"),
                                    u("12.5"), u("-12.5"), u(".5"),  u("abc"),  u(""),   u("_-_12_")};
    // "_" marks where the round's blank goes, as in the main parts; "abc" and "" are parts that
    // hold no number.
    const QStringList minutenteile = {u("30"), u("-30"), u("+30"), u("30.9"), u("-_30"), u("abc"), u("")};
    const QStringList sekundenteile = {u("45"), u("-45"), u("45.5"), u("-0.5"), u("")};

    // Captures from the parse log: the main value, the minutes and seconds numerators, and the
    // logged decimal value.
    const QRegularExpression logZeilen(
        u(R"(\n(\S+) \(Hauptwert\)\n\+ \((\S+) / \d+ = \S+\) \(\w+\)\n\+ \((\S+) / \d+ = \S+\) \(\w+\)\n)"
          R"(Dezimalwert \(\w+\): (\S+)\n)"));
    // Captures the same four numbers from the conversion line; the optional group covers the Gon
    // wording, and [°g] either main mark.
    const QRegularExpression umwandlung(
        u(R"(\n• Umwandlung(?: in Dezimalgon)?: (\S+)[°g] \+ \((\S+) / \d+\) \+ \((\S+) / \d+\) = (\S+) Dezimal)"));

    struct Einheit {
        const char* name;
        const char* haupteinheit;
        QString haupt;
        QString minute;
        QStringList sekunde;
    };
    const Einheit einheiten[] = {{GMS, "Grad", u("°"), u("'"), {u("\""), u("''")}},
                                 {GNN, "Gon", u("g"), u("c"), {u("cc")}}};
    // Two units, six blanks, twelve main parts, eight minute choices and six second choices: 2 * 6
    // * 12 * 8 * 6 = 6912 texts, each converted into its own main unit.
    for (const Einheit& e : einheiten) {
        for (const QString& b : leerzeichen) {
            for (QString h : hauptteile) {
                // The main part gets the round's blank in place of "_", so "-_12" tests a minus
                // standing apart from its digits.
                h.replace(u("_"), b);
                // Minutes and seconds each with and without their mark.
                for (qsizetype m = -1; m < minutenteile.size(); ++m) {
                    for (qsizetype s = -1; s < sekundenteile.size(); ++s) {
                        QString text = b + h + e.haupt + b;
                        // The text opens with the round's blank, and each part is followed by its
                        // mark and that blank, so a blank sits between every two parts.
                        if (m >= 0)
                            text += QString(minutenteile[m]).replace(u("_"), b) + e.minute + b;
                        // s = -1 leaves the seconds out; otherwise GMS alternates between " and ''
                        // by s % 2, while GNN always takes cc.
                        if (s >= 0)
                            text += sekundenteile[s] + e.sekunde[s % e.sekunde.size()] + b;

                        FakeAnzeige a;
                        a.rechne(text, u(e.name), u(e.haupteinheit));
                        const QString bericht = a.bereich.text();
                        const QRegularExpressionMatch log = logZeilen.match(bericht);
                        const QRegularExpressionMatch weg = umwandlung.match(bericht);
                        // Both lines must appear for every text, including those with "abc" or
                        // empty parts, so all of them are converted and none refused.
                        ASSERT_TRUE(log.hasMatch() && weg.hasMatch()) << text.toStdString() << "\n"
                                                                      << bericht.toStdString();
                        SCOPED_TRACE(text.toStdString());
                        EXPECT_EQ(weg.captured(1), log.captured(1));
                        EXPECT_EQ(weg.captured(2), log.captured(2));
                        EXPECT_EQ(weg.captured(3), log.captured(3));
                        EXPECT_EQ(weg.captured(4), log.captured(4));
                        // The output field must equal the logged decimal value read by Val and
                        // formatted with four places, the default stellen.
                        EXPECT_EQ(a.ausgabe, FormatiereMitDezimalstellen(Val(log.captured(4)), 4));
                    }
                }
            }
        }
    }
}

struct Gemended {
    const char* eingabe;
    const char* von;
    const char* umwandlung; // the conversion line
};

// Marks read as the user means them: "''" and "cc" are seconds marks, the
// seconds follow the main mark when there are no minutes, and a minus before
// the main value holds for the minutes and seconds.
TEST(UmrechnungZusammengesetzt, RereadingAgreesWithTheParserOnMarksAndSign)
{
    // Worked rows: "10°30''" and "10°30\"" are seconds right after the main mark, 10 + 30/3600. In
    // "-0°30'" the main value prints as 0, yet its minus still reaches the minutes, giving -0.5.
    // Where a minute mark follows a seconds mark, as in "100g 30cc 20c" and "10° 30\" 20'", the
    // rows expect the number before the seconds mark as minutes and no seconds.
    const Gemended fälle[] = {
        {"10° 20' 30''", GMS, "• Umwandlung: 10° + (20 / 60) + (30 / 3600) = 10.341666666666667 Dezimalgrad"},
        {"10°30''", GMS, "• Umwandlung: 10° + (0 / 60) + (30 / 3600) = 10.008333333333333 Dezimalgrad"},
        {"10°30\"", GMS, "• Umwandlung: 10° + (0 / 60) + (30 / 3600) = 10.008333333333333 Dezimalgrad"},
        {"-10°30'", GMS, "• Umwandlung: -10° + (-30 / 60) + (0 / 3600) = -10.5 Dezimalgrad"},
        {"-0°30'", GMS, "• Umwandlung: 0° + (-30 / 60) + (0 / 3600) = -0.5 Dezimalgrad"},
        {"-12°30'", GMS, "• Umwandlung: -12° + (-30 / 60) + (0 / 3600) = -12.5 Dezimalgrad"},
        {"12g56cc", GNN, "• Umwandlung in Dezimalgon: 12g + (0 / 100) + (56 / 10000) = 12.0056 Dezimalgon"},
        {"100g 30cc", GNN, "• Umwandlung in Dezimalgon: 100g + (0 / 100) + (30 / 10000) = 100.003 Dezimalgon"},
        {"-12g34c56cc", GNN,
         "• Umwandlung in Dezimalgon: -12g + (-34 / 100) + (-56 / 10000) = -12.3456 Dezimalgon"},
        {"100g 30cc 20c", GNN, "• Umwandlung in Dezimalgon: 100g + (30 / 100) + (0 / 10000) = 100.3 Dezimalgon"},
        {"12g34ccc", GNN, "• Umwandlung in Dezimalgon: 12g + (34 / 100) + (0 / 10000) = 12.34 Dezimalgon"},
        {"10° 30\" 20'", GMS, "• Umwandlung: 10° + (30 / 60) + (0 / 3600) = 10.5 Dezimalgrad"},
        {"10° 30'' 20'", GMS, "• Umwandlung: 10° + (30 / 60) + (0 / 3600) = 10.5 Dezimalgrad"},
    };
    for (const Gemended& f : fälle) {
        FakeAnzeige a;
        // Converting into the input unit itself ends the report with the no-conversion line, right
        // after the conversion line.
        a.rechne(f.eingabe, f.von, f.von);
        const QString text = a.bereich.text();
        SCOPED_TRACE(f.eingabe);
        EXPECT_TRUE(text.endsWith(u("\n\n") + u(f.umwandlung) + u("\n• Keine Umrechnung erforderlich.")))
            << text.toStdString();
        // The parser's value and the re-read value agree.
        const QString dezimal = text.section(u("Dezimalwert ("), 1).section(u("): "), 1).section(u("\n"), 0, 0);
        EXPECT_EQ(dezimal, u(f.umwandlung).section(u(" = "), 1).section(u(" "), 0, 0));
    }
}

TEST(UmrechnungZusammengesetzt, NegativeDegreesIntoGonFloorTheWholeGon)
{
    FakeAnzeige a;
    // -12°30' is -12.5°, or -13.888… Gon; the whole Gon is its floor, -14, leaving 0.111… Gon: 11
    // neuminutes and (11.11 - 11) * 100 rounded to 11 neuseconds.
    a.rechne("-12°30'", GMS, GNN);
    EXPECT_EQ(a.ausgabe, u("-14g 11c 11cc"));
    // The same angle as a simple Grad value gives the same decomposition.
    a.rechne("-12.5", "Grad", GNN);
    EXPECT_EQ(a.ausgabe, u("-14g 11c 11cc"));
}

// A main value beyond every whole number is read as the parse log reads it:
// the maximum refuses it above, and below it converts as it stands.
TEST(UmrechnungZusammengesetzt, HugeMainValueIsReadAsTheLogReadsIt)
{
    FakeAnzeige a;
    // The maximum applies to the value as read, printed in C form as 1e+20; 1e400 overflows to inf
    // and is refused alike.
    a.rechne("1e20°", GMS, "Grad");
    EXPECT_EQ(a.bereich.text(),
              u("Fehler: Der eingegebene Winkel (1e+20) überschreitet den Maximalwert für Grad (360)."));
    a.rechne("1e400g", GNN, "Gon");
    EXPECT_EQ(a.bereich.text(),
              u("Fehler: Der eingegebene Winkel (inf) überschreitet den Maximalwert für Gon (400)."));

    // Below there is no bound, so -1e20 converts, and the conversion line reads the same -1e+20
    // the log shows.
    a.rechne("-1e20°", GMS, "Grad");
    EXPECT_TRUE(a.bereich.text().contains(u("Dezimalwert (Grad): -1e+20\n")));
    EXPECT_TRUE(a.bereich.text().endsWith(u("• Umwandlung: -1e+20° + (0 / 60) + (0 / 3600) = -1e+20 Dezimalgrad\n"
                                            "• Ergebnis: -1e+20 Grad")))
        << a.bereich.text().toStdString();
    // An infinite main value with minutes: the minus reaches the minutes as -5, the sum stays
    // -inf, and the output field shows -inf too.
    a.rechne("-1e400g 5c", GNN, "Gon");
    EXPECT_TRUE(a.bereich.text().endsWith(
        u("• Umwandlung in Dezimalgon: -infg + (-5 / 100) + (0 / 10000) = -inf Dezimalgon\n• Ergebnis: -inf Gon")))
        << a.bereich.text().toStdString();
    EXPECT_EQ(a.ausgabe, u("-inf"));
}

// Whole parts of a decomposition beyond 64 bits saturate with their sign
// instead of being undefined.
TEST(UmrechnungZerlegung, WholePartsBeyondSixtyFourBitsSaturate)
{
    FakeAnzeige a;
    // -1e300 has no whole part that fits 64 bits: degrees and minutes print as the lowest 64-bit
    // value, -9223372036854775808, while the seconds keep the double -3.6e+303.
    a.rechne("-1e300", "Grad", GMS);
    EXPECT_EQ(a.ausgabe, u("-9223372036854775808° -9223372036854775808' -3.6e+303''"));
    // -1e400 reads as -inf; the whole parts saturate the same way and the neuseconds print as
    // -inf.
    a.rechne("-1e400", "Gon", GNN);
    EXPECT_EQ(a.ausgabe, u("-9223372036854775808g -9223372036854775808c -infcc"));
    // A simple conversion of -inf takes no whole part and prints -inf on both sides of the
    // formula.
    a.rechne("-1e400", "Grad", "Gon");
    EXPECT_EQ(a.bereich.text(), u("\n-inf Grad * 400/360 = -inf Gon"));
}

} // namespace
