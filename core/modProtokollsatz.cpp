/*
 * Builds the rows of a protocol record as a list of UTF-8 lines. Each label part is padded by code
 * points so that its value begins at the column given to the constructor. The first eingabe row
 * and the first ergebnis row get their heading; later ones get a 15-blank indent.
 */
#include "core/modProtokollsatz.h"

namespace pelagrix {

namespace {
const std::string EINGABEN = "Eingaben:      ";
const std::string ERGEBNIS = "Ergebnis:      ";
const std::string EINZUG(15, ' ');
}  // namespace

int Protokollsatz::zeichen(const std::string& text)
{
    int n = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

std::string Protokollsatz::auffuellen(const std::string& text, int breite)
{
    const int fehlt = breite - zeichen(text);
    return fehlt > 0 ? text + std::string(fehlt, ' ') : text;
}

Protokollsatz& Protokollsatz::eingabe(const std::string& label, const std::string& wert)
{
    const std::string& vorne = m_ersteEingabe ? EINGABEN : EINZUG;
    m_ersteEingabe = false;
    // Padding to m_spalte - 1 puts the value in 1-based column m_spalte. A prefix that is already
    // that long keeps its length, and the value follows it without a blank.
    m_zeilen.push_back(auffuellen(vorne + label, m_spalte - 1) + wert);
    return *this;
}

Protokollsatz& Protokollsatz::ergebnis(const std::string& label, const std::string& wert)
{
    const std::string& vorne = m_ersteErgebnis ? ERGEBNIS : EINZUG;
    m_ersteErgebnis = false;
    m_zeilen.push_back(auffuellen(vorne + label, m_spalte - 1) + wert);
    return *this;
}

Protokollsatz& Protokollsatz::zeile(const std::string& label, const std::string& wert)
{
    m_zeilen.push_back(auffuellen(label, m_spalte - 1) + wert);
    return *this;
}

Protokollsatz& Protokollsatz::strich(int n)
{
    // A negative n gives an empty line.
    m_zeilen.push_back(std::string(n > 0 ? n : 0, '-'));
    return *this;
}

Protokollsatz& Protokollsatz::text(const std::string& zeile)
{
    m_zeilen.push_back(zeile);
    return *this;
}

}  // namespace pelagrix
