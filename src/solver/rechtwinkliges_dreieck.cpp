/*
 * Solves a triangle whose right angle is gamma. A call first counts the given values and returns
 * early for too few or unchanged inputs. It then converts degrees-minutes-seconds texts, writes
 * gamma as 90° in its unit and checks the angle sum. Passes follow, each re-reading the fields so
 * that values written in one pass become inputs of the next. Rechnung carries the working values
 * and the report across passes; the report is appended only after the final validity test and the
 * context's cross-check.
 */
#include "solver/rechtwinkliges_dreieck.h"

#include "core/textnum.h"
#include "solver/gemeinsame_pruefungen.h"
#include "solver/vorherige_eingaben.h"
#include "units/winkeleinheiten.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <utility>

namespace {

// The loop stops after the pass that leaves all six working values positive, or after the tenth
// pass. Anything still missing then fails the final test.
constexpr int MaxDurchläufe = 10;

// One calculation: the six working values (angles in radians) and the report.
// Every formula assigns its result to the working value first; only a result
// greater than 0 reaches the field and the report.
class Rechnung {
public:
    // Pi is read once per calculation, so every conversion in one call uses the same value.
    explicit Rechnung(RechnerKontext& k) : k(k), Pi(k.pi()) {}

    void berechne();

private:
    QString F(double x) const { return FormatiereMitDezimalstellen(x, k.dezimalstellen()); }
    static QString zeile(const QString& text) { return text + EndOfLine; }

    void beginneBericht();
    void schreibeRechtenWinkel();

    bool durchlauf();
    void komplementärwinkel();
    void katheten();
    void hypotenuse();
    void winkelAusSeiten();

    void setzeSeite(Feld feld, double& seite, double wert, const QString& text);
    void setzeWinkel(Feld feld, double& winkel, double wert, const QString& text);
    void winkelAusVerhältnis(Feld feld, double& winkel, double q, double (*arc)(double),
                             bool bereichsprüfung, const QString& text, const QString& fehler);

    static bool alleBekannt(double a, double b, double c, double alpha, double beta, double gamma)
    {
        // A NaN working value fails every > 0 test and so counts as unknown.
        return a > 0 && b > 0 && c > 0 && alpha > 0 && beta > 0 && gamma > 0;
    }
    // The final test also refuses infinite values, as the general solver
    // does: an overflowing side passes every comparison of the cross-check.
    static bool alleGültig(double a, double b, double c, double alpha, double beta, double gamma)
    {
        for (double wert : {a, b, c, alpha, beta, gamma})
            if (!std::isfinite(wert))
                return false;
        return alleBekannt(a, b, c, alpha, beta, gamma);
    }

    RechnerKontext& k;
    const double Pi;
    double a = 0, b = 0, c = 0, alpha = 0, beta = 0, gamma = 0;
    QString bericht;
};

void Rechnung::schreibeRechtenWinkel()
{
    // Writes half of Pi converted into gamma's own unit, so the field holds the right angle in
    // whatever unit gamma uses.
    k.setText(Feld::Gamma,
              Str(KonvertiereWinkelZuTextField(Pi * 0.5, k.einheit(Feld::Gamma), Pi)));
}

void Rechnung::beginneBericht()
{
    // Lists the positive fields as read now, after the degrees-minutes-seconds conversion. Angles
    // appear in their own unit, while gamma is always listed as 90 Grad.
    bericht = zeile(QStringLiteral("Gegeben:"));
    const double wa = Val(k.text(Feld::SeiteA));
    if (wa > 0)
        bericht += zeile(QStringLiteral("  • Kathete 1, Seite a = ") + F(wa));
    const double wb = Val(k.text(Feld::SeiteB));
    if (wb > 0)
        bericht += zeile(QStringLiteral("  • Kathete 2, Seite b = ") + F(wb));
    const double wc = Val(k.text(Feld::SeiteC));
    if (wc > 0)
        bericht += zeile(QStringLiteral("  • Hypotenuse, Seite c = ") + F(wc));
    const double walpha = Val(k.text(Feld::Alpha));
    if (walpha > 0)
        bericht += zeile(QStringLiteral("  • Winkel Alpha = ") + F(walpha) + QStringLiteral(" ")
                         + k.einheit(Feld::Alpha));
    const double wbeta = Val(k.text(Feld::Beta));
    if (wbeta > 0)
        bericht += zeile(QStringLiteral("  • Winkel Beta = ") + F(wbeta) + QStringLiteral(" ")
                         + k.einheit(Feld::Beta));
    bericht += zeile(QStringLiteral("  • Winkel Gamma = 90 Grad"));
    bericht += EndOfLine;
    bericht += zeile(QStringLiteral("Gesucht:"));
}

void Rechnung::berechne()
{
    // Too few values: gamma is not counted.
    int gegeben = 0;
    if (Val(k.text(Feld::SeiteA)) > 0)
        ++gegeben;
    if (Val(k.text(Feld::SeiteB)) > 0)
        ++gegeben;
    if (Val(k.text(Feld::SeiteC)) > 0)
        ++gegeben;
    if (WinkelwertFürVergleich(k.text(Feld::Alpha), k.einheit(Feld::Alpha), Pi) > 0)
        ++gegeben;
    if (WinkelwertFürVergleich(k.text(Feld::Beta), k.einheit(Feld::Beta), Pi) > 0)
        ++gegeben;
    // Two values suffice, for example one side and alpha, or two sides.
    if (gegeben < 2)
        return;

    // Returns before the derivation text is cleared, so unchanged inputs leave the previous
    // derivation on screen.
    if (EingabenUnverändert(k))
        return;

    // Cleared before the conversions below, which are given the derivation text.
    k.rechenweg().setText(QString());

    // Degrees-minutes-seconds texts become numbers in their own unit; on a
    // reader error the field keeps its text and the calculation goes on.
    const std::pair<Feld, QString> gms[] = {{Feld::Alpha, QStringLiteral("Alpha")},
                                            {Feld::Beta, QStringLiteral("Beta")}};
    for (const auto& [feld, name] : gms) {
        const double v = KonvertiereGMSInEinheitMitLogging(k.text(feld), k.einheit(feld), name,
                                                           k.dezimalstellen(), Pi, k.rechenweg());
        if (v != 0)
            k.setText(feld, Str(v));
    }

    // Written before the angle-sum check so that the check sees three angles. Example: alpha 30°
    // with beta 60° passes, but beta 61° fails; with alpha alone, alpha must stay below 90°.
    schreibeRechtenWinkel();

    if (!WinkelsummeGültig(k))
        return;

    beginneBericht();

    // A false pass has already shown its message, so the call returns without further text.
    for (int nummer = 1;; ++nummer) {
        if (!durchlauf())
            return;
        if (nummer == MaxDurchläufe || alleBekannt(a, b, c, alpha, beta, gamma))
            break;
    }

    // A value still 0, negative or NaN after the last pass also fails here.
    if (!alleGültig(a, b, c, alpha, beta, gamma)) {
        MeldeKeinGültigesDreieck(k);
        return;
    }

    // On failure the cross-check has already replaced the derivation text, and the report is
    // dropped.
    if (!k.validiereAlleFormeln())
        return;

    k.nachErfolgreicherBerechnung();
    k.rechenweg().addText(bericht);
}

// One pass; false when the sides cannot form a right triangle.
bool Rechnung::durchlauf()
{
    // Re-reading the fields each pass discards negative working values left by the previous pass
    // and picks up every side written to a field.
    a = Val(k.text(Feld::SeiteA));
    b = Val(k.text(Feld::SeiteB));
    c = Val(k.text(Feld::SeiteC));

    if (a > 0 && b > 0 && c > 0) {
        // One-sided and absolute on the squares: only a hypotenuse that is
        // too short is rejected.
        const double differenz = (std::pow(a, 2.0) + std::pow(b, 2.0)) - std::pow(c, 2.0);
        // Example: 3, 4, 5 gives 9 + 16 - 25 = 0 and passes. 3, 4, 4.9 gives 0.99 and fails. 3, 4,
        // 6 gives -11 and passes.
        if (!(differenz < 0.1)) {
            ZeigeMeldung(k, QStringLiteral("Fehler: Die angegebenen Seiten bilden kein rechtwinkliges Dreieck."));
            return false;
        }
        schreibeRechtenWinkel();
    }

    alpha = KonvertiereWinkelVonTextField(k.text(Feld::Alpha), k.einheit(Feld::Alpha), Pi);
    beta = KonvertiereWinkelVonTextField(k.text(Feld::Beta), k.einheit(Feld::Beta), Pi);
    gamma = KonvertiereWinkelVonTextField(k.text(Feld::Gamma), k.einheit(Feld::Gamma), Pi);

    // The order matters: the complementary angle comes first so the leg and hypotenuse formulas
    // can use it in the same pass. Angles from sides come last and use the sides just computed.
    komplementärwinkel();
    katheten();
    hypotenuse();
    winkelAusSeiten();
    MerkeEingaben(k);
    k.zwischenDurchlauf();
    return true;
}

void Rechnung::komplementärwinkel()
{
    // (Pi - other) - gamma, in this order: subtracting the sum gives other bits.
    auto zeileFür = [&](const QString& label, const QString& formel, const QString& u, double andere,
                        double ziel) {
        // The same limit value is printed twice: in front of the symbolic formula and in front of
        // the numbers.
        const QString grenze = Str(HoleEinheitsMax(u, Pi));
        return label + grenze + formel + grenze + QStringLiteral(" - (")
            + F(KonvertiereWinkelZuTextField(andere, u, Pi)) + QStringLiteral(" + ")
            + F(KonvertiereWinkelZuTextField(gamma, u, Pi)) + QStringLiteral(") = ")
            + F(KonvertiereWinkelZuTextField(ziel, u, Pi)) + QStringLiteral(" ") + u + EndOfLine;
    };

    // An exact test on 0: an angle whose field converts to a negative value is left as it is.
    // Example: beta 30° with gamma at Pi / 2 gives alpha = 60°.
    if (alpha == 0 && beta > 0 && gamma > 0) {
        alpha = (Pi - beta) - gamma;
        // With beta at 90° or more the result is not positive. The field then stays untouched, and
        // the negative working value blocks alpha's later formulas in this pass.
        if (alpha > 0) {
            const QString u = k.einheit(Feld::Alpha);
            k.setText(Feld::Alpha, Str(KonvertiereWinkelZuTextField(alpha, u, Pi)));
            bericht += zeileFür(QStringLiteral("  • Winkel Alpha = "), QStringLiteral(" - (β + γ) = "),
                                u, beta, alpha);
        }
    }
    // At most one of the two branches runs: the first needs beta > 0, the second beta == 0.
    if (gamma > 0 && beta == 0 && alpha > 0) {
        beta = (Pi - alpha) - gamma;
        if (beta > 0) {
            const QString u = k.einheit(Feld::Beta);
            k.setText(Feld::Beta, Str(KonvertiereWinkelZuTextField(beta, u, Pi)));
            bericht += zeileFür(QStringLiteral("  • Winkel Beta = "), QStringLiteral(" - (α + γ) = "),
                                u, alpha, beta);
        }
    }
}

void Rechnung::setzeSeite(Feld feld, double& seite, double wert, const QString& text)
{
    // A negative result is kept in the working value. Later tests on == 0 or > 0 in this pass then
    // skip it, until the next pass re-reads the fields.
    seite = wert;
    if (seite > 0) {
        k.setText(feld, Str(seite));
        bericht += text + F(seite) + EndOfLine;
    }
}

void Rechnung::katheten()
{
    // The formulas with gamma stay as they are: with the window's Pi the
    // cosine and tangent of the right angle are slightly negative, so they
    // only ever leave a negative working value behind.
    if (a == 0) {
        if (b > 0) {
            if (alpha > 0)
                setzeSeite(Feld::SeiteA, a, b * std::tan(alpha),
                           QStringLiteral("  • Kathete 1, Seite a = b * Tan(α) = "));
            else if (gamma > 0)
                setzeSeite(Feld::SeiteA, a, b / std::tan(gamma),
                           QStringLiteral("  • Kathete 1, Seite a = b / Tan(γ) = "));
        }
        if (c > 0) {
            if (alpha > 0)
                setzeSeite(Feld::SeiteA, a, c * std::sin(alpha),
                           QStringLiteral("  • Kathete 1, Seite a = c * Sin(α) = "));
            else if (beta > 0)
                setzeSeite(Feld::SeiteA, a, c * std::cos(beta),
                           QStringLiteral("  • Kathete 1, Seite a = c * Cos(β) = "));
        }
        if (c > 0 && b > 0) {
            // When c is below b, the warning goes into the report and a keeps whatever an earlier
            // formula in this block gave it.
            if (std::pow(c, 2.0) >= std::pow(b, 2.0))
                setzeSeite(Feld::SeiteA, a, std::pow(std::pow(c, 2.0) - std::pow(b, 2.0), 0.5),
                           QStringLiteral("  • Kathete 1, Seite a = √(c² - b²) = "));
            else
                bericht += zeile(
                    QStringLiteral("Warnung: c muss grösser oder gleich b sein, um a zu berechnen."));
        }
    }

    // Only the first two formulas are alternatives. The gamma, alpha and Pythagorean formulas
    // after them run whenever their inputs are present, and the Pythagorean one comes last.
    if (b == 0) {
        if (c > 0 && alpha > 0)
            setzeSeite(Feld::SeiteB, b, c * std::cos(alpha),
                       QStringLiteral("  • Kathete 2, Seite b = c * Cos(α) = "));
        else if (gamma > 0 && a > 0)
            setzeSeite(Feld::SeiteB, b, a * std::tan(gamma),
                       QStringLiteral("  • Kathete 2, Seite b = a * Tan(γ) = "));
        if (c > 0 && gamma > 0)
            setzeSeite(Feld::SeiteB, b, c * std::cos(gamma),
                       QStringLiteral("  • Kathete 2, Seite b = c * Cos(γ) = "));
        if (alpha > 0 && a > 0)
            setzeSeite(Feld::SeiteB, b, a / std::tan(alpha),
                       QStringLiteral("  • Kathete 2, Seite b = a / Tan(α) = "));
        if (c > 0 && a > 0) {
            if (std::pow(c, 2.0) >= std::pow(a, 2.0))
                setzeSeite(Feld::SeiteB, b, std::pow(std::pow(c, 2.0) - std::pow(a, 2.0), 0.5),
                           QStringLiteral("  • Kathete 2, Seite b = √(c² - a²) = "));
            else
                bericht += zeile(
                    QStringLiteral("Warnung: c muss grösser oder gleich a sein, um b zu berechnen."));
        }
    }
}

void Rechnung::hypotenuse()
{
    // A negative working value also returns here, so no second hypotenuse formula is tried in this
    // pass.
    if (c != 0)
        return;
    // A chain: the first formula whose inputs are present decides the pass.
    if (alpha > 0 && a > 0)
        setzeSeite(Feld::SeiteC, c, a / std::sin(alpha),
                   QStringLiteral("  • Hypotenuse, Seite c = a / Sin(α) = "));
    else if (gamma > 0 && b > 0)
        setzeSeite(Feld::SeiteC, c, b / std::cos(gamma),
                   QStringLiteral("  • Hypotenuse, Seite c = b / Cos(γ) = "));
    else if (beta > 0 && a > 0)
        setzeSeite(Feld::SeiteC, c, a / std::cos(beta),
                   QStringLiteral("  • Hypotenuse, Seite c = a / Cos(β) = "));
}

void Rechnung::setzeWinkel(Feld feld, double& winkel, double wert, const QString& text)
{
    // Unlike setzeSeite, this writes the field and the report line for any value; only the
    // caller's range test can hold a result back.
    winkel = wert;
    const QString u = k.einheit(feld);
    const double w = KonvertiereWinkelZuTextField(winkel, u, Pi);
    k.setText(feld, Str(w));
    bericht += text + F(w) + QStringLiteral(" ") + u + EndOfLine;
}

void Rechnung::winkelAusVerhältnis(Feld feld, double& winkel, double q, double (*arc)(double),
                                   bool bereichsprüfung, const QString& text, const QString& fehler)
{
    // Example: a = 5, c = 4 gives 1.25, outside [-1, 1]. The error line goes into the report, and
    // alpha stays 0 for this pass.
    if (bereichsprüfung && !(-1 <= q && q <= 1)) {
        bericht += zeile(fehler);
        return;
    }
    setzeWinkel(feld, winkel, arc(q), text);
}

void Rechnung::winkelAusSeiten()
{
    // Not alternatives: every formula whose sides are present runs and
    // overwrites the angle; the last one stands.
    double (*const arcsin)(double) = [](double x) { return std::asin(x); };
    double (*const arccos)(double) = [](double x) { return std::acos(x); };
    double (*const arctan)(double) = [](double x) { return std::atan(x); };

    if (alpha == 0) {
        // Example: a = 3, b = 4, c = 5 give Asin(0.6), Acos(0.8) and Atan(0.75), each about
        // 36.87°; the Atan line is written last.
        if (a > 0 && c > 0)
            winkelAusVerhältnis(Feld::Alpha, alpha, a / c, arcsin, true,
                                QStringLiteral("  • Winkel Alpha = Asin(a / c) = "),
                                QStringLiteral("Fehler: Ungültiges Verhältnis von a/c für Asin()."));
        if (b > 0 && c > 0)
            winkelAusVerhältnis(Feld::Alpha, alpha, b / c, arccos, true,
                                QStringLiteral("  • Winkel Alpha = Acos(b / c) = "),
                                QStringLiteral("Fehler: Ungültiges Verhältnis von b/c für Acos()."));
        if (a > 0 && b > 0)
            winkelAusVerhältnis(Feld::Alpha, alpha, a / b, arctan, false,
                                QStringLiteral("  • Winkel Alpha = Atan(a / b) = "), QString());
    }
    if (beta == 0) {
        // Beta follows the same pattern with b and a swapped. A value computed for alpha above
        // does not change a, b or c, so it does not affect these ratios.
        if (b > 0 && c > 0)
            winkelAusVerhältnis(Feld::Beta, beta, b / c, arcsin, true,
                                QStringLiteral("  • Winkel Beta = Asin(b / c) = "),
                                QStringLiteral("Fehler: Ungültiges Verhältnis von b/c für Asin()."));
        if (a > 0 && c > 0)
            winkelAusVerhältnis(Feld::Beta, beta, a / c, arccos, true,
                                QStringLiteral("  • Winkel Beta = Acos(a / c) = "),
                                QStringLiteral("Fehler: Ungültiges Verhältnis von a/c für Acos()."));
        if (a > 0 && b > 0)
            winkelAusVerhältnis(Feld::Beta, beta, b / a, arctan, false,
                                QStringLiteral("  • Winkel Beta = Atan(b / a) = "), QString());
    }
}

} // namespace

void BerechneRechtwinkligesDreieck(RechnerKontext& k)
{
    // A fresh Rechnung per call: working values and report start empty, and only the context
    // carries anything from one call to the next.
    Rechnung(k).berechne();
}
