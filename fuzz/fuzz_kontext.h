#pragma once
// The main window as the solvers see it, held in memory: six field texts,
// three units and the derivation text. Counts what the pass limit bounds.

#include "fuzz_eingabe.h"
#include "solver/formelpruefung.h"
#include "solver/rechner_kontext.h"
#include "units/winkeleinheiten.h"

class FuzzKontext : public RechnerKontext {
public:
    std::array<QString, 6> felder;
    std::array<QString, 6> einheiten;
    StringSink bericht;
    std::array<double, 6> vorherige{};
    int stellen = 4;
    bool istRechtwinklig = false;
    int erfolge = 0;
    int zwischenschritte = 0;
    int gedächtniszugriffe = 0;

    // A settings line (units of alpha, beta, gamma as "0" to "7" in popup
    // order, decimal places "0" to "8"), then the six texts a, b, c, alpha,
    // beta, gamma, one a line.
    void lies(FuzzEingabe& eingabe)
    {
        const QString einstellungen = eingabe.zeile();
        for (int i = 0; i < 3; ++i)
            einheiten[std::size_t(3 + i)] = WinkelEinheiten()[Wahl(einstellungen, i, 8)];
        stellen = Wahl(einstellungen, 3, 9);
        for (QString& f : felder)
            f = eingabe.zeile();
    }

    // The six texts and units, for a report of a broken rule.
    QString beschreibung() const
    {
        QString s;
        for (std::size_t i = 0; i < felder.size(); ++i)
            s += QStringLiteral("[") + felder[i] + QStringLiteral("] ") + einheiten[i] + QStringLiteral(" ");
        return s + QStringLiteral("\n") + bericht.text();
    }

    QString text(Feld feld) const override { return felder[std::size_t(feld)]; }
    void setText(Feld feld, const QString& text) override { felder[std::size_t(feld)] = text; }
    QString einheit(Feld winkel) const override { return einheiten[std::size_t(winkel)]; }
    TextSink& rechenweg() override { return bericht; }
    double pi() const override { return 3.14159265359; }
    int dezimalstellen() const override { return stellen; }
    std::array<double, 6>& prev() override
    {
        ++gedächtniszugriffe;
        return vorherige;
    }
    bool rechtwinklig() const override { return istRechtwinklig; }
    bool validiereAlleFormeln() override { return ValidiereAlleFormeln(*this, pi()); }
    void nachErfolgreicherBerechnung() override { ++erfolge; }
    void zwischenDurchlauf() override { ++zwischenschritte; }
};

// A solver reads the memory of the inputs once to see whether anything
// changed and writes it once at the end of every pass: with at most ten
// passes that is at most eleven uses.
inline constexpr int MaxGedächtniszugriffe = 1 + 10;
