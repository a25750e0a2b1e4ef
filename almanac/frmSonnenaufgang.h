#pragma once
// "Auf- und Untergänge": sunrise and sunset (true and visible), the three twilights and the
// culmination, or the Moon's rise and set, or the rise, culmination and set of the four planets,
// for a place and a date in zone time.

#include "core/Rechnerfenster.h"

#include <array>

class QAbstractButton;
class QComboBox;
class QRadioButton;
class QStackedWidget;
class QToolButton;

namespace pelagrix {

class frmSonnenaufgang : public Rechnerfenster {
    Q_OBJECT
public:
    explicit frmSonnenaufgang(Hauptfensterdienste& dienste, QWidget* eltern = nullptr);

    // mskEingabe(0) date, 1 latitude, 2 longitude.
    Maskenfeld* mskEingabe(int i) const { return m_msk.at(static_cast<std::size_t>(i)); }
    Hemisphaere* txtVzPhi() const { return m_vzPhi; }
    Hemisphaere* txtVzLambda() const { return m_vzLambda; }
    QComboBox* cboWegpunkt() const { return m_wegpunkt; }
    QRadioButton* Option1() const { return m_zonenzeit; }  // "&Zonenzeit"
    QRadioButton* Option2() const { return m_utcWahl; }    // "&UTC ±"
    Zahlenfeld* txtUTC() const { return m_utc; }
    // 0 Sun, 1 Moon, 2 planets.
    QToolButton* Auswahl(int i) const { return m_auswahl.at(static_cast<std::size_t>(i)); }

    // Sun rows k = 0 true, 1 visible, 2 civil, 3 nautical, 4 astronomical.
    QLabel* lblSA(int k) const { return m_sa.at(static_cast<std::size_t>(k)); }
    QLabel* lblSU(int k) const { return m_su.at(static_cast<std::size_t>(k)); }
    QLabel* lblKulm() const { return m_kulm; }
    QLabel* lblMA() const { return m_ma; }
    QLabel* lblMU() const { return m_mu; }
    // Planet rows 1 Venus, 2 Mars, 3 Jupiter, 4 Saturn.
    QLabel* lblPA(int p) const { return m_pa.at(static_cast<std::size_t>(p - 1)); }
    QLabel* lblPK(int p) const { return m_pk.at(static_cast<std::size_t>(p - 1)); }
    QLabel* lblPU(int p) const { return m_pu.at(static_cast<std::size_t>(p - 1)); }
    // The caption of a body's result frame (0 Sun, 1 Moon, 2 planets) and the body shown.
    QString rahmentitel(int koerper) const { return m_titel.at(static_cast<std::size_t>(koerper)); }
    int sichtbarerKoerper() const;

    // The shown body's results back to "---".
    void anzeigeZuruecksetzen();

protected:
    void laden() override;
    void berechnen() override;
    QString protokollTitel() const override;
    QStringList protokollZeilen() const override;
    bool protokollBereit() const override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void koerperZeigen(int koerper);
    void titelSetzen(int koerper, const QString& titel);
    QWidget* sonnenseite();
    QWidget* mondseite();
    QWidget* planetenseite();
    QLabel* wert();

    std::array<Maskenfeld*, 3> m_msk{};
    Hemisphaere* m_vzPhi;
    Hemisphaere* m_vzLambda;
    QComboBox* m_wegpunkt;
    QRadioButton* m_zonenzeit;
    QRadioButton* m_utcWahl;
    Zahlenfeld* m_utc;
    std::array<QToolButton*, 3> m_auswahl{};
    QStackedWidget* m_seiten;
    std::array<QString, 3> m_titel;

    std::array<QLabel*, 5> m_sa{}, m_su{};
    QLabel* m_kulm = nullptr;
    QLabel* m_ma = nullptr;
    QLabel* m_mu = nullptr;
    std::array<QLabel*, 4> m_pa{}, m_pk{}, m_pu{};
};

}  // namespace pelagrix
