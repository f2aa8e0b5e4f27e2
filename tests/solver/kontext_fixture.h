#pragma once
// An in-memory main window for the solvers: six field texts, three unit
// texts, the derivation text and the window's settings.

#include "solver/formelpruefung.h"
#include "solver/rechner_kontext.h"

#include <functional>

class TestKontext : public RechnerKontext {
public:
    std::array<QString, 6> felder;
    std::array<QString, 6> einheiten{QString(), QString(), QString(), QStringLiteral("Grad"),
                                     QStringLiteral("Grad"), QStringLiteral("Grad")};
    StringSink bericht;
    std::array<double, 6> vorherige{};
    double piWert = 3.14159265359;
    int stellen = 4;
    bool istRechtwinklig = false;
    int erfolge = 0;
    int durchläufe = 0;
    // The cross-check the solver runs at its end; unset runs the real one.
    std::function<bool(TestKontext&)> prüfung;

    // Sets the six field texts in the order a, b, c, alpha, beta, gamma.
    void setze(const QString& a, const QString& b, const QString& c, const QString& alpha,
               const QString& beta, const QString& gamma)
    {
        felder = {a, b, c, alpha, beta, gamma};
    }

    QString text(Feld feld) const override { return felder[std::size_t(feld)]; }
    void setText(Feld feld, const QString& text) override { felder[std::size_t(feld)] = text; }
    QString einheit(Feld winkel) const override { return einheiten[std::size_t(winkel)]; }
    TextSink& rechenweg() override { return bericht; }

    double pi() const override { return piWert; }
    int dezimalstellen() const override { return stellen; }
    std::array<double, 6>& prev() override { return vorherige; }
    bool rechtwinklig() const override { return istRechtwinklig; }
    bool validiereAlleFormeln() override
    {
        return prüfung ? prüfung(*this) : ValidiereAlleFormeln(*this, pi());
    }
    void nachErfolgreicherBerechnung() override { ++erfolge; }
    void zwischenDurchlauf() override { ++durchläufe; }
};
