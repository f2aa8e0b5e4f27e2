#pragma once
// Reads a compound angle text ("12° 30' 45''" or "12g 34c 56cc") into one
// decimal value (degrees or gon) with a step-by-step log.

#include "converter/umrechner_anzeige.h"

#include <QString>

// True with `wert` set, the whole log (each line ending in "\n") in `log`
// and appended to the report area of `fenster` after a line ending; false
// with an error line in `log` otherwise, the report area untouched. Never
// throws: a failure of any step, reaching the report area included, gives
// the log "Fehler bei der Verarbeitung des Winkels.".
bool WinkelParse(const QString& eingabe, double& wert, const QString& einheit, QString& log,
                 UmrechnerAnzeige& fenster);
