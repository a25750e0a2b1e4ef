// Practice tasks of the computed altitude and azimuth: a dead-reckoning latitude, a declination
// and an hour angle that put the body between 10° and 80° above the horizon.

#include "celestial/frmHr_und_AZ.h"

#include "celestial/modHoeheAzimut.h"
#include "core/Aufgabentexte.h"
#include "core/Feldarten.h"

#include <QLabel>

#include <cmath>

namespace pelagrix {

namespace {

// The kind of triangle a case practises: where latitude and declination lie and where the body
// stands. Hour angles are drawn over the whole circle unless the case narrows them.
struct Dreieck {
    double breiteVon, breiteBis;        // signed, north positive
    double deklinationVon, deklinationBis;
    double tVon = 0, tBis = 360;        // local hour angle westward; beyond 360 goes round past 0
};

}  // namespace

Uebungsbeschreibung frmHr_und_AZ::uebung()
{
    auto stellen = [this](Dreieck d) {
        return [this, d](Aufgabenzufall& z) {
            double phi = 54.5, delta = 20.5, t = 30;
            // Drawn again until the body stands where a sextant takes it; the latitude and
            // declination ranges of every case leave room for that, so this ends at once mostly.
            for (int versuch = 0; versuch < 500; ++versuch) {
                phi = Aufgabe_Gradraster(z.zahl(d.breiteVon, d.breiteBis, 0.1 / 60));
                delta = Aufgabe_Gradraster(z.zahl(d.deklinationVon, d.deklinationBis, 0.1 / 60));
                t = Aufgabe_Gradraster(std::fmod(z.zahl(d.tVon, d.tBis, 0.1 / 60), 360.0));
                const double hr = Berechnete_Hoehe(phi, delta, t);
                if (hr >= 10 && hr <= 80) break;
            }
            m_breite->setzen(Aufgabe_Grad(phi));
            m_breiteVz->setzen(phi < 0 ? QStringLiteral("S") : QStringLiteral("N"));
            m_deklination->setzen(Aufgabe_Grad(delta));
            m_deklinationVz->setzen(delta < 0 ? QStringLiteral("S") : QStringLiteral("N"));
            m_stundenwinkel->setzen(Aufgabe_Grad(t, 3));
        };
    };
    return {
        {
            // name, Grundlagen, Prüfung, how the inputs are set
            {QStringLiteral("Nordbreite, gleichnamige Deklination, Gestirn im Westen"), true, true,
             stellen({30, 60, 1, 23.4, 5, 90})},
            {QStringLiteral("Nordbreite, gleichnamige Deklination, Gestirn im Osten"), true, true,
             stellen({30, 60, 1, 23.4, 270, 355})},
            {QStringLiteral("Nordbreite, ungleichnamige Deklination"), true, true, stellen({20, 55, -23.4, -1})},
            {QStringLiteral("Südbreite, gleichnamige Deklination"), false, true, stellen({-55, -15, -23.4, -1})},
            {QStringLiteral("Südbreite, ungleichnamige Deklination"), false, true, stellen({-50, -15, 1, 23.4})},
            {QStringLiteral("Deklination größer als die Breite (Gestirn polwärts vom Zenit)"), false, true,
             stellen({0, 25, 35, 62})},
            {QStringLiteral("Gestirn nahe dem Meridian"), false, true, stellen({-45, 45, -23.4, 23.4, 355, 365})},
            {QStringLiteral("Fixstern in hoher Breite"), false, true, stellen({55, 70, -10, 60})},
        },
        {
            // result, kind, tolerance, answer box
            {m_hr, Antwortart::Winkel, 0.2, feld::Breite, {}, {}},
            {m_az, Antwortart::Kurs, 1.0, {}, feld::Strom, {}},
        }};
}

}  // namespace pelagrix
