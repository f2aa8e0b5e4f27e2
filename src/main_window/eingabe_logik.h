#pragma once
// What the six input fields do with a key and how the fields are enabled,
// as pure functions of their texts: the window only applies the outcome.

#include "units/dreieckswerte.h"

#include <QString>
#include <array>
#include <optional>

// The outcome of one key in an input field.
struct Tastenwirkung {
    // True: the field does not insert the key.
    bool verschluckt = false;
    // Return: the next field of the cycle takes the focus, then the
    // calculation runs.
    bool weiter = false;
    // Set: the field's new text (a mark appended).
    std::optional<QString> neuerText;
    // The caret moves to the end of the (new) text.
    bool caretAnsEnde = false;
};

// Backspace and Return as the key handlers receive them.
inline const QString TasteRücktaste = QString(QChar(8));
inline const QString TasteEingabe = QString(QChar(13));

// The key filter of the side fields: digits, "." and Backspace pass; Return
// moves on; everything else is swallowed.
Tastenwirkung SeitenfeldTaste(const QString& taste);

// The typing aid of the angle fields on the field's present text: digits
// and one "." pass, the space bar appends the degree, minute or second mark
// that is due, a third digit after the minutes mark closes the seconds.
Tastenwirkung WinkelfeldTaste(const QString& text, const QString& taste);

// The field that takes the focus on Return: a, b, c, alpha, beta, gamma, a.
Feld NächstesFeld(Feld feld);

// The enabled state of each field after an update: empty means unchanged.
struct Feldfreigabe {
    // Right-angled mode: gamma's new text, the right angle in its unit.
    std::optional<QString> gammaText;
    std::array<std::optional<bool>, 6> aktiviert;
};

// With exactly three fields holding text (after trimming) the empty ones are
// disabled, otherwise all are enabled; in right-angled mode gamma first
// receives the right angle in its unit and so always counts.
Feldfreigabe BerechneFeldfreigabe(const std::array<QString, 6>& texte, bool rechtwinklig,
                                  const QString& gammaEinheit, double pi, bool alleAktivieren);
