#include "converter/winkel_parse.h"

bool WinkelParse(const QString&, double&, const QString&, QString& log)
{
    log = QStringLiteral("Fehler: Eingabeeinheit nicht erkannt.");
    return false;
}
