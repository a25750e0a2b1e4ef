#pragma once
// "Großkreisnavigation": great-circle course and distance with the vertex's meridian crossings,
// and the rhumb line for comparison, between two typed or chosen waypoints.

#include "core/Rechnerfenster.h"
#include "terrestrial/modGrosskreis.h"

#include <array>

class QComboBox;
class QListWidget;

namespace pelagrix {

class frmGrosskreis : public Rechnerfenster {
    Q_OBJECT
public:
    explicit frmGrosskreis(Hauptfensterdienste& dienste, QWidget* eltern = nullptr);

    // mskEingabe(i): 0 start latitude, 1 start longitude, 2 destination latitude, 3 destination
    // longitude; txtVzPhi(0), txtVzLambda(1), txtVzPhi(2), txtVzLambda(3) beside them.
    Maskenfeld* mskEingabe(int i) const { return m_msk.at(static_cast<std::size_t>(i)); }
    Hemisphaere* txtVz(int i) const { return m_vz.at(static_cast<std::size_t>(i)); }
    QComboBox* cboWegpunkt(int i) const { return m_wegpunkt.at(static_cast<std::size_t>(i)); }
    // 0 rhumb-line distance, 1 rhumb-line course, 2 great-circle distance, 3 initial, 4 final course.
    QLabel* lblErgebnis(int i) const { return m_ergebnis.at(static_cast<std::size_t>(i)); }
    QListWidget* List1() const { return m_liste; }

    // "&Datei" → "Route als GPX speichern...": asks for a file and writes the route of the result
    // shown (message 2 without one).
    void mnuRouteGpx_Click();
    // Writes the route without asking: start, the crossings of the list, destination, named by the
    // chosen waypoints or "Start" and "Ziel". False when nothing was written (message shown).
    bool Route_speichern(const QString& pfad);

protected:
    void laden() override;
    void berechnen() override;
    QString protokollTitel() const override;
    QStringList protokollZeilen() const override;
    QList<QLabel*> protokollPruefung() const override;

private:
    Ortseingaben eingaben() const;
    QWidget* steuerelement(const std::string& name) const;

    std::array<Maskenfeld*, 4> m_msk{};
    std::array<Hemisphaere*, 4> m_vz{};
    std::array<QComboBox*, 2> m_wegpunkt{};
    std::array<QLabel*, 5> m_ergebnis{};
    QListWidget* m_liste = nullptr;
};

}  // namespace pelagrix
