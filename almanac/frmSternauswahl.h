#pragma once
// "Sternauswahl": which bodies to shoot at a twilight. From the DR position, the date, the zone
// time and its offset it lists every body between 15° and 70° with Hc, Zn and magnitude, marks the
// best three and four for a fix, and hands them on: ringed in the star chart, one at a time into a
// free line of "Ort aus 2 oder 3 Höhen", to the protocol and to a printed sheet for the deck.

#include "almanac/Ortzeitfelder.h"
#include "almanac/modSternauswahlfenster.h"
#include "core/Formfenster.h"

#include <array>
#include <optional>

class QComboBox;
class QLabel;
class QPainter;
class QPushButton;
class QTableWidget;
class QToolButton;

namespace pelagrix {

class Hemisphaere;
class Maskenfeld;
class Zahlenfeld;

class frmSternauswahl : public Formfenster {
    Q_OBJECT
public:
    explicit frmSternauswahl(Hauptfensterdienste& dienste, QWidget* eltern = nullptr);

    // The commands as the buttons run them.
    void cmdBerechnen_Click();
    void cmdDaemmerung_Click(Daemmerung d);
    void cmdSternkarte_Click();
    void cmdUebernehmen_Click();
    void cmdProtokoll_Click();
    void cmdDrucken_Click();

    // 0 date, 1 time, 2 latitude, 3 longitude (as in the star chart).
    Maskenfeld* mskEingabe(int i) const { return m_msk[std::size_t(i)]; }
    Zahlenfeld* txtUTC() const { return m_utc; }
    Hemisphaere* txtVzPhi() const { return m_vzPhi; }
    Hemisphaere* txtVzLambda() const { return m_vzLambda; }
    QComboBox* cboWegpunkt() const { return m_wegpunkt; }
    QTableWidget* lstGestirne() const { return m_liste; }
    QLabel* lblDrei() const { return m_drei; }
    QLabel* lblVier() const { return m_vier; }
    QLabel* lblStatus() const { return m_status; }
    QPushButton* knopf(const QString& objektname) const;

    // The list last computed; nullptr while the boxes hold no complete sky.
    const Auswahlergebnis* ergebnis() const { return m_ergebnis ? &*m_ergebnis : nullptr; }

    // The sheet "Drucken" prints, on a page of that size in device pixels.
    void blattMalen(QPainter& maler, const QRectF& seite) const;

protected:
    void laden() override;

private:
    // What one computation read: the boxes' texts and the values.
    struct Stand {
        SternauswahlTexte texte;
        Datum datum;
        int sekunden = 0;
        double zone = 0;
        double phi = 0, lambda = 0;
    };

    void aufbauen();
    // Reads the boxes; with `melden` message 1 names a box that cannot be read (and the read
    // boxes show their completed texts), without it nothing is written or shown. Nothing on failure.
    std::optional<Stand> lesen(bool melden);
    // The list for what the boxes hold; `melden` as for lesen, plus the almanac's range message.
    void berechnen(bool melden);
    void listeZeigen();
    void listeLeeren(const QString& status);
    void statusSetzen(const QString& text);
    // The row of the list whose line holds the focus or is selected; -1 when none is.
    int gewaehlteZeile() const;
    // Computes first when nothing is shown yet; false when the boxes cannot be read.
    bool ergebnisBereit();

    std::array<Maskenfeld*, 4> m_msk{};
    Zahlenfeld* m_utc = nullptr;
    Hemisphaere* m_vzPhi = nullptr;
    Hemisphaere* m_vzLambda = nullptr;
    Ortzeitfelder m_ort;  // the same boxes as the members beside it, for the shared reader
    QComboBox* m_wegpunkt = nullptr;
    QTableWidget* m_liste = nullptr;
    QLabel* m_drei = nullptr;
    QLabel* m_vier = nullptr;
    QLabel* m_status = nullptr;

    std::optional<Auswahlergebnis> m_ergebnis;
    std::optional<Stand> m_stand;
    bool m_laden = true;
};

}  // namespace pelagrix
