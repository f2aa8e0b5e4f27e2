#pragma once
// The converter's typing aid for compound angles: in "Grad, Minute, Sekunde"
// and "Gon, Neuminute, Neusekunde" the marks cannot be typed; the space bar
// (or a digit where the number behind a mark is full) appends the next one.

#include "converter/umrechnungstabelle.h"

#include <QString>

// The outcome of one key in the converter's input field.
struct Eingabehilfe {
    // The field's text and caret afterwards; unchanged unless the aid takes
    // the key and appends a mark or moves the caret.
    QString text;
    qsizetype caret = 0;
    // True: the field neither inserts the key nor acts on it.
    bool genommen = false;
    // True: the conversion runs (Return in a compound unit).
    bool berechnen = false;
};

// One key (a one-character text; Backspace is QChar(8), Return QChar(13))
// typed into `text` with the caret at `caret`, while `einheit` is the input
// unit. Any unit but the two compound ones lets every key through.
Eingabehilfe EingabehilfeTaste(const QString& einheit, const QString& text, qsizetype caret,
                               const QString& taste);
