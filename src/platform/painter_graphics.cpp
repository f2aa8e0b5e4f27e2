#include "platform/painter_graphics.h"

#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPen>
#include <QTransform>
#ifdef __linux__
#include <sys/mman.h>
#endif
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace {

// Whether every pixel of that part of a premultiplied image is opaque: then
// it is, bit for bit, the same part of an image without an alpha channel.
bool Deckend(const QImage& bild, const QRect& teil)
{
    quint32 alle = 0xffffffff;
    for (int y = teil.top(); y <= teil.bottom(); ++y) {
        const auto* zeile = reinterpret_cast<const quint32*>(bild.constScanLine(y)) + teil.left();
        for (int x = 0; x < teil.width(); ++x)
            alle &= zeile[x];
        if ((alle >> 24) != 0xff)
            return false;
    }
    return true;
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

// Whether a layer over that rectangle of device pixels can be rastered as
// the device would have it and shown as a copy: the painter only scales and
// moves, and neither blends it as a whole nor makes it transparent. Where
// it reaches before the device's origin or beyond the raster engine's reach
// in pixels it is drawn straight.
bool AlsKopie(const QPainter& painter, const QRectF& aufGerät)
{
    constexpr double grenze = 1 << 15;
    const auto innerhalb = [](double wert) { return std::abs(wert) < grenze; };
    return painter.deviceTransform().type() <= QTransform::TxScale && painter.opacity() == 1 &&
           painter.compositionMode() == QPainter::CompositionMode_SourceOver && aufGerät.width() > 0 &&
           aufGerät.height() > 0 && aufGerät.left() >= 0 && aufGerät.top() >= 0 && innerhalb(aufGerät.right()) &&
           innerhalb(aufGerät.bottom());
}

// The world transformation under which the painter's user coordinates are
// its device's pixels.
QTransform GerätAlsWelt(const QPainter& painter)
{
    return (painter.worldTransform().inverted() * painter.deviceTransform()).inverted();
}

// The device pixels a clip to that rectangle leaves a straight paint, as
// far as their bounds: Qt rounds a rectangle's edges to the nearest pixel
// boundary, and intersects with the system clip and the painter's own.
QRect Klippgrenzen(const QPainter& painter, const QRectF& aufGerät)
{
    const auto gerundet = [](const QRectF& r) {
        return QRect(QPoint(qRound(r.left()), qRound(r.top())),
                     QPoint(qRound(r.right()) - 1, qRound(r.bottom()) - 1));
    };
    QRect grenzen = gerundet(aufGerät);
    if (painter.hasClipping())
        grenzen &= gerundet(painter.deviceTransform().mapRect(painter.clipBoundingRect()));
    const QPaintEngine* engine = painter.paintEngine();
    if (engine && !engine->systemClip().isEmpty())
        grenzen = (QRegion(grenzen) & engine->systemClip()).boundingRect();
    return grenzen;
}

// An image for layers, of the device's size as far as a layer reaches; the
// rows before the layer's first are never written. Memory fresh to the
// process costs a page fault the first time each page of it is written, and
// a canvas's layer is thousands of pages: from 2 MB on, it is asked for in
// pages of 2 MB where the system has them, laid out so that the layer's
// first row starts one.
QImage NeuerPuffer(QSize grösse, int ersteZeile)
{
    constexpr std::size_t seite = std::size_t(2) << 20;
    const qint64 zeile = qint64(grösse.width()) * 4;
    const qint64 bytes = zeile * grösse.height();
    if (grösse.isEmpty() || bytes < qint64(seite) || bytes > (qint64(1) << 40))
        return QImage(grösse, QImage::Format_ARGB32_Premultiplied);
    const std::size_t vorlauf = (seite - std::size_t(zeile * std::clamp(ersteZeile, 0, grösse.height())) % seite) % seite;
    const std::size_t umfang = (vorlauf + std::size_t(bytes) + seite - 1) / seite * seite;
    void* speicher = std::aligned_alloc(seite, umfang);
    if (!speicher)
        return QImage();
#ifdef MADV_HUGEPAGE
    madvise(speicher, umfang, MADV_HUGEPAGE);
#endif
    return QImage(static_cast<uchar*>(speicher) + vorlauf, grösse.width(), grösse.height(), zeile,
                  QImage::Format_ARGB32_Premultiplied, [](void* info) { std::free(info); }, speicher);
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

PainterGraphics::PainterGraphics(QPainter& painter, const QFont& baseFont, const State& state, Aufbau* aufbau)
    : m_painter(painter), m_aufbau(aufbau), m_baseFont(baseFont), m_state(state)
{
}

PainterGraphics::~PainterGraphics()
{
    while (!m_saved.empty())
        RestoreState();
    m_zeilen->paintEnde();
}

void PainterGraphics::merke(std::function<void(PainterGraphics&)> zug)
{
    if (m_aufbau && !m_aufbau->streifen.empty())
        m_aufbau->züge.push_back(std::move(zug));
}

void PainterGraphics::beginne(bool decktAlles)
{
    if (m_aufbau->begonnen)
        return;
    m_aufbau->begonnen = true;
    m_aufbau->deckend = decktAlles;
    if (decktAlles)
        return;
    m_painter.save();
    m_painter.resetTransform();
    m_painter.setClipping(false);
    m_painter.setCompositionMode(QPainter::CompositionMode_Source);
    m_painter.fillRect(m_aufbau->pixel, Qt::transparent);
    m_painter.restore();
}

bool PainterGraphics::reichtAnDenRand(const QRectF& umriss, double breiter) const
{
    // Anti-aliasing reaches into the pixels next to an outline.
    const QRectF weiter = umriss.normalized().adjusted(-breiter, -breiter, breiter, breiter);
    const QRectF aufEbene = m_painter.deviceTransform().mapRect(weiter).adjusted(-2, -2, 2, 2);
    if (!std::isfinite(aufEbene.left()) || !std::isfinite(aufEbene.top()) || !std::isfinite(aufEbene.right()) ||
        !std::isfinite(aufEbene.bottom()))
        return true;
    return std::any_of(m_aufbau->streifen.begin(), m_aufbau->streifen.end(),
                       [&](const QRectF& streifen) { return streifen.intersects(aufEbene); });
}

template <class Zug>
void PainterGraphics::zeichnet(const QRectF& umriss, double breiter, Zug&& zug)
{
    if (!m_aufbau)
        return;
    beginne(false);
    if (!m_aufbau->streifen.empty() && reichtAnDenRand(umriss, breiter))
        m_aufbau->züge.emplace_back(std::forward<Zug>(zug));
}

void PainterGraphics::SetAntiAliased(bool on)
{
    merke([on](PainterGraphics& g) { g.SetAntiAliased(on); });
    m_state.antiAliased = on;
    applyHints();
}

void PainterGraphics::SetAntiAliasMode(int mode)
{
    merke([mode](PainterGraphics& g) { g.SetAntiAliasMode(mode); });
    m_state.antiAliasMode = mode;
    applyHints();
}

void PainterGraphics::applyHints()
{
    m_painter.setRenderHint(QPainter::Antialiasing, m_state.antiAliased);
    m_painter.setRenderHint(QPainter::TextAntialiasing, m_state.antiAliased && m_state.antiAliasMode == 2);
}

void PainterGraphics::SetFontSize(double size)
{
    merke([size](PainterGraphics& g) { g.SetFontSize(size); });
    m_state.fontSize = size;
}

void PainterGraphics::SetDrawingColor(const QColor& colour)
{
    merke([colour](PainterGraphics& g) { g.SetDrawingColor(colour); });
    m_state.colour = colour;
}

void PainterGraphics::SetPenSize(double width)
{
    merke([width](PainterGraphics& g) { g.SetPenSize(width); });
    m_state.penSize = width;
}

void PainterGraphics::SetLineDash(const std::vector<double>& dash)
{
    merke([dash](PainterGraphics& g) { g.SetLineDash(dash); });
    m_state.dash = dash;
}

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
    if (m_aufbau) {
        // An opaque fill over the whole area, first: nothing drawn over it
        // makes the layer translucent, and nothing the buffer held shows.
        beginne(m_state.colour.alpha() == 255 && m_painter.transform() == m_aufbau->basis &&
                QRectF(x, y, width, height).normalized().contains(m_aufbau->fläche));
    }
    zeichnet(QRectF(x, y, width, height), 0, [=](PainterGraphics& g) { g.FillRect(x, y, width, height); });
    m_painter.fillRect(QRectF(x, y, width, height), m_state.colour);
}

void PainterGraphics::DrawLine(double x1, double y1, double x2, double y2)
{
    // Square caps reach half the pen's width beyond the ends.
    zeichnet(QRectF(QPointF(x1, y1), QPointF(x2, y2)), std::max(m_state.penSize, 1.0),
             [=](PainterGraphics& g) { g.DrawLine(x1, y1, x2, y2); });
    applyPen();
    m_painter.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void PainterGraphics::FillRoundRectangle(double left, double top, double width, double height,
                                         double arcWidth, double arcHeight)
{
    zeichnet(QRectF(left, top, width, height), 0,
             [=](PainterGraphics& g) { g.FillRoundRectangle(left, top, width, height, arcWidth, arcHeight); });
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
    zeichnet(QRectF(left, top, width, height), std::max(m_state.penSize, 1.0),
             [=](PainterGraphics& g) { g.DrawRoundRectangle(left, top, width, height, arcWidth, arcHeight); });
    applyPen();
    m_painter.setBrush(Qt::NoBrush);
    m_painter.drawRoundedRect(QRectF(left, top, width, height), arcWidth / 2, arcHeight / 2);
}

void PainterGraphics::DrawText(const QString& text, double x, double y, double, bool)
{
    const QFont f = font();
    const auto [ascent, zeilenabstand] = m_zeilen->masse(f);
    const QStringList zeilen = text.split(QLatin1Char('\n'));
    if (m_aufbau) {
        double breite = 0;
        if (!m_aufbau->streifen.empty()) {
            for (const QString& zeile : zeilen)
                breite = std::max(breite, m_zeilen->breite(zeile, f));
        }
        // Glyphs may reach beyond their advance and their line.
        const QRectF umriss(x, y - ascent, breite, static_cast<double>(zeilen.size()) * zeilenabstand);
        zeichnet(umriss, f.pixelSize(), [=](PainterGraphics& g) { g.DrawText(text, x, y); });
    }
    m_painter.setFont(f);
    m_painter.setPen(QPen(m_state.colour));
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
    merke([](PainterGraphics& g) { g.SaveState(); });
    m_painter.save();
    m_saved.push_back(m_state);
}

void PainterGraphics::RestoreState()
{
    if (m_saved.empty())
        return;
    merke([](PainterGraphics& g) { g.RestoreState(); });
    m_painter.restore();
    m_state = m_saved.back();
    m_saved.pop_back();
}

void PainterGraphics::Translate(double dx, double dy)
{
    merke([dx, dy](PainterGraphics& g) { g.Translate(dx, dy); });
    m_painter.translate(dx, dy);
}

void PainterGraphics::Rotate(double angle)
{
    merke([angle](PainterGraphics& g) { g.Rotate(angle); });
    m_painter.setWorldTransform(QTransform().rotateRadians(angle) * m_painter.worldTransform());
}

void PainterGraphics::ClipRect(double width, double height)
{
    // A fill after it covers only what the clip leaves.
    if (m_aufbau)
        beginne(false);
    merke([width, height](PainterGraphics& g) { g.ClipRect(width, height); });
    m_painter.setClipRect(QRectF(0, 0, width, height), Qt::IntersectClip);
}

void PainterGraphics::geradeEbene(int width, int height, const std::function<void(PainterGraphics&)>& draw,
                                  const QRegion* nurGerät)
{
    // The layer's settings end with it, also when its drawing fails. A
    // layer within it is drawn straight too: the store holds the one layer.
    struct Zurück {
        PainterGraphics& g;
        size_t tiefe;
        Malspeicher* speicher;
        ~Zurück()
        {
            while (g.m_saved.size() > tiefe)
                g.RestoreState();
            g.m_speicher = speicher;
        }
    } zurück{*this, m_saved.size(), std::exchange(m_speicher, nullptr)};
    SaveState();
    // Nothing of it shows beyond its area, as nothing of a layer can.
    ClipRect(width, height);
    if (nurGerät) {
        const QTransform welt = m_painter.worldTransform();
        m_painter.setWorldTransform(GerätAlsWelt(m_painter));
        m_painter.setClipRegion(*nurGerät, Qt::IntersectClip);
        m_painter.setWorldTransform(welt);
    }
    draw(*this);
}

void Malspeicher::vergiss()
{
    m_schlüssel.reset();
    m_durchscheinend = false;
    m_fläche = QRect();
    m_innen = QImage();
    m_randzüge.clear();
}

QImage Malspeicher::gerät(QSize grösse, int ersteZeile)
{
    const qint64 fläche = qint64(grösse.width()) * grösse.height();
    const bool passt = m_puffer.width() >= grösse.width() && m_puffer.height() >= grösse.height();
    // A buffer many times the size would hold memory for nothing.
    if (!passt || qint64(m_puffer.width()) * m_puffer.height() > 4 * fläche) {
        m_puffer = QImage();
        // Room for the next steps of a resize, a few pixels larger each.
        const auto mitPlatz = [](int n) { return n <= 0 ? n : (n + 255) / 256 * 256; };
        m_puffer = NeuerPuffer(QSize(mitPlatz(grösse.width()), mitPlatz(grösse.height())), ersteZeile);
        if (m_puffer.isNull())
            return QImage();
    }
    return QImage(m_puffer.bits(), grösse.width(), grösse.height(), m_puffer.bytesPerLine(),
                  QImage::Format_ARGB32_Premultiplied);
}

bool PainterGraphics::macheEbene(const Malspeicher::Schlüssel& schlüssel, const QRectF& aufGerät,
                                 const std::function<void(Graphics& layer)>& draw)
{
    Malspeicher& speicher = *m_speicher;
    speicher.vergiss();
    // The layer's pixels are the device pixels its area touches; those it
    // covers whole lie between the first and the last it covers in part.
    const auto ganz = [](double wert) { return static_cast<int>(wert); };
    const QRect pixel(QPoint(ganz(std::floor(aufGerät.left())), ganz(std::floor(aufGerät.top()))),
                      QPoint(ganz(std::ceil(aufGerät.right())) - 1, ganz(std::ceil(aufGerät.bottom())) - 1));
    const QRect innen(QPoint(ganz(std::ceil(aufGerät.left())), ganz(std::ceil(aufGerät.top()))),
                      QPoint(ganz(std::floor(aufGerät.right())) - 1, ganz(std::floor(aufGerät.bottom())) - 1));
    // Rastered where the device has those pixels, under the very
    // transformation of a straight paint: moved by whole pixels, Qt places
    // a turned glyph otherwise. The buffer before them is never written.
    QImage ebene = speicher.gerät(QSize(pixel.right() + 1, pixel.bottom() + 1), pixel.top());
    if (ebene.isNull())
        return false;
    Aufbau aufbau;
    aufbau.fläche = QRectF(0, 0, schlüssel.width, schlüssel.height);
    aufbau.basis = QTransform(schlüssel.sx, 0, 0, schlüssel.sy, schlüssel.dx, schlüssel.dy);
    aufbau.pixel = pixel;
    for (const QRect& streifen : QRegion(pixel) - QRegion(innen.isValid() ? innen : QRect()))
        aufbau.streifen.emplace_back(streifen);
    {
        QPainter p(&ebene);
        p.setRenderHints(m_painter.renderHints());
        p.setTransform(aufbau.basis);
        // Clipped as a straight paint is: the raster engine cuts a line at
        // the bounds of the clip, and the cut rounds into the pixels near it.
        p.setClipRect(aufbau.fläche);
        PainterGraphics g(p, m_baseFont, m_state, &aufbau);
        draw(g);
        g.beginne(false); // a layer that drew nothing is clear
    }
    // Only a layer drawn to its end is kept. One translucent where it
    // covers its pixels whole would be blended once more when shown, and
    // round otherwise than its shapes blended straight onto what lies
    // beneath: it is remembered as one to draw straight.
    speicher.m_schlüssel = schlüssel;
    speicher.m_durchscheinend = innen.isValid() && !aufbau.deckend && !Deckend(ebene, innen);
    if (speicher.m_durchscheinend)
        return true;
    speicher.m_fläche = pixel;
    if (innen.isValid()) {
        speicher.m_innen = QImage(ebene.constScanLine(innen.top()) + std::size_t(innen.left()) * 4, innen.width(),
                                  innen.height(), ebene.bytesPerLine(), QImage::Format_RGB32);
        speicher.m_innenAb = innen.topLeft();
    }
    speicher.m_randzüge = std::move(aufbau.züge);
    return true;
}

void PainterGraphics::DrawLayer(int width, int height, const QString& key,
                                const std::function<void(Graphics& layer)>& draw)
{
    const int breite = std::max(width, 0);
    const int höhe = std::max(height, 0);
    const auto gerade = [&] { geradeEbene(breite, höhe, [&](PainterGraphics& g) { draw(g); }); };
    const QTransform gerät = m_painter.deviceTransform();
    const QRectF aufGerät = gerät.mapRect(QRectF(0, 0, breite, höhe));
    if (!m_speicher || !AlsKopie(m_painter, aufGerät)) {
        gerade();
        return;
    }
    const Malspeicher::Schlüssel schlüssel{breite,     höhe,       key,
                                          gerät.m11(), gerät.m22(), gerät.dx(),
                                          gerät.dy(),  m_baseFont.key(), m_painter.renderHints(),
                                          m_state};
    Malspeicher& speicher = *m_speicher;
    if (speicher.m_schlüssel != schlüssel && !macheEbene(schlüssel, aufGerät, draw)) {
        // Too large to hold: drawn straight, as without a store.
        gerade();
        return;
    }
    if (speicher.m_durchscheinend) {
        gerade();
        return;
    }
    const QRect innen = speicher.m_innen.isNull() ? QRect() : QRect(speicher.m_innenAb, speicher.m_innen.size());
    // The pixels covered in part are drawn again where the clip reaches them.
    const QRect grenzen = speicher.m_randzüge.empty() ? QRect() : Klippgrenzen(m_painter, aufGerät);
    if ((QRegion(speicher.m_fläche) - QRegion(innen)).intersects(grenzen)) {
        // The raster engine cuts a line at the bounds of the clip before it
        // rasterizes it, and the cut ends round with them. The edge is drawn
        // through a clip with the bounds a straight paint has: one that
        // leaves out only pixels well inside, which the copy then covers.
        const QRegion rand = QRegion(speicher.m_fläche) - QRegion(innen & grenzen.adjusted(1, 1, -1, -1));
        geradeEbene(
            breite, höhe,
            [&](PainterGraphics& g) {
                for (const auto& zug : speicher.m_randzüge)
                    zug(g);
            },
            &rand);
    }
    if (!innen.isNull()) {
        const QTransform welt = m_painter.worldTransform();
        m_painter.setWorldTransform(GerätAlsWelt(m_painter));
        m_painter.drawImage(innen.topLeft(), speicher.m_innen);
        m_painter.setWorldTransform(welt);
    }
}
