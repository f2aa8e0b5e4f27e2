#pragma once
// A Graphics that records every call with its arguments, the colour, font
// size and pen size in force after the call, and the save depth. Text
// metrics are fixed: a character is half the font size wide, a line 1.25
// font sizes high. A layer is one call here; what it draws is recorded on
// its own, from this recording's colour, font size and pen size at depth 0.

#include "core/graphics.h"

#include <QStringList>
#include <vector>

struct Aufruf {
    QString name;
    std::vector<double> args;
    QString text;
    QColor farbe;
    double schrift = 0;
    double stift = 1;
    int tiefe = 0;
};

class Aufzeichnung : public Graphics {
public:
    std::vector<Aufruf> aufrufe;
    int tiefe = 0;
    int maxTiefe = 0;
    int saves = 0;
    int restores = 0;
    bool restoreOhneSave = false;
    // One recording per layer, in the order drawn.
    std::vector<Aufzeichnung> ebenen;

    void SetAntiAliased(bool on) override { rec("SetAntiAliased", {on ? 1.0 : 0.0}); }
    void SetAntiAliasMode(int mode) override { rec("SetAntiAliasMode", {double(mode)}); }
    void SetFontSize(double size) override
    {
        m_schrift = size;
        rec("SetFontSize", {size});
    }
    void SetDrawingColor(const QColor& colour) override
    {
        m_farbe = colour;
        rec("SetDrawingColor", {});
    }
    void SetPenSize(double width) override
    {
        m_stift = width;
        rec("SetPenSize", {width});
    }
    void SetLineDash(const std::vector<double>& dash) override { rec("SetLineDash", dash); }
    void FillRect(double x, double y, double w, double h) override { rec("FillRect", {x, y, w, h}); }
    void DrawLine(double x1, double y1, double x2, double y2) override { rec("DrawLine", {x1, y1, x2, y2}); }
    void FillRoundRectangle(double l, double t, double w, double h, double aw, double ah) override
    {
        rec("FillRoundRectangle", {l, t, w, h, aw, ah});
    }
    void DrawRoundRectangle(double l, double t, double w, double h, double aw, double ah) override
    {
        rec("DrawRoundRectangle", {l, t, w, h, aw, ah});
    }
    void DrawText(const QString& text, double x, double y, double wrap, bool condense) override
    {
        rec("DrawText", {x, y, wrap, condense ? 1.0 : 0.0}, text);
    }
    double TextWidth(const QString& text) override
    {
        rec("TextWidth", {}, text);
        return static_cast<double>(text.size()) * m_schrift * 0.5;
    }
    double TextHeight() override
    {
        rec("TextHeight", {});
        return m_schrift * 1.25;
    }
    void SaveState() override
    {
        ++saves;
        ++tiefe;
        maxTiefe = std::max(maxTiefe, tiefe);
        m_gespeichert.push_back({m_farbe, m_schrift, m_stift});
        rec("SaveState", {});
    }
    void RestoreState() override
    {
        ++restores;
        if (m_gespeichert.empty()) {
            restoreOhneSave = true;
        } else {
            --tiefe;
            m_farbe = m_gespeichert.back().farbe;
            m_schrift = m_gespeichert.back().schrift;
            m_stift = m_gespeichert.back().stift;
            m_gespeichert.pop_back();
        }
        rec("RestoreState", {});
    }
    void Translate(double dx, double dy) override { rec("Translate", {dx, dy}); }
    void Rotate(double angle) override { rec("Rotate", {angle}); }
    void DrawLayer(int w, int h, const QString& key, const std::function<void(Graphics&)>& draw) override
    {
        rec("DrawLayer", {double(w), double(h)}, key);
        Aufzeichnung ebene;
        ebene.m_farbe = m_farbe;
        ebene.m_schrift = m_schrift;
        ebene.m_stift = m_stift;
        draw(ebene);
        ebenen.push_back(std::move(ebene));
    }

    // The call names, runs of one name written once with "×n".
    QString folge() const
    {
        QStringList teile;
        for (size_t i = 0; i < aufrufe.size();) {
            size_t j = i;
            while (j < aufrufe.size() && aufrufe[j].name == aufrufe[i].name)
                ++j;
            teile << (j - i > 1 ? aufrufe[i].name + "×" + QString::number(j - i) : aufrufe[i].name);
            i = j;
        }
        return teile.join(' ');
    }

    std::vector<Aufruf> nur(const QString& name) const
    {
        std::vector<Aufruf> r;
        for (const Aufruf& a : aufrufe)
            if (a.name == name)
                r.push_back(a);
        return r;
    }

private:
    struct Zustand {
        QColor farbe;
        double schrift, stift;
    };
    void rec(const char* name, std::vector<double> args, const QString& text = {})
    {
        aufrufe.push_back({QString::fromLatin1(name), std::move(args), text, m_farbe, m_schrift, m_stift, tiefe});
    }
    QColor m_farbe{0, 0, 0};
    double m_schrift = 12;
    double m_stift = 1;
    std::vector<Zustand> m_gespeichert;
};
