#pragma once
// Splitting a fuzzer's bytes into the pieces a target needs, the same way in the fuzzer and in the
// corpus replay of the test suite.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <algorithm>
#include <string>

namespace pelagrix::fuzz {

class Eingang {
public:
    Eingang(const uint8_t* daten, size_t laenge) : m_daten(daten), m_laenge(laenge) {}

    bool leer() const { return m_pos >= m_laenge; }
    uint8_t byte() { return m_pos < m_laenge ? m_daten[m_pos++] : 0; }
    double zahl()
    {
        double d = 0;
        const size_t n = std::min(sizeof d, m_laenge - std::min(m_pos, m_laenge));
        std::memcpy(&d, m_daten + m_pos, n);
        m_pos += n;
        return d;
    }
    // Bytes up to the next 0 byte (or the end).
    std::string text()
    {
        std::string s;
        while (m_pos < m_laenge && m_daten[m_pos] != 0) s += char(m_daten[m_pos++]);
        if (m_pos < m_laenge) ++m_pos;
        return s;
    }
    std::string rest()
    {
        std::string s(reinterpret_cast<const char*>(m_daten) + std::min(m_pos, m_laenge), m_laenge - std::min(m_pos, m_laenge));
        m_pos = m_laenge;
        return s;
    }

private:
    const uint8_t* m_daten;
    size_t m_laenge;
    size_t m_pos = 0;
};

// A broken promise of a reader ends the run loudly, in the fuzzer and in the replay alike.
[[noreturn]] inline void Verletzt(const char* was)
{
    std::fprintf(stderr, "Zusicherung verletzt: %s\n", was);
    std::abort();
}

}  // namespace pelagrix::fuzz
