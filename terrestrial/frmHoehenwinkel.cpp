/*
 * Reads a vertical angle and an object height, and also a height of eye when the foot of the
 * object is hidden, then shows the distance in sea miles. The checkbox picks the formula,
 * Abstand_Fusspunkt_sichtbar or Abstand_Fusspunkt_unsichtbar, and whether the eye-height row is
 * shown. It also chooses the report title and whether the eye height appears in the report.
 */
#include "terrestrial/frmHoehenwinkel.h"

#include "terrestrial/modFeuer.h"

#include <QCheckBox>
#include <QLabel>

namespace pelagrix {

frmHoehenwinkel::frmHoehenwinkel(Hauptfensterdienste& dienste, QWidget* eltern)
    : Rechnerfenster(dienste, QStringLiteral("frmHoehenwinkel"), eltern)
{
    m_winkel = maske(QStringLiteral("Höhenwinkel"), feld::Breite);
    m_objekthoehe = zahl(QStringLiteral("Objekthöhe"), QStringLiteral("m"), feld::Hoehe);
    m_augeshoehe = augeshoeheFeld();
    m_fusspunkt = schalter(QStringLiteral("F&ußpunkt sichtbar"), QStringLiteral("Fußpunkt"), true);
    m_abstand = ergebnis(QStringLiteral("Abstand zum Objekt"));
    connect(m_fusspunkt, &QCheckBox::toggled, this, &frmHoehenwinkel::Check1_Click);
    // Called once here so the row matches the checkbox's starting state, since toggled fires only
    // on a change.
    Check1_Click();
}

void frmHoehenwinkel::Check1_Click()
{
    // The height of eye matters only when the foot of the object lies beyond the horizon.
    zeileZeigen(m_augeshoehe, !m_fusspunkt->isChecked());
}

void frmHoehenwinkel::berechnen()
{
    const double v = gradMinutenLesen(m_winkel, 99.599, false);
    const double H = zahlLesen(m_objekthoehe);
    const double alpha = Winkel_in_Minuten(v);
    if (m_fusspunkt->isChecked()) {
        setzen(m_abstand, Abstand_Fusspunkt_sichtbar(alpha, H), ergebnismaske::Seemeilen);
    } else {
        // The eye height is read only on this branch, so a bad value in the hidden row cannot stop
        // the visible-foot case.
        const double h = zahlLesen(m_augeshoehe);
        // The box starts with the "AH Wert" of the options, which may hold a height below the water.
        if (h < 0) eingabefehler(m_augeshoehe);
        setzen(m_abstand, Abstand_Fusspunkt_unsichtbar(alpha, H, h), ergebnismaske::Seemeilen);
    }
}

QString frmHoehenwinkel::protokollTitel() const
{
    return m_fusspunkt->isChecked() ? QStringLiteral("Höhenwinkel bei sichtbarem Fußpunkt")
                                    : QStringLiteral("Höhenwinkel bei unsichtbarem Fußpunkt");
}

QStringList frmHoehenwinkel::protokollZeilen() const
{
    Protokollsatz s(41);
    s.eingabe("Höhenwinkel", U8(m_winkel->anzeige()));
    s.eingabe("Objekthöhe", U8(m_objekthoehe->text()) + " m");
    // The eye height is listed only when it went into the result.
    if (!m_fusspunkt->isChecked()) s.eingabe("Augeshöhe", U8(m_augeshoehe->text()) + " m");
    s.ergebnis("Abstand zum Objekt =", U8(m_abstand->text()));
    return Zeilen(s.zeilen());
}

}  // namespace pelagrix
