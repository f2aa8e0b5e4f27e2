/*
 * Converts between numbers and text without the C locale. Val scans the leading number by hand and
 * passes the collected ASCII characters to std::from_chars. Str and CStr format with
 * std::to_chars, and CStr then rebuilds the layout from the scientific digits. The functions share
 * no state; Str and CStr write values that are not finite through one helper.
 */
#include "core/textnum.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

namespace {

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Any value that reaches the second line is an infinity, so only its sign is tested.
QString nonFinite(double value)
{
    if (std::isnan(value))
        return QStringLiteral("nan");
    return value < 0 ? QStringLiteral("-inf") : QStringLiteral("inf");
}

} // namespace

double Val(const QString& text)
{
    const qsizetype n = text.size();
    qsizetype i = 0;
    // Only blanks and tabs are skipped. Any other leading white space stops the scan before a
    // digit, so the result is 0.
    while (i < n && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t')))
        ++i;

    std::string number;
    bool negative = false;
    // The sign is removed here and applied at the end, so from_chars always sees an unsigned
    // number; "-0" gives -0.0.
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }

    // Digits with at most one point; orderOfMagnitude tracks the decimal
    // exponent of the first significant digit so that an out-of-range result
    // can be told apart as overflow or underflow.
    bool anyDigit = false;
    bool seenPoint = false;
    bool seenSignificant = false;
    long long orderOfMagnitude = 0;
    for (; i < n; ++i) {
        const QChar c = text[i];
        if (isDigit(c)) {
            anyDigit = true;
            number.push_back(char(c.unicode()));
            if (!seenSignificant && c != QLatin1Char('0')) {
                seenSignificant = true;
            }
            // "123.4" ends at 3 and "0.004" at -2, one more than the decimal exponent of the first
            // nonzero digit.
            if (!seenPoint && seenSignificant)
                ++orderOfMagnitude;
            else if (seenPoint && !seenSignificant)
                --orderOfMagnitude;
        } else if (c == QLatin1Char('.') && !seenPoint) {
            seenPoint = true;
            number.push_back('.');
        } else {
            break;
        }
    }
    // A lone ".", "+" or "-" gives 0.
    if (!anyDigit)
        return 0.0;

    long long exponent = 0;
    if (i < n && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
        qsizetype j = i + 1;
        bool expNegative = false;
        if (j < n && (text[j] == QLatin1Char('+') || text[j] == QLatin1Char('-'))) {
            expNegative = text[j] == QLatin1Char('-');
            ++j;
        }
        // An "e" without digits after its optional sign is left unread, so "2e" and "2e+" read as
        // 2.
        if (j < n && isDigit(text[j])) {
            // Leading zeros count for nothing; beyond 10^12 the result is
            // an infinity or zero either way, so larger exponents saturate.
            constexpr long long Grenze = 1000000000000LL;
            for (; j < n && isDigit(text[j]); ++j)
                if (exponent < Grenze)
                    exponent = exponent * 10 + (text[j].unicode() - '0');
            if (expNegative)
                exponent = -exponent;
            number += 'e';
            number += std::to_string(exponent);
        }
    }

    double value = 0.0;
    const auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), value,
                                           std::chars_format::general);
    (void)ptr;
    // from_chars does not report which way the value left the range. The sign of orderOfMagnitude
    // + exponent decides it: "5e400" gives 1 + 400 > 0, an infinity, and "5e-400" gives 1 - 400,
    // so 0.
    if (ec == std::errc::result_out_of_range) {
        if (!seenSignificant)
            value = 0.0;
        else
            value = orderOfMagnitude + exponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    } else if (ec != std::errc()) {
        value = 0.0;
    }
    return negative ? -value : value;
}

QString Str(double value)
{
    if (!std::isfinite(value))
        return nonFinite(value);
    // -0.0 compares equal to 0.0, so it also prints "0".
    if (value == 0.0)
        return QStringLiteral("0");
    char buffer[64];
    const auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value,
                                         std::chars_format::general, 15);
    (void)ec;
    return QString::fromLatin1(buffer, ptr - buffer);
}

QString CStr(double value)
{
    if (!std::isfinite(value))
        return nonFinite(value);
    if (value == 0.0)
        return QStringLiteral("0");

    // Shortest round-trip digits in scientific form, then laid out anew.
    char buffer[64];
    // The shortest digits that read back unchanged: 1234.5 becomes "1.2345e+03", giving exponent 3
    // and digits "12345". The last branch below lays these out as "1234.5".
    const auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value,
                                         std::chars_format::scientific);
    (void)ec;
    const std::string sci(buffer, ptr);
    const std::size_t ePos = sci.find('e');
    const int exponent = std::stoi(sci.substr(ePos + 1));
    std::string mantissa = sci.substr(0, ePos);
    const bool negative = mantissa[0] == '-';
    if (negative)
        mantissa.erase(0, 1);
    std::string digits;
    for (char c : mantissa) {
        if (c != '.')
            digits.push_back(c);
    }

    std::string out;
    // The exponent gets at least two digits: 1e20 gives "1e+20" and 1.5e-7 gives "1.5e-07".
    if (exponent < -4 || exponent > 16) {
        out = digits.substr(0, 1);
        if (digits.size() > 1)
            out += "." + digits.substr(1);
        out += exponent < 0 ? "e-" : "e+";
        const int absExp = exponent < 0 ? -exponent : exponent;
        if (absExp < 10)
            out += '0';
        out += std::to_string(absExp);
    } else if (exponent < 0) {
        // 0.00012 has exponent -4 and digits "12", so three zeros follow "0." to give "0.00012".
        out = "0." + std::string(std::size_t(-exponent - 1), '0') + digits;
    } else if (std::size_t(exponent) + 1 >= digits.size()) {
        // When every digit is before the point, zeros are padded: 1.2e5 has digits "12", giving
        // "120000".
        out = digits + std::string(std::size_t(exponent) + 1 - digits.size(), '0');
    } else {
        out = digits.substr(0, std::size_t(exponent) + 1) + "." + digits.substr(std::size_t(exponent) + 1);
    }
    if (negative)
        out.insert(out.begin(), '-');
    return QString::fromLatin1(out.data(), qsizetype(out.size()));
}
