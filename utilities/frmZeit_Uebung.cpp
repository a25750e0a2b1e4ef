// Practice tasks of the time conversions: a mode, a longitude and a time of day; the cases of the
// examination level put the converted time on the day before or after, or the longitude on a
// zone boundary.

#include "utilities/frmZeit.h"

#include "core/Aufgabentexte.h"
#include "core/Feldarten.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace pelagrix {

namespace {

enum class Tageswechsel { Nein, Ja, Egal };

struct Umrechnung {
    Zeitmodus modus;
    double laengeVon, laengeBis;  // east positive; the sign is drawn when both are positive
    bool beideSeiten;
    Tageswechsel wechsel;
    bool zonengrenze = false;     // the longitude on an odd multiple of 7°30', or 0,1' beside it
};

// How many hours the mode adds to the typed time at a longitude.
double Verschiebung(Zeitmodus modus, double lambda)
{
    switch (modus) {
    case Zeitmodus::ZZ_nach_UTC: return -Zonenunterschied(lambda);
    case Zeitmodus::UTC_nach_ZZ: return Zonenunterschied(lambda);
    case Zeitmodus::UTC_nach_MOZ: return lambda / 15;
    case Zeitmodus::MOZ_nach_UTC: return -lambda / 15;
    case Zeitmodus::LiZ: return 0;
    }
    return 0;
}

}  // namespace

Uebungsbeschreibung frmZeit::uebung()
{
    auto stellen = [this](Umrechnung u) {
        return [this, u](Aufgabenzufall& z) {
            double lambda = 0;
            if (u.zonengrenze)
                lambda = 7.5 * (2 * z.ganz(0, 11) + 1) + z.ganz(-1, 1) * 0.1 / 60;
            else
                lambda = Aufgabe_Gradraster(z.zahl(u.laengeVon, u.laengeBis, 0.1 / 60));
            if (u.beideSeiten && z.ja()) lambda = -lambda;
            // The time: a minute's margin from midnight either way, so that rounding to the
            // second cannot move the result onto another day than the case intends.
            const double d = Verschiebung(u.modus, lambda) * 3600;
            int von = 0, bis = 86399;
            switch (u.wechsel) {
            case Tageswechsel::Nein:
                von = int(std::ceil(std::max(0.0, -d))) + 60;
                bis = int(std::floor(std::min(86400.0, 86400.0 - d))) - 60;
                break;
            case Tageswechsel::Ja:
                if (d > 0) von = int(std::ceil(86400 - d)) + 60;
                else bis = int(std::floor(-d)) - 60;
                break;
            case Tageswechsel::Egal: break;
            }
            modusknopf(u.modus)->click();
            m_laenge->setzen(Aufgabe_Grad(lambda, 3));
            m_vz->setzen(lambda < 0 ? QStringLiteral("W") : QStringLiteral("E"));
            // Checked in every mode, also where the box is hidden.
            m_uhrzeit->setzen(Aufgabe_Uhrzeit(z.ganz(von, bis)));
        };
    };
    using M = Zeitmodus;
    using W = Tageswechsel;
    return {
        {
            // name, Grundlagen, Prüfung, how the inputs are set
            {QStringLiteral("Zonenzeit nach UTC"), true, true, stellen({M::ZZ_nach_UTC, 0, 170, true, W::Nein})},
            {QStringLiteral("UTC nach Zonenzeit"), true, true, stellen({M::UTC_nach_ZZ, 0, 170, true, W::Nein})},
            {QStringLiteral("Länge in Zeit, östlich"), true, true, stellen({M::LiZ, 1, 180, false, W::Egal})},
            {QStringLiteral("UTC nach mittlerer Ortszeit"), true, true, stellen({M::UTC_nach_MOZ, 0, 170, true, W::Nein})},
            {QStringLiteral("Mittlere Ortszeit nach UTC"), true, true, stellen({M::MOZ_nach_UTC, 0, 170, true, W::Nein})},
            {QStringLiteral("Zonenzeit nach UTC, anderer Tag"), false, true,
             stellen({M::ZZ_nach_UTC, 30, 180, true, W::Ja})},
            {QStringLiteral("UTC nach Zonenzeit, anderer Tag"), false, true,
             stellen({M::UTC_nach_ZZ, 30, 180, true, W::Ja})},
            {QStringLiteral("Länge in Zeit, westlich"), false, true, stellen({M::LiZ, -180, -1, false, W::Egal})},
            {QStringLiteral("Mittlere Ortszeit, anderer Tag"), false, true,
             stellen({M::UTC_nach_MOZ, 30, 180, true, W::Ja})},
            {QStringLiteral("UTC aus mittlerer Ortszeit, anderer Tag"), false, true,
             stellen({M::MOZ_nach_UTC, 30, 180, true, W::Ja})},
            {QStringLiteral("Länge auf einer Zonengrenze"), false, true,
             stellen({M::ZZ_nach_UTC, 0, 0, true, W::Nein, true})},
        },
        {
            // result, kind, tolerance, answer box
            {m_ergebnis0, Antwortart::Zeit, 1.0, feld::Uhrzeit_s, {}, {}},
        }};
}

}  // namespace pelagrix
