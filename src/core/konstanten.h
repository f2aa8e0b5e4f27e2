#pragma once
// Values that several parts of the program must agree on, each defined once.

#include <QString>

// The value of pi of every angle conversion, the default of the windows' Pi
// property: 3.14159265359, not the full-precision constant. The solvers write
// angles as text and read them back, so its last digits show in the results.
inline constexpr double StandardPi = 3.14159265359;

// Decimal places of the formatted numbers until the user chooses others.
inline constexpr int StandardDezimalstellen = 4;

// The marks of a compound angle text, typed and read in both windows:
// degrees (also as UTF-8, for the converter's tables of C strings, which
// thus need no code run at start-up), minutes, seconds ...
inline constexpr char GradzeichenUtf8[] = "°";
inline const QString Gradzeichen = QString::fromUtf8(GradzeichenUtf8);
inline const QString Minutenzeichen = QStringLiteral("'");
inline const QString Sekundenzeichen = QStringLiteral("\"");
// The converter's report writes seconds as two minute marks.
inline const QString BerichtSekundenzeichen = QStringLiteral("''");
// ... and in the converter also gon, neuminutes, neuseconds.
inline const QString Gonzeichen = QStringLiteral("g");
inline const QString Neuminutenzeichen = QStringLiteral("c");
inline const QString Neusekundenzeichen = QStringLiteral("cc");
