#pragma once
// "Alter der Gezeit": whether an instant at a tidal reference place falls in the spring period,
// the neap period or between them, with the period's beginning, peak and end.

#include "core/Rechnerfenster.h"

#include <array>

class QComboBox;

namespace pelagrix {

class frmAlterGezeit : public Rechnerfenster {
    Q_OBJECT
public:
    explicit frmAlterGezeit(Hauptfensterdienste& dienste, QWidget* eltern = nullptr);

    // mskEingabe(0) date, mskEingabe(1) time.
    Maskenfeld* mskEingabe(int i) const { return i == 0 ? m_datum : m_uhrzeit; }
    Zahlenfeld* txtUTC() const { return m_utc; }
    QComboBox* cboBezugsort() const { return m_bezugsort; }
    // txtSpring(0) days, txtSpring(1) hours of the spring delay.
    Zahlenfeld* txtSpring(int i) const { return m_spring.at(static_cast<std::size_t>(i)); }
    // 5 the sentence, 6 beginning, 7 middle, 8 end.
    QLabel* lblErgebnis(int i) const { return m_ergebnis.at(static_cast<std::size_t>(i - 5)); }
    QString rahmentitel() const;

protected:
    void laden() override;
    void berechnen() override;
    QString protokollTitel() const override;
    QStringList protokollZeilen() const override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    Maskenfeld* m_datum;
    Maskenfeld* m_uhrzeit;
    Zahlenfeld* m_utc;
    QComboBox* m_bezugsort;
    std::array<Zahlenfeld*, 2> m_spring{};
    std::array<QLabel*, 4> m_ergebnis{};
};

}  // namespace pelagrix
