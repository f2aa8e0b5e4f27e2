#pragma once
// The angle conversion report: converts an angle text between two of the ten
// converter units and explains every step in the report area.

#include "converter/umrechner_anzeige.h"

#include <QString>

// Converts `eingabe`, read in `einheitEin`, into `einheitAus`; writes the
// result, the unit description and the report (or one message) through
// `anzeige`. `ausgabeBereich` is the report area (the window passes
// anzeige.TextAreaAusgabe()). Catches its own runtime failures.
void BerechneUndZeige(UmrechnerAnzeige& anzeige, const QString& eingabe, const QString& einheitEin,
                      const QString& einheitAus, TextSink& ausgabeBereich);
