// Value entry of the main window: the calculation entry, the key filters and
// change handlers of the input fields, popups and check box.
#include "main_window/window1.h"

#include "units/winkeleinheiten.h"

void Window1::Berechne()
{
    if (CheckBoxRechtwinklig->isChecked())
        BerechneRechtwinkligesDreieck();
    else
        BerechneAllgemeinesDreieck();
}

void Window1::ÜberprüfeUndDeaktiviereLeereFelder(bool) {}

void Window1::CheckBoxRechtwinklig_ValueChanged(QCheckBox*) {}

void Window1::PopupMenuWinkelGamma_SelectionChanged(QComboBox*, int) {}
void Window1::PopupMenuWinkelBeta_SelectionChanged(QComboBox*, int) {}
void Window1::PopupMenuWinkelAlpha_SelectionChanged(QComboBox*, int) {}

bool Window1::TextFieldSeiteA_KeyDown(TextField*, const QString&) { return false; }
bool Window1::TextFieldSeiteB_KeyDown(TextField*, const QString&) { return false; }
bool Window1::TextFieldSeiteC_KeyDown(TextField*, const QString&) { return false; }
bool Window1::TextFieldWinkelAlpha_KeyDown(TextField*, const QString&) { return false; }
bool Window1::TextFieldWinkelBeta_KeyDown(TextField*, const QString&) { return false; }
bool Window1::TextFieldWinkelGamma_KeyDown(TextField*, const QString&) { return false; }

void Window1::TextFieldSeiteA_TextChanged(TextField*) {}
void Window1::TextFieldSeiteB_TextChanged(TextField*) {}
void Window1::TextFieldSeiteC_TextChanged(TextField*) {}
void Window1::TextFieldWinkelAlpha_TextChanged(TextField*) {}
void Window1::TextFieldWinkelBeta_TextChanged(TextField*) {}
void Window1::TextFieldWinkelGamma_TextChanged(TextField*) {}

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
