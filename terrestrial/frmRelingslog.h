#pragma once
// "Relingslog": the speed from the seconds a floating object takes to pass a measured length
// along the rail.

#include "core/Rechnerfenster.h"

namespace pelagrix {

class frmRelingslog : public Rechnerfenster {
    Q_OBJECT
public:
    explicit frmRelingslog(Hauptfensterdienste& dienste, QWidget* eltern = nullptr);

    Zahlenfeld* laenge() const { return m_laenge; }
    Zahlenfeld* dauer() const { return m_dauer; }

protected:
    void berechnen() override;
    QString protokollTitel() const override;
    QStringList protokollZeilen() const override;

private:
    void ausrichten();

    Zahlenfeld* m_laenge;
    Zahlenfeld* m_dauer;
    QLabel* m_tertien;
    QLabel* m_fahrt;
};

}  // namespace pelagrix
