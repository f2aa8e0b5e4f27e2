#pragma once
// The eight angle units of the main window, their conversions to and from
// radians with the window's Pi, their half turns and signs, the number
// formatting with decimal places and the degrees-minutes-seconds reader.
// Every conversion follows its formula's order of operations exactly: the
// solvers write angles as text and read them back, so the last bits show.

#include "core/text_sink.h"

#include <QString>
#include <QStringList>

// The popup row texts in their order: "Gon", "Grad", "Radiant", "Umdrehung",
// "Bogenminute", "Bogensekunde", "NATO Mil", "Sowjetischer Mil".
const QStringList& WinkelEinheiten();

// Val(text) converted from the unit to radians; any other unit gives 0.
double KonvertiereWinkelVonTextField(const QString& text, const QString& einheit, double pi);
// Radians converted to the unit; any other unit gives 0.
double KonvertiereWinkelZuTextField(double radiant, const QString& einheit, double pi);
// Val(text) converted from the unit to gon; any other unit gives 0.
double KonvertiereWinkelZuGon(const QString& text, const QString& einheit, double pi);
// Half a turn in the unit; 180 for any other text.
double HoleEinheitsMax(const QString& einheit, double pi);
// The short sign after an angle value ("°", "gon", ...); empty for any other text.
QString Einheitszeichen(const QString& einheit);

// Number-to-text of the derivations and labels: |value| with up to
// `dezimalstellen` decimals (half away from zero), the integer digits grouped
// in threes with "'", a leading "-" for negative values.
QString FormatiereMitDezimalstellen(double value, int dezimalstellen);

// Reads a degrees-minutes-seconds text ("30°15'20") and returns the angle in
// the unit. A text without "°" gives 0 and touches nothing. On success with a
// result other than 0 the conversion log is appended to `ziel`; a part out of
// range or unreadable replaces the text of `ziel` with its message and gives 0.
double KonvertiereGMSInEinheitMitLogging(const QString& text, const QString& einheit,
                                         const QString& name, int dezimalstellen, double pi,
                                         TextSink& ziel);

// The value of an angle text for the solvers' "have the inputs changed?" test
// and their count of given values: a text with "°" is valued by what the
// degrees-minutes-seconds reader gives for it in the unit (silently), falling
// back to Val(text) where the reader gives 0; any other text is Val(text).
double WinkelwertFürVergleich(const QString& text, const QString& einheit, double pi);
