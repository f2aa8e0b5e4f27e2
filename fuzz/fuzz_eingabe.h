#pragma once
// Turns a fuzzer input into what a user could hand the program: lines of
// UTF-8 text and small choices. Seeds stay readable text files: a first line
// of settings digits, then one line per text.

#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

class FuzzEingabe {
public:
    FuzzEingabe(const std::uint8_t* data, std::size_t size)
        : m_data(reinterpret_cast<const char*>(data)), m_size(size)
    {
    }

    // The next line (up to "\n" or the end) as UTF-8; empty at the end.
    QString zeile()
    {
        std::size_t ende = m_pos;
        while (ende < m_size && m_data[ende] != '\n')
            ++ende;
        const QString text = QString::fromUtf8(m_data + m_pos, qsizetype(ende - m_pos));
        m_pos = ende < m_size ? ende + 1 : ende;
        return text;
    }

    // Everything not read yet, newlines included.
    QString rest()
    {
        const QString text = QString::fromUtf8(m_data + m_pos, qsizetype(m_size - m_pos));
        m_pos = m_size;
        return text;
    }

    bool leer() const { return m_pos >= m_size; }

private:
    const char* m_data;
    std::size_t m_size;
    std::size_t m_pos = 0;
};

// A choice among `anzahl` taken from the character at `index` of a settings
// line: "0" is the first, "1" the second, and so on, wrapping around; a
// missing character is the first.
inline int Wahl(const QString& einstellungen, qsizetype index, int anzahl)
{
    if (index >= einstellungen.size())
        return 0;
    return int(std::uint16_t(einstellungen[index].unicode() - u'0') % anzahl);
}

// The fuzzer reports an abort as a crash and keeps the input.
[[noreturn]] inline void Verletzt(const char* bedingung, const QString& kontext)
{
    std::fprintf(stderr, "Verletzt: %s\n%s\n", bedingung, kontext.toUtf8().constData());
    std::abort();
}

#define FUZZ_PRÜFE(bedingung, kontext)                                                          \
    do {                                                                                        \
        if (!(bedingung))                                                                       \
            Verletzt(#bedingung, (kontext));                                                    \
    } while (0)
