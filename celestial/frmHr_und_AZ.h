#pragma once
// "Berechnete Höhe und Azimut": the navigational triangle of one body from the dead-reckoning
// latitude, the declination and the local hour angle.

#include "core/Rechnerfenster.h"

namespace pelagrix {

class frmHr_und_AZ : public Rechnerfenster {
    Q_OBJECT
public:
    explicit frmHr_und_AZ(Hauptfensterdienste& dienste, QWidget* eltern = nullptr);

    Maskenfeld* breite() const { return m_breite; }
    Hemisphaere* breiteVz() const { return m_breiteVz; }
    Maskenfeld* deklination() const { return m_deklination; }
    Hemisphaere* deklinationVz() const { return m_deklinationVz; }
    Maskenfeld* stundenwinkel() const { return m_stundenwinkel; }
    QLabel* hr() const { return m_hr; }
    QLabel* az() const { return m_az; }

    Uebungsbeschreibung uebung() override;

protected:
    void berechnen() override;
    QString protokollTitel() const override;
    QStringList protokollZeilen() const override;

private:
    Maskenfeld* m_breite;
    Hemisphaere* m_breiteVz;
    Maskenfeld* m_deklination;
    Hemisphaere* m_deklinationVz;
    Maskenfeld* m_stundenwinkel;
    QLabel* m_hr;
    QLabel* m_az;
};

}  // namespace pelagrix
