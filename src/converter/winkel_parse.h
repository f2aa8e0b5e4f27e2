#pragma once
// Reads a compound angle text ("12° 30' 45''" or "12g 34c 56cc") into one
// decimal value (degrees or gon) with a step-by-step log.

#include <QString>

// True with `wert` set and the whole log (each line ending in "\n") on
// success; false with an error line in `log` otherwise. Never throws.
bool WinkelParse(const QString& eingabe, double& wert, const QString& einheit, QString& log);
