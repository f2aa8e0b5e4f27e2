/*
 * Maps the popup's unit names to row numbers on each call and converts angle values between those
 * units, radians and gon, along with each unit's half turn and short sign. Numbers become text in
 * two passes: a rounding on decimal digit strings, then a grouping pass. The
 * degrees-minutes-seconds reader uses that formatting for its derivation log. It collects the log
 * lines in a local string and hands them to the sink only after a nonzero result, while a range or
 * read error replaces the sink's text at once. WinkelwertFürVergleich runs the same reader against
 * a throwaway sink.
 */
#include "units/winkeleinheiten.h"

#include "core/konstanten.h"
#include "core/textnum.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>

namespace {

// Row indices of the popups; the order of WinkelEinheiten().
enum Einheit { Gon, Grad, Radiant, Umdrehung, Bogenminute, Bogensekunde, NatoMil, SowjetMil, Keine };

// Linear search of the popup names. A row index becomes the enum directly, so the enum's order
// must match WinkelEinheiten(). An empty or unknown name, or one that differs only in case, gives
// Keine, which each caller below turns into its own fallback.
Einheit einheitAus(const QString& name)
{
    const QStringList& namen = WinkelEinheiten();
    for (qsizetype i = 0; i < namen.size(); ++i) {
        if (namen[i] == name)
            return Einheit(i);
    }
    return Keine;
}

// |value| rounded to at most `stellen` fraction digits, trailing zeros
// dropped, no grouping. The rounding works on the shortest decimal digits
// that read back to the double, so a value printed as a tie (0.125, 2.5)
// rounds up as it reads instead of by its binary neighbour.
std::string formatiereBetrag(double value, int stellen)
{
    // The sign is dropped here and put back by the caller. NaN and infinity have no digits to
    // round, so they come back as words.
    value = std::fabs(value);
    if (std::isnan(value))
        return "nan";
    if (std::isinf(value))
        return "inf";

    char buf[64];
    // Without a precision, to_chars writes the shortest digits that read back to the same double,
    // e.g. 0.125 as "1.25e-01" and 1500 as "1.5e+03"; 64 chars hold any double in this form.
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    const std::string sci(buf, res.ptr);
    const auto e = sci.find('e');
    std::string ziffern;
    // The mantissa digits without the point: "1.25e-01" gives "125".
    for (std::size_t i = 0; i < e; ++i) {
        if (sci[i] != '.')
            ziffern.push_back(sci[i]);
    }
    // value = 0.ziffern * 10^(exponent + 1): `punkt` digits stand before the point.
    const char* exp = sci.c_str() + e + 1;
    // from_chars accepts a leading minus but not a plus, so the plus of a non-negative exponent is
    // stepped over.
    if (*exp == '+')
        ++exp;
    long long exponent = 0;
    std::from_chars(exp, sci.c_str() + sci.size(), exponent);
    // "1.25e-01" has exponent -1, so punkt is 0 and no digit stands before the point; "1.5e+03"
    // gives punkt 4.
    const long long punkt = exponent + 1;

    // Integer and fraction digits with the point placed; zeros padded where
    // the point lies outside the digits.
    std::string ganz;
    std::string bruch;
    // 0.125 gives ganz "0" and bruch "125"; for 0.05 ("5e-02", punkt -1) one zero is padded in
    // front, giving bruch "05".
    if (punkt <= 0) {
        ganz = "0";
        bruch = std::string(std::size_t(-punkt), '0') + ziffern;
    } else if (std::size_t(punkt) >= ziffern.size()) {
        ganz = ziffern + std::string(std::size_t(punkt) - ziffern.size(), '0');
    } else {
        ganz = ziffern.substr(0, std::size_t(punkt));
        bruch = ziffern.substr(std::size_t(punkt));
    }

    // Only the first digit dropped is looked at: with 2 places, 0.125 keeps "12" and the '5'
    // rounds it up to 0.13, while 0.1249 stays at 0.12.
    if (bruch.size() > std::size_t(stellen)) {
        const bool aufrunden = bruch[std::size_t(stellen)] >= '5';
        bruch.resize(std::size_t(stellen));
        if (aufrunden) {
            // The carry runs over integer and fraction digits as one string, from the right. With
            // 2 places, 9.995 turns "999" into "000", and the carry out of the first digit makes
            // "1000", which splits back into ganz "10" and bruch "00".
            std::string alles = ganz + bruch;
            std::size_t i = alles.size();
            while (i > 0) {
                --i;
                if (alles[i] == '9') {
                    alles[i] = '0';
                } else {
                    ++alles[i];
                    break;
                }
                // Reached only when the leftmost digit was a 9 that turned to 0, so the number
                // gains a digit in front.
                if (i == 0) {
                    alles.insert(alles.begin(), '1');
                    break;
                }
            }
            ganz = alles.substr(0, alles.size() - bruch.size());
            bruch = alles.substr(alles.size() - bruch.size());
        }
    }
    // Trailing zeros go, so "10.00" ends as "10" and exactly 0 as "0".
    while (!bruch.empty() && bruch.back() == '0')
        bruch.pop_back();
    // Zeros in front of the integer digits are stripped, but a single "0" is kept when nothing
    // else is left, as for 0.13.
    const auto erste = ganz.find_first_not_of('0');
    ganz = erste == std::string::npos ? "0" : ganz.substr(erste);
    return bruch.empty() ? ganz : ganz + "." + bruch;
}

// The field `n` (from 1) of `text` split at `trenner`; empty past the last.
QString nthField(const QString& text, const QString& trenner, int n)
{
    // split keeps empty parts, so a text without the separator is field 1 whole with an empty
    // field 2; an n of 0 or less also gives empty.
    const QStringList teile = text.split(trenner);
    return n >= 1 && n <= teile.size() ? teile[n - 1] : QString();
}

// Indent put before each line of the conversion log.
const QString Punkt = QStringLiteral("  • ");

} // namespace

const QStringList& WinkelEinheiten()
{
    // A function-local static, built on the first call and returned by reference afterwards, so
    // every lookup compares against the same list.
    static const QStringList namen = {
        QStringLiteral("Gon"),         QStringLiteral("Grad"),
        QStringLiteral("Radiant"),     QStringLiteral("Umdrehung"),
        QStringLiteral("Bogenminute"), QStringLiteral("Bogensekunde"),
        QStringLiteral("NATO Mil"),    QStringLiteral("Sowjetischer Mil"),
    };
    return namen;
}

double KonvertiereWinkelVonTextField(const QString& text, const QString& einheit, double pi)
{
    // 3200 in "NATO Mil" gives 2*3200*pi/6400 = pi, and 100 in "Gon" gives pi/2.
    const double v = Val(text);
    switch (einheitAus(einheit)) {
    case Gon: return (pi * v) / 200;
    case Grad: return (pi * v) / 180;
    case Radiant: return v;
    case Umdrehung: return (2 * v) * pi;
    case Bogenminute: return ((v / 60) * pi) / 180;
    case Bogensekunde: return ((v / 3600) * pi) / 180;
    case NatoMil: return ((2 * v) * pi) / 6400;
    case SowjetMil: return ((2 * v) * pi) / 6000;
    case Keine: break;
    }
    return 0;
}

double KonvertiereWinkelZuTextField(double r, const QString& einheit, double pi)
{
    // The inverse of the conversion above, row by row: pi radians give 200 gon, 180 Grad, 0.5
    // Umdrehung or 3200 NATO Mil.
    switch (einheitAus(einheit)) {
    case Gon: return (r * 200) / pi;
    case Grad: return (r * 180) / pi;
    case Radiant: return r;
    case Umdrehung: return r / (2 * pi);
    case Bogenminute: return ((r * 180) / pi) * 60;
    case Bogensekunde: return ((r * 180) / pi) * 3600;
    case NatoMil: return (r * 6400) / (2 * pi);
    case SowjetMil: return (r * 6000) / (2 * pi);
    case Keine: break;
    }
    return 0;
}

double KonvertiereWinkelZuGon(const QString& text, const QString& einheit, double pi)
{
    const double v = Val(text);
    // Only the Radiant row uses pi; the others scale directly, so 90 Grad gives 100 and 1
    // Umdrehung gives 400.
    switch (einheitAus(einheit)) {
    case Gon: return v;
    case Grad: return (v * 200) / 180;
    case Radiant: return (v * 200) / pi;
    case Umdrehung: return v * 400;
    case Bogenminute: return ((v / 60) * 200) / 180;
    case Bogensekunde: return ((v / 3600) * 200) / 180;
    case NatoMil: return (v * 400) / 6400;
    case SowjetMil: return (v * 400) / 6000;
    case Keine: break;
    }
    return 0;
}

double HoleEinheitsMax(const QString& einheit, double pi)
{
    // Each value equals the conversion of pi radians into that unit, e.g. 10800 arc minutes = 180
    // * 60.
    switch (einheitAus(einheit)) {
    case Gon: return 200;
    case Grad: return 180;
    case Radiant: return pi;
    case Umdrehung: return 0.5;
    case Bogenminute: return 10800;
    case Bogensekunde: return 648000;
    case NatoMil: return 3200;
    case SowjetMil: return 3000;
    case Keine: break;
    }
    return 180;
}

QString Einheitszeichen(const QString& einheit)
{
    switch (einheitAus(einheit)) {
    case Gon: return QStringLiteral("gon");
    case Grad: return QStringLiteral("°");
    case Radiant: return QStringLiteral("rad");
    case Umdrehung: return QStringLiteral("U");
    case Bogenminute: return QStringLiteral("'");
    case Bogensekunde: return QStringLiteral("''");
    case NatoMil: return QStringLiteral("mil NATO");
    case SowjetMil: return QStringLiteral("mil");
    case Keine: break;
    }
    return QString();
}

QString FormatiereMitDezimalstellen(double value, int dezimalstellen)
{
    // Places are held to 0..8: 12 acts as 8 and -3 as 0, which also keeps the size_t casts in
    // formatiereBetrag non-negative.
    const int stellen = std::clamp(dezimalstellen, 0, 8);
    const QString s = QString::fromStdString(formatiereBetrag(value, stellen));

    const QStringList teile = s.split(QLatin1Char('.'));
    const QString ganz = teile[0];
    QString bruch;
    // A fraction is kept only when places are asked for and the digit text has one; "nan" and
    // "inf" contain no point and pass as integer parts.
    if (stellen >= 1 && teile.size() >= 2 && !teile[1].isEmpty())
        bruch = QLatin1Char('.') + teile[1];

    QString gruppiert;
    int zähler = 0;
    // Walks the integer digits from the right and puts an apostrophe before every third digit that
    // is not the first: "1234567" becomes "1'234'567", while "123" stays as it is.
    for (qsizetype i = ganz.size() - 1; i >= 0; --i) {
        gruppiert.prepend(ganz[i]);
        ++zähler;
        if (zähler == 3 && i > 0) {
            gruppiert.prepend(QLatin1Char('\''));
            zähler = 0;
        }
    }
    // The sign comes from the input value, because formatiereBetrag only ever sees the magnitude.
    if (value < 0)
        gruppiert.prepend(QLatin1Char('-'));
    return gruppiert + bruch;
}

double KonvertiereGMSInEinheitMitLogging(const QString& text, const QString& einheit,
                                         const QString& name, int dezimalstellen, double pi,
                                         TextSink& ziel)
{
    // A text without the degree sign returns before anything is written to ziel.
    if (!text.contains(Gradzeichen))
        return 0;
    const auto F = [dezimalstellen](double x) { return FormatiereMitDezimalstellen(x, dezimalstellen); };

    QString log = QStringLiteral("Umrechnung des Winkels ") + name
                  + QStringLiteral(" von Grad, Minuten und Sekunden in Dezimalgrad:") + EndOfLine;

    // The range messages replace the whole derivation; the calculation goes
    // on with the field's own text. They end the line so that whatever is
    // added later starts on a line of its own. A failure while a part is
    // read does the same with a message of its own.
    const auto fehler = [&ziel](const QString& meldung) {
        ziel.setText(meldung + EndOfLine);
        return 0.0;
    };

    double grad = 0;
    try {
        // Degrees are the text up to the first degree sign, trimmed; 180 itself passes the check.
        grad = Val(nthField(text, Gradzeichen, 1).trimmed());
        if (grad < 0 || grad > 180)
            return fehler(QStringLiteral("Fehler: Gradwert muss zwischen 0 und 180 liegen. Grad: ") + F(grad));
        log += Punkt + QStringLiteral("Grad: ") + F(grad) + EndOfLine;
    } catch (const std::exception&) {
        return fehler(QStringLiteral("Fehler: Problem beim Extrahieren des Gradwerts."));
    }

    double minuten = 0;
    double sekunden = 0;
    // Without a minute sign, minutes and seconds both stay 0, so "30°15" reads as 30 degrees.
    if (text.contains(Minutenzeichen)) {
        try {
            // Minutes are the text between the first degree sign and the next minute sign: in
            // "30°15'20" that is "15".
            minuten = Val(nthField(nthField(text, Gradzeichen, 2), Minutenzeichen, 1).trimmed());
            if (minuten < 0 || minuten >= 60)
                return fehler(QStringLiteral("Fehler: Minuten müssen zwischen 0 und 59 liegen. Minuten: ")
                              + F(minuten));
            log += Punkt + QStringLiteral("Minuten: ") + F(minuten) + EndOfLine;
        } catch (const std::exception&) {
            return fehler(QStringLiteral("Fehler: Problem beim Extrahieren der Minuten."));
        }
    }
    if (text.contains(Minutenzeichen)) {
        try {
            // The cut comes before the trimming: a blank after the apostrophe
            // takes one of the two places.
            sekunden = Val(nthField(text, Minutenzeichen, 2).left(2).trimmed());
            // In "30°15'20" the seconds read "20"; as with the minutes, 60 is already out of
            // range.
            if (sekunden < 0 || sekunden >= 60)
                return fehler(QStringLiteral("Fehler: Sekunden müssen zwischen 0 und 59 liegen. Sekunden: ")
                              + F(sekunden));
            log += Punkt + QStringLiteral("Sekunden: ") + F(sekunden) + EndOfLine;
        } catch (const std::exception&) {
            return fehler(QStringLiteral("Fehler: Problem beim Extrahieren der Sekunden."));
        }
    }

    const double dezMinuten = minuten / 60;
    log += Punkt + QStringLiteral("Berechnung der Dezimalminuten: Minuten / 60 = ") + F(minuten)
           + QStringLiteral(" / 60 = ") + F(dezMinuten) + EndOfLine;
    const double dezSekunden = sekunden / 3600;
    log += Punkt + QStringLiteral("Berechnung der Dezimalsekunden: Sekunden / 3600 = ") + F(sekunden)
           + QStringLiteral(" / 3600 = ") + F(dezSekunden) + EndOfLine;
    // For "30°15'20": 15 / 60 = 0.25 and 20 / 3600 = 0.00555…, so d = 30.25555…
    const double d = (grad + dezMinuten) + dezSekunden;
    log += Punkt + QStringLiteral("Gesamter Dezimalgrad: Grad + Dezimalminuten + Dezimalsekunden = ")
           + F(grad) + QStringLiteral(" + ") + F(dezMinuten) + QStringLiteral(" + ") + F(dezSekunden)
           + QStringLiteral(" = ") + F(d) + EndOfLine;

    double ergebnis = 0;
    QString zeile;
    // Each case computes from decimal degrees and builds one formula line; for Gon, 30.2555… * 200
    // / 180 = 33.6172…
    switch (einheitAus(einheit)) {
    case Gon:
        ergebnis = d * 200 / 180;
        zeile = QStringLiteral("Umrechnung in Gon: Dezimalgrad * 200 / 180 = ") + F(d)
                + QStringLiteral(" * 200 / 180 = ") + F(ergebnis);
        break;
    case Grad:
        ergebnis = d;
        zeile = QStringLiteral("Umrechnung in Grad: Kein Umrechnen erforderlich, Dezimalgrad = ") + F(d);
        break;
    case Radiant:
        ergebnis = d * pi / 180;
        zeile = QStringLiteral("Umrechnung in Radiant: Dezimalgrad * Pi / 180 = ") + F(d)
                + QStringLiteral(" * ") + F(pi) + QStringLiteral(" / 180 = ") + F(ergebnis);
        break;
    case Umdrehung:
        ergebnis = d / 360;
        zeile = QStringLiteral("Umrechnung in Umdrehung: Dezimalgrad / 360 = ") + F(d)
                + QStringLiteral(" / 360 = ") + F(ergebnis);
        break;
    case Bogenminute:
        ergebnis = d * 60;
        zeile = QStringLiteral("Umrechnung in Bogenminute: Dezimalgrad * 60 = ") + F(d)
                + QStringLiteral(" * 60 = ") + F(ergebnis);
        break;
    case Bogensekunde:
        ergebnis = d * 3600;
        zeile = QStringLiteral("Umrechnung in Bogensekunde: Dezimalgrad * 3600 = ") + F(d)
                + QStringLiteral(" * 3600 = ") + F(ergebnis);
        break;
    case NatoMil:
        ergebnis = d * 6400 / 360;
        zeile = QStringLiteral("Umrechnung in NATO Mil: Dezimalgrad * 6400 / 360 = ") + F(d)
                + QStringLiteral(" * 6400 / 360 = ") + F(ergebnis);
        break;
    case SowjetMil:
        ergebnis = d * 6000 / 360;
        zeile = QStringLiteral("Umrechnung in Sowjetischer Mil: Dezimalgrad * 6000 / 360 = ") + F(d)
                + QStringLiteral(" * 6000 / 360 = ") + F(ergebnis);
        break;
    case Keine:
        // An unknown unit returns before any log reaches the sink, though the range messages above
        // may already have replaced its text.
        return 0;
    }
    // A zero result, as for "0°", also leaves the sink untouched and gives the same 0 as a
    // failure.
    if (ergebnis == 0)
        return 0;
    // The collected log, the unit line and a blank line are appended in one call.
    ziel.addText(log + Punkt + zeile + EndOfLine + EndOfLine);
    return ergebnis;
}

double WinkelwertFürVergleich(const QString& text, const QString& einheit, double pi)
{
    if (text.contains(Gradzeichen)) {
        // The local sink takes the log and any error text and is discarded afterwards, so the
        // derivation area is left alone; the empty name and 0 places only shape that discarded
        // text.
        StringSink still;
        const double wert = KonvertiereGMSInEinheitMitLogging(text, einheit, QString(), 0, pi, still);
        // A 0 here stands for an error, an unknown unit or a true zero; each of these falls back
        // to Val of the whole text.
        if (wert != 0)
            return wert;
    }
    return Val(text);
}
