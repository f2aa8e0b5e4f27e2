// The triangle view on Canvas1: the handlers hand the field texts and the
// view state to the painting and the gestures of triangle_view.
#include "main_window/window1.h"

#include "platform/keyboard.h"
#include "platform/painter_graphics.h"
#include "triangle_view/ansicht.h"
#include "triangle_view/dreiecksbild.h"

#include <QPainter>
#include <array>

// The background layer and the lines of text outlive the paint: a repaint
// of the canvas at the same size shows the layer again instead of drawing
// the watermark anew. Each window keeps its own: a store holds one layer,
// and windows of different sizes would take it from each other.
const Malspeicher& Window1::zeichenspeicher() const { return *m_zeichenspeicher; }

void Window1::Canvas1_Paint(Canvas*, QPainter& painter)
{
    // Pops whatever a failed paint left saved when it goes.
    PainterGraphics g(painter, m_zeichenspeicher.get());
    Dreiecksbild bild;
    bild.seiteA = TextFieldSeiteA->text();
    bild.seiteB = TextFieldSeiteB->text();
    bild.seiteC = TextFieldSeiteC->text();
    bild.alpha = TextFieldWinkelAlpha->text();
    bild.beta = TextFieldWinkelBeta->text();
    bild.gamma = TextFieldWinkelGamma->text();
    bild.einheitAlpha = PopupMenuWinkelAlpha->currentText();
    bild.einheitBeta = PopupMenuWinkelBeta->currentText();
    bild.einheitGamma = PopupMenuWinkelGamma->currentText();
    bild.W = Canvas1->width();
    bild.H = Canvas1->height();
    bild.ansicht = *this;
    bild.SchriftGroesse = SchriftGroesse;
    bild.Dezimalstellen = Dezimalstellen;
    bild.Pi = Pi;
    bild.lolFake = [this] { return lolFake(); };
    MaleDreiecksbild(g, bild);
}

void Window1::Canvas1_Opening(Canvas* canvas) { canvas->update(); }

bool Window1::Canvas1_MouseWheel(Canvas* canvas, int, int, int, int deltaY)
{
    // A horizontal scroll changes nothing, with Shift or without.
    const Gesten::Rad was = Gesten::Mausrad(*this, SchriftGroesse, Keyboard::AsyncShiftKey(), deltaY);
    if (was == Gesten::Rad::Schriftgrösse)
        ErneuereSchriftgrössenItem();
    canvas->update();
    return true;
}

bool Window1::Canvas1_MouseDown(Canvas* canvas, int x, int y)
{
    Gesten::Druck(*this, x, y, canvas->isContextualClick());
    return true;
}

void Window1::Canvas1_MouseUp(Canvas*, int, int)
{
    Gesten::Loslassen(*this);
}

void Window1::Canvas1_MouseDrag(Canvas* canvas, int x, int y)
{
    const bool neu = Gesten::Ziehen(*this, x, y, [] { return Keyboard::AsyncShiftKey(); });
    if (neu)
        canvas->update();
}

void Window1::Canvas1_DoublePressed(Canvas* canvas, int, int)
{
    Gesten::Doppelklick(*this, Keyboard::AsyncControlKey());
    canvas->update();
}

void Window1::DrawTextWithBackground(Graphics& g, const QString& text, double x, double y, const QColor& farbe)
{
    ::DrawTextWithBackground(g, text, x, y, farbe);
}

QString Window1::lolFake()
{
    // "(c) Quandel Trigonometrierechner", kept as character codes only.
    static constexpr std::array<char16_t, 32> codes = {
        40, 99, 41, 32, 81, 117, 97, 110, 100, 101, 108, 32, 84, 114, 105, 103,
        111, 110, 111, 109, 101, 116, 114, 105, 101, 114, 101, 99, 104, 110, 101, 114};
    QString text;
    for (char16_t code : codes)
        text = text + QChar(code);
    return text;
}

QString Window1::lolStringRueckwaerts(const QString& text)
{
    // Whole characters, not UTF-16 units: a surrogate pair stays in order.
    QString ergebnis;
    const QList<uint> zeichen = text.toUcs4();
    for (qsizetype i = zeichen.size() - 1; i >= 0; --i) {
        const char32_t c = zeichen[i];
        ergebnis += QString::fromUcs4(&c, 1);
    }
    return ergebnis;
}
