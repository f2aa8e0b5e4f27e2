// The area and heights block appended to the derivation text.
#include "kontext_fixture.h"
#include "solver/flaeche_hoehen.h"
#include "test_support.h"

#include <gtest/gtest.h>

namespace {

QString U(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

QStringList Zeilen(const QString& text)
{
    return text.split(QLatin1Char('\n'));
}

TEST(Flaeche, Dreieck345HinterVorhandenemText)
{
    TestKontext k;
    k.bericht.setText(QStringLiteral("Gesucht:\n"));
    // The caret sits after the 9 characters of Gesucht: and its line break; the block follows that
    // text behind a blank line.
    k.bericht.setSelectionStart(9);

    // Heron for 3, 4, 5: s = 6 and area √(6·3·2·1) = 6, so the heights are 12/3 = 4, 12/4 = 3 and
    // 12/5 = 2.4.
    BerechneFlaecheUndHoehen(k, 3, 4, 5);

    EXPECT_EQ(k.bericht.text(), U("Gesucht:\n"
                                  "\n"
                                  "Zusätzliche Berechnungen:\n"
                                  "  Fläche (Heron-Formel):\n"
                                  "    • Halber Umfang s = (a + b + c) / 2\n"
                                  "    • s = (3 + 4 + 5) / 2 = 6\n"
                                  "    • Fläche = √(s * (s - a) * (s - b) * (s - c))\n"
                                  "    • Fläche = √(6 * (3) * (2) * (1)) = 6\n"
                                  "  Höhe auf Seite a:\n"
                                  "    • Höhe = (2 * Fläche) / a\n"
                                  "    • Höhe auf Seite a = (2 * 6) / 3 = 4\n"
                                  "  Höhe auf Seite b:\n"
                                  "    • Höhe = (2 * Fläche) / b\n"
                                  "    • Höhe auf Seite b = (2 * 6) / 4 = 3\n"
                                  "  Höhe auf Seite c:\n"
                                  "    • Höhe = (2 * Fläche) / c\n"
                                  "    • Höhe auf Seite c = (2 * 6) / 5 = 2.4\n"));
    // The insertion point goes to the start of the whole text.
    EXPECT_EQ(k.bericht.selectionStart(), 0);
}

// Calls never replace earlier blocks: on an empty text the block starts with its blank line, and a
// second call appends the same text again.
TEST(Flaeche, JederAufrufHaengtEinenBlockAn)
{
    TestKontext k;
    BerechneFlaecheUndHoehen(k, 3, 4, 5);
    const QString einmal = k.bericht.text();
    EXPECT_TRUE(einmal.startsWith(U("\nZusätzliche Berechnungen:\n")));
    BerechneFlaecheUndHoehen(k, 3, 4, 5);
    EXPECT_EQ(k.bericht.text(), einmal + einmal);
}

// Sides that form no triangle are shown as computed, without a message.
TEST(Flaeche, KeinDreieckOhneMeldung)
{
    TestKontext k;
    BerechneFlaecheUndHoehen(k, 1, 2, 3);
    QStringList z = Zeilen(k.bericht.text());
    // Split at line breaks, the block gives 17 parts: one empty part before the leading break, 15
    // lines and one after the last break; index 4 holds s, 6 the area and 15 the height on c.
    ASSERT_EQ(z.size(), 17);
    EXPECT_EQ(z[4], U("    • s = (1 + 2 + 3) / 2 = 3"));
    EXPECT_EQ(z[6], U("    • Fläche = √(3 * (2) * (1) * (0)) = 0"));
    EXPECT_EQ(z[15], U("    • Höhe auf Seite c = (2 * 0) / 3 = 0"));

    k.bericht.setText(QString());
    k.stellen = 2;
    // For 1, 1, 3 the product 2.5·1.5·1.5·(−0.5) is negative, so only the text before the result
    // is checked.
    BerechneFlaecheUndHoehen(k, 1, 1, 3);
    z = Zeilen(k.bericht.text());
    EXPECT_EQ(z[4], U("    • s = (1 + 1 + 3) / 2 = 2.5"));
    EXPECT_TRUE(z[6].startsWith(U("    • Fläche = √(2.5 * (1.5) * (1.5) * (-0.5)) = ")))
        << z[6].toStdString();
}

} // namespace
