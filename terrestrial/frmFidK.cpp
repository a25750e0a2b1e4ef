#include "terrestrial/frmFidK.h"

#include "terrestrial/modFeuer.h"

#include <QLabel>

namespace pelagrix {

frmFidK::frmFidK(Hauptfensterdienste& dienste, QWidget* eltern)
    : Rechnerfenster(dienste, QStringLiteral("frmFidK"), eltern)
{
    m_augeshoehe = augeshoeheFeld();
    m_feuerhoehe = zahl(QStringLiteral("Feuerhöhe"), QStringLiteral("m"), feld::Hoehe);
    m_feuer = ergebnis(QStringLiteral("Feuer in der Kimm"));
    m_kimm = ergebnis(QStringLiteral("Kimmentfernung"));
}

void frmFidK::fokusSetzen()
{
    (m_augeshoehe->text().isEmpty() ? m_augeshoehe : m_feuerhoehe)->setFocus(Qt::OtherFocusReason);
}

void frmFidK::berechnen()
{
    const double h = zahlLesen(m_augeshoehe);
    // The box starts with the "AH Wert" of the options, which may hold a height below the water.
    if (h < 0) eingabefehler(m_augeshoehe);
    const double H = zahlLesen(m_feuerhoehe);
    const auto r = Feuer_in_der_Kimm(h, H);
    setzen(m_feuer, r.feuerInDerKimm, ergebnismaske::Seemeilen);
    setzen(m_kimm, r.kimmentfernung, ergebnismaske::Seemeilen);
}

QString frmFidK::protokollTitel() const
{
    return QStringLiteral("Feuer in der Kimm");
}

QStringList frmFidK::protokollZeilen() const
{
    return Zeilen(Protokollsatz(40)
                      .eingabe("Augeshöhe", U8(m_augeshoehe->text()) + " m")
                      .eingabe("Feuerhöhe", U8(m_feuerhoehe->text()) + " m")
                      .ergebnis("Feuer in der Kimm =", U8(m_feuer->text()))
                      .ergebnis("Kimmentfernung =", U8(m_kimm->text()))
                      .zeilen());
}

}  // namespace pelagrix
