// The leading-number reading of every typed value, and the number-to-text
// conversions whose output the program reads back.
#include "fuzz_eingabe.h"
#include "core/textnum.h"

#include <cfloat>
#include <cmath>
#include <cstring>

namespace {

// Str keeps 15 significant digits: off by at most half a unit in the 15th
// digit, plus the rounding of the reading itself.
constexpr double Relativ15 = 5.2e-15;
// Above this the 15-digit text of a double names a number beyond the double
// range ("1.79769313486232e+308"), which reads as infinity.
constexpr double Str15Grenze = 1.797693134862315e308;

void prüfeRückweg(double d)
{
    if (!std::isfinite(d))
        return;
    const QString s = Str(d);
    const double r = Val(s);
    const QString kontext = s + QStringLiteral(" -> ") + Str(r);
    if (std::isinf(r))
        FUZZ_PRÜFE(std::fabs(d) >= Str15Grenze && std::signbit(r) == std::signbit(d), kontext);
    else
        FUZZ_PRÜFE(std::fabs(r - d) <= Relativ15 * std::fabs(d) + DBL_TRUE_MIN, kontext);

    const QString c = CStr(d);
    FUZZ_PRÜFE(Val(c) == d, c);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const double v = Val(text);
    FUZZ_PRÜFE(!std::isnan(v), text);
    // Leading blanks are skipped, and a character that cannot continue a
    // number does not change the number before it.
    FUZZ_PRÜFE(Val(QStringLiteral(" \t") + text) == v, text);
    FUZZ_PRÜFE(Val(text + QStringLiteral("x")) == v, text);
    prüfeRückweg(v);

    // The raw bytes as doubles: every bit pattern, subnormals and the ends
    // of the range included.
    for (std::size_t i = 0; i + sizeof(double) <= size; i += sizeof(double)) {
        double d;
        std::memcpy(&d, data + i, sizeof d);
        prüfeRückweg(d);
    }
    return 0;
}
