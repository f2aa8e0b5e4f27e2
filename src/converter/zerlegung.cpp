#include "converter/zerlegung.h"

#include <cmath>
#include <limits>

namespace {

// `value` truncated toward zero, saturating at the 64-bit bounds with its
// sign; a value that is not a number gives 0.
qint64 GanzzahlAus(double value)
{
    constexpr qint64 Max = std::numeric_limits<qint64>::max();
    constexpr qint64 Min = std::numeric_limits<qint64>::min();
    if (std::isnan(value))
        return 0;
    // 2^63 is exact as a double; everything below it and above -2^63 fits.
    if (value >= 9223372036854775808.0)
        return Max;
    if (value <= -9223372036854775808.0)
        return Min;
    return qint64(value);
}

qint64 SättigendeSumme(qint64 a, qint64 b)
{
    qint64 summe = 0;
    if (__builtin_add_overflow(a, b, &summe))
        return b > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
    return summe;
}

} // namespace

Zerlegung Zerlege(double D, int basis)
{
    const double b = basis;
    Zerlegung z;
    z.g = GanzzahlAus(std::floor(D));
    z.d = (D - double(z.g)) * b;
    const qint64 m = GanzzahlAus(std::floor(z.d));
    double s = (z.d - double(m)) * b;
    if (std::fabs(s) < 1e-09)
        s = 0;
    const double r = std::round(s);
    const qint64 n = r >= b ? SättigendeSumme(m, 1) : m;
    if (n >= basis) {
        z.G = SättigendeSumme(z.g, 1);
        z.M = 0;
    } else {
        z.G = z.g;
        z.M = n;
    }
    z.S = r >= b ? 0.0 : r;
    return z;
}
