// The formula cross-check on six arbitrary field texts and three units.
#include "fuzz_kontext.h"
#include "core/textnum.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzEingabe eingabe(data, size);
    FuzzKontext k;
    k.lies(eingabe);
    const QString vorher = QStringLiteral("Vorher") + EndOfLine;
    k.bericht.setText(vorher);

    if (ValidiereAlleFormeln(k, k.pi())) {
        FUZZ_PRÜFE(k.bericht.text() == vorher, k.beschreibung());
    } else {
        // The three-line message, in place of everything before it.
        const QString t = k.bericht.text();
        FUZZ_PRÜFE(t.startsWith(QStringLiteral("Es wurden Unstimmigkeiten festgestellt.") + EndOfLine),
                   k.beschreibung());
        FUZZ_PRÜFE(t.count(EndOfLine) == 3 && t.endsWith(EndOfLine), k.beschreibung());
        // It names one of the six fields.
        FUZZ_PRÜFE(!t.contains(QStringLiteral("Das Eingabefeld ''")), k.beschreibung());
    }
    return 0;
}
