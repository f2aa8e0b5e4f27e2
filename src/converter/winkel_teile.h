#pragma once
// Cuts a compound angle text ("12° 30' 45''", "12g 34c 56cc") into the texts
// of its main value, minutes and seconds, and reads them into numbers. The
// compound parser and the converter's re-reading both read here, so their
// values cannot differ.

#include <QString>
#include <QStringList>

struct Winkelsymbole {
    QString haupt;           // "°" or "g"
    QString minute;          // "'" or "c"
    QStringList sekunde;     // "\"" and "''", or "cc"
    int basis;               // minutes per main unit, seconds per minute: 60 or 100
};

// The marks of "Grad, Minute, Sekunde" and of "Gon, Neuminute, Neusekunde".
const Winkelsymbole& GradSymbole();
const Winkelsymbole& GonSymbole();

struct Winkelteile {
    bool hatHaupt = false;         // the main mark occurs in the text
    bool hatMinuten = false;       // a minute mark occurs that is not part of a seconds mark
    bool hatSekundenmarke = false; // a seconds mark occurs
    bool hatSekunden = false;      // ... and gives seconds: it is not before the first minute mark
    QString haupt;                 // before the first main mark
    QString minuten;               // after the first main mark, up to the first minute mark
    QString sekunden;              // after the minute mark (else the main mark), up to the seconds mark
};

// The untrimmed texts of the three parts. Marks are read from the left, a
// seconds mark before a minute mark at the same place: "''" and "cc" are
// never minute marks. A part whose mark is missing is empty.
Winkelteile TeileWinkeltext(const QString& text, const Winkelsymbole& symbole);

// A compound angle as both its readings take it.
struct Winkelwerte {
    Winkelteile teile;         // the texts trimmed of every kind of white space
    double haupt = 0;
    double minuten = 0;        // as added: 0 without minutes, signed by the rule below
    double sekunden = 0;       // as added: 0 without seconds, signed by the rule below
    double minutenAnteil = 0;  // minuten / basis
    double sekundenAnteil = 0; // sekunden / basis²
    double dezimal = 0;        // (haupt + minutenAnteil) + sekundenAnteil
};

// Each trimmed part is read by its leading number. When the main value is
// negative as read (-0 included), minutes and seconds count towards the same
// side by their size; otherwise they are added with their own signs.
Winkelwerte LiesWinkeltext(const QString& text, const Winkelsymbole& symbole);
