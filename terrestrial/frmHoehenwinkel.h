#pragma once
// "Höhenwinkel": distance to an object of known height from its vertical angle, with the foot of
// the object in front of the horizon or hidden beyond it.

#include "core/Rechnerfenster.h"

class QCheckBox;

namespace pelagrix {

class frmHoehenwinkel : public Rechnerfenster {
    Q_OBJECT
public:
    explicit frmHoehenwinkel(Hauptfensterdienste& dienste, QWidget* eltern = nullptr);

    Maskenfeld* winkel() const { return m_winkel; }
    Zahlenfeld* objekthoehe() const { return m_objekthoehe; }
    Zahlenfeld* augeshoehe() const { return m_augeshoehe; }
    QCheckBox* fusspunkt() const { return m_fusspunkt; }

protected:
    void berechnen() override;
    QString protokollTitel() const override;
    QStringList protokollZeilen() const override;

private:
    void Check1_Click();

    Maskenfeld* m_winkel;
    Zahlenfeld* m_objekthoehe;
    Zahlenfeld* m_augeshoehe;
    QCheckBox* m_fusspunkt;
    QLabel* m_abstand;
};

}  // namespace pelagrix
