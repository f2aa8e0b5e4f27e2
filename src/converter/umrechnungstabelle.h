#pragma once
// The converter's units and its conversions, one row per pair of input and
// output unit. Each row keeps its own expression in its own order of
// operations and its own report text: a shared factor would change the last
// digits and the wording of the report.

#include <QString>
#include <QStringList>

// The converter's two compound units, as their popup rows read.
inline const QString EinheitGMS = QStringLiteral("Grad, Minute, Sekunde");
inline const QString EinheitGonNeu = QStringLiteral("Gon, Neuminute, Neusekunde");

// The ten unit names in the popups' order.
const QStringList& UmrechnerEinheiten();

// What the report's tail needs of an input unit: the full turn that is its
// maximum, the word of the maximum message and the description for the hint.
// The compound units share the row of "Grad" or "Gon".
struct Eingabezeile {
    double maximum;
    const char* wort;
    const char* beschreibung;
};
const Eingabezeile* EingabezeileFür(const QString& einheit);

// A conversion into a simple unit. The line is
//   vor C(wert) mitte F(ergebnis) wort
// or, without `wort`, vor C(wert) mitte (the result lines after a compound
// input, which print no formula).
struct Formelzeile {
    const char* von;
    const char* nach;
    double (*formel)(double wert, double pi);
    const char* vor;
    const char* mitte;
    const char* wort;
};
// Null for a pair that is no formula (the same unit, a compound output, a
// name outside the ten).
const Formelzeile* FormelzeileFür(const QString& von, const QString& nach);

// A simple unit into a compound one: D from wert, and the first line of the
// report, vor [C(wert)] mitte C(D or G) danach.
struct Zerlegungszeile {
    const char* von;
    const char* nach;
    double (*formel)(double wert, double pi);
    const char* vor;
    bool mitWert;
    const char* mitte;
    bool zeigtD;
    const char* danach; // a mark or a unit word, or nothing
    // The neuminutes line starts from wert and its formula instead of D.
    bool minutenAusWert;
};
const Zerlegungszeile* ZerlegungszeileFür(const QString& von, const QString& nach);
