#include "converter/winkel_teile.h"

#include "core/konstanten.h"
#include "core/textnum.h"

#include <QList>
#include <cmath>

namespace {

struct Marke {
    qsizetype pos;
    qsizetype len;
};

QList<Marke> alleVorkommen(const QString& text, const QString& zeichen, qsizetype ende)
{
    QList<Marke> marken;
    for (qsizetype i = text.indexOf(zeichen); i >= 0 && i + zeichen.size() <= ende;
         i = text.indexOf(zeichen, i + zeichen.size()))
        marken.append({i, zeichen.size()});
    return marken;
}

// The text after the first of `marken` up to the next one or `ende`; empty
// when no mark lies before `ende`.
QString feldNachErster(const QString& text, const QList<Marke>& marken, qsizetype ende)
{
    if (marken.isEmpty() || marken[0].pos + marken[0].len > ende)
        return QString();
    const qsizetype von = marken[0].pos + marken[0].len;
    qsizetype bis = ende;
    if (marken.size() > 1 && marken[1].pos + marken[1].len <= ende)
        bis = marken[1].pos;
    return text.mid(von, bis - von);
}

} // namespace

const Winkelsymbole& GradSymbole()
{
    // "''", the form the report writes, reads as seconds too.
    static const Winkelsymbole s{Gradzeichen, Minutenzeichen, {Sekundenzeichen, BerichtSekundenzeichen}, 60};
    return s;
}

const Winkelsymbole& GonSymbole()
{
    static const Winkelsymbole s{Gonzeichen, Neuminutenzeichen, {Neusekundenzeichen}, 100};
    return s;
}

Winkelteile TeileWinkeltext(const QString& text, const Winkelsymbole& symbole)
{
    Winkelteile teile;

    // Minute and seconds marks in one pass from the left.
    QList<Marke> minuten;
    QList<Marke> sekunden;
    const QStringView ansicht(text);
    for (qsizetype i = 0; i < text.size();) {
        bool sekundenMarke = false;
        for (const QString& s : symbole.sekunde) {
            if (ansicht.sliced(i).startsWith(s)) {
                sekunden.append({i, s.size()});
                i += s.size();
                sekundenMarke = true;
                break;
            }
        }
        if (sekundenMarke)
            continue;
        if (ansicht.sliced(i).startsWith(symbole.minute)) {
            minuten.append({i, symbole.minute.size()});
            i += symbole.minute.size();
            continue;
        }
        ++i;
    }

    const qsizetype hauptPos = text.indexOf(symbole.haupt);
    teile.hatHaupt = hauptPos >= 0;
    teile.haupt = teile.hatHaupt ? text.left(hauptPos) : text;

    teile.hatMinuten = !minuten.isEmpty();
    if (teile.hatMinuten) {
        const qsizetype ende = minuten[0].pos;
        teile.minuten = feldNachErster(text, alleVorkommen(text, symbole.haupt, ende), ende);
    }

    // Seconds stand after the minute mark, or after the main mark in a text
    // without minutes. A seconds mark before the minute mark ends text that
    // the minutes already read, so it gives no seconds: every number counts once.
    teile.hatSekundenmarke = !sekunden.isEmpty();
    if (teile.hatSekundenmarke) {
        const qsizetype ende = sekunden[0].pos;
        if (minuten.isEmpty()) {
            teile.hatSekunden = true;
            teile.sekunden = feldNachErster(text, alleVorkommen(text, symbole.haupt, ende), ende);
        } else if (minuten[0].pos + minuten[0].len <= ende) {
            teile.hatSekunden = true;
            teile.sekunden = feldNachErster(text, minuten, ende);
        }
    }
    return teile;
}

Winkelwerte LiesWinkeltext(const QString& text, const Winkelsymbole& symbole)
{
    Winkelwerte w;
    Winkelteile& t = w.teile;
    t = TeileWinkeltext(text, symbole);
    // Val skips only blanks and tabs. Trimmed first, a part that a no-break
    // or thin space opens reads the same as one that a blank opens.
    t.haupt = t.haupt.trimmed();
    t.minuten = t.minuten.trimmed();
    t.sekunden = t.sekunden.trimmed();

    w.haupt = Val(t.haupt);
    const double minuten = t.hatMinuten ? Val(t.minuten) : 0.0;
    const double sekunden = t.hatSekunden ? Val(t.sekunden) : 0.0;
    // "-10° 30'" means -(10° 30'); a minus written on the minutes as well
    // must not turn them round again.
    if (std::signbit(w.haupt)) {
        w.minuten = t.hatMinuten ? -std::fabs(minuten) : 0.0;
        w.sekunden = t.hatSekunden ? -std::fabs(sekunden) : 0.0;
    } else {
        w.minuten = minuten;
        w.sekunden = sekunden;
    }

    const double b = symbole.basis;
    w.minutenAnteil = w.minuten / b;
    w.sekundenAnteil = w.sekunden / (b * b);
    w.dezimal = (w.haupt + w.minutenAnteil) + w.sekundenAnteil;
    return w;
}
