#pragma once
// Controls placed at absolute positions keep their distance to each locked
// edge of the area that holds them when that area changes size.

#include <QList>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWidget>

struct Anker {
    bool links = true;
    bool oben = true;
    bool rechts = false;
    bool unten = false;
};

// The geometry after the holding area changed from `alt` to `neu`: locked on
// both sides of an axis, the control stretches; locked on the far side only,
// it moves; otherwise it stays. Applied to the present geometry, so a change
// made meanwhile (a dragged splitter bar) is kept.
QRect VerankerteGeometrie(const QRect& aktuell, const Anker& anker, const QSize& alt,
                          const QSize& neu);

class Verankerung {
public:
    // `grösse` is the size of the holding area for which the controls' present
    // geometries were laid out.
    explicit Verankerung(const QSize& grösse) : m_grösse(grösse) {}

    void verankere(QWidget* control, const Anker& anker);
    // The holding area now has this size.
    void grösseGeändert(const QSize& neu);
    QSize grösse() const { return m_grösse; }

private:
    struct Eintrag {
        QPointer<QWidget> control;
        Anker anker;
    };
    QSize m_grösse;
    QList<Eintrag> m_einträge;
};
