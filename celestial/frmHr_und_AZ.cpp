/*
 * The window for computed altitude and azimuth. The constructor builds three angle inputs, two
 * hemisphere choosers and two result labels. berechnen reads the inputs, passes them to
 * HoeheAzimut_berechnen and then either shows its two texts or reports its error. protokollZeilen
 * reads the boxes and labels as they stand, so the record holds whatever the last calculation left
 * on screen.
 */
#include "celestial/frmHr_und_AZ.h"

#include "celestial/modHoeheAzimut.h"
#include "core/modFehlerbehandlung.h"

#include <QLabel>

namespace pelagrix {

frmHr_und_AZ::frmHr_und_AZ(Hauptfensterdienste& dienste, QWidget* eltern)
    : Rechnerfenster(dienste, QStringLiteral("frmHr_und_AZ"), eltern)
{
    m_breite = maske(QStringLiteral("Breite des Koppelortes  φ"), feld::Breite);
    meldungsname(m_breite, QStringLiteral("Breite"));
    m_breiteVz = hemisphaere(QStringLiteral("N"), QStringLiteral("S"), QStringLiteral("N"));
    m_deklination = maske(QStringLiteral("Deklination Gestirn  δ"), feld::Breite);
    meldungsname(m_deklination, QStringLiteral("Deklination"));
    m_deklinationVz = hemisphaere(QStringLiteral("N"), QStringLiteral("S"), QStringLiteral("N"));
    m_stundenwinkel = maske(QStringLiteral("Ortsstundenwinkel  t"), feld::Laenge);
    meldungsname(m_stundenwinkel, QStringLiteral("Ortsstundenwinkel"));
    m_hr = ergebnis(QStringLiteral("berechnete Höhe"), QStringLiteral("hr"));
    m_az = ergebnis(QStringLiteral("Azimut"), QStringLiteral("Az"));
}

void frmHr_und_AZ::berechnen()
{
    // Latitude and declination pass their N/S letter with their limit. The hour angle has no
    // hemisphere chooser, so it passes an empty letter.
    const double phi = winkelLesen(m_breite, m_breiteVz->buchstabe(), GRENZE_BREITE);
    const double delta = winkelLesen(m_deklination, m_deklinationVz->buchstabe(), GRENZE_DEKLINATION);
    const double t = winkelLesen(m_stundenwinkel, QString(), GRENZE_ORTSSTUNDENWINKEL);
    const HoeheAzimutErgebnis r = HoeheAzimut_berechnen(phi, delta, t);
    // A nonzero message code means there is no valid result. The old results are cleared before
    // the message appears, so the labels never show values from earlier inputs beside the error.
    if (r.meldung != 0) {
        ergebnisseZuruecksetzen();
        Fehlermeldung(r.meldung, {}, this);
        return;
    }
    m_hr->setText(Text(r.hrText));
    m_az->setText(Text(r.azText));
}

QString frmHr_und_AZ::protokollTitel() const
{
    return Text(HOEHEAZIMUT_PROTOKOLLTITEL);
}

QStringList frmHr_und_AZ::protokollZeilen() const
{
    HoeheAzimutTexte t;
    t.breite = U8(m_breite->anzeige());
    t.breiteVz = U8(m_breiteVz->buchstabe());
    t.deklination = U8(m_deklination->anzeige());
    t.deklinationVz = U8(m_deklinationVz->buchstabe());
    t.stundenwinkel = U8(m_stundenwinkel->anzeige());
    t.hr = U8(m_hr->text());
    t.az = U8(m_az->text());
    return Zeilen(HoeheAzimut_Protokoll(t));
}

}  // namespace pelagrix
