/*
 * Computes the semi-perimeter and Heron's area from the three sides, then each height as twice the
 * area over its side. Every step is built into one local string with numbers formatted to the
 * context's decimal places, and that string is appended to the derivation text in a single call.
 */
#include "solver/flaeche_hoehen.h"

#include "core/textnum.h"
#include "units/winkeleinheiten.h"

#include <cmath>

void BerechneFlaecheUndHoehen(RechnerKontext& k, double a, double b, double c)
{
    auto F = [&k](double x) { return FormatiereMitDezimalstellen(x, k.dezimalstellen()); };

    const double s = ((a + b) + c) * 0.5;
    const double sa = s - a;
    const double sb = s - b;
    const double sc = s - c;
    // Example: sides 3, 4, 5 give s = 6, differences 3, 2, 1 and area √(6 · 3 · 2 · 1) = 6. Sides
    // 1, 1, 3 give s = 2.5 and s - c = -0.5, so the product is negative and std::sqrt yields NaN,
    // which then flows into every height.
    const double flaeche = std::sqrt(((s * sa) * sb) * sc);

    QString block = EndOfLine;
    block += QStringLiteral("Zusätzliche Berechnungen:") + EndOfLine;
    block += QStringLiteral("  Fläche (Heron-Formel):") + EndOfLine;
    block += QStringLiteral("    • Halber Umfang s = (a + b + c) / 2") + EndOfLine;
    block += QStringLiteral("    • s = (") + F(a) + QStringLiteral(" + ") + F(b) + QStringLiteral(" + ")
           + F(c) + QStringLiteral(") / 2 = ") + F(s) + EndOfLine;
    block += QStringLiteral("    • Fläche = √(s * (s - a) * (s - b) * (s - c))") + EndOfLine;
    block += QStringLiteral("    • Fläche = √(") + F(s) + QStringLiteral(" * (") + F(sa)
           + QStringLiteral(") * (") + F(sb) + QStringLiteral(") * (") + F(sc)
           + QStringLiteral(")) = ") + F(flaeche) + EndOfLine;

    const struct {
        QString name;
        double seite;
    } seiten[] = {{QStringLiteral("a"), a}, {QStringLiteral("b"), b}, {QStringLiteral("c"), c}};
    // With the area 6 of sides 3, 4, 5 the heights are 12 / 3 = 4, 12 / 4 = 3 and 12 / 5 = 2.4. A
    // side of 0 makes its division yield no finite number.
    for (const auto& h : seiten) {
        block += QStringLiteral("  Höhe auf Seite ") + h.name + QStringLiteral(":") + EndOfLine;
        block += QStringLiteral("    • Höhe = (2 * Fläche) / ") + h.name + EndOfLine;
        block += QStringLiteral("    • Höhe auf Seite ") + h.name + QStringLiteral(" = (2 * ")
               + F(flaeche) + QStringLiteral(") / ") + F(h.seite) + QStringLiteral(" = ")
               + F((2 * flaeche) / h.seite) + EndOfLine;
    }

    // One append, so that a failure before it leaves the text as it was.
    k.rechenweg().addText(block);
    // After the append, the selection start is set back to position 0.
    k.rechenweg().setSelectionStart(0);
}
