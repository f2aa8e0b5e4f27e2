/*
 * Holds the messages both solvers share and the angle-sum check. Every message goes through
 * ZeigeMeldung, which replaces the whole derivation text.
 */
#include "solver/gemeinsame_pruefungen.h"

#include "core/textnum.h"
#include "units/winkeleinheiten.h"

#include <cmath>

void ZeigeMeldung(RechnerKontext& k, const QString& text)
{
    k.rechenweg().setText(text + EndOfLine);
}

bool WinkelsummeGültig(RechnerKontext& k)
{
    const double pi = k.pi();
    auto winkel = [&](Feld feld) { return KonvertiereWinkelVonTextField(k.text(feld), k.einheit(feld), pi); };
    const double alpha = winkel(Feld::Alpha);
    const double beta = winkel(Feld::Beta);
    const double gamma = winkel(Feld::Gamma);
    // The sum is converted to degrees once, and that value serves both the tests and the shown
    // text.
    const double summe = KonvertiereWinkelZuTextField((alpha + beta) + gamma, QStringLiteral("Grad"), pi);

    const QString kopf = QStringLiteral("Die Winkel definieren kein gültiges Dreieck. ");
    const QString fuss = QStringLiteral(" (alpha + beta + gamma = ")
                         + FormatiereMitDezimalstellen(summe, k.dezimalstellen()) + QStringLiteral("°)");
    if (alpha > 0 && beta > 0 && gamma > 0) {
        // The negated form makes a NaN sum fail. Example: 90 + 45 + 45.005 = 180.005 passes, while
        // 90 + 45 + 45.02 fails.
        if (!(std::abs(summe - 180) < 0.01)) {
            ZeigeMeldung(k, kopf + QStringLiteral("Die Summe der Winkel muss genau 180° sein.") + fuss);
            return false;
        }
    } else if (summe >= 180) {
        ZeigeMeldung(k, kopf + QStringLiteral("Die Summe der Winkel darf nicht grösser als 180° sein.") + fuss);
        return false;
    }
    return true;
}

void MeldeKeinGültigesDreieck(RechnerKontext& k)
{
    ZeigeMeldung(k, QStringLiteral("Fehler: Kein gültiges Dreieck mit den angegebenen Werten möglich. "
                                   "Überprüfen Sie die Eingaben."));
}
