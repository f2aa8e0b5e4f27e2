#pragma once
// Graphics over a QPainter. States still saved when the context goes are
// popped, so a paint that ended early leaves the painter balanced. A store
// handed to the context keeps its layers and laid-out text for the paints
// after it.

#include "core/graphics.h"

#include <QFont>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QStaticText>
#include <optional>
#include <vector>

// The settings that a PainterGraphics holds itself and saves with the painter's.
struct PainterZustand {
    QColor colour{0, 0, 0};
    double penSize = 1;
    std::vector<double> dash;
    double fontSize = 0;
    bool antiAliased = false;
    int antiAliasMode = 0;

    bool operator==(const PainterZustand&) const = default;
};

// Lines of text laid out, their widths and the font's line metrics, by
// text and pixel size for one base font.
class Textzeilen {
public:
    // Forgets everything made for another base font.
    void fürSchrift(const QString& schrift);
    const QStaticText& layout(const QString& zeile, int pixelSize);
    double breite(const QString& text, const QFont& font);
    // Ascent and line spacing.
    std::pair<double, double> masse(const QFont& font);
    // A paint ends: what it did not use is let go at the end of the next.
    void paintEnde();

private:
    using Schlüssel = QPair<QString, int>;
    QString m_schrift;
    QHash<Schlüssel, QStaticText> m_layouts, m_vorigeLayouts;
    QHash<Schlüssel, double> m_breiten, m_vorigeBreiten;
    QHash<int, std::pair<double, double>> m_masse;
};

// What the paints of one canvas keep from one to the next: the lines of
// text of the last paint (the help text, the labels and the status line
// come again at every paint) and the last layer made, in device pixels,
// with everything it was drawn for. One layer is enough for a canvas, which
// shows the same background at every paint. A layer is made at the second
// paint in a row that asks for it; the first draws it straight. It is kept
// only where showing it copies whole device pixels: opaque, and painted at
// the pixel ratio's scale from an origin on the device's pixel grid.
class Malspeicher {
public:
    // The size in device pixels of the layer kept, empty while none is.
    QSize gehalteneEbene() const { return m_schlüssel && !m_bild.isNull() ? m_bild.size() : QSize(); }

private:
    friend class PainterGraphics;
    struct Schlüssel {
        int width = 0;
        int height = 0;
        QString key;
        qreal pixelRatio = 1;
        QString font;
        QPainter::RenderHints hints;
        PainterZustand zustand;

        bool operator==(const Schlüssel&) const = default;
    };
    std::optional<Schlüssel> m_schlüssel; // what m_bild shows
    QImage m_bild;                        // none: the layer is translucent
    std::optional<Schlüssel> m_gesehen;   // asked for once, drawn straight
    Textzeilen m_zeilen;
};

class PainterGraphics : public Graphics {
public:
    // Without a store nothing outlives the context, and every layer is drawn
    // straight onto the painter.
    explicit PainterGraphics(QPainter& painter, Malspeicher* speicher = nullptr);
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
    void DrawLayer(int width, int height, const QString& key,
                   const std::function<void(Graphics& layer)>& draw) override;

    int savedStates() const { return static_cast<int>(m_saved.size()); }

private:
    using State = PainterZustand;
    // A layer's own context: the painter on the layer, this context's settings.
    PainterGraphics(QPainter& painter, const QFont& baseFont, const State& state);
    void applyHints();
    void applyPen();
    QFont font() const;

    QPainter& m_painter;
    Malspeicher* m_speicher = nullptr;
    QFont m_baseFont;
    State m_state;
    std::vector<State> m_saved;
    // The store's lines, or the context's own: the watermark draws one text
    // dozens of times per paint.
    Textzeilen m_eigeneZeilen;
    Textzeilen* m_zeilen = &m_eigeneZeilen;
};
