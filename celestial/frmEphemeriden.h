#pragma once
// "Ephemeridenberechnung": the program's nautical almanac. For a date and a time in UT1 it shows
// GHA and declination of Sun, Moon, planets or a navigational star with the extra values of an
// almanac page, and on request the local hour angle for a typed longitude.

#include "core/Rechnerfenster.h"

#include "celestial/modEphemeridenfenster.h"

#include <array>

class QAbstractButton;
class QCheckBox;
class QComboBox;

namespace pelagrix {

class frmEphemeriden : public Rechnerfenster {
    Q_OBJECT
public:
    explicit frmEphemeriden(Hauptfensterdienste& dienste, QWidget* eltern = nullptr);

    Maskenfeld* datum() const { return m_datum; }
    Maskenfeld* uhrzeit() const { return m_uhrzeit; }
    Maskenfeld* laenge() const { return m_laenge; }
    Hemisphaere* laengeVz() const { return m_laengeVz; }
    QComboBox* sternliste() const { return m_sternliste; }
    QCheckBox* tBerechnen() const { return m_tBerechnen; }
    // optAuswahl(0..6)
    QAbstractButton* koerperKnopf(Ephemeridenkoerper k) const;
    Ephemeridenkoerper koerper() const { return m_koerper; }
    // Row i: lblBez, lblSym, lblErgebnis.
    using Rechnerfenster::ergebnisrahmen;
    QLabel* zeilenname(int i) const { return m_name[i]; }
    QLabel* zeilensymbol(int i) const { return m_symbol[i]; }
    QLabel* wert(int i) const { return m_wert[i]; }

protected:
    void berechnen() override;
    QString protokollTitel() const override;
    QStringList protokollZeilen() const override;
    bool protokollBereit() const override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void koerperWaehlen(Ephemeridenkoerper k);
    void chkTberechnen_Click();
    void werteLeeren();

    Maskenfeld* m_datum;
    Maskenfeld* m_uhrzeit;
    Maskenfeld* m_laenge;
    Hemisphaere* m_laengeVz;
    QList<QAbstractButton*> m_koerperKnoepfe;
    QLabel* m_sternLabel;
    QComboBox* m_sternliste;
    QCheckBox* m_tBerechnen;
    Ephemeridenkoerper m_koerper = Ephemeridenkoerper::Sonne;
    std::array<QLabel*, 5> m_name{};
    std::array<QLabel*, 5> m_symbol{};
    std::array<QLabel*, 5> m_wert{};
};

}  // namespace pelagrix
