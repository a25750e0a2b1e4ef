#pragma once
// "Stromdreieck": the vector triangle of the last current computation, square and centred in a
// window the user may resize. Opened and fed only by the current window.

#include "core/Zeichenfenster.h"
#include "terrestrial/modStromGrafik.h"

namespace pelagrix {

class Zeichenflaeche;

class frmStromGrafik : public Zeichenfenster {
    Q_OBJECT
public:
    explicit frmStromGrafik(Hauptfensterdienste& dienste, QWidget* eltern = nullptr);

    // Tasks 1 and 3 (the water vector first) and task 2 (the current first).
    void Strom1(double FdW, double KdW, double StR, double StG, double KueG, double FueG);
    void Strom2(double FdW, double KdW, double StR, double StG, double KueG, double FueG);

    Zeichenflaeche* Pic1() const { return m_pic; }
    const Zeichnung& zeichnung() const;

private:
    void werteMerken(double FdW, double KdW, double StR, double StG, double KueG, double FueG);

    Zeichenflaeche* m_pic;
    QString m_werte;  // the triangle's figures for the caption of a picture
};

}  // namespace pelagrix
