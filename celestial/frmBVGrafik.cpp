/*
 * Paints a plotting-sheet drawing (BVZeichnung) on a square surface, with an optional details
 * drawing over it, and wraps that surface in a resizable window. The window's zeichnen and
 * detailsSetzen only pass the drawing on to the surface, which stores it and calls update().
 * render fills the target and draws the plot, then the details over it while they are switched on.
 * elementeMalen maps plan coordinates from -R..R onto the target's width, with y pointing up. The
 * "Details" menu action mirrors the surface's flag and is kept in the settings.
 */
#include "celestial/frmBVGrafik.h"

#include "core/Formatierung.h"
#include "core/Hauptfensterdienste.h"
#include "core/modDatenmodul.h"

#include <QAction>
#include <QPainter>

#include <cmath>

namespace pelagrix {

BVZeichenflaeche::BVZeichenflaeche(QWidget* eltern) : Zeichenbild(eltern)
{
    setObjectName(QStringLiteral("Pic1"));
    // Qt skips erasing the background, because render fills its target with the window colour
    // before anything else is drawn.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void BVZeichenflaeche::zeichnen(const BVZeichnung& z)
{
    m_zeichnung = z;
    update();
}

void BVZeichenflaeche::detailsSetzen(const BVZeichnung& details)
{
    m_details = details;
    update();
}

void BVZeichenflaeche::detailsZeigen(bool an)
{
    m_detailsAn = an;
    update();
}

void BVZeichenflaeche::render(QPainter& p, const QRectF& ziel) const
{
    p.save();
    p.fillRect(ziel, palette().color(QPalette::Window));
    p.setClipRect(ziel);
    p.setRenderHint(QPainter::Antialiasing);
    // A drawing whose R is not above zero has no extent, so nothing is drawn; the details are
    // never drawn without a plot under them.
    if (m_zeichnung.R > 0) {
        elementeMalen(p, ziel, m_zeichnung);
        if (m_detailsAn && m_details.R > 0) elementeMalen(p, ziel, m_details);
    }
    p.restore();
}

void BVZeichenflaeche::elementeMalen(QPainter& p, const QRectF& ziel, const BVZeichnung& z) const
{
    const double R = z.R;
    // Only the width sets the scale, so the 2R span maps onto a square target. With a width of 400
    // px and R = 10 there are 20 px per unit, and plan point (0,0) lands at (200,200) from the
    // top-left corner.
    const double massstab = ziel.width() / (2 * R);
    auto punkt = [&](Planpunkt q) {
        // y is flipped because plan y grows upward and screen y grows downward; q.y = R lands on
        // the top edge.
        return QPointF(ziel.left() + (q.x + R) * massstab, ziel.top() + (R - q.y) * massstab);
    };
    const QColor farbe = palette().color(QPalette::WindowText);
    QColor schatten = farbe;
    // Areas are filled with the text colour at alpha 50 of 255, so lines beneath them stay
    // visible.
    schatten.setAlpha(50);
    for (const BVElement& e : z.elemente) {
        QPen stift(farbe, e.stiftbreite);
        stift.setCapStyle(Qt::RoundCap);
        if (e.gestrichelt) stift.setStyle(Qt::DashLine);
        p.setPen(stift);
        p.setBrush(Qt::NoBrush);
        switch (e.art) {
        case BVElement::Art::Linie:
            p.drawLine(punkt(e.von), punkt(e.bis));
            break;
        case BVElement::Art::Kreis:
            p.drawEllipse(punkt(e.von), e.radius * massstab, e.radius * massstab);
            break;
        case BVElement::Art::Punkt:
            p.drawPoint(punkt(e.von));
            break;
        case BVElement::Art::Flaeche: {
            QPolygonF vieleck;
            for (const Planpunkt& q : e.punkte) vieleck << punkt(q);
            // An area has no outline; only its translucent fill is drawn.
            p.setPen(Qt::NoPen);
            p.setBrush(schatten);
            p.drawPolygon(vieleck);
            break;
        }
        case BVElement::Art::Text: {
            const QString text = Text(e.text);
            const QSizeF groesse = p.fontMetrics().size(0, text);
            QPointF ecke = punkt(e.von);
            // The anchor names the corner of the text that sits at e.von. Bottom anchors move the
            // box up by one text height, and right anchors move it left by one text width.
            if (e.anker == BVElement::Anker::UntenLinks || e.anker == BVElement::Anker::UntenRechts)
                ecke.ry() -= groesse.height();
            if (e.anker == BVElement::Anker::ObenRechts || e.anker == BVElement::Anker::UntenRechts)
                ecke.rx() -= groesse.width();
            // The box is as large as the whole target, so the box never cuts the text; only the
            // clip to ziel still bounds it.
            p.drawText(QRectF(ecke, QSizeF(ziel.width(), ziel.height())), Qt::AlignLeft | Qt::AlignTop, text);
            break;
        }
        }
    }
}

frmBVGrafik::frmBVGrafik(Hauptfensterdienste& dienste, QWidget* eltern)
    : Zeichenfenster(dienste, QStringLiteral("frmBVGrafik"),
                     {BVGRAFIK_MIN_BREITE, BVGRAFIK_MIN_HOEHE, BVGRAFIK_MAX_BREITE, BVGRAFIK_MAX_HOEHE,
                      BVGRAFIK_BREITE_TWIPS, BVGRAFIK_HOEHE_TWIPS},
                     eltern)
{
    m_pic = new BVZeichenflaeche;
    bildSetzen(m_pic);
    // The fix and BV the plot was drawn for.
    m_pic->werteSetzen([this] { return Text(m_pic->zeichnung().kennwerte); });
    m_detailsAktion = new QAction(QStringLiteral("Details"), this);
    m_detailsAktion->setCheckable(true);
    m_detailsAktion->setChecked(
        Wahrheitswert(Einstellung_lesen(QStringLiteral("frmBVGrafik"), QStringLiteral("Details"), QStringLiteral("False"))));
    // The saved choice is applied by hand because toggled is connected only on the next line, so
    // the initial setChecked neither reached the surface nor saved anything.
    m_pic->detailsZeigen(m_detailsAktion->isChecked());
    connect(m_detailsAktion, &QAction::toggled, this, &frmBVGrafik::detailsUmschalten);
    m_pic->voranstellen(m_detailsAktion);
}

void frmBVGrafik::detailsUmschalten(bool an)
{
    m_pic->detailsZeigen(an);
    // A store that cannot be written only loses the choice for the next time.
    Einstellung_speichern(QStringLiteral("frmBVGrafik"), QStringLiteral("Details"), Wahrheitstext(an));
}

void frmBVGrafik::detailsSetzen(const BVZeichnung& details)
{
    m_pic->detailsSetzen(details);
}

void frmBVGrafik::zeichnen(const BVZeichnung& z)
{
    m_pic->zeichnen(z);
}

const BVZeichnung& frmBVGrafik::zeichnung() const
{
    return m_pic->zeichnung();
}

}  // namespace pelagrix
