#include "converter/umrechnung.h"

void BerechneUndZeige(UmrechnerAnzeige&, const QString&, const QString&, const QString&, TextSink&) {}
