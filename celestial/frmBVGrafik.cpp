#include "celestial/frmBVGrafik.h"

#include "core/Formatierung.h"
#include "core/Hauptfensterdienste.h"
#include "core/modDaten.h"

#include <QMdiSubWindow>
#include <QPainter>
#include <QResizeEvent>

#include <cmath>

namespace pelagrix {

BVZeichenflaeche::BVZeichenflaeche(QWidget* eltern) : QWidget(eltern)
{
    setObjectName(QStringLiteral("Pic1"));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void BVZeichenflaeche::zeichnen(const BVZeichnung& z)
{
    m_zeichnung = z;
    update();
}

void BVZeichenflaeche::render(QPainter& p, const QRectF& ziel) const
{
    p.save();
    p.fillRect(ziel, palette().color(QPalette::Window));
    p.setClipRect(ziel);
    p.setRenderHint(QPainter::Antialiasing);
    const double R = m_zeichnung.R;
    if (!(R > 0)) {
        p.restore();
        return;
    }
    const double massstab = ziel.width() / (2 * R);
    auto punkt = [&](Planpunkt q) {
        return QPointF(ziel.left() + (q.x + R) * massstab, ziel.top() + (R - q.y) * massstab);
    };
    const QColor farbe = palette().color(QPalette::WindowText);
    for (const BVElement& e : m_zeichnung.elemente) {
        QPen stift(farbe, e.stiftbreite);
        stift.setCapStyle(Qt::RoundCap);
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
        case BVElement::Art::Text:
            p.drawText(QRectF(punkt(e.von), QSizeF(ziel.width(), ziel.height())), Qt::AlignLeft | Qt::AlignTop,
                       Text(e.text));
            break;
        }
    }
    p.restore();
}

void BVZeichenflaeche::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    render(p, QRectF(rect()));
}

frmBVGrafik::frmBVGrafik(Hauptfensterdienste& dienste, QWidget* eltern)
    : Werkzeugfenster(dienste, QStringLiteral("frmBVGrafik"), eltern)
{
    m_pic = new BVZeichenflaeche(this);
    setFocusPolicy(Qt::StrongFocus);
}

QSize frmBVGrafik::sizeHint() const
{
    return QSize(int(std::lround(double(BVGRAFIK_BREITE_TWIPS) / TWIPS_PRO_PIXEL)),
                 int(std::lround(double(BVGRAFIK_HOEHE_TWIPS) / TWIPS_PRO_PIXEL)));
}

void frmBVGrafik::standardPlatzierung(QMdiSubWindow* rahmen)
{
    // No maximise box: the drawing's largest size is far below the area's, so a maximised window
    // would only sit in a corner with its drawing at that size.
    rahmen->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                           | Qt::WindowCloseButtonHint);
    // The frame is what the user drags, so the limits go on it and leave with it.
    rahmen->setMinimumSize(BVGRAFIK_MIN_BREITE, BVGRAFIK_MIN_HOEHE);
    rahmen->setMaximumSize(BVGRAFIK_MAX_BREITE, BVGRAFIK_MAX_HOEHE);
    rahmen->resize(sizeHint());
}

void frmBVGrafik::aktiviert()
{
    dienste().Statustext_setzen(QString());
    Werkzeugfenster::aktiviert();
}

void frmBVGrafik::resizeEvent(QResizeEvent* e)
{
    const BVQuadrat q = BV_Quadrat(e->size().width(), e->size().height());
    m_pic->setGeometry(q.links, q.oben, q.seite, q.seite);
    Werkzeugfenster::resizeEvent(e);
}

void frmBVGrafik::zeichnen(const BVZeichnung& z)
{
    m_pic->zeichnen(z);
}

const BVZeichnung& frmBVGrafik::zeichnung() const
{
    return m_pic->zeichnung();
}

void frmBVGrafik::render(QPainter& maler, const QRectF& ziel) const
{
    m_pic->render(maler, ziel);
}

}  // namespace pelagrix
