/*
 * Moves or stretches anchored controls by the change in the holding area's size, applied to each
 * control's present geometry.
 */
#include "platform/verankerung.h"

namespace {

// Start and length on one axis.
void passeAn(int& start, int& länge, bool nah, bool fern, int delta)
{
    // Example: x = 10, w = 100, area from 400 to 500 wide; anchored on both sides gives w = 200,
    // on the far side only gives x = 110.
    if (nah && fern)
        länge += delta;
    else if (fern)
        start += delta;
}

} // namespace

QRect VerankerteGeometrie(const QRect& aktuell, const Anker& anker, const QSize& alt,
                          const QSize& neu)
{
    int x = aktuell.x(), y = aktuell.y(), w = aktuell.width(), h = aktuell.height();
    passeAn(x, w, anker.links, anker.rechts, neu.width() - alt.width());
    passeAn(y, h, anker.oben, anker.unten, neu.height() - alt.height());
    return QRect(x, y, qMax(0, w), qMax(0, h));
}

void Verankerung::verankere(QWidget* control, const Anker& anker)
{
    m_einträge.append({control, anker});
}

void Verankerung::grösseGeändert(const QSize& neu)
{
    // An unchanged size does nothing; the new size is stored before the loop, and controls already
    // destroyed are skipped through the QPointer test.
    if (neu == m_grösse)
        return;
    const QSize alt = m_grösse;
    m_grösse = neu;
    for (const Eintrag& e : m_einträge)
        if (e.control)
            e.control->setGeometry(VerankerteGeometrie(e.control->geometry(), e.anker, alt, neu));
}
