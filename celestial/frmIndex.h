#pragma once
// "Indexberichtigung": the index correction of a sextant from two readings of the Sun's diameter,
// on the main arc and on the arc beyond zero, with the Sun's semi-diameter of the day to judge them.

#include "core/Rechnerfenster.h"

namespace pelagrix {

class frmIndex : public Rechnerfenster {
    Q_OBJECT
public:
    explicit frmIndex(Hauptfensterdienste& dienste, QWidget* eltern = nullptr);

    Zahlenfeld* vorbogen() const { return m_vorbogen; }
    Zahlenfeld* hauptbogen() const { return m_hauptbogen; }
    Maskenfeld* datum() const { return m_datum; }

protected:
    void berechnen() override;
    QString protokollTitel() const override;
    QStringList protokollZeilen() const override;

private:
    Zahlenfeld* m_vorbogen;
    Zahlenfeld* m_hauptbogen;
    Maskenfeld* m_datum;
    QLabel* m_index;
    QLabel* m_radius;
    QLabel* m_gemessen;
};

}  // namespace pelagrix
