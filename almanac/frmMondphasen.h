#pragma once
// "Mondphasen": the last new moon before a date, the quarters and full moon of that lunation and
// the next new moon, in UTC plus a typed offset.

#include "core/Rechnerfenster.h"

#include <array>

namespace pelagrix {

class frmMondphasen : public Rechnerfenster {
    Q_OBJECT
public:
    explicit frmMondphasen(Hauptfensterdienste& dienste, QWidget* eltern = nullptr);

    Maskenfeld* mskEingabe() const { return m_datum; }
    Zahlenfeld* txtUTC() const { return m_utc; }
    // 0 last new moon, 1 first quarter, 2 full moon, 3 last quarter, 4 next new moon.
    QLabel* lblErgebnis(int i) const { return m_ergebnis.at(static_cast<std::size_t>(i)); }
    QString rahmentitel() const;

protected:
    void berechnen() override;
    QString protokollTitel() const override;
    QStringList protokollZeilen() const override;

private:
    Maskenfeld* m_datum;
    Zahlenfeld* m_utc;
    std::array<QLabel*, 5> m_ergebnis{};
};

}  // namespace pelagrix
