/*
 * Keeps failure counts in two index-aligned lists and runs the cross-check of a completed
 * triangle. ValidiereAlleFormeln reads the sides and the angles, converted to radians, from the
 * fields. It then tests every law-of-sines, law-of-cosines and angle-sum relation whose values are
 * all positive through a local Prüfung. Each failed relation raises the count of every field it
 * involves. If any relation failed, the message naming the most-involved field replaces the
 * derivation text.
 */
#include "solver/formelpruefung.h"

#include "core/textnum.h"
#include "units/winkeleinheiten.h"

#include <cmath>
#include <stdexcept>

// Linear search by key. A new key is appended to both lists together, which keeps the key and the
// value at the same index.
void Fehlerzahlen::setzeWert(const QString& schlüssel, const QVariant& wert)
{
    const qsizetype i = m_schlüssel.indexOf(schlüssel);
    if (i < 0) {
        m_schlüssel.append(schlüssel);
        m_werte.append(wert);
    } else {
        m_werte[i] = wert;
    }
}

QVariant Fehlerzahlen::wert(const QString& schlüssel) const
{
    const qsizetype i = m_schlüssel.indexOf(schlüssel);
    if (i < 0)
        throw std::out_of_range("Fehlerzahlen: unbekannter Schlüssel " + schlüssel.toStdString());
    return m_werte[i];
}

void ZähleFehler(Fehlerzahlen* zahlen, const QStringList* schlüssel)
{
    if (!schlüssel)
        return;
    for (const QString& key : *schlüssel) {
        if (!zahlen)
            throw std::invalid_argument("ZähleFehler: keine Fehlerzahlen");
        bool ok = false;
        // The read, +1 and write happen per key, so a key listed twice is read again after its
        // first raise. toLongLong reports through ok whether the stored variant converts to an
        // integer.
        const qint64 zahl = zahlen->wert(key).toLongLong(&ok);
        if (!ok)
            throw std::invalid_argument("ZähleFehler: Zähler ist keine Zahl: " + key.toStdString());
        zahlen->setzeWert(key, QVariant::fromValue<qint64>(zahl + 1));
    }
}

namespace {

// An absolute tolerance in the unit of the compared value: length units for sides, radians for
// angles, where 0.01 is about 0.57°.
constexpr double Toleranz = 0.01;

double Quadrat(double x)
{
    return std::pow(x, 2.0);
}

class Prüfung {
public:
    Prüfung()
    {
        // All six counts start at zero in the order a, b, c, alpha, beta, gamma. ZähleFehler
        // therefore finds every key it is given here, and meldung scans in this order.
        for (const char* key : {"a", "b", "c", "alpha", "beta", "gamma"})
            m_zahlen.setzeWert(QString::fromLatin1(key), QVariant::fromValue<qint64>(0));
    }

    // A relation that holds when the tested value lies within the tolerance
    // of the expected one; a difference that is not a number holds.
    void relation(double ist, double erwartet, const QStringList& beteiligte)
    {
        if (std::abs(ist - erwartet) > Toleranz)
            fehler(beteiligte);
    }

    // An arcsine relation: the principal value cannot tell an obtuse angle
    // from its supplement, so either one holds.
    void arkussinus(double ist, double erwartet, double pi, const QStringList& beteiligte)
    {
        // Example: gamma = 120° ≈ 2.094 rad with asin giving 60° ≈ 1.047 rad. The first difference
        // is 1.047, but pi - 1.047 ≈ 2.094 matches, so the relation holds.
        if (std::abs(ist - erwartet) > Toleranz && std::abs(ist - (pi - erwartet)) > Toleranz)
            fehler(beteiligte);
    }

    bool inOrdnung() const { return m_inOrdnung; }

    QString meldung()
    {
        QString besterSchlüssel;
        qint64 besteZahl = 0;
        const QStringList schlüssel = m_zahlen.schlüssel();
        for (const QString& key : schlüssel) {
            const qint64 zahl = m_zahlen.wert(key).toLongLong();
            // Strictly greater, so among equal highest counts the earliest key in the order
            // a..gamma wins. ValidiereAlleFormeln calls this only after a failure, and each
            // failure raises at least one count, so a key is chosen there.
            if (zahl > besteZahl) {
                besterSchlüssel = key;
                besteZahl = m_zahlen.wert(key).toLongLong();
            }
        }
        // The count is passed through Str as a double for the message text.
        return QStringLiteral("Es wurden Unstimmigkeiten festgestellt.") + EndOfLine
             + QStringLiteral("Das Eingabefeld '") + besterSchlüssel
             + QStringLiteral("' ist am häufigsten an fehlerhaften Berechnungen beteiligt (")
             + Str(double(besteZahl)) + QStringLiteral(" Vorkommnisse).") + EndOfLine
             + QStringLiteral("Hinweis: Leeren Sie am besten alle Eingabefelder und geben Sie nur "
                              "die benötigten Werte erneut ein, um eine korrekte Berechnung "
                              "sicherzustellen.")
             + EndOfLine;
    }

private:
    void fehler(const QStringList& beteiligte)
    {
        // Counts first, then marks the failure. The state only becomes false once the counting has
        // returned.
        ZähleFehler(&m_zahlen, &beteiligte);
        m_inOrdnung = false;
    }

    Fehlerzahlen m_zahlen;
    bool m_inOrdnung = true;
};

} // namespace

bool ValidiereAlleFormeln(Dreieckswerte& werte, double pi)
{
    // A field whose value is not greater than 0 counts as absent: each relation below runs only
    // when all of its values are positive.
    const double a = Val(werte.text(Feld::SeiteA));
    const double b = Val(werte.text(Feld::SeiteB));
    const double c = Val(werte.text(Feld::SeiteC));
    auto winkel = [&](Feld f) {
        const QString text = werte.text(f);
        // Each angle is converted from its field's own unit to radians using the pi passed in.
        return KonvertiereWinkelVonTextField(text, werte.einheit(f), pi);
    };
    const double alpha = winkel(Feld::Alpha);
    const double beta = winkel(Feld::Beta);
    const double gamma = winkel(Feld::Gamma);

    Prüfung p;
    using L = QStringList;

    // Each side is tested against both law-of-sines forms and the law of cosines. Example: b = 4,
    // c = 5, alpha ≈ 36.87° gives √(16 + 25 - 40 · 0.8) = 3, matching a = 3.
    if (a > 0) {
        if (b > 0 && alpha > 0 && beta > 0)
            p.relation(a, (std::sin(alpha) * b) / std::sin(beta), L{"a", "b", "alpha", "beta"});
        if (c > 0 && alpha > 0 && gamma > 0)
            p.relation(a, (std::sin(alpha) * c) / std::sin(gamma), L{"a", "c", "alpha", "gamma"});
        if (b > 0 && c > 0 && alpha > 0)
            p.relation(a, std::sqrt((Quadrat(b) + Quadrat(c)) - ((2 * b) * c) * std::cos(alpha)),
                       L{"a", "b", "c", "alpha"});
    }
    if (b > 0) {
        if (alpha > 0 && a > 0 && beta > 0)
            p.relation(b, (std::sin(beta) * a) / std::sin(alpha), L{"b", "a", "beta", "alpha"});
        if (c > 0 && beta > 0 && gamma > 0)
            p.relation(b, (std::sin(beta) * c) / std::sin(gamma), L{"b", "c", "beta", "gamma"});
        if (a > 0 && c > 0 && beta > 0)
            p.relation(b, std::sqrt((Quadrat(a) + Quadrat(c)) - ((2 * a) * c) * std::cos(beta)),
                       L{"b", "a", "c", "beta"});
    }
    if (c > 0) {
        if (alpha > 0 && a > 0 && gamma > 0)
            p.relation(c, (std::sin(gamma) * a) / std::sin(alpha), L{"c", "a", "gamma", "alpha"});
        if (beta > 0 && b > 0 && gamma > 0)
            p.relation(c, (std::sin(gamma) * b) / std::sin(beta), L{"c", "b", "gamma", "beta"});
        if (a > 0 && b > 0 && gamma > 0)
            p.relation(c, std::sqrt((Quadrat(a) + Quadrat(b)) - ((2 * a) * b) * std::cos(gamma)),
                       L{"c", "a", "b", "gamma"});
    }
    // The angle-sum relations compare radians. For example, beta and gamma summing to 2.0 rad
    // require alpha within 0.01 of pi - 2.0.
    if (alpha > 0) {
        if (beta > 0 && gamma > 0)
            p.relation(alpha, pi - (beta + gamma), L{"alpha", "beta", "gamma"});
        if (a > 0 && b > 0 && beta > 0)
            p.arkussinus(alpha, std::asin((std::sin(beta) * a) / b), pi,
                         L{"alpha", "a", "b", "beta"});
        if (a > 0 && c > 0 && gamma > 0)
            p.arkussinus(alpha, std::asin((std::sin(gamma) * a) / c), pi,
                         L{"alpha", "a", "c", "gamma"});
        if (a > 0 && b > 0 && c > 0)
            p.relation(alpha, std::acos(((Quadrat(b) + Quadrat(c)) - Quadrat(a)) / ((2 * b) * c)),
                       L{"alpha", "a", "b", "c"});
    }
    if (beta > 0) {
        if (alpha > 0 && gamma > 0)
            p.relation(beta, pi - (alpha + gamma), L{"beta", "alpha", "gamma"});
        if (a > 0 && b > 0 && alpha > 0)
            p.arkussinus(beta, std::asin((std::sin(alpha) * b) / a), pi,
                         L{"beta", "b", "a", "alpha"});
        if (b > 0 && c > 0 && gamma > 0)
            p.arkussinus(beta, std::asin((std::sin(gamma) * b) / c), pi,
                         L{"beta", "b", "c", "gamma"});
        if (a > 0 && b > 0 && c > 0)
            p.relation(beta, std::acos(((Quadrat(a) + Quadrat(c)) - Quadrat(b)) / ((2 * a) * c)),
                       L{"beta", "a", "b", "c"});
    }
    if (gamma > 0) {
        if (alpha > 0 && beta > 0)
            p.relation(gamma, pi - (alpha + beta), L{"gamma", "alpha", "beta"});
        if (a > 0 && c > 0 && alpha > 0)
            p.arkussinus(gamma, std::asin((std::sin(alpha) * c) / a), pi,
                         L{"gamma", "c", "a", "alpha"});
        if (b > 0 && c > 0 && beta > 0)
            p.arkussinus(gamma, std::asin((std::sin(beta) * c) / b), pi,
                         L{"gamma", "c", "b", "beta"});
        if (a > 0 && b > 0 && c > 0)
            p.relation(gamma, std::acos(((Quadrat(a) + Quadrat(b)) - Quadrat(c)) / ((2 * a) * b)),
                       L{"gamma", "a", "b", "c"});
    }

    // On success the derivation text is left untouched.
    if (p.inOrdnung())
        return true;
    const QString meldung = p.meldung();
    // setText replaces the whole text, so any derivation written before is lost on failure.
    werte.rechenweg().setText(meldung);
    return false;
}
