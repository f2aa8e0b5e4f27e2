#include "platform/painter_graphics.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <QTransform>
#include <cmath>

PainterGraphics::PainterGraphics(QPainter& painter) : m_painter(painter), m_baseFont(painter.font())
{
    m_state.fontSize = m_baseFont.pixelSize() > 0 ? m_baseFont.pixelSize() : 0;
}

PainterGraphics::~PainterGraphics()
{
    while (!m_saved.empty())
        RestoreState();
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
    m_painter.drawRoundedRect(QRectF(left, top, width, height), arcWidth / 2, arcHeight / 2);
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
    const QFontMetricsF fm(f);
    const QStringList zeilen = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        const QString& zeile = zeilen[i];
        if (zeile.isEmpty())
            continue;
        const double grundlinie = y + static_cast<double>(i) * fm.lineSpacing();
        auto& layout = m_layouts[qMakePair(zeile, f.pixelSize())];
        if (layout.text().isEmpty()) {
            layout.setText(zeile);
            layout.setTextFormat(Qt::PlainText);
            layout.setPerformanceHint(QStaticText::AggressiveCaching);
        }
        // A static text is placed by its top-left corner.
        m_painter.drawStaticText(QPointF(x, grundlinie - fm.ascent()), layout);
    }
}

double PainterGraphics::TextWidth(const QString& text)
{
    return QFontMetricsF(font()).horizontalAdvance(text);
}

double PainterGraphics::TextHeight()
{
    return QFontMetricsF(font()).lineSpacing();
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
