// Practice tasks of the noon latitude: a date and a longitude, and the culmination altitude the
// Sun has at a true latitude on that day, read to the tenth of a minute.

#include "celestial/frmMittagsbreite.h"

#include "celestial/modMittagsbreite.h"
#include "core/Aufgabentexte.h"
#include "core/Feldarten.h"

#include <QLabel>
#include <QRadioButton>

#include <cmath>

namespace pelagrix {

namespace {

struct Mittag {
    double breiteVon, breiteBis;  // the true latitude, north positive
    int monatVon, monatBis;       // the season (10..3 wraps round the new year)
    double laengeVon = -120, laengeBis = 120;  // east positive
};

}  // namespace

Uebungsbeschreibung frmMittagsbreite::uebung()
{
    auto stellen = [this](Mittag m) {
        return [this, m](Aufgabenzufall& z) {
            QDate tag(2024, 6, 21);
            double lambda = 10, h0 = 59 + 1.0 / 6, phi = 54.27;
            // Drawn again until the Sun culminates at an altitude a sextant takes; the ranges of
            // every case allow that, so this ends at once mostly.
            for (int versuch = 0; versuch < 200; ++versuch) {
                tag = Aufgabe_Tag(z, 1950, 2050, m.monatVon, m.monatBis);
                lambda = Aufgabe_Gradraster(z.zahl(m.laengeVon, m.laengeBis, 0.1 / 60));
                phi = z.zahl(m.breiteVon, m.breiteBis, 0.1 / 60);
                const double delta =
                    Mittagsbreite_berechnen(Datum{tag.year(), tag.month(), tag.day()}, lambda, 45, false).delta;
                h0 = Aufgabe_Gradraster(90 - std::fabs(phi - delta));
                if (h0 >= 10 && h0 <= 88) break;
            }
            m_datum->setzen(Aufgabe_Datum(tag));
            m_laenge->setzen(Aufgabe_Grad(lambda, 3));
            m_laengeVz->setzen(lambda < 0 ? QStringLiteral("W") : QStringLiteral("E"));
            m_hoehe->setzen(Aufgabe_Grad(h0));
            // The Sun south of the observer stands in the south part of the meridian.
            const double delta =
                Mittagsbreite_berechnen(Datum{tag.year(), tag.month(), tag.day()}, lambda, 45, false).delta;
            (phi >= delta ? m_sued : m_nord)->click();
        };
    };
    return {
        {
            // name, Grundlagen, Prüfung, how the inputs are set
            {QStringLiteral("Nordbreite im Sommer (gleichnamig)"), true, true, stellen({30, 60, 4, 9})},
            {QStringLiteral("Nordbreite im Winter (ungleichnamig)"), true, true, stellen({25, 50, 10, 3})},
            {QStringLiteral("Südbreite im Südsommer, Sonne im Norden"), false, true, stellen({-55, -25, 10, 3})},
            {QStringLiteral("Südbreite im Südwinter (ungleichnamig)"), false, true, stellen({-45, -20, 4, 9})},
            {QStringLiteral("Tropen, Sonne nahe dem Zenit"), false, true, stellen({-10, 10, 1, 12})},
            {QStringLiteral("Nahe der Datumsgrenze, östlich"), false, true, stellen({-40, 40, 1, 12, 165, 180})},
            {QStringLiteral("Nahe der Datumsgrenze, westlich"), false, true, stellen({-40, 40, 1, 12, -180, -165})},
        },
        {
            // result, kind, tolerance, answer box
            {m_zenitdistanz, Antwortart::Winkel, 0.2, feld::Breite, {}, QStringLiteral("NS")},
            {m_moz, Antwortart::Zeit, 1.0, feld::Uhrzeit, {}, {}},
            {m_utc, Antwortart::Zeit, 1.0, feld::Uhrzeit_s, {}, {}},
            {m_deklination, Antwortart::Winkel, 0.2, feld::Breite, {}, QStringLiteral("NS")},
            {m_breite, Antwortart::Winkel, 0.2, feld::Breite, {}, QStringLiteral("NS")},
        }};
}

}  // namespace pelagrix
