#pragma once
// Cuts a compound angle text ("12° 30' 45''", "12g 34c 56cc") into the texts
// of its main value, minutes and seconds. The compound parser and the
// converter's re-reading both cut here, so they always agree on the marks.

#include <QString>
#include <QStringList>

struct Winkelsymbole {
    QString haupt;           // "°" or "g"
    QString minute;          // "'" or "c"
    QStringList sekunde;     // "\"" and "''", or "cc"
};

// The marks of "Grad, Minute, Sekunde" and of "Gon, Neuminute, Neusekunde".
const Winkelsymbole& GradSymbole();
const Winkelsymbole& GonSymbole();

struct Winkelteile {
    bool hatHaupt = false;    // the main mark occurs in the text
    bool hatMinuten = false;  // a minute mark occurs that is not part of a seconds mark
    bool hatSekunden = false; // a seconds mark occurs, and not before the first minute mark
    QString haupt;            // before the first main mark
    QString minuten;          // after the first main mark, up to the first minute mark
    QString sekunden;         // after the minute mark (else the main mark), up to the seconds mark
    bool negativ = false;     // the main part, trimmed, starts with "-"
};

// The untrimmed texts of the three parts. Marks are read from the left, a
// seconds mark before a minute mark at the same place: "''" and "cc" are
// never minute marks. A part whose mark is missing is empty.
Winkelteile TeileWinkeltext(const QString& text, const Winkelsymbole& symbole);
