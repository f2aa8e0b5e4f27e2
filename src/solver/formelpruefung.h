#pragma once
// The formula cross-check of a completed triangle and its failure counts.

#include "units/dreieckswerte.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

// Failure counts per input quantity, under the keys "a", "b", "c", "alpha",
// "beta", "gamma". Keys are listed in the order of their first entry, which
// decides the field named when several share the highest count.
class Fehlerzahlen {
public:
    // Stores the value under the key, replacing the value held there.
    void setzeWert(const QString& schlüssel, const QVariant& wert);
    // The value under the key; a key that is not held throws std::out_of_range.
    QVariant wert(const QString& schlüssel) const;
    // The keys in the order of their first entry.
    const QStringList& schlüssel() const { return m_schlüssel; }

private:
    QStringList m_schlüssel;
    QList<QVariant> m_werte;
};

// Raises by one the count under each key, key by key in the order given; a
// key listed twice rises by two. Absent or empty keys change nothing. Absent
// counts with at least one key throw std::invalid_argument; a key that is not
// held, or a count that is no number, throws at that key, leaving the keys
// before it raised.
void ZähleFehler(Fehlerzahlen* zahlen, const QStringList* schlüssel);

// Tests the six field values against the sine, cosine and angle-sum relations
// within 0.01, skipping every relation with a value not greater than 0. True:
// nothing was written. False: the derivation text has been replaced with the
// three-line message naming the field involved in the most failed relations.
// An arcsine relation accepts the angle or its supplement, so obtuse
// triangles pass.
bool ValidiereAlleFormeln(Dreieckswerte& werte, double pi);
