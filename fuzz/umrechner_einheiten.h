/*
 * Lists the converter's ten unit names in popup row order for the fuzz targets. The array is built
 * once, on the first call, and every caller shares it.
 */
#pragma once
// The converter's ten popup rows, in their order.

#include <QString>
#include <array>

inline const std::array<QString, 10>& UmrechnerEinheitenFürFuzz()
{
    static const std::array<QString, 10> namen = {
        QStringLiteral("Gon"),
        QStringLiteral("Grad"),
        QStringLiteral("Radiant"),
        QStringLiteral("Umdrehung"),
        QStringLiteral("Bogenminute"),
        QStringLiteral("Bogensekunde"),
        QStringLiteral("NATO Mil (Artillerie ‰)"),
        QStringLiteral("Sowjetischer Mil"),
        QStringLiteral("Gon, Neuminute, Neusekunde"),
        QStringLiteral("Grad, Minute, Sekunde"),
    };
    return namen;
}
