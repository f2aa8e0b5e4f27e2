// Value entry of the main window: the calculation entry, the key filters and
// change handlers of the input fields, popups and check box.
#include "main_window/window1.h"

#include "core/textnum.h"
#include "main_window/eingabe_logik.h"
#include "units/winkeleinheiten.h"

#include <QSignalBlocker>

void Window1::Berechne()
{
    // A calculation lets pending events run between its passes; one that
    // asks for another calculation meanwhile is not served twice.
    if (m_berechnetGerade)
        return;
    struct Sperre {
        bool& flag;
        explicit Sperre(bool& f) : flag(f) { flag = true; }
        ~Sperre() { flag = false; }
    } sperre(m_berechnetGerade);

    if (CheckBoxRechtwinklig->isChecked())
        BerechneRechtwinkligesDreieck();
    else
        BerechneAllgemeinesDreieck();
}

void Window1::ÜberprüfeUndDeaktiviereLeereFelder(bool alleAktivieren)
{
    std::array<QString, 6> texte;
    for (const Feld f : AlleFelder)
        texte[std::size_t(f)] = feld(f)->text();
    const Feldfreigabe freigabe = BerechneFeldfreigabe(texte, CheckBoxRechtwinklig->isChecked(),
                                                       PopupMenuWinkelGamma->currentText(), Pi,
                                                       alleAktivieren);
    // Writing gamma raises its change handler, which lands here again with
    // the same outcome; the unchanged text then ends the chain.
    if (freigabe.gammaText && TextFieldWinkelGamma->text() != *freigabe.gammaText)
        TextFieldWinkelGamma->setText(*freigabe.gammaText);
    for (const Feld f : AlleFelder) {
        if (const auto an = freigabe.aktiviert[std::size_t(f)])
            feld(f)->setEnabled(*an);
    }
}

void Window1::CheckBoxRechtwinklig_ValueChanged(QCheckBox* checkBox)
{
    Leeren();
    if (checkBox->isChecked()) {
        // The unit goes to "Grad" first and silently: changing it would empty
        // gamma and calculate, and the right angle written for gamma below
        // must be read in the unit the popup shows.
        {
            const QSignalBlocker still(PopupMenuWinkelGamma);
            PopupMenuWinkelGamma->setCurrentIndex(1);
        }
        TextFieldWinkelGamma->setText(Str(90.0));
        TextFieldWinkelGamma->setReadOnly(true);
        PopupMenuWinkelGamma->setEnabled(false);
    } else {
        TextFieldWinkelGamma->setReadOnly(false);
        PopupMenuWinkelGamma->setEnabled(true);
        TextFieldWinkelGamma->setText(QString());
    }
}

void Window1::EinheitGewechselt(Feld winkel)
{
    feld(winkel)->setText(QString());
    Berechne();
}

void Window1::PopupMenuWinkelGamma_SelectionChanged(QComboBox*, int) { EinheitGewechselt(Feld::Gamma); }
void Window1::PopupMenuWinkelBeta_SelectionChanged(QComboBox*, int) { EinheitGewechselt(Feld::Beta); }
void Window1::PopupMenuWinkelAlpha_SelectionChanged(QComboBox*, int) { EinheitGewechselt(Feld::Alpha); }

bool Window1::SeitenfeldKeyDown(Feld seite, const QString& key)
{
    const Tastenwirkung wirkung = SeitenfeldTaste(key);
    if (wirkung.weiter)
        ReturnWeiter(seite);
    return wirkung.verschluckt;
}

bool Window1::WinkelfeldKeyDown(TextField* field, Feld winkel, const QString& key)
{
    const Tastenwirkung wirkung = WinkelfeldTaste(field->text(), key);
    if (wirkung.neuerText)
        field->setText(*wirkung.neuerText);
    if (wirkung.caretAnsEnde)
        field->setCursorPosition(int(field->text().size()));
    if (wirkung.weiter)
        ReturnWeiter(winkel);
    return wirkung.verschluckt;
}

void Window1::ReturnWeiter(Feld von)
{
    TextField* nächstes = feld(NächstesFeld(von));
    nächstes->setFocus();
    Berechne();
    // Three values typed leave the empty fields disabled, and Qt gives no
    // focus to a disabled field; the calculation fills and enables it. The
    // focus is asked for again only while it still stands where Return was
    // pressed: a calculation that moved it elsewhere keeps it there.
    if (focusWidget() == feld(von) && nächstes->isEnabled())
        nächstes->setFocus();
    // Whatever the calculation did to the field, the next key typed goes after
    // its last character: a result written while it lacked the focus put the
    // caret at 0.
    if (focusWidget() == nächstes)
        nächstes->end(false);
}

bool Window1::TextFieldSeiteA_KeyDown(TextField*, const QString& key) { return SeitenfeldKeyDown(Feld::SeiteA, key); }
bool Window1::TextFieldSeiteB_KeyDown(TextField*, const QString& key) { return SeitenfeldKeyDown(Feld::SeiteB, key); }
bool Window1::TextFieldSeiteC_KeyDown(TextField*, const QString& key) { return SeitenfeldKeyDown(Feld::SeiteC, key); }
bool Window1::TextFieldWinkelAlpha_KeyDown(TextField* field, const QString& key)
{
    return WinkelfeldKeyDown(field, Feld::Alpha, key);
}
bool Window1::TextFieldWinkelBeta_KeyDown(TextField* field, const QString& key)
{
    return WinkelfeldKeyDown(field, Feld::Beta, key);
}
bool Window1::TextFieldWinkelGamma_KeyDown(TextField* field, const QString& key)
{
    return WinkelfeldKeyDown(field, Feld::Gamma, key);
}

void Window1::TextFieldSeiteA_TextChanged(TextField*) { ÜberprüfeUndDeaktiviereLeereFelder(false); }
void Window1::TextFieldSeiteB_TextChanged(TextField*) { ÜberprüfeUndDeaktiviereLeereFelder(false); }
void Window1::TextFieldSeiteC_TextChanged(TextField*) { ÜberprüfeUndDeaktiviereLeereFelder(false); }
void Window1::TextFieldWinkelAlpha_TextChanged(TextField*) { ÜberprüfeUndDeaktiviereLeereFelder(false); }
void Window1::TextFieldWinkelBeta_TextChanged(TextField*) { ÜberprüfeUndDeaktiviereLeereFelder(false); }
void Window1::TextFieldWinkelGamma_TextChanged(TextField*) { ÜberprüfeUndDeaktiviereLeereFelder(false); }

QString Window1::FormatiereMitDezimalstellen(double value, int dezimalstellen)
{
    return ::FormatiereMitDezimalstellen(value, dezimalstellen);
}

double Window1::HoleEinheitsMax(const QString& einheit)
{
    return ::HoleEinheitsMax(einheit, Pi);
}

QString Window1::HoleWinkelEinheit(QComboBox* popup)
{
    return Einheitszeichen(popup->currentText());
}

double Window1::KonvertiereGMSInEinheitMitLogging(const QString& text, const QString& einheit,
                                                  const QString& name)
{
    return ::KonvertiereGMSInEinheitMitLogging(text, einheit, name, Dezimalstellen, Pi, rechenweg());
}

double Window1::KonvertiereWinkelVonTextField(const QString& text, const QString& einheit)
{
    return ::KonvertiereWinkelVonTextField(text, einheit, Pi);
}

double Window1::KonvertiereWinkelZuGon(const QString& text, const QString& einheit)
{
    return ::KonvertiereWinkelZuGon(text, einheit, Pi);
}

double Window1::KonvertiereWinkelZuTextField(double radiant, const QString& einheit)
{
    return ::KonvertiereWinkelZuTextField(radiant, einheit, Pi);
}
