#pragma once
// Locale-free text <-> number conversions. Qt sets the process locale on
// Linux, so nothing here may go through printf, strtod or streams: a German
// locale would write and read "3,5".

#include <QString>

// The line ending of every text the program writes.
inline const QString EndOfLine = QStringLiteral("\n");

// The leading number of a text: leading spaces and tabs, an optional sign,
// digits with at most one ".", an exponent only when it is complete. Reading
// stops at the first other character; no number gives 0. "12,5" gives 12,
// "30°15'" gives 30; there is no "inf", "nan" or hexadecimal form. Overflow
// gives an infinity of the right sign.
double Val(const QString& text);

// The main window's default number-to-text conversion: 15 significant digits
// laid out like "%.15g", "." as decimal mark, "0" for -0, and "inf", "-inf",
// "nan" for values that are not finite.
QString Str(double value);

// The converter's default conversion: the shortest digits that read back to
// the same double, fixed while the decimal exponent lies between -4 and 16.
QString CStr(double value);
