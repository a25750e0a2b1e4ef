#pragma once
// "Mittagsbreite": the latitude from the Sun's altitude at its meridian passage, with the local
// mean time and the UTC of the culmination and the Sun's declination at that instant.

#include "core/Rechnerfenster.h"

class QRadioButton;

namespace pelagrix {

class frmMittagsbreite : public Rechnerfenster {
    Q_OBJECT
public:
    explicit frmMittagsbreite(Hauptfensterdienste& dienste, QWidget* eltern = nullptr);

    Maskenfeld* datum() const { return m_datum; }
    Maskenfeld* laenge() const { return m_laenge; }
    Hemisphaere* laengeVz() const { return m_laengeVz; }
    Maskenfeld* hoehe() const { return m_hoehe; }
    QRadioButton* suedmeridian() const { return m_sued; }
    QRadioButton* nordmeridian() const { return m_nord; }

    Uebungsbeschreibung uebung() override;

protected:
    void berechnen() override;
    QString protokollTitel() const override;
    QStringList protokollZeilen() const override;

private:
    Maskenfeld* m_datum;
    Maskenfeld* m_laenge;
    Hemisphaere* m_laengeVz;
    Maskenfeld* m_hoehe;
    QRadioButton* m_sued;
    QRadioButton* m_nord;
    QLabel* m_zenitdistanz;
    QLabel* m_moz;
    QLabel* m_utc;
    QLabel* m_deklination;
    QLabel* m_breite;
};

}  // namespace pelagrix
