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
#include <QRegion>
#include <QStaticText>
#include <functional>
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

class PainterGraphics;

// What the paints of one canvas keep from one to the next: the lines of
// text of the last paint (the help text, the labels and the status line
// come again at every paint) and the last layer made, with everything it
// was drawn for. One layer is enough for a canvas, which shows the same
// background at every paint.
//
// A layer is rastered in device pixels, under the transformation the
// device has: each of its pixels is the device pixel a straight paint would
// make, and is shown by a plain copy. The pixels the layer covers whole are
// copied; in the rows and columns it covers only in part, what lies beneath
// shows through, so there the calls of its drawing that reach them are drawn
// again, straight and clipped to them.
class Malspeicher {
public:
    // For the tests: the size in device pixels of the layer kept, empty
    // while none is.
    QSize gehalteneEbene() const { return m_schlüssel && !m_durchscheinend ? m_fläche.size() : QSize(); }

private:
    friend class PainterGraphics;
    struct Schlüssel {
        int width = 0;
        int height = 0;
        QString key;
        // The device transformation: the layer's scale and place.
        double sx = 1, sy = 1, dx = 0, dy = 0;
        QString font;
        QPainter::RenderHints hints;
        PainterZustand zustand;

        bool operator==(const Schlüssel&) const = default;
    };
    // An image of the device's size as far as the layer reaches, from its
    // first row on, over the kept buffer, with what it held before; null
    // where it cannot be held.
    QImage gerät(QSize grösse, int ersteZeile);
    void vergiss();

    std::optional<Schlüssel> m_schlüssel; // what the layer was made for
    // A buffer allocated anew costs several times the drawing of a layer
    // (its pages are fresh to the process): a resize makes its layers in
    // the one kept from before where they fit.
    QImage m_puffer;
    bool m_durchscheinend = false; // translucent: drawn straight
    QRect m_fläche;                // the layer's pixels on the device
    QImage m_innen;                // those it covers whole, opaque, over m_puffer
    QPoint m_innenAb;              // where they lie on the device
    // The calls of its drawing that reach the pixels it covers only in part.
    std::vector<std::function<void(PainterGraphics&)>> m_randzüge;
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
    // A layer being made: its area and transformation, the pixels it
    // covers only in part and the calls of its drawing that reach them,
    // and how it began.
    struct Aufbau {
        QRectF fläche;
        QTransform basis;
        QRect pixel; // on the device
        std::vector<QRectF> streifen;
        std::vector<std::function<void(PainterGraphics&)>> züge;
        bool begonnen = false;
        bool deckend = false; // began with an opaque fill over its area
    };
    // A layer's own context: the painter on the layer, this context's
    // settings, and the layer's making.
    PainterGraphics(QPainter& painter, const QFont& baseFont, const State& state, Aufbau* aufbau);
    void applyHints();
    void applyPen();
    QFont font() const;
    // A layer drawn onto the painter, clipped to its area and, where given,
    // to those device pixels, its settings ending with it.
    void geradeEbene(int width, int height, const std::function<void(PainterGraphics&)>& draw,
                     const QRegion* nurGerät = nullptr);
    // Makes the layer in the store; false where it cannot be held.
    bool macheEbene(const Malspeicher::Schlüssel& schlüssel, const QRectF& aufGerät,
                    const std::function<void(Graphics& layer)>& draw);
    void ClipRect(double width, double height);
    // In a layer being made, before a drawing: the layer starts clear,
    // unless its first drawing covers its area opaquely; the drawing is kept
    // for the edge where it may reach it (by its outline in user
    // coordinates, widened by `breiter` for pens and glyphs).
    void beginne(bool decktAlles);
    bool reichtAnDenRand(const QRectF& umriss, double breiter) const;
    template <class Zug>
    void zeichnet(const QRectF& umriss, double breiter, Zug&& zug);
    // Keeps a change of the settings for the edge.
    void merke(std::function<void(PainterGraphics&)> zug);

    QPainter& m_painter;
    Malspeicher* m_speicher = nullptr;
    Aufbau* m_aufbau = nullptr;
    QFont m_baseFont;
    State m_state;
    std::vector<State> m_saved;
    // The store's lines, or the context's own: the watermark draws one text
    // dozens of times per paint.
    Textzeilen m_eigeneZeilen;
    Textzeilen* m_zeilen = &m_eigeneZeilen;
};
