/*
 * Solves a general triangle from the side and angle fields of a RechnerKontext, writing found
 * values back into the fields and a step-by-step report into the derivation area. Each call runs
 * one Rechnung: it reads the sides, checks the triangle inequality, rewrites the angle fields,
 * lists the given values and checks that there are enough of them. It then repeats passes of six
 * steps, three sides and then gamma, alpha and beta, each filling only a value that is still zero,
 * until all six are positive or ten passes have run. Final checks require six finite positive
 * values whose angles sum to 200 gon before the report is appended.
 */
#include "solver/allgemeines_dreieck.h"

#include "core/textnum.h"
#include "solver/gemeinsame_pruefungen.h"
#include "solver/vorherige_eingaben.h"
#include "units/winkeleinheiten.h"

#include <cmath>

namespace {

double Quadrat(double x)
{
    return std::pow(x, 2.0);
}

// One calculation: the working values, the report and the field access.
// Sides are read once and carried from pass to pass; angles are read from
// their fields at the start of every pass, so a found angle reaches the next
// pass only through the text written back.
class Rechnung {
public:
    // Pi is taken once from the context and used for every angle conversion.
    explicit Rechnung(RechnerKontext& k)
        : k(k)
        , Pi(k.pi())
    {
    }

    void rechne();

private:
    QString F(double x) const { return FormatiereMitDezimalstellen(x, k.dezimalstellen()); }
    QString einheit(Feld winkel) const { return k.einheit(winkel); }
    // Angles are held in radians: endwerteGültig converts them with the unit Radiant, and the
    // steps pass them straight to sin and cos.
    double inEinheit(double radiant, Feld winkel) const
    {
        return KonvertiereWinkelZuTextField(radiant, einheit(winkel), Pi);
    }
    // Every pass sees the angles found in earlier passes only through this read of the field text,
    // converted back from the field's unit.
    double liesWinkel(Feld winkel) const
    {
        const QString text = k.text(winkel);
        return KonvertiereWinkelVonTextField(text, einheit(winkel), Pi);
    }
    void meldung(const QString& text) { ZeigeMeldung(k, text); }

    bool seitenlängenGültig();
    void bereiteWinkelfelderVor();
    void gegeben();
    bool winkelUndMindestangabenGültig();
    void durchlauf();
    bool endwerteGültig();

    void seiteA();
    void seiteB();
    void seiteC();
    void winkelGamma();
    void winkelAlpha();
    void winkelBeta();

    void setzeSeite(double& s, Feld feld, const QString& literal, double wert);
    void setzeWinkel(double& w, Feld feld, const QString& literal, double wert);
    void setzeWinkelsumme(double& w, Feld feld, const QString& kopf, const QString& klammer,
                          double erster, double zweiter, double wert);

    RechnerKontext& k;
    const double Pi;
    // The report is started by gegeben and reaches the derivation area only once every check has
    // passed.
    QString bericht;
    // A side or angle of 0 is one the passes still have to find.
    double a = 0, b = 0, c = 0;
    double alpha = 0, beta = 0, gamma = 0;
};

void Rechnung::rechne()
{
    // Nothing is cleared or recomputed when EingabenUnverändert reports the inputs as they were.
    if (EingabenUnverändert(k))
        return;
    // The area is cleared before bereiteWinkelfelderVor logs into it, so that log comes before the
    // report appended at the end.
    k.rechenweg().setText(QString());

    // Sides are read once here and carried in the members from pass to pass.
    a = Val(k.text(Feld::SeiteA));
    b = Val(k.text(Feld::SeiteB));
    c = Val(k.text(Feld::SeiteC));
    if (!seitenlängenGültig())
        return;

    bereiteWinkelfelderVor();
    gegeben();
    if (!winkelUndMindestangabenGültig())
        return;
    // Each step that finds a value appends its own line below this heading.
    bericht += QStringLiteral("Gesucht:") + EndOfLine;

    // Example with sides 3, 4, 5: pass 1 finds gamma = acos(0) = π/2, alpha = asin(0.6) ≈ 0.6435
    // from gamma, then beta = π − (alpha + gamma) ≈ 0.9273, and the loop ends after one pass.
    for (int durchgang = 1;; ++durchgang) {
        durchlauf();
        // Ten passes bound the loop when the givens never complete the triangle; a side that came
        // out negative or NaN also keeps it running to ten.
        if (durchgang == 10 || (a > 0 && b > 0 && c > 0 && alpha > 0 && beta > 0 && gamma > 0))
            break;
    }

    if (!endwerteGültig())
        return;
    if (!k.validiereAlleFormeln())
        return;
    k.nachErfolgreicherBerechnung();
    // Every failed check returns before this line, so the report is appended only after a
    // successful calculation.
    k.rechenweg().addText(bericht);
}

bool Rechnung::seitenlängenGültig()
{
    // The inequality is checked only when all three sides are given. Equality fails too: for 1, 2,
    // 3, c = 3 ≥ a + b = 3 gives the first message, and only the first failing check is reported.
    if (!(a > 0 && b > 0 && c > 0))
        return true;
    const QString kopf = QStringLiteral("Die Seitenlängen definieren kein gültiges Dreieck. ");
    if (c >= a + b) {
        meldung(kopf + QStringLiteral("Die Summe der Seiten a und b muss grösser sein als c. (a + b = ")
                + F(a + b) + QStringLiteral(" ≤ c = ") + F(c) + QStringLiteral(")"));
        return false;
    }
    if (b >= a + c) {
        meldung(kopf + QStringLiteral("Die Summe der Seiten a und c muss grösser sein als b. (a + c = ")
                + F(a + c) + QStringLiteral(" ≤ b = ") + F(b) + QStringLiteral(")"));
        return false;
    }
    if (a >= b + c) {
        meldung(kopf + QStringLiteral("Die Summe der Seiten b und c muss grösser sein als a. (b + c = ")
                + F(b + c) + QStringLiteral(" ≤ a = ") + F(a) + QStringLiteral(")"));
        return false;
    }
    return true;
}

void Rechnung::bereiteWinkelfelderVor()
{
    const struct {
        Feld feld;
        QString name;
    } winkel[] = {{Feld::Alpha, QStringLiteral("Alpha")},
                  {Feld::Beta, QStringLiteral("Beta")},
                  {Feld::Gamma, QStringLiteral("Gamma")}};
    for (const auto& w : winkel) {
        const QString text = k.text(w.feld);
        // Each angle field is rewritten with what this conversion makes of its text in the field's
        // unit, logging to the derivation area; a result of 0 or NaN leaves the field's text as it
        // was.
        const double v = KonvertiereGMSInEinheitMitLogging(text, einheit(w.feld), w.name,
                                                           k.dezimalstellen(), Pi, k.rechenweg());
        if (v != 0 && !std::isnan(v))
            k.setText(w.feld, Str(v));
    }
}

void Rechnung::gegeben()
{
    // The report restarts here, so it holds only this calculation's lines.
    bericht = QStringLiteral("Gegeben:") + EndOfLine;
    const struct {
        Feld feld;
        QString titel;
    } zeilen[] = {{Feld::SeiteA, QStringLiteral("  • Seite a = ")},
                  {Feld::SeiteB, QStringLiteral("  • Seite b = ")},
                  {Feld::SeiteC, QStringLiteral("  • Seite c = ")},
                  {Feld::Alpha, QStringLiteral("  • Winkel Alpha = ")},
                  {Feld::Beta, QStringLiteral("  • Winkel Beta = ")},
                  {Feld::Gamma, QStringLiteral("  • Winkel Gamma = ")}};
    for (const auto& z : zeilen) {
        const double wert = Val(k.text(z.feld));
        // Only positive values are listed; fields that read as zero or negative are left out.
        if (!(wert > 0))
            continue;
        bericht += z.titel + F(wert);
        // Relies on the angle fields coming after the sides in Feld, so only angles get a unit.
        if (z.feld >= Feld::Alpha)
            bericht += QStringLiteral(" ") + einheit(z.feld);
        bericht += EndOfLine;
    }
    bericht += EndOfLine;
}

bool Rechnung::winkelUndMindestangabenGültig()
{
    // When WinkelsummeGültig fails, the count below is not made.
    if (!WinkelsummeGültig(k))
        return false;

    const double al = liesWinkel(Feld::Alpha);
    const double be = liesWinkel(Feld::Beta);
    const double ga = liesWinkel(Feld::Gamma);
    const int seiten = int(a > 0) + int(b > 0) + int(c > 0);
    const int angaben = seiten + int(al > 0) + int(be > 0) + int(ga > 0);
    // At least three positive values are needed, at least one of them a side: three angles alone
    // fix no size, while two sides and one angle pass (seiten 2, angaben 3).
    if (seiten == 0 || angaben < 3) {
        meldung(QStringLiteral("Fehler: Für die Berechnung eines Dreiecks müssen mindestens drei "
                               "Angaben vorhanden sein, darunter mindestens eine Seite."));
        return false;
    }
    return true;
}

void Rechnung::durchlauf()
{
    // Within a pass, a value set by an earlier step is used by the later ones; for example, a
    // gamma found by winkelGamma feeds winkelAlpha in the same pass.
    alpha = liesWinkel(Feld::Alpha);
    beta = liesWinkel(Feld::Beta);
    gamma = liesWinkel(Feld::Gamma);

    seiteA();
    seiteB();
    seiteC();
    winkelGamma();
    winkelAlpha();
    winkelBeta();

    // MerkeEingaben is given the context after this pass's write-backs.
    MerkeEingaben(k);
}

bool Rechnung::endwerteGültig()
{
    // Each of the six values must be finite and positive; a NaN side left by a step ends the
    // calculation here.
    for (double wert : {a, b, c, alpha, beta, gamma}) {
        if (!std::isfinite(wert) || !(wert > 0)) {
            MeldeKeinGültigesDreieck(k);
            return false;
        }
    }

    const QString radiant = QStringLiteral("Radiant");
    // The angles are formatted with Str and converted from Radiant to gon, so a true triangle sums
    // to 200, checked within 0.01 gon; for 3, 4, 5, 0.6435 + 0.9273 + 1.5708 = π, which is 200
    // gon.
    const double gon = (KonvertiereWinkelZuGon(Str(alpha), radiant, Pi)
                        + KonvertiereWinkelZuGon(Str(beta), radiant, Pi))
                     + KonvertiereWinkelZuGon(Str(gamma), radiant, Pi);
    if (std::abs(gon - 200) > 0.01) {
        meldung(QStringLiteral("Warnung: Die Summe der Winkel beträgt ") + F(gon)
                + QStringLiteral(" Gon und ist nicht gleich 200 Gon."));
        return false;
    }
    return true;
}

// A side's line stands whatever the value; only a positive one is written
// back. A side that came out negative or not a number is never computed again.
void Rechnung::setzeSeite(double& s, Feld feld, const QString& literal, double wert)
{
    s = wert;
    bericht += literal + F(s) + EndOfLine;
    if (s > 0)
        k.setText(feld, Str(s));
}

void Rechnung::seiteA()
{
    // Only a side that is exactly 0 is computed; a given side, or one found earlier, is never
    // replaced.
    if (a != 0)
        return;
    // The law of sines with beta, then with gamma, then the law of cosines with the enclosed angle
    // alpha; the first branch whose inputs are all positive is taken.
    if (b > 0 && alpha > 0 && beta > 0)
        setzeSeite(a, Feld::SeiteA, QStringLiteral("  • Seite a = b * Sin(α) / Sin(β) = "),
                   (std::sin(alpha) * b) / std::sin(beta));
    else if (c > 0 && alpha > 0 && gamma > 0)
        setzeSeite(a, Feld::SeiteA, QStringLiteral("  • Seite a = c * Sin(α) / Sin(γ) = "),
                   (std::sin(alpha) * c) / std::sin(gamma));
    else if (b > 0 && c > 0 && alpha > 0)
        setzeSeite(a, Feld::SeiteA, QStringLiteral("  • Seite a = √(b² + c² - 2bc * Cos(α)) = "),
                   std::sqrt((Quadrat(b) + Quadrat(c)) - ((2 * b) * c) * std::cos(alpha)));
}

void Rechnung::seiteB()
{
    // Same order as seiteA: the two law-of-sines pairs, then the law of cosines with beta.
    if (b != 0)
        return;
    if (a > 0 && alpha > 0 && beta > 0)
        setzeSeite(b, Feld::SeiteB, QStringLiteral("  • Seite b = a * Sin(β) / Sin(α) = "),
                   (std::sin(beta) * a) / std::sin(alpha));
    else if (c > 0 && beta > 0 && gamma > 0)
        setzeSeite(b, Feld::SeiteB, QStringLiteral("  • Seite b = c * Sin(β) / Sin(γ) = "),
                   (std::sin(beta) * c) / std::sin(gamma));
    else if (a > 0 && c > 0 && beta > 0)
        setzeSeite(b, Feld::SeiteB, QStringLiteral("  • Seite b = √(a² + c² - 2ac * Cos(β)) = "),
                   std::sqrt((Quadrat(a) + Quadrat(c)) - ((2 * a) * c) * std::cos(beta)));
}

void Rechnung::seiteC()
{
    // Same order again, ending with the law of cosines with gamma.
    if (c != 0)
        return;
    if (a > 0 && alpha > 0 && gamma > 0)
        setzeSeite(c, Feld::SeiteC, QStringLiteral("  • Seite c = a * Sin(γ) / Sin(α) = "),
                   (std::sin(gamma) * a) / std::sin(alpha));
    else if (b > 0 && beta > 0 && gamma > 0)
        setzeSeite(c, Feld::SeiteC, QStringLiteral("  • Seite c = b * Sin(γ) / Sin(β) = "),
                   (std::sin(gamma) * b) / std::sin(beta));
    else if (a > 0 && b > 0 && gamma > 0)
        setzeSeite(c, Feld::SeiteC, QStringLiteral("  • Seite c = √(a² + b² - 2ab * Cos(γ)) = "),
                   std::sqrt((Quadrat(a) + Quadrat(b)) - ((2 * a) * b) * std::cos(gamma)));
}

// Every angle on an angle's line is shown in that angle's unit.
void Rechnung::setzeWinkel(double& w, Feld feld, const QString& literal, double wert)
{
    w = wert;
    // The report shows the value in the field's unit, and the same converted value is written
    // back, so the next pass's liesWinkel turns it back into radians.
    bericht += literal + F(inEinheit(w, feld)) + QStringLiteral(" ") + einheit(feld) + EndOfLine;
    if (w > 0)
        k.setText(feld, Str(inEinheit(w, feld)));
}

void Rechnung::setzeWinkelsumme(double& w, Feld feld, const QString& kopf, const QString& klammer,
                                double erster, double zweiter, double wert)
{
    w = wert;
    // The line shows the unit's maximum from HoleEinheitsMax minus the two other angles, first in
    // symbols and then in numbers, all in the field's unit; the value itself is computed with Pi
    // in radians.
    bericht += kopf + Str(HoleEinheitsMax(einheit(feld), Pi)) + klammer
             + Str(HoleEinheitsMax(einheit(feld), Pi)) + QStringLiteral(" - (")
             + F(inEinheit(erster, feld)) + QStringLiteral(" + ") + F(inEinheit(zweiter, feld))
             + QStringLiteral(") = ") + F(inEinheit(w, feld)) + QStringLiteral(" ") + einheit(feld)
             + EndOfLine;
    if (w > 0)
        k.setText(feld, Str(inEinheit(w, feld)));
}

void Rechnung::winkelGamma()
{
    if (gamma != 0)
        return;
    // The angle sum comes first, then the arccosine from three sides, then the arcsine from one
    // angle and two sides; an arcsine argument above 1 gives NaN, which is reported but not
    // written back.
    if (alpha > 0 && beta > 0)
        setzeWinkelsumme(gamma, Feld::Gamma, QStringLiteral("  • Winkel Gamma = "),
                         QStringLiteral(" - (α + β) = "), alpha, beta, Pi - (alpha + beta));
    else if (a > 0 && b > 0 && c > 0)
        setzeWinkel(gamma, Feld::Gamma, QStringLiteral("  • Winkel Gamma = Acos((a² + b² - c²) / 2ab) = "),
                    std::acos(((Quadrat(a) + Quadrat(b)) - Quadrat(c)) / ((2 * a) * b)));
    else if (alpha > 0 && a > 0 && c > 0)
        setzeWinkel(gamma, Feld::Gamma, QStringLiteral("  • Winkel Gamma = Asin(c * Sin(α) / a) = "),
                    std::asin((std::sin(alpha) * c) / a));
    else if (beta > 0 && b > 0 && c > 0)
        setzeWinkel(gamma, Feld::Gamma, QStringLiteral("  • Winkel Gamma = Asin(c * Sin(β) / b) = "),
                    std::asin((std::sin(beta) * c) / b));
}

// With the three sides known and alpha obtuse, the arcsine would give its
// acute supplement; the arccosine gives the angle itself.
void Rechnung::winkelAlpha()
{
    if (alpha != 0)
        return;
    // Example a = 7, b = 3, c = 5: 9 + 25 − 49 = −15 < 0, so alpha = acos(−15/30) = 120°, where
    // the branch with gamma would have given the arcsine, 60°.
    const bool stumpf = a > 0 && b > 0 && c > 0 && (Quadrat(b) + Quadrat(c)) - Quadrat(a) < 0;
    const QString kosinus = QStringLiteral("  • Winkel Alpha = Acos((b² + c² - a²) / 2bc) = ");
    auto ausKosinus = [&] {
        // (b + b) * c equals 2bc, the denominator shown in the report line.
        return std::acos(((Quadrat(b) + Quadrat(c)) - Quadrat(a)) / ((b + b) * c));
    };
    // The angle sum is tried before the obtuse test; the arcsine branches come only after it.
    if (beta > 0 && gamma > 0)
        setzeWinkelsumme(alpha, Feld::Alpha, QStringLiteral("  • Winkel Alpha = "),
                         QStringLiteral(" - (β + γ) = "), beta, gamma, Pi - (beta + gamma));
    else if (stumpf)
        setzeWinkel(alpha, Feld::Alpha, kosinus, ausKosinus());
    else if (beta > 0 && a > 0 && b > 0)
        setzeWinkel(alpha, Feld::Alpha, QStringLiteral("  • Winkel Alpha = Asin(a * Sin(β) / b) = "),
                    std::asin((std::sin(beta) * a) / b));
    else if (a > 0 && c > 0 && gamma > 0)
        setzeWinkel(alpha, Feld::Alpha, QStringLiteral("  • Winkel Alpha = Asin(a * Sin(γ) / c) = "),
                    std::asin((std::sin(gamma) * a) / c));
    else if (a > 0 && b > 0 && c > 0)
        setzeWinkel(alpha, Feld::Alpha, kosinus, ausKosinus());
}

// As for alpha: an obtuse beta between three known sides comes from the
// arccosine.
void Rechnung::winkelBeta()
{
    if (beta != 0)
        return;
    // With a = 3, b = 7, c = 5, a² + c² − b² = −15, so beta = acos(−15/30) = 120°.
    const bool stumpf = a > 0 && b > 0 && c > 0 && (Quadrat(a) + Quadrat(c)) - Quadrat(b) < 0;
    const QString kosinus = QStringLiteral("  • Winkel Beta = Acos((a² + c² - b²) / 2ac) = ");
    auto ausKosinus = [&] {
        return std::acos(((Quadrat(a) + Quadrat(c)) - Quadrat(b)) / ((2 * a) * c));
    };
    // Alpha and gamma may both have been set earlier in this same pass, which makes beta the angle
    // that closes the triangle, as in the 3, 4, 5 case.
    if (gamma > 0 && alpha > 0)
        setzeWinkelsumme(beta, Feld::Beta, QStringLiteral("  • Winkel Beta = "),
                         QStringLiteral(" - (α + γ) = "), alpha, gamma, Pi - (alpha + gamma));
    else if (stumpf)
        setzeWinkel(beta, Feld::Beta, kosinus, ausKosinus());
    else if (a > 0 && b > 0 && alpha > 0)
        setzeWinkel(beta, Feld::Beta, QStringLiteral("  • Winkel Beta = Asin(b * Sin(α) / a) = "),
                    std::asin((std::sin(alpha) * b) / a));
    else if (b > 0 && c > 0 && gamma > 0)
        setzeWinkel(beta, Feld::Beta, QStringLiteral("  • Winkel Beta = Asin(b * Sin(γ) / c) = "),
                    std::asin((std::sin(gamma) * b) / c));
    else if (a > 0 && b > 0 && c > 0)
        setzeWinkel(beta, Feld::Beta, kosinus, ausKosinus());
}

} // namespace

void BerechneAllgemeinesDreieck(RechnerKontext& k)
{
    // Each call builds a fresh Rechnung, so no working value or report carries over from one call
    // to the next.
    Rechnung(k).rechne();
}
