#pragma once
// "Stromdreieck": the vector triangle of the last current computation, square and centred in a
// window the user may resize. Opened and fed only by the current window.

#include "core/Werkzeugfenster.h"
#include "terrestrial/modStromGrafik.h"

#include <QRectF>

class QPainter;

namespace pelagrix {

class Zeichenflaeche;

class frmStromGrafik : public Werkzeugfenster {
    Q_OBJECT
public:
    explicit frmStromGrafik(Hauptfensterdienste& dienste, QWidget* eltern = nullptr);

    // Tasks 1 and 3 (the water vector first) and task 2 (the current first).
    void Strom1(double FdW, double KdW, double StR, double StG, double KueG, double FueG);
    void Strom2(double FdW, double KdW, double StR, double StG, double KueG, double FueG);

    Zeichenflaeche* Pic1() const { return m_pic; }
    const Zeichnung& zeichnung() const;
    // The drawing into any square (screen, print, export).
    void render(QPainter& maler, const QRectF& ziel) const;

    // The drawing has no status title: the panel is emptied rather than left to the window before.
    void aktiviert() override;

protected:
    bool groesseVeraenderbar() const override { return true; }
    void standardPlatzierung(QMdiSubWindow* rahmen) override;
    void resizeEvent(QResizeEvent* ereignis) override;
    QSize sizeHint() const override;

private:
    Zeichenflaeche* m_pic;
};

}  // namespace pelagrix
