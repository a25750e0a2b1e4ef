#pragma once
// "Grafik zur berechneten Position": the plotting sheet of the last fix of the position-line
// window, square and centred in a window the user may resize. Opened and fed only by that window.

#include "celestial/modBVGrafik.h"
#include "core/Zeichenbild.h"
#include "core/Zeichenfenster.h"

#include <QRectF>

class QAction;
class QPainter;

namespace pelagrix {

// The picture box "Pic1": paints a BVZeichnung scaled to its whole square.
class BVZeichenflaeche : public Zeichenbild {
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
    void render(QPainter& maler, const QRectF& ziel) const override;

private:
    void elementeMalen(QPainter& p, const QRectF& ziel, const BVZeichnung& z) const;

    BVZeichnung m_zeichnung;
    BVZeichnung m_details;
    bool m_detailsAn = false;
};

class frmBVGrafik : public Zeichenfenster {
    Q_OBJECT
public:
    explicit frmBVGrafik(Hauptfensterdienste& dienste, QWidget* eltern = nullptr);

    void zeichnen(const BVZeichnung& z);
    const BVZeichnung& zeichnung() const;
    void detailsSetzen(const BVZeichnung& details);
    BVZeichenflaeche* Pic1() const { return m_pic; }
    // The context menu's "Details" entry, remembered in the settings (section frmBVGrafik).
    QAction* detailsAktion() const { return m_detailsAktion; }

private:
    void detailsUmschalten(bool an);

    BVZeichenflaeche* m_pic;
    QAction* m_detailsAktion;
};

}  // namespace pelagrix
