#pragma once
// "Grenzkursberechnung": between which courses another vessel is heading, from its true bearing
// and the lights seen, with the two limiting courses drawn as arrows.

#include "core/Rechnerfenster.h"
#include "terrestrial/modGrenzkurs.h"

#include <array>

class QRadioButton;

namespace pelagrix {

class Zeichenflaeche;

class frmGrenzkurs : public Rechnerfenster {
    Q_OBJECT
public:
    explicit frmGrenzkurs(Hauptfensterdienste& dienste, QWidget* eltern = nullptr);

    Zahlenfeld* peilung() const { return m_peilung; }
    QRadioButton* sektor(Sektorenlicht licht) const { return m_sektor.at(std::size_t(int(licht) - 1)); }
    Sektorenlicht licht() const;
    Zeichenflaeche* Pic1() const { return m_pic; }

protected:
    void berechnen() override;
    QString protokollTitel() const override;
    QStringList protokollZeilen() const override;
    bool protokollBereit() const override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void zuruecksetzen();

    Zahlenfeld* m_peilung;
    std::array<QRadioButton*, 6> m_sektor{};
    QLabel* m_erster;
    QLabel* m_zweiter;
    Zeichenflaeche* m_pic;
};

}  // namespace pelagrix
