#pragma once
// "Distanz, Fahrt und Zeit": distance = speed × time solved for any one of the three, with the
// time of arrival when the time is sought; at sea in sm and kn. The inland window frmDistanz2 is
// the same window in km and km/h.

#include "core/Rechnerfenster.h"
#include "terrestrial/modDistanz.h"

#include <array>

class QAbstractButton;
class QCheckBox;

namespace pelagrix {

class frmDistanz : public Rechnerfenster {
    Q_OBJECT
public:
    explicit frmDistanz(Hauptfensterdienste& dienste, QWidget* eltern = nullptr);

    // txtEingabe(0) the first value, txtEingabe(1) the speed of mode Zeitspanne; mskEingabe(0)
    // time span, (1) start time, (2) start date.
    Zahlenfeld* txtEingabe(int i) const { return m_txt.at(static_cast<std::size_t>(i)); }
    Maskenfeld* mskEingabe(int i) const { return m_msk.at(static_cast<std::size_t>(i)); }
    QCheckBox* chkETA() const { return m_eta; }
    QLabel* lblAusgabe() const { return m_ausgabe; }
    QLabel* lblETA() const { return m_etaErgebnis; }
    // "D&istanz", "Fa&hrt", "&Zeitspanne".
    QAbstractButton* Option(int i) const { return m_option.at(static_cast<std::size_t>(i - 1)); }
    Distanzmodus modus() const { return m_modus; }

    Uebungsbeschreibung uebung() override;

protected:
    // Both windows keep their placement in one settings section.
    frmDistanz(Hauptfensterdienste& dienste, bool binnen, QWidget* eltern);

    void berechnen() override;
    QString protokollTitel() const override;
    QStringList protokollZeilen() const override;

private:
    void modusAnwenden(Distanzmodus modus);
    void etaAnwenden();
    DistanzEingaben eingaben() const;
    QWidget* steuerelement(const std::string& name) const;
    QLabel* beschriftungslabel(QWidget* feld) const;

    bool m_binnen;
    Distanzmodus m_modus = Distanzmodus::Distanz;
    std::array<Zahlenfeld*, 2> m_txt{};
    std::array<Maskenfeld*, 3> m_msk{};
    std::array<QAbstractButton*, 3> m_option{};
    QLabel* m_einheit0 = nullptr;
    QLabel* m_einheit1 = nullptr;
    QCheckBox* m_eta = nullptr;
    QLabel* m_ausgabe = nullptr;
    QLabel* m_etaErgebnis = nullptr;
};

}  // namespace pelagrix
