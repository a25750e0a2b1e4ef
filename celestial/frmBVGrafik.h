#pragma once
// "Grafik zur berechneten Position": the plotting sheet of the last fix of the position-line
// window, square and centred in a window the user may resize. Opened and fed only by that window.

#include "celestial/modBVGrafik.h"
#include "core/Werkzeugfenster.h"

#include <QRectF>

class QAction;
class QPainter;

namespace pelagrix {

// The picture box "Pic1": paints a BVZeichnung scaled to its whole square.
class BVZeichenflaeche : public QWidget {
    Q_OBJECT
public:
    explicit BVZeichenflaeche(QWidget* eltern = nullptr);

    void zeichnen(const BVZeichnung& z);
    const BVZeichnung& zeichnung() const { return m_zeichnung; }
    // The plotting sheet's details, drawn over the plot while they are switched on.
    void detailsSetzen(const BVZeichnung& details);
    const BVZeichnung& details() const { return m_details; }
    void detailsZeigen(bool an);
    bool detailsAn() const { return m_detailsAn; }
    // The one painting path for screen, print and export.
    void render(QPainter& maler, const QRectF& ziel) const;

protected:
    void paintEvent(QPaintEvent* ereignis) override;

private:
    void elementeMalen(QPainter& p, const QRectF& ziel, const BVZeichnung& z) const;

    BVZeichnung m_zeichnung;
    BVZeichnung m_details;
    bool m_detailsAn = false;
};

class frmBVGrafik : public Werkzeugfenster {
    Q_OBJECT
public:
    explicit frmBVGrafik(Hauptfensterdienste& dienste, QWidget* eltern = nullptr);

    void zeichnen(const BVZeichnung& z);
    const BVZeichnung& zeichnung() const;
    void detailsSetzen(const BVZeichnung& details);
    BVZeichenflaeche* Pic1() const { return m_pic; }
    // The context menu's "Details" entry, remembered in the settings (section frmBVGrafik).
    QAction* detailsAktion() const { return m_detailsAktion; }
    void render(QPainter& maler, const QRectF& ziel) const;

    // The plot has no status title: the previous window's must not stay in the status bar.
    void aktiviert() override;

protected:
    bool groesseVeraenderbar() const override { return true; }
    void standardPlatzierung(QMdiSubWindow* rahmen) override;
    void resizeEvent(QResizeEvent* ereignis) override;
    QSize sizeHint() const override;

    void contextMenuEvent(QContextMenuEvent* ereignis) override;

private:
    void detailsUmschalten(bool an);

    BVZeichenflaeche* m_pic;
    QAction* m_detailsAktion;
};

}  // namespace pelagrix
