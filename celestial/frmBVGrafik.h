#pragma once
// "Grafik zur berechneten Position": the plotting sheet of the last fix of the position-line
// window, square and centred in a window the user may resize. Opened and fed only by that window.

#include "celestial/modBVGrafik.h"
#include "core/Werkzeugfenster.h"

#include <QRectF>

class QPainter;

namespace pelagrix {

// The picture box "Pic1": paints a BVZeichnung scaled to its whole square.
class BVZeichenflaeche : public QWidget {
    Q_OBJECT
public:
    explicit BVZeichenflaeche(QWidget* eltern = nullptr);

    void zeichnen(const BVZeichnung& z);
    const BVZeichnung& zeichnung() const { return m_zeichnung; }
    // The one painting path for screen, print and export.
    void render(QPainter& maler, const QRectF& ziel) const;

protected:
    void paintEvent(QPaintEvent* ereignis) override;

private:
    BVZeichnung m_zeichnung;
};

class frmBVGrafik : public Werkzeugfenster {
    Q_OBJECT
public:
    explicit frmBVGrafik(Hauptfensterdienste& dienste, QWidget* eltern = nullptr);

    void zeichnen(const BVZeichnung& z);
    const BVZeichnung& zeichnung() const;
    BVZeichenflaeche* Pic1() const { return m_pic; }
    void render(QPainter& maler, const QRectF& ziel) const;

    // The plot has no status title: the previous window's must not stay in the status bar.
    void aktiviert() override;

protected:
    bool groesseVeraenderbar() const override { return true; }
    void standardPlatzierung(QMdiSubWindow* rahmen) override;
    void resizeEvent(QResizeEvent* ereignis) override;
    QSize sizeHint() const override;

private:
    BVZeichenflaeche* m_pic;
};

}  // namespace pelagrix
