#pragma once
// Graphics over a QPainter. States still saved when the context goes are
// popped, so a paint that ended early leaves the painter balanced.

#include "core/graphics.h"

#include <QFont>
#include <QHash>
#include <QStaticText>
#include <vector>

class QPainter;

class PainterGraphics : public Graphics {
public:
    explicit PainterGraphics(QPainter& painter);
    ~PainterGraphics() override;
    PainterGraphics(const PainterGraphics&) = delete;
    PainterGraphics& operator=(const PainterGraphics&) = delete;

    void SetAntiAliased(bool on) override;
    void SetAntiAliasMode(int mode) override;
    void SetFontSize(double size) override;
    void SetDrawingColor(const QColor& colour) override;
    void SetPenSize(double width) override;
    void SetLineDash(const std::vector<double>& dash) override;

    void FillRect(double x, double y, double width, double height) override;
    void DrawLine(double x1, double y1, double x2, double y2) override;
    void FillRoundRectangle(double left, double top, double width, double height, double arcWidth,
                            double arcHeight) override;
    void DrawRoundRectangle(double left, double top, double width, double height, double arcWidth,
                            double arcHeight) override;
    void DrawText(const QString& text, double x, double y, double wrapWidth = 0,
                  bool condense = false) override;
    double TextWidth(const QString& text) override;
    double TextHeight() override;

    void SaveState() override;
    void RestoreState() override;
    void Translate(double dx, double dy) override;
    void Rotate(double angle) override;

    int savedStates() const { return static_cast<int>(m_saved.size()); }

private:
    struct State {
        QColor colour{0, 0, 0};
        double penSize = 1;
        std::vector<double> dash;
        double fontSize = 0;
        bool antiAliased = false;
        int antiAliasMode = 0;
    };
    void applyHints();
    void applyPen();
    QFont font() const;

    QPainter& m_painter;
    QFont m_baseFont;
    State m_state;
    std::vector<State> m_saved;
    // Laid-out single lines by text and pixel size: the watermark draws one
    // text dozens of times per paint.
    QHash<QPair<QString, int>, QStaticText> m_layouts;
};
