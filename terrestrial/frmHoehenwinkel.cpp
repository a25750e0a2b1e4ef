#include "terrestrial/frmHoehenwinkel.h"

#include "core/Hauptfensterdienste.h"
#include "core/modAllgemein.h"
#include "core/modDatenmodul.h"
#include "core/modFormat.h"
#include "terrestrial/modFeuer.h"

#include <QCheckBox>
#include <QLabel>

#include <stdexcept>

namespace pelagrix {

namespace {
constexpr Filtergrenzen HOEHE{6, 2, false, 7};
const QString ABSCHNITT = QStringLiteral("frmHoehenwinkel");
const QString FUSSPUNKT = QStringLiteral("Fußpunkt");
}  // namespace

frmHoehenwinkel::frmHoehenwinkel(Hauptfensterdienste& dienste, QWidget* eltern)
    : Rechnerfenster(dienste, ABSCHNITT, QStringLiteral("Höhenwinkel"), 509, eltern)
{
    m_winkel = maske(QStringLiteral("Höhenwinkel"), QStringLiteral("##°##\\,#'"));
    m_objekthoehe = zahl(QStringLiteral("Objekthöhe"), QStringLiteral("m"), HOEHE);
    m_augeshoehe = zahl(QStringLiteral("Augeshöhe"), QStringLiteral("m"), HOEHE);
    m_fusspunkt = schalter(QStringLiteral("F&ußpunkt sichtbar"));
    m_fusspunkt->setChecked(true);
    m_abstand = ergebnis(QStringLiteral("Abstand zum Objekt"));
    connect(m_fusspunkt, &QCheckBox::clicked, this, &frmHoehenwinkel::Check1_Click);
}

void frmHoehenwinkel::laden()
{
    m_augeshoehe->setText(Einstellungen().AHWert);
    if (dienste().Fenstereinstellungen()) {
        double zustand = 0;
        if (!Zahl_lesen(Einstellung_lesen(ABSCHNITT, FUSSPUNKT, QStringLiteral("1")).toStdString(), zustand)
            || zustand != Fix(zustand))
            throw std::invalid_argument("Fußpunkt ist keine ganze Zahl");
        m_fusspunkt->setChecked(zustand != 0);
    }
    Check1_Click();
}

void frmHoehenwinkel::Check1_Click()
{
    zeileZeigen(m_augeshoehe, !m_fusspunkt->isChecked());
    ergebnisseZuruecksetzen();
    if (rahmen()) {
        adjustSize();
        rahmen()->setFixedSize(rahmen()->sizeHint());
    }
}

void frmHoehenwinkel::geschlossen()
{
    Einstellung_speichern(ABSCHNITT, FUSSPUNKT, m_fusspunkt->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}

void frmHoehenwinkel::berechnen()
{
    std::string t = m_winkel->vervollstaendigen().toStdString();
    double v = 0;
    if (!Zahl_lesen(Maske_bereinigen(t), v)) throw std::invalid_argument("Höhenwinkel unlesbar");
    if (v == 0 || Runden(v - Fix(v), 3) > 0.599) eingabefehler(m_winkel);
    const double H = zahlLesen(m_objekthoehe);
    const double alpha = Winkel_in_Minuten(v);
    if (m_fusspunkt->isChecked()) {
        setzen(m_abstand, Abstand_Fusspunkt_sichtbar(alpha, H), QStringLiteral("##0.00 sm"));
    } else {
        const double h = zahlLesen(m_augeshoehe);
        setzen(m_abstand, Abstand_Fusspunkt_unsichtbar(alpha, H, h), QStringLiteral("##0.00 sm"));
    }
}

QString frmHoehenwinkel::protokollTitel() const
{
    return m_fusspunkt->isChecked() ? QStringLiteral("Höhenwinkel bei sichtbarem Fußpunkt")
                                    : QStringLiteral("Höhenwinkel bei unsichtbarem Fußpunkt");
}

QStringList frmHoehenwinkel::protokollZeilen() const
{
    QStringList z{
        QStringLiteral("Eingaben:      Höhenwinkel              ") + m_winkel->anzeige(),
        QStringLiteral("               Objekthöhe               ") + m_objekthoehe->text() + QStringLiteral(" m"),
    };
    if (!m_fusspunkt->isChecked())
        z << QStringLiteral("               Augeshöhe                ") + m_augeshoehe->text() + QStringLiteral(" m");
    z << QStringLiteral("Ergebnis:      Abstand zum Objekt =     ") + m_abstand->text();
    return z;
}

}  // namespace pelagrix
