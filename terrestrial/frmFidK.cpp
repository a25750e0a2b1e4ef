#include "terrestrial/frmFidK.h"

#include "core/modDatenmodul.h"
#include "terrestrial/modFeuer.h"

#include <QLabel>

namespace pelagrix {

namespace {
constexpr Filtergrenzen HOEHE{6, 2, false, 7};
}

frmFidK::frmFidK(Hauptfensterdienste& dienste, QWidget* eltern)
    : Rechnerfenster(dienste, QStringLiteral("frmFidK"), QStringLiteral("Feuer in der Kimm"), 508, eltern)
{
    m_augeshoehe = zahl(QStringLiteral("Augeshöhe"), QStringLiteral("m"), HOEHE);
    m_feuerhoehe = zahl(QStringLiteral("Feuerhöhe"), QStringLiteral("m"), HOEHE);
    m_feuer = ergebnis(QStringLiteral("Feuer in der Kimm"));
    m_kimm = ergebnis(QStringLiteral("Kimmentfernung"));
}

void frmFidK::laden()
{
    m_augeshoehe->setText(Einstellungen().AHWert);
}

void frmFidK::fokusSetzen()
{
    (m_augeshoehe->text().isEmpty() ? m_augeshoehe : m_feuerhoehe)->setFocus(Qt::OtherFocusReason);
}

void frmFidK::berechnen()
{
    const double h = zahlLesen(m_augeshoehe);
    const double H = zahlLesen(m_feuerhoehe);
    const auto r = Feuer_in_der_Kimm(h, H);
    setzen(m_feuer, r.feuerInDerKimm, QStringLiteral("##0.00 sm"));
    setzen(m_kimm, r.kimmentfernung, QStringLiteral("##0.00 sm"));
}

QString frmFidK::protokollTitel() const
{
    return QStringLiteral("Feuer in der Kimm");
}

QStringList frmFidK::protokollZeilen() const
{
    return {
        QStringLiteral("Eingaben:      Augeshöhe               ") + m_augeshoehe->text() + QStringLiteral(" m"),
        QStringLiteral("               Feuerhöhe               ") + m_feuerhoehe->text() + QStringLiteral(" m"),
        QStringLiteral("Ergebnis:      Feuer in der Kimm =     ") + m_feuer->text(),
        QStringLiteral("               Kimmentfernung =        ") + m_kimm->text(),
    };
}

}  // namespace pelagrix
