// The converter's typing aid: one key typed into its input field.
// Input: a settings line (input unit "0" to "9" in popup order; the caret's
// position), the field's text on the second line, then the key ("\b"
// Backspace, "\r" Return, else the key's character).
#include "converter/eingabehilfe.h"
#include "fuzz_eingabe.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzEingabe eingabe(data, size);
    const QString einstellungen = eingabe.zeile();
    const QString text = eingabe.zeile();
    QString taste = eingabe.rest();
    if (taste.isEmpty())
        return 0;
    taste.truncate(taste[0].isHighSurrogate() && taste.size() > 1 ? 2 : 1);
    if (taste == QStringLiteral("\n"))
        taste = QStringLiteral("\r");
    const QStringList& einheiten = UmrechnerEinheiten();
    const QString& einheit = einheiten[Wahl(einstellungen, 0, int(einheiten.size()))];
    const qsizetype caret = Wahl(einstellungen, 1, int(text.size()) + 1);

    const Eingabehilfe w = EingabehilfeTaste(einheit, text, caret, taste);
    const QString kontext = einheit + QStringLiteral(" | [") + text + QStringLiteral("] + [") + taste
                          + QStringLiteral("] -> [") + w.text + QStringLiteral("] caret ")
                          + QString::number(w.caret);

    FUZZ_PRÜFE(w.caret >= 0 && w.caret <= w.text.size(), kontext);
    if (!w.genommen)
        FUZZ_PRÜFE(w.text == text && w.caret == caret, kontext);
    FUZZ_PRÜFE(!w.berechnen || taste == QStringLiteral("\r"), kontext);

    const bool zusammengesetzt = einheit == EinheitGMS || einheit == EinheitGonNeu;
    if (!zusammengesetzt) {
        FUZZ_PRÜFE(!w.genommen, kontext);
        return 0;
    }
    // Only digits and Backspace reach the field itself; a blank is never
    // typed in, and a taken key adds at most one mark.
    const bool ziffer = taste.size() == 1 && taste[0] >= u'0' && taste[0] <= u'9';
    if (!ziffer && taste != QStringLiteral("\b"))
        FUZZ_PRÜFE(w.genommen, kontext);
    FUZZ_PRÜFE(w.text.count(u' ') <= text.count(u' '), kontext);
    FUZZ_PRÜFE(w.text.size() <= text.size() + 2, kontext);
    return 0;
}
