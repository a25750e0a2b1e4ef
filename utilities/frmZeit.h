#pragma once
// "Zeitumrechnungen": zone time, UTC and local mean time from a longitude, and a longitude as time.
// The conversion itself is Zeit_berechnen (modZeit.h); the window reads its boxes and shows texts.

#include "core/Rechnerfenster.h"
#include "utilities/modZeit.h"

#include <array>

class QPushButton;

namespace pelagrix {

class frmZeit : public Rechnerfenster {
    Q_OBJECT
public:
    explicit frmZeit(Hauptfensterdienste& dienste, QWidget* eltern = nullptr);

    Maskenfeld* laenge() const { return m_laenge; }
    Maskenfeld* uhrzeit() const { return m_uhrzeit; }
    Hemisphaere* vorzeichen() const { return m_vz; }
    // Option1 … Option5 in the order of Zeitmodus.
    QPushButton* modusknopf(Zeitmodus modus) const { return m_modi[static_cast<int>(modus)]; }
    Zeitmodus modus() const { return m_modus; }
    QLabel* ergebnis0() const { return m_ergebnis0; }
    QLabel* ergebnis1() const { return m_ergebnis1; }
    QLabel* tageslabel() const { return m_tag; }
    QLabel* uhrzeitBeschriftung() const { return m_uhrzeitLabel; }
    QLabel* ergebnis0Beschriftung() const { return m_label1; }
    QLabel* ergebnis1Beschriftung() const { return m_label2; }

    // The mode buttons' handler: captions, shown rows, results reset, focus to the longitude.
    void Option_Click(Zeitmodus modus);

    Uebungsbeschreibung uebung() override;

protected:
    void berechnen() override;
    QString protokollTitel() const override { return {}; }
    QStringList protokollZeilen() const override { return {}; }
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    Maskenfeld* m_laenge;
    Hemisphaere* m_vz;
    Maskenfeld* m_uhrzeit;
    QLabel* m_uhrzeitLabel = nullptr;
    QLabel* m_ergebnis0;
    QLabel* m_ergebnis1;
    QLabel* m_label1 = nullptr;
    QLabel* m_label2 = nullptr;
    QLabel* m_tag = nullptr;
    std::array<QPushButton*, 5> m_modi{};
    Zeitmodus m_modus = Zeitmodus::ZZ_nach_UTC;
};

}  // namespace pelagrix
