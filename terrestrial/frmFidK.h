#pragma once
// "Feuer in der Kimm": range of a light over the sea horizon and distance of the horizon.

#include "core/Rechnerfenster.h"

namespace pelagrix {

class frmFidK : public Rechnerfenster {
    Q_OBJECT
public:
    explicit frmFidK(Hauptfensterdienste& dienste, QWidget* eltern = nullptr);

    Zahlenfeld* augeshoehe() const { return m_augeshoehe; }
    Zahlenfeld* feuerhoehe() const { return m_feuerhoehe; }

    Uebungsbeschreibung uebung() override;

protected:
    void fokusSetzen() override;
    void berechnen() override;
    QString protokollTitel() const override;
    QStringList protokollZeilen() const override;

private:
    Zahlenfeld* m_augeshoehe;
    Zahlenfeld* m_feuerhoehe;
    QLabel* m_feuer;
    QLabel* m_kimm;
};

}  // namespace pelagrix
