#pragma once
// "Besteckrechnung": dead reckoning of a destination from course and distance (task 1), or course
// and distance between two positions (task 2), by mid-latitude or by Mercator sailing.

#include "core/Rechnerfenster.h"
#include "terrestrial/modBesteck.h"

#include <array>

class QAbstractButton;
class QComboBox;
class QPushButton;
class QRadioButton;

namespace pelagrix {

class frmBesteck : public Rechnerfenster {
    Q_OBJECT
public:
    explicit frmBesteck(Hauptfensterdienste& dienste, QWidget* eltern = nullptr);

    // mskEingabe(i): 0 start latitude, 1 start longitude, 2 destination latitude, 3 destination
    // longitude, with their hemisphere letters; txtEingabe(0) course, txtEingabe(1) distance.
    Maskenfeld* mskEingabe(int i) const { return m_msk.at(static_cast<std::size_t>(i)); }
    Hemisphaere* txtVz(int i) const { return m_vz.at(static_cast<std::size_t>(i)); }
    Zahlenfeld* txtEingabe(int i) const { return m_txt.at(static_cast<std::size_t>(i)); }
    QComboBox* cboWegpunkt(int i) const { return m_wegpunkt.at(static_cast<std::size_t>(i)); }
    QLabel* lblErgebnis(int i) const { return ergebnisse().at(i); }
    // "&1. Aufgabe", "&2. Aufgabe", "&Mittelbreite", "&vergrößerte Breite".
    QAbstractButton* Option(int i) const { return m_option.at(static_cast<std::size_t>(i - 1)); }

    Besteckaufgabe aufgabe() const;
    Besteckverfahren verfahren() const;

    Uebungsbeschreibung uebung() override;

protected:
    void laden() override;
    void berechnen() override;
    QString protokollTitel() const override;
    QStringList protokollZeilen() const override;

private:
    void aufgabeAnwenden();
    void verfahrenAnwenden();
    BesteckEingaben eingaben() const;
    QWidget* steuerelement(const std::string& name) const;

    std::array<Maskenfeld*, 4> m_msk{};
    std::array<Hemisphaere*, 4> m_vz{};
    std::array<Zahlenfeld*, 2> m_txt{};
    std::array<QComboBox*, 2> m_wegpunkt{};
    std::array<QAbstractButton*, 4> m_option{};
};

}  // namespace pelagrix
