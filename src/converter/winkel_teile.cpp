#include "converter/winkel_teile.h"

#include "core/konstanten.h"

#include <QList>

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
    static const Winkelsymbole s{Gradzeichen, Minutenzeichen, {Sekundenzeichen, BerichtSekundenzeichen}};
    return s;
}

const Winkelsymbole& GonSymbole()
{
    static const Winkelsymbole s{Gonzeichen, Neuminutenzeichen, {Neusekundenzeichen}};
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
    teile.negativ = teile.haupt.trimmed().startsWith(QLatin1Char('-'));

    teile.hatMinuten = !minuten.isEmpty();
    if (teile.hatMinuten) {
        const qsizetype ende = minuten[0].pos;
        teile.minuten = feldNachErster(text, alleVorkommen(text, symbole.haupt, ende), ende);
    }

    // Seconds stand after the minute mark, or after the main mark in a text
    // without minutes. A seconds mark before the minute mark ends text that
    // the minutes already read, so it gives no seconds: every number counts once.
    if (!sekunden.isEmpty()) {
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
