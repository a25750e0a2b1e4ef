// The GPX reader on any bytes: it never crashes; a file it refuses yields no points and a reason;
// a file it takes yields finite positions within ±90°/±180° and names without control characters,
// counted as waypoints and route points; and those points written as GPX read back the same.
#include "Eingang.h"

#include "core/Gpx.h"

#include <QByteArray>

#include <cmath>

using namespace pelagrix;

namespace {

bool Sauber(const QString& name)
{
    for (QChar c : name)
        if (c.unicode() < 0x20) return false;
    return name == name.trimmed();
}

void Gueltig_pruefen(const GpxLesung& l)
{
    if (!l.fehler.isEmpty()) {
        if (!l.punkte.isEmpty() || l.wegpunkte || l.routenpunkte || l.trackpunkte)
            fuzz::Verletzt("verworfene Datei liefert Punkte");
        return;
    }
    if (l.punkte.size() != l.wegpunkte + l.routenpunkte) fuzz::Verletzt("Punkte und Zählung passen nicht");
    for (const GpxPunkt& p : l.punkte) {
        if (!std::isfinite(p.breite) || !std::isfinite(p.laenge) || std::fabs(p.breite) > 90.0
            || std::fabs(p.laenge) > 180.0)
            fuzz::Verletzt("Position außerhalb des Bereichs");
        if (!Sauber(p.name)) fuzz::Verletzt("Name mit Steuerzeichen oder Rand");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t laenge)
{
    const QByteArray bytes(reinterpret_cast<const char*>(daten), qsizetype(laenge));
    const GpxLesung l = Gpx_lesen(bytes);
    Gueltig_pruefen(l);
    if (!l.fehler.isEmpty()) return 0;

    const GpxLesung zurueck = Gpx_lesen(Gpx_wegpunkte(l.punkte));
    Gueltig_pruefen(zurueck);
    if (!zurueck.fehler.isEmpty() || zurueck.punkte.size() != l.punkte.size())
        fuzz::Verletzt("geschriebene Punkte lesen sich nicht wieder");
    for (qsizetype i = 0; i < l.punkte.size(); ++i) {
        const GpxPunkt& a = l.punkte[i];
        const GpxPunkt& b = zurueck.punkte[i];
        if (a.name != b.name || std::fabs(a.breite - b.breite) > 1e-8 || std::fabs(a.laenge - b.laenge) > 1e-8)
            fuzz::Verletzt("geschriebener Punkt liest anders");
    }
    return 0;
}
