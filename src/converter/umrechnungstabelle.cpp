/*
 * Holds the converter's lookup data: one formula row per pair of simple units, one split row per
 * simple unit into each compound unit, and per-unit input data for the report's tail. The three
 * lookup functions each build a hash on their first call, keyed on the two unit names joined by a
 * newline. They return pointers into namespace-scope arrays or function statics, so the pointers
 * stay valid for the whole run. Lookups match names exactly, so every row's `von` and `nach` must
 * equal the strings in UmrechnerEinheiten character for character, including the ‰ sign. A pair
 * with no row yields null.
 */
#include "converter/umrechnungstabelle.h"

#include "core/konstanten.h"

#include <QHash>
#include <iterator>

namespace {

// Each lambda gets the input value and the caller's pi and keeps its own grouping, so rows that
// look equivalent may differ in the last digits. For example, Gon to Grad with w = 100 gives (100
// * 360) / 400 = 90. A `vor` of "(" opens a bracket that `mitte` closes, so the printed formula
// matches the lambda's grouping. There are no rows from a unit to itself, and none into a compound
// unit. The two compound-input rows that target their own base unit have a null `wort` and an
// identity formula, so they print only vor, value and mitte.
const Formelzeile Formeln[] = {
    // Gon
    {"Gon", "Grad", [](double w, double) { return (w * 360) / 400; }, "", " Gon * 360/400 = ", " Grad"},
    {"Gon", "Radiant", [](double w, double pi) { return (pi * w) / 200; }, "", " Gon * π/200 = ", " Radiant"},
    {"Gon", "Umdrehung", [](double w, double) { return w / 400; }, "", " Gon / 400 = ", " Umdrehungen"},
    {"Gon", "Bogenminute", [](double w, double) { return ((w * 360) / 400) * 60; }, "",
     " Gon * 360/400 * 60 = ", " Bogenminuten"},
    {"Gon", "Bogensekunde", [](double w, double) { return ((w * 360) / 400) * 3600; }, "",
     " Gon * 360/400 * 3600 = ", " Bogensekunden"},
    {"Gon", "NATO Mil (Artillerie ‰)", [](double w, double) { return (w * 6400) / 400; }, "",
     " Gon * 6400/400 = ", " NATO Mil"},
    {"Gon", "Sowjetischer Mil", [](double w, double) { return (w * 6000) / 400; }, "", " Gon * 6000/400 = ",
     " Sowjetischer Mil"},

    // Grad
    {"Grad", "Gon", [](double w, double) { return (w * 400) / 360; }, "", " Grad * 400/360 = ", " Gon"},
    {"Grad", "Radiant", [](double w, double pi) { return (pi * w) / 180; }, "", " Grad * π/180 = ", " Radiant"},
    {"Grad", "Umdrehung", [](double w, double) { return w / 360; }, "", " Grad / 360 = ", " Umdrehungen"},
    {"Grad", "Bogenminute", [](double w, double) { return w * 60; }, "", " Grad * 60 = ", " Bogenminuten"},
    {"Grad", "Bogensekunde", [](double w, double) { return w * 3600; }, "", " Grad * 3600 = ", " Bogensekunden"},
    {"Grad", "NATO Mil (Artillerie ‰)", [](double w, double) { return (w * 6400) / 360; }, "",
     " Grad * 6400/360 = ", " NATO Mil"},
    {"Grad", "Sowjetischer Mil", [](double w, double) { return (w * 6000) / 360; }, "", " Grad * 6000/360 = ",
     " Sowjetischer Mil"},

    // Radiant; 2π is Pi + Pi
    {"Radiant", "Grad", [](double w, double pi) { return (180 * w) / pi; }, "", " Radiant * 180/π = ", " Grad"},
    {"Radiant", "Gon", [](double w, double pi) { return (200 * w) / pi; }, "", " Radiant * 200/π = ", " Gon"},
    {"Radiant", "Umdrehung", [](double w, double pi) { return w / (pi + pi); }, "", " Radiant / 2π = ",
     " Umdrehungen"},
    {"Radiant", "Bogenminute", [](double w, double pi) { return ((180 * w) / pi) * 60; }, "(",
     " Radiant * 180/π) * 60 = ", " Bogenminuten"},
    {"Radiant", "Bogensekunde", [](double w, double pi) { return ((180 * w) / pi) * 3600; }, "(",
     " Radiant * 180/π) * 3600 = ", " Bogensekunden"},
    {"Radiant", "NATO Mil (Artillerie ‰)", [](double w, double pi) { return (w * 6400) / (pi + pi); }, "",
     " Radiant * 6400/(2π) = ", " NATO Mil"},
    {"Radiant", "Sowjetischer Mil", [](double w, double pi) { return (w * 6000) / (pi + pi); }, "",
     " Radiant * 6000/(2π) = ", " Sowjetischer Mil"},

    // Umdrehung
    {"Umdrehung", "Grad", [](double w, double) { return w * 360; }, "", " Umdrehungen * 360 = ", " Grad"},
    {"Umdrehung", "Gon", [](double w, double) { return w * 400; }, "", " Umdrehungen * 400 = ", " Gon"},
    {"Umdrehung", "Radiant", [](double w, double pi) { return (w + w) * pi; }, "", " Umdrehungen * 2π = ",
     " Radiant"},
    {"Umdrehung", "Bogenminute", [](double w, double) { return (w * 360) * 60; }, "(",
     " Umdrehungen * 360) * 60 = ", " Bogenminuten"},
    {"Umdrehung", "Bogensekunde", [](double w, double) { return (w * 360) * 3600; }, "(",
     " Umdrehungen * 360) * 3600 = ", " Bogensekunden"},
    {"Umdrehung", "NATO Mil (Artillerie ‰)", [](double w, double) { return w * 6400; }, "",
     " Umdrehungen * 6400 = ", " NATO Mil"},
    {"Umdrehung", "Sowjetischer Mil", [](double w, double) { return w * 6000; }, "", " Umdrehungen * 6000 = ",
     " Sowjetischer Mil"},

    // Bogenminute
    {"Bogenminute", "Grad", [](double w, double) { return w / 60; }, "", " Bogenminute / 60 = ", " Grad"},
    {"Bogenminute", "Gon", [](double w, double) { return ((w / 60) * 400) / 360; }, "(",
     " Bogenminute / 60) * 400/360 = ", " Gon"},
    {"Bogenminute", "Radiant", [](double w, double pi) { return ((w / 60) * pi) / 180; }, "(",
     " Bogenminute / 60) * π/180 = ", " Radiant"},
    {"Bogenminute", "Umdrehung", [](double w, double) { return (w / 60) / 360; }, "(",
     " Bogenminute / 60) / 360 = ", " Umdrehungen"},
    {"Bogenminute", "Bogensekunde", [](double w, double) { return w * 60; }, "", " Bogenminute * 60 = ",
     " Bogensekunden"},
    {"Bogenminute", "NATO Mil (Artillerie ‰)", [](double w, double) { return ((w / 60) * 6400) / 360; }, "(",
     " Bogenminute / 60) * 6400/360 = ", " NATO Mil"},
    {"Bogenminute", "Sowjetischer Mil", [](double w, double) { return ((w / 60) * 6000) / 360; }, "(",
     " Bogenminute / 60) * 6000/360 = ", " Sowjetischer Mil"},

    // Bogensekunde
    {"Bogensekunde", "Bogenminute", [](double w, double) { return w / 60; }, "", " Bogensekunde / 60 = ",
     " Bogenminuten"},
    {"Bogensekunde", "Grad", [](double w, double) { return w / 3600; }, "", " Bogensekunde / 3600 = ", " Grad"},
    {"Bogensekunde", "Gon", [](double w, double) { return ((w / 3600) * 400) / 360; }, "(",
     " Bogensekunde / 3600) * 400/360 = ", " Gon"},
    {"Bogensekunde", "Radiant", [](double w, double pi) { return ((w / 3600) * pi) / 180; }, "(",
     " Bogensekunde / 3600) * π/180 = ", " Radiant"},
    {"Bogensekunde", "Umdrehung", [](double w, double) { return (w / 3600) / 360; }, "(",
     " Bogensekunde / 3600) / 360 = ", " Umdrehungen"},
    {"Bogensekunde", "NATO Mil (Artillerie ‰)", [](double w, double) { return ((w / 3600) * 6400) / 360; },
     "(", " Bogensekunde / 3600) * 6400/360 = ", " NATO Mil"},
    {"Bogensekunde", "Sowjetischer Mil", [](double w, double) { return ((w / 3600) * 6000) / 360; }, "(",
     " Bogensekunde / 3600) * 6000/360 = ", " Sowjetischer Mil"},

    // NATO Mil
    {"NATO Mil (Artillerie ‰)", "Grad", [](double w, double) { return (w * 360) / 6400; }, "",
     " NATO Mil * 360/6400 = ", " Grad"},
    {"NATO Mil (Artillerie ‰)", "Gon", [](double w, double) { return (w * 400) / 6400; }, "",
     " NATO Mil * 400/6400 = ", " Gon"},
    {"NATO Mil (Artillerie ‰)", "Radiant", [](double w, double pi) { return (w * (pi + pi)) / 6400; }, "",
     " NATO Mil * 2π/6400 = ", " Radiant"},
    {"NATO Mil (Artillerie ‰)", "Umdrehung", [](double w, double) { return w / 6400; }, "",
     " NATO Mil / 6400 = ", " Umdrehungen"},
    {"NATO Mil (Artillerie ‰)", "Bogenminute", [](double w, double) { return ((w * 360) / 6400) * 60; }, "(",
     " NATO Mil * 360/6400) * 60 = ", " Bogenminuten"},
    {"NATO Mil (Artillerie ‰)", "Bogensekunde", [](double w, double) { return ((w * 360) / 6400) * 3600; },
     "(", " NATO Mil * 360/6400) * 3600 = ", " Bogensekunden"},
    {"NATO Mil (Artillerie ‰)", "Sowjetischer Mil", [](double w, double) { return (w * 6000) / 6400; }, "",
     " NATO Mil * 6000/6400 = ", " Sowjetischer Mil"},

    // Sowjetischer Mil
    {"Sowjetischer Mil", "Grad", [](double w, double) { return (w * 360) / 6000; }, "",
     " Sowjetischer Mil * 360/6000 = ", " Grad"},
    {"Sowjetischer Mil", "Gon", [](double w, double) { return (w * 400) / 6000; }, "",
     " Sowjetischer Mil * 400/6000 = ", " Gon"},
    {"Sowjetischer Mil", "Radiant", [](double w, double pi) { return (w * (pi + pi)) / 6000; }, "",
     " Sowjetischer Mil * 2π/6000 = ", " Radiant"},
    {"Sowjetischer Mil", "Umdrehung", [](double w, double) { return w / 6000; }, "",
     " Sowjetischer Mil / 6000 = ", " Umdrehungen"},
    {"Sowjetischer Mil", "Bogenminute", [](double w, double) { return ((w * 360) / 6000) * 60; }, "(",
     " Sowjetischer Mil * 360/6000) * 60 = ", " Bogenminuten"},
    {"Sowjetischer Mil", "Bogensekunde", [](double w, double) { return ((w * 360) / 6000) * 3600; }, "(",
     " Sowjetischer Mil * 360/6000) * 3600 = ", " Bogensekunden"},
    {"Sowjetischer Mil", "NATO Mil (Artillerie ‰)", [](double w, double) { return (w * 6400) / 6000; }, "",
     " Sowjetischer Mil * 6400/6000 = ", " NATO Mil"},

    // Degrees, minutes and seconds, re-read as decimal degrees
    {"Grad, Minute, Sekunde", "Grad", [](double w, double) { return w; }, "• Ergebnis: ", " Grad", nullptr},
    {"Grad, Minute, Sekunde", "Gon", [](double w, double) { return (w * 400) / 360; }, "",
     " Dezimalgrad * 400 / 360 = ", " Gon"},
    {"Grad, Minute, Sekunde", "Radiant", [](double w, double pi) { return (w * pi) / 180; }, "",
     " Dezimalgrad * π / 180 = ", " Radiant"},
    {"Grad, Minute, Sekunde", "Umdrehung", [](double w, double) { return w / 360; }, "",
     " Dezimalgrad / 360 = ", " Umdrehungen"},
    {"Grad, Minute, Sekunde", "Bogenminute", [](double w, double) { return w * 60; }, "",
     " Dezimalgrad * 60 = ", " Bogenminuten"},
    {"Grad, Minute, Sekunde", "Bogensekunde", [](double w, double) { return w * 3600; }, "",
     " Dezimalgrad * 3600 = ", " Bogensekunden"},
    {"Grad, Minute, Sekunde", "NATO Mil (Artillerie ‰)", [](double w, double) { return (w * 6400) / 360; }, "",
     " Dezimalgrad * 6400 / 360 = ", " NATO Mil"},
    {"Grad, Minute, Sekunde", "Sowjetischer Mil", [](double w, double) { return (w * 6000) / 360; }, "",
     " Dezimalgrad * 6000 / 360 = ", " Sowjetischer Mil"},

    // Gon, neuminutes and neuseconds, re-read as decimal gon
    {"Gon, Neuminute, Neusekunde", "Gon", [](double w, double) { return w; }, "• Ergebnis: ", " Gon", nullptr},
    {"Gon, Neuminute, Neusekunde", "Grad", [](double w, double) { return (w * 360) / 400; }, "",
     " Dezimalgon * 360 / 400 = ", " Grad"},
    {"Gon, Neuminute, Neusekunde", "Radiant", [](double w, double pi) { return (w * pi) / 200; }, "",
     " Dezimalgon * π / 200 = ", " Radiant"},
    {"Gon, Neuminute, Neusekunde", "Umdrehung", [](double w, double) { return w / 400; }, "",
     " Dezimalgon / 400 = ", " Umdrehungen"},
    {"Gon, Neuminute, Neusekunde", "Bogenminute", [](double w, double) { return ((w * 360) / 400) * 60; }, "(",
     " Dezimalgon * 360 / 400) * 60 = ", " Bogenminuten"},
    {"Gon, Neuminute, Neusekunde", "Bogensekunde", [](double w, double) { return ((w * 360) / 400) * 3600; },
     "(", " Dezimalgon * 360 / 400) * 3600 = ", " Bogensekunden"},
    {"Gon, Neuminute, Neusekunde", "NATO Mil (Artillerie ‰)", [](double w, double) { return (w * 6400) / 400; },
     "", " Dezimalgon * 6400 / 400 = ", " NATO Mil"},
    {"Gon, Neuminute, Neusekunde", "Sowjetischer Mil", [](double w, double) { return (w * 6000) / 400; }, "",
     " Dezimalgon * 6000 / 400 = ", " Sowjetischer Mil"},
};

// These rows cover each of the eight simple units into each of the two compound units, sixteen
// rows in all. `formel` turns the input value into the decimal amount that is then split. For
// example, Gon to Grad, Minute, Sekunde with w = 50 gives (50 * 360) / 400 = 45. `mitWert` decides
// whether the input value is printed after `vor`, and `zeigtD` picks which value follows `mitte`.
// Only the Grad to Gon, Neuminute, Neusekunde row sets `minutenAusWert`. The Grad to Grad, Minute,
// Sekunde row has an identity formula and prints no input value, only the degree mark after it. A
// compound input has no row here, so the lookup yields null for it.
const Zerlegungszeile Zerlegungen[] = {
    {"Gon", "Gon, Neuminute, Neusekunde", [](double w, double) { return w; }, "• Gonanteil: Floor(", true,
     ") = ", false, "", false},
    {"Gon", "Grad, Minute, Sekunde", [](double w, double) { return (w * 360) / 400; }, "• Gradanteil: (", true,
     " * 360 / 400) = ", true, "", false},
    {"Grad", "Gon, Neuminute, Neusekunde", [](double w, double) { return (w * 400) / 360; }, "• Gonanteil: (",
     true, " * 400 / 360) = ", false, " Gon", true},
    {"Grad", "Grad, Minute, Sekunde", [](double w, double) { return w; }, "• Gradanteil: ", false, "", false,
     GradzeichenUtf8, false},
    {"Radiant", "Gon, Neuminute, Neusekunde", [](double w, double pi) { return (w * 200) / pi; },
     "• Gonanteil: (", true, " Radiant * 200/π) = ", false, "", false},
    {"Radiant", "Grad, Minute, Sekunde", [](double w, double pi) { return (w * 180) / pi; }, "• Gradanteil: (",
     true, " Radiant * 180/π) = ", false, "", false},
    {"Umdrehung", "Gon, Neuminute, Neusekunde", [](double w, double) { return w * 400; }, "• Gonanteil: (", true,
     " Umdrehungen * 400) = ", false, "", false},
    {"Umdrehung", "Grad, Minute, Sekunde", [](double w, double) { return w * 360; }, "• Gradanteil: (", true,
     " Umdrehungen * 360) = ", false, "", false},
    {"Bogenminute", "Gon, Neuminute, Neusekunde", [](double w, double) { return ((w / 60) * 400) / 360; },
     "• Gonanteil: (", true, " Bogenminute / 60 * 400/360) = ", false, "", false},
    {"Bogenminute", "Grad, Minute, Sekunde", [](double w, double) { return w / 60; }, "• Gradanteil: (", true,
     " Bogenminute / 60) = ", false, "", false},
    {"Bogensekunde", "Gon, Neuminute, Neusekunde", [](double w, double) { return ((w / 3600) * 400) / 360; },
     "• Gonanteil: (", true, " Bogensekunde / 3600 * 400/360) = ", false, "", false},
    {"Bogensekunde", "Grad, Minute, Sekunde", [](double w, double) { return w / 3600; }, "• Gradanteil: (", true,
     " Bogensekunde / 3600) = ", false, "", false},
    {"NATO Mil (Artillerie ‰)", "Gon, Neuminute, Neusekunde", [](double w, double) { return (w * 400) / 6400; },
     "• Gonanteil: (", true, " NATO Mil * 400/6400) = ", false, "", false},
    {"NATO Mil (Artillerie ‰)", "Grad, Minute, Sekunde", [](double w, double) { return (w * 360) / 6400; },
     "• Gradanteil: (", true, " NATO Mil * 360/6400) = ", false, "", false},
    {"Sowjetischer Mil", "Gon, Neuminute, Neusekunde", [](double w, double) { return (w * 400) / 6000; },
     "• Gonanteil: (", true, " Sowjetischer Mil * 400/6000) = ", false, "", false},
    {"Sowjetischer Mil", "Grad, Minute, Sekunde", [](double w, double) { return (w * 360) / 6000; },
     "• Gradanteil: (", true, " Sowjetischer Mil * 360/6000) = ", false, "", false},
};

// Joins the two names with a newline, a character that none of the ten unit names contains. Each
// pair therefore gets its own key; for example, Gon to Grad becomes "Gon\nGrad".
QString schlüssel(const QString& von, const QString& nach)
{
    return von + QLatin1Char('\n') + nach;
}

// N is deduced from the array, so adding a row to a table needs no count to be changed anywhere.
template <class Zeile, std::size_t N>
QHash<QString, const Zeile*> nachSchlüssel(const Zeile (&zeilen)[N])
{
    QHash<QString, const Zeile*> index;
    // The row names are UTF-8 literals. fromUtf8 makes "NATO Mil (Artillerie ‰)" equal the
    // QStringLiteral of the same name in UmrechnerEinheiten; without it, that key would not match.
    for (const Zeile& z : zeilen)
        index.insert(schlüssel(QString::fromUtf8(z.von), QString::fromUtf8(z.nach)), &z);
    return index;
}

} // namespace

// Built once on the first call. This order is the popups' row order: the window starts its popups
// at rows 1 and 8 (Grad and EinheitGonNeu), and EingabezeileFür maps by these same indices.
// Reordering the list therefore changes both.
const QStringList& UmrechnerEinheiten()
{
    static const QStringList namen = {QStringLiteral("Gon"),
                                      QStringLiteral("Grad"),
                                      QStringLiteral("Radiant"),
                                      QStringLiteral("Umdrehung"),
                                      QStringLiteral("Bogenminute"),
                                      QStringLiteral("Bogensekunde"),
                                      QStringLiteral("NATO Mil (Artillerie ‰)"),
                                      QStringLiteral("Sowjetischer Mil"),
                                      EinheitGonNeu,
                                      EinheitGMS};
    return namen;
}

const Eingabezeile* EingabezeileFür(const QString& einheit)
{
    // `maximum` is one full turn in the unit. Gon and Grad each serve two keys: the simple unit
    // and the compound unit built on it.
    static const Eingabezeile gon{
        400, "Gon",
        "Das Gon (auch Neugrad genannt) ist eine Winkelmasseinheit, bei der ein Vollkreis 400 Gon entspricht."};
    static const Eingabezeile grad{
        360, "Grad", "Der Grad ist eine Masseinheit für ebene Winkel. Ein Vollkreis entspricht 360 Grad."};
    static const QHash<QString, const Eingabezeile*> zeilen = [] {
        // The full turn in radians is built from StandardPi, not from the pi the window passes to
        // the formulas.
        static const Eingabezeile radiant{StandardPi + StandardPi, "Radiant",
                                          "Der Radiant ist die SI-Einheit des Winkels und definiert den Winkel "
                                          "als Verhältnis des Kreisbogens zum Radius."};
        static const Eingabezeile umdrehung{
            1, "Umdrehung", "Die Umdrehung beschreibt einen vollen Kreis mit 360 Grad oder 2π Radiant."};
        // 21600 = 360 * 60 arc minutes and 1296000 = 360 * 3600 arc seconds per full turn.
        static const Eingabezeile bogenminute{21600, "Bogenminute",
                                              "Die Bogenminute ist ein Sechzigstel eines Grades und wird "
                                              "häufig in der Navigation verwendet."};
        static const Eingabezeile bogensekunde{1296000, "Bogensekunde",
                                               "Die Bogensekunde ist ein Sechzigstel einer Bogenminute und "
                                               "wird oft für astronomische Winkel verwendet."};
        // `wort` is the word used in the maximum message, so it can be shorter than the popup name
        // "NATO Mil (Artillerie ‰)".
        static const Eingabezeile nato{6400, "NATO Mil",
                                       "Das NATO Mil ist eine militärische Winkelmasseinheit, bei der ein "
                                       "Vollkreis 6400 Mil entspricht."};
        static const Eingabezeile sowjet{6000, "Sowjetischer Mil",
                                         "Der sowjetische Mil ist eine alternative militärische "
                                         "Winkelmasseinheit, bei der ein Vollkreis 6000 Mil entspricht."};
        // The keys are taken from UmrechnerEinheiten by index so they match the popup strings
        // exactly. n[8] is EinheitGonNeu and shares the Gon row; n[9] is EinheitGMS and shares the
        // Grad row.
        const QStringList& n = UmrechnerEinheiten();
        return QHash<QString, const Eingabezeile*>{{n[0], &gon},          {n[1], &grad},  {n[2], &radiant},
                                                   {n[3], &umdrehung},    {n[4], &bogenminute},
                                                   {n[5], &bogensekunde}, {n[6], &nato},  {n[7], &sowjet},
                                                   {n[8], &gon},          {n[9], &grad}};
    }();
    // Any name outside the ten, including an empty string, yields null.
    return zeilen.value(einheit, nullptr);
}

const Formelzeile* FormelzeileFür(const QString& von, const QString& nach)
{
    // Built on the first call; C++ guarantees this static local is initialised only once, even if
    // several threads call the function.
    static const QHash<QString, const Formelzeile*> index = nachSchlüssel(Formeln);
    // Null for the same unit on both sides, for a compound output, or for a name outside the
    // table.
    return index.value(schlüssel(von, nach), nullptr);
}

const Zerlegungszeile* ZerlegungszeileFür(const QString& von, const QString& nach)
{
    static const QHash<QString, const Zerlegungszeile*> index = nachSchlüssel(Zerlegungen);
    // Null for a compound input, for a simple output, or for an unknown name.
    return index.value(schlüssel(von, nach), nullptr);
}
