// Practice tasks of the fix from two or three altitudes: an observer at a true position near the
// dead-reckoning position takes sights of bodies that stand between 15° and 75° and cut each
// other well; each reading is what the sextant shows for the body's true altitude there, so the
// lines meet near the true position.

#include "celestial/frmOrt_2H.h"

#include "astro/modEphemeriden.h"
#include "celestial/frmBVGrafik.h"
#include "celestial/modFixguete.h"
#include "celestial/modHoeheAzimut.h"
#include "core/Aufgabentexte.h"
#include "core/Feldarten.h"
#include "core/Formatierung.h"
#include "core/modAllgemein.h"

#include <QLabel>

#include <cmath>
#include <stdexcept>

namespace pelagrix {

namespace {

enum class Sichtart { Stern, Sonne_Unterrand, Sonne_Oberrand, Mond, Planet };

struct Ortsfall {
    int linien;
    double breiteVon, breiteBis;  // the true position, north and east positive
    double laengeVon, laengeBis;
    // The three sights; a two-line task fills the third line too (hidden), so that a task
    // number always leaves the same inputs.
    std::array<Sichtart, 3> sichten;
    bool tagsueber;  // Sun sights hours apart; else twilight sights minutes apart
};

struct Sichtung {
    int gestirn = 0;
    QDate datum;
    int sekunden = 0;  // UT1
    double hoehe = 0, Az = 0, HP = 0;
};

// Where a body stands for an observer at (phi, lambda) at an instant; false when the almanac
// gives nothing finite.
bool Beobachten(Sichtung& s, double phi, double lambda)
{
    auto& ein = Ephem_Eingabe();
    ein.Tag = s.datum.day();
    ein.Monat = s.datum.month();
    ein.Jahr = s.datum.year();
    ein.UT1 = s.sekunden / 3600.0;
    try {
        const Ephemeride e = Step_eins(s.gestirn);
        const double t = Norm360(lambda + e.GHA);
        s.hoehe = Berechnete_Hoehe(phi, e.delta, t);
        s.Az = Azimut(phi, e.delta, t);
        s.HP = e.HP;
    } catch (const std::exception&) {
        return false;
    }
    return std::isfinite(s.hoehe) && std::isfinite(s.Az);
}

// The reading whose correction gives the altitude: the correction is found by trying it out,
// as it depends a little on the reading itself.
double Ablesung(const Sichtung& s, double ib, double ah)
{
    double hs = s.hoehe;
    for (int i = 0; i < 6; ++i)
        hs += s.hoehe - Step_drei(s.gestirn, hs, ib, ah, s.datum.day(), s.datum.month(), s.HP).hb;
    return Aufgabe_Gradraster(hs);
}

int Gestirn_ziehen(Aufgabenzufall& z, Sichtart art)
{
    switch (art) {
    case Sichtart::Stern: return z.ganz(GESTIRN_ERSTER_STERN, GESTIRN_ANZAHL - 1);
    case Sichtart::Sonne_Unterrand: return 0;
    case Sichtart::Sonne_Oberrand: return 1;
    case Sichtart::Mond: return z.ganz(2, 3);
    case Sichtart::Planet: return z.ganz(4, 7);
    }
    return 0;
}

}  // namespace

Uebungsbeschreibung frmOrt_2H::uebung()
{
    auto stellen = [this](Ortsfall f) {
        return [this, f](Aufgabenzufall& z) {
            std::array<Sichtung, 3> s{};
            double phi = 0, lambda = 0;
            // Drawn again until every body stands at a sextant's altitude and the lines cut at
            // 40° or more; the cases' ranges make that likely within a few draws.
            for (int versuch = 0; versuch < 500; ++versuch) {
                const QDate tag = Aufgabe_Tag(z);
                phi = z.zahl(f.breiteVon, f.breiteBis, 0.001);
                lambda = z.zahl(f.laengeVon, f.laengeBis, 0.001);
                // Local mean time of the first sight and the time between sights, hours.
                double ortszeit = 0, abstand = 0;
                if (f.tagsueber) {
                    ortszeit = z.zahl(8, 10.5, 1.0 / 60);
                    abstand = z.zahl(2.5, 4, 1.0 / 60);
                } else {
                    ortszeit = z.ja() ? z.zahl(4.5, 6.5, 1.0 / 60) : z.zahl(17.5, 19.5, 1.0 / 60);
                    abstand = z.zahl(2, 6, 1.0 / 60) / 60;
                }
                bool gefunden = true;
                for (int i = 0; i < 3 && gefunden; ++i) {
                    const long ut = std::lround((ortszeit + i * abstand - lambda / 15) * 3600);
                    const long tage = ut >= 0 ? ut / 86400 : -((-ut + 86399) / 86400);
                    Sichtung& n = s[std::size_t(i)];
                    n.datum = tag.addDays(tage);
                    n.sekunden = int(ut - tage * 86400);
                    // A star or planet that does not suit is replaced by another of its kind.
                    gefunden = false;
                    bool moeglich = n.datum.year() >= 1950 && n.datum.year() <= 2050;
                    // Stars and planets are taken in nautical twilight, with the horizon still
                    // in sight and the sky dark enough.
                    if (!f.tagsueber && i == 0 && moeglich) {
                        Sichtung sonne = n;
                        sonne.gestirn = 0;
                        moeglich = Beobachten(sonne, phi, lambda) && sonne.hoehe <= -3 && sonne.hoehe >= -12;
                    }
                    const int wahlen = f.sichten[std::size_t(i)] == Sichtart::Stern ? 40 : 4;
                    for (int w = 0; w < wahlen && !gefunden && moeglich; ++w) {
                        n.gestirn = Gestirn_ziehen(z, f.sichten[std::size_t(i)]);
                        if (!Beobachten(n, phi, lambda) || n.hoehe < 15 || n.hoehe > 75) continue;
                        gefunden = true;
                        // The Sun may be taken again hours later; a star once only.
                        for (int j = 0; j < i && i < f.linien; ++j)
                            if ((n.gestirn >= 4 && n.gestirn == s[std::size_t(j)].gestirn)
                                || Schnittwinkel(n.Az, s[std::size_t(j)].Az) < 40)
                                gefunden = false;
                    }
                }
                if (gefunden) break;
            }

            // The dead-reckoning position a few miles off the true one.
            const double abweichung = z.zahl(3, 20, 0.1), richtung = z.zahl(0, 359, 1);
            const double phiK = Aufgabe_Gradraster(phi + abweichung * CosG(richtung) / 60);
            const double lambdaK = Aufgabe_Gradraster(lambda + abweichung * SinG(richtung) / 60 / CosG(phi));
            const double ah = z.zahl(2, 25, 0.5), ib = z.zahl(-3, 3, 0.1);
            for (int i = 0; i < 3; ++i) {
                const Sichtung& n = s[std::size_t(i)];
                StandlinienEingaben e;
                e.gestirn = n.gestirn;
                e.datum = U8(Aufgabe_Datum(n.datum));
                e.uhrzeit = U8(Aufgabe_Uhrzeit(n.sekunden));
                e.breite = U8(Aufgabe_Grad(phiK));
                e.breiteVz = phiK < 0 ? "S" : "N";
                e.laenge = U8(Aufgabe_Grad(lambdaK, 3));
                e.laengeVz = lambdaK < 0 ? "W" : "E";
                e.sextant = U8(Aufgabe_Grad(Ablesung(n, ib, ah)));
                e.augeshoehe = U8(Aufgabe_Zahl(ah));
                e.index = U8(Aufgabe_Zahl(ib));
                eingabenSetzen(i, e);
            }
            Standlinien_zeigen(f.linien);
        };
    };
    using S = Sichtart;
    // The answer boxes and the sheet say which line an intercept and an azimuth belong to.
    for (int i = 0; i < 2; ++i) {
        m_linie[std::size_t(i)].ergebnis[5]->setProperty("pelagrixUebungsname", QStringLiteral("Δh %1. Höhe").arg(i + 1));
        m_linie[std::size_t(i)].ergebnis[6]->setProperty("pelagrixUebungsname", QStringLiteral("Az %1. Höhe").arg(i + 1));
    }
    return {
        {
            // name, Grundlagen, Prüfung, how the inputs are set
            {QStringLiteral("Zwei Fixsterne in der Dämmerung"), true, true,
             stellen({2, 35, 60, -30, 25, {S::Stern, S::Stern, S::Stern}, false})},
            {QStringLiteral("Sonne am Vormittag und am Nachmittag"), true, true,
             stellen({2, 30, 50, -30, 25, {S::Sonne_Unterrand, S::Sonne_Unterrand, S::Sonne_Unterrand}, true})},
            {QStringLiteral("Drei Fixsterne"), true, true,
             stellen({3, 35, 60, -30, 25, {S::Stern, S::Stern, S::Stern}, false})},
            {QStringLiteral("Zwei Fixsterne, Süd- und Westbreite"), false, true,
             stellen({2, -50, -5, -170, -20, {S::Stern, S::Stern, S::Stern}, false})},
            {QStringLiteral("Drei Gestirne, südliche Breite, östliche Länge"), false, true,
             stellen({3, -45, -5, 20, 170, {S::Stern, S::Planet, S::Stern}, false})},
            {QStringLiteral("Sonne und Mond am Tag"), false, true,
             stellen({2, -40, 50, -150, 150, {S::Sonne_Unterrand, S::Mond, S::Sonne_Unterrand}, true})},
            {QStringLiteral("Planet und Fixstern"), false, true,
             stellen({2, -40, 50, -150, 150, {S::Planet, S::Stern, S::Stern}, false})},
            {QStringLiteral("Sonne, Oberrand, westliche Länge"), false, true,
             stellen({2, -45, 45, -170, -30, {S::Sonne_Oberrand, S::Sonne_Oberrand, S::Sonne_Oberrand}, true})},
        },
        {
            // result, kind, tolerance, answer box
            {m_linie[0].ergebnis[5], Antwortart::Zahl, 0.2, {}, feld::Hoehe_vz, {}},
            {m_linie[0].ergebnis[6], Antwortart::Kurs, 1.0, {}, feld::Strom, {}},
            {m_linie[1].ergebnis[5], Antwortart::Zahl, 0.2, {}, feld::Hoehe_vz, {}},
            {m_linie[1].ergebnis[6], Antwortart::Kurs, 1.0, {}, feld::Strom, {}},
            {m_position[0], Antwortart::Winkel, 0.2, feld::Breite, {}, QStringLiteral("NS")},
            {m_position[1], Antwortart::Winkel, 0.2, feld::Laenge, {}, QStringLiteral("EW")},
        }};
}

}  // namespace pelagrix
