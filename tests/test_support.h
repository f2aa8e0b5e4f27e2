#pragma once
// Lets GoogleTest print Qt strings, sizes and rectangles readably in failure
// messages.

#include <QRect>
#include <QSize>
#include <QString>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QSize& grösse, std::ostream* os)
{
    *os << grösse.width() << " x " << grösse.height();
}

inline void PrintTo(const QRect& r, std::ostream* os)
{
    *os << r.width() << " x " << r.height() << " at " << r.x() << ", " << r.y();
}
