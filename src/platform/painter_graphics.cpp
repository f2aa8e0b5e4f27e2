#include "platform/painter_graphics.h"

#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPen>
#include <QTransform>
#include <cmath>

namespace {

// Whether every pixel of a premultiplied image is opaque: then it is, bit
// for bit, the same image without an alpha channel.
bool Deckend(const QImage& bild)
{
    quint32 alle = 0xffffffff;
    for (int y = 0; y < bild.height(); ++y) {
        const auto* zeile = reinterpret_cast<const quint32*>(bild.constScanLine(y));
        for (int x = 0; x < bild.width(); ++x)
            alle &= zeile[x];
    }
    return (alle >> 24) == 0xff;
}

// Qt blends the spans of one fill on its thread pool, and waits for it, once
// they are more than about a hundred: for a translucent shape as small as a
// label's box that wait costs several times the fill. Filled in bands of a
// few device rows, each band stays below that and is blended at once; a
// clip on whole device rows leaves every pixel as it was.
template <class Malen>
void InBändern(QPainter& painter, const QRectF& umriss, const Malen& malen)
{
    constexpr int zeilen = 8;
    constexpr int höchstens = 64;
    const QTransform gerät = painter.deviceTransform();
    const QRectF fläche = gerät.mapRect(umriss);
    const double oben = std::floor(fläche.top());
    const double unten = std::ceil(fläche.bottom());
    const double bänder = std::ceil((unten - oben) / zeilen);
    if (gerät.type() > QTransform::TxScale || !(bänder > 1 && bänder <= höchstens)) {
        malen();
        return;
    }
    const QTransform zurück = gerät.inverted();
    const double links = std::floor(fläche.left()) - 2;
    const double breite = std::ceil(fläche.right()) + 2 - links;
    for (double y = oben; y < unten; y += zeilen) {
        painter.save();
        painter.setClipRect(zurück.mapRect(QRectF(links, y, breite, zeilen)), Qt::IntersectClip);
        malen();
        painter.restore();
    }
}

// Whether a layer of that size shown at the painter's origin would be the
// very pixels a straight paint makes: a copy of whole device pixels, neither
// scaled, turned nor shifted by part of a pixel, nor blended. The device
// transform includes a widget's offset in its window's backing store and the
// pixel ratio's scale. A size of part of a device pixel leaves the layer's
// last row or column partly covered, and so translucent: not worth making.
bool AlsKopie(const QPainter& painter, qreal verhältnis, int breite, int höhe)
{
    const auto ganz = [](double wert) { return wert == std::floor(wert); };
    const QTransform& gerät = painter.deviceTransform();
    return gerät.type() <= QTransform::TxScale && gerät.m11() == verhältnis && gerät.m22() == verhältnis &&
           ganz(gerät.dx()) && ganz(gerät.dy()) && ganz(breite * verhältnis) && ganz(höhe * verhältnis) &&
           painter.opacity() == 1 && painter.compositionMode() == QPainter::CompositionMode_SourceOver;
}

} // namespace

void Textzeilen::fürSchrift(const QString& schrift)
{
    if (schrift == m_schrift)
        return;
    *this = {};
    m_schrift = schrift;
}

const QStaticText& Textzeilen::layout(const QString& zeile, int pixelSize)
{
    const Schlüssel schlüssel(zeile, pixelSize);
    auto it = m_layouts.find(schlüssel);
    if (it != m_layouts.end())
        return *it;
    QStaticText layout = m_vorigeLayouts.take(schlüssel);
    if (layout.text().isEmpty()) {
        layout.setText(zeile);
        layout.setTextFormat(Qt::PlainText);
        layout.setPerformanceHint(QStaticText::AggressiveCaching);
    }
    return *m_layouts.insert(schlüssel, layout);
}

double Textzeilen::breite(const QString& text, const QFont& font)
{
    const Schlüssel schlüssel(text, font.pixelSize());
    auto it = m_breiten.find(schlüssel);
    if (it != m_breiten.end())
        return *it;
    auto vorige = m_vorigeBreiten.find(schlüssel);
    const double breite =
        vorige != m_vorigeBreiten.end() ? *vorige : QFontMetricsF(font).horizontalAdvance(text);
    m_breiten.insert(schlüssel, breite);
    return breite;
}

std::pair<double, double> Textzeilen::masse(const QFont& font)
{
    auto it = m_masse.find(font.pixelSize());
    if (it == m_masse.end()) {
        const QFontMetricsF fm(font);
        it = m_masse.insert(font.pixelSize(), {fm.ascent(), fm.lineSpacing()});
    }
    return *it;
}

void Textzeilen::paintEnde()
{
    m_vorigeLayouts = std::move(m_layouts);
    m_layouts.clear();
    m_vorigeBreiten = std::move(m_breiten);
    m_breiten.clear();
}

PainterGraphics::PainterGraphics(QPainter& painter, Malspeicher* speicher)
    : m_painter(painter), m_speicher(speicher), m_baseFont(painter.font())
{
    m_state.fontSize = m_baseFont.pixelSize() > 0 ? m_baseFont.pixelSize() : 0;
    if (m_speicher) {
        m_zeilen = &m_speicher->m_zeilen;
        m_zeilen->fürSchrift(m_baseFont.key());
    }
}

PainterGraphics::PainterGraphics(QPainter& painter, const QFont& baseFont, const State& state)
    : m_painter(painter), m_baseFont(baseFont), m_state(state)
{
}

PainterGraphics::~PainterGraphics()
{
    while (!m_saved.empty())
        RestoreState();
    m_zeilen->paintEnde();
}

void PainterGraphics::SetAntiAliased(bool on)
{
    m_state.antiAliased = on;
    applyHints();
}

void PainterGraphics::SetAntiAliasMode(int mode)
{
    m_state.antiAliasMode = mode;
    applyHints();
}

void PainterGraphics::applyHints()
{
    m_painter.setRenderHint(QPainter::Antialiasing, m_state.antiAliased);
    m_painter.setRenderHint(QPainter::TextAntialiasing, m_state.antiAliased && m_state.antiAliasMode == 2);
}

void PainterGraphics::SetFontSize(double size) { m_state.fontSize = size; }
void PainterGraphics::SetDrawingColor(const QColor& colour) { m_state.colour = colour; }
void PainterGraphics::SetPenSize(double width) { m_state.penSize = width; }
void PainterGraphics::SetLineDash(const std::vector<double>& dash) { m_state.dash = dash; }

QFont PainterGraphics::font() const
{
    QFont f = m_baseFont;
    if (m_state.fontSize > 0)
        f.setPixelSize(std::max(1, static_cast<int>(std::lround(m_state.fontSize))));
    return f;
}

void PainterGraphics::applyPen()
{
    QPen pen(m_state.colour, m_state.penSize);
    if (!m_state.dash.empty()) {
        // Qt counts dashes in pen widths; a hairline counts as width 1.
        const double einheit = m_state.penSize > 0 ? m_state.penSize : 1;
        QList<qreal> muster;
        for (double d : m_state.dash)
            muster << d / einheit;
        if (muster.size() % 2 != 0)
            muster << muster; // an odd list repeats, as dash lists do elsewhere
        pen.setDashPattern(muster);
        pen.setCapStyle(Qt::FlatCap);
    }
    m_painter.setPen(pen);
}

void PainterGraphics::FillRect(double x, double y, double width, double height)
{
    m_painter.fillRect(QRectF(x, y, width, height), m_state.colour);
}

void PainterGraphics::DrawLine(double x1, double y1, double x2, double y2)
{
    applyPen();
    m_painter.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void PainterGraphics::FillRoundRectangle(double left, double top, double width, double height,
                                         double arcWidth, double arcHeight)
{
    m_painter.setPen(Qt::NoPen);
    m_painter.setBrush(m_state.colour);
    const QRectF rechteck(left, top, width, height);
    InBändern(m_painter, rechteck,
              [&] { m_painter.drawRoundedRect(rechteck, arcWidth / 2, arcHeight / 2); });
    m_painter.setBrush(Qt::NoBrush);
}

void PainterGraphics::DrawRoundRectangle(double left, double top, double width, double height,
                                         double arcWidth, double arcHeight)
{
    applyPen();
    m_painter.setBrush(Qt::NoBrush);
    m_painter.drawRoundedRect(QRectF(left, top, width, height), arcWidth / 2, arcHeight / 2);
}

void PainterGraphics::DrawText(const QString& text, double x, double y, double, bool)
{
    const QFont f = font();
    m_painter.setFont(f);
    m_painter.setPen(QPen(m_state.colour));
    const auto [ascent, zeilenabstand] = m_zeilen->masse(f);
    const QStringList zeilen = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        const QString& zeile = zeilen[i];
        if (zeile.isEmpty())
            continue;
        const double grundlinie = y + static_cast<double>(i) * zeilenabstand;
        // A static text is placed by its top-left corner.
        m_painter.drawStaticText(QPointF(x, grundlinie - ascent), m_zeilen->layout(zeile, f.pixelSize()));
    }
}

double PainterGraphics::TextWidth(const QString& text)
{
    return m_zeilen->breite(text, font());
}

double PainterGraphics::TextHeight()
{
    return m_zeilen->masse(font()).second;
}

void PainterGraphics::SaveState()
{
    m_painter.save();
    m_saved.push_back(m_state);
}

void PainterGraphics::RestoreState()
{
    if (m_saved.empty())
        return;
    m_painter.restore();
    m_state = m_saved.back();
    m_saved.pop_back();
}

void PainterGraphics::Translate(double dx, double dy) { m_painter.translate(dx, dy); }

void PainterGraphics::Rotate(double angle)
{
    m_painter.setWorldTransform(QTransform().rotateRadians(angle) * m_painter.worldTransform());
}

void PainterGraphics::DrawLayer(int width, int height, const QString& key,
                                const std::function<void(Graphics& layer)>& draw)
{
    // The device actually painted on: a widget paints into its window's
    // backing store, whose pixel ratio is the screen's.
    const QPaintEngine* engine = m_painter.paintEngine();
    const QPaintDevice* device = engine && engine->paintDevice() ? engine->paintDevice() : m_painter.device();
    const qreal ratio = device ? device->devicePixelRatio() : 1;
    const QSize pixel(static_cast<int>(std::ceil(std::max(width, 0) * ratio)),
                      static_cast<int>(std::ceil(std::max(height, 0) * ratio)));

    auto gerade = [&] {
        // The layer's settings end with it, also when its drawing fails.
        struct Zurück {
            PainterGraphics& g;
            size_t tiefe;
            ~Zurück()
            {
                while (g.m_saved.size() > tiefe)
                    g.RestoreState();
            }
        } zurück{*this, m_saved.size()};
        SaveState();
        // Nothing of it shows beyond its area, as nothing of a layer can.
        m_painter.setClipRect(QRectF(0, 0, std::max(width, 0), std::max(height, 0)), Qt::IntersectClip);
        draw(*this);
    };
    if (!m_speicher || pixel.isEmpty() || !AlsKopie(m_painter, ratio, width, height)) {
        gerade();
        return;
    }

    Malspeicher::Schlüssel schlüssel{width, height, key, ratio, m_baseFont.key(), m_painter.renderHints(),
                                        m_state};
    Malspeicher& speicher = *m_speicher;
    if (speicher.m_schlüssel != schlüssel) {
        // A layer asked for once is drawn straight: while a window is being
        // resized every paint asks for a new size, and making a layer costs
        // more than drawing straight. Asked for again, it is made and kept.
        if (speicher.m_gesehen != schlüssel) {
            speicher.m_gesehen = std::move(schlüssel);
            gerade();
            return;
        }
        speicher.m_schlüssel.reset();
        if (speicher.m_bild.size() != pixel)
            speicher.m_bild = QImage(pixel, QImage::Format_ARGB32_Premultiplied);
        else
            speicher.m_bild.reinterpretAsFormat(QImage::Format_ARGB32_Premultiplied);
        if (speicher.m_bild.isNull()) {
            // Too large to hold: drawn straight, as without a store.
            gerade();
            return;
        }
        speicher.m_bild.setDevicePixelRatio(ratio);
        speicher.m_bild.fill(Qt::transparent);
        {
            QPainter p(&speicher.m_bild);
            p.setRenderHints(m_painter.renderHints());
            PainterGraphics ebene(p, m_baseFont, m_state);
            draw(ebene);
        }
        // Only a layer drawn to its end is kept.
        speicher.m_schlüssel = std::move(schlüssel);
        speicher.m_gesehen.reset();
        // A layer that covers its whole area is shown as a plain copy. One
        // with translucent pixels would be blended once more, and round
        // otherwise than its shapes blended straight onto what lies beneath:
        // it is remembered as one to draw straight.
        if (Deckend(speicher.m_bild))
            speicher.m_bild.reinterpretAsFormat(QImage::Format_RGB32);
        else
            speicher.m_bild = QImage();
    }
    if (speicher.m_bild.isNull()) {
        gerade();
        return;
    }
    m_painter.drawImage(QPointF(0, 0), speicher.m_bild);
}
