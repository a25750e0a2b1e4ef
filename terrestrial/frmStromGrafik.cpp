#include "terrestrial/frmStromGrafik.h"

#include "core/Hauptfensterdienste.h"
#include "core/modDaten.h"
#include "terrestrial/frmTerrestrisch.h"
#include "terrestrial/modZeichnung.h"

#include <QMdiSubWindow>
#include <QResizeEvent>

#include <cmath>

namespace pelagrix {

frmStromGrafik::frmStromGrafik(Hauptfensterdienste& dienste, QWidget* eltern)
    : Werkzeugfenster(dienste, QStringLiteral("frmStromGrafik"), eltern)
{
    m_pic = new Zeichenflaeche(this);
    m_pic->zeichnen(Strom_Massstab({}));
    setFocusPolicy(Qt::StrongFocus);
}

QSize frmStromGrafik::sizeHint() const
{
    return QSize(int(std::lround(double(STROMGRAFIK_BREITE_TWIPS) / TWIPS_PRO_PIXEL)),
                 int(std::lround(double(STROMGRAFIK_HOEHE_TWIPS) / TWIPS_PRO_PIXEL)));
}

void frmStromGrafik::standardPlatzierung(QMdiSubWindow* rahmen)
{
    // No maximise box: the drawing's largest size is far below the area's, so a maximised window
    // would only sit in a corner with its drawing at that size.
    rahmen->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                           | Qt::WindowCloseButtonHint);
    // The frame is what the user drags, so the limits go on it; they leave with the frame.
    rahmen->setMinimumSize(STROMGRAFIK_MIN_BREITE, STROMGRAFIK_MIN_HOEHE);
    rahmen->setMaximumSize(STROMGRAFIK_MAX_BREITE, STROMGRAFIK_MAX_HOEHE);
    rahmen->resize(sizeHint());
}

void frmStromGrafik::aktiviert()
{
    dienste().Statustext_setzen(QString());
    Werkzeugfenster::aktiviert();
}

void frmStromGrafik::resizeEvent(QResizeEvent* e)
{
    const Zeichenquadrat q = Quadrat_zentriert(e->size().width(), e->size().height());
    m_pic->setGeometry(q.links, q.oben, q.seite, q.seite);
    Werkzeugfenster::resizeEvent(e);
}

void frmStromGrafik::Strom1(double FdW, double KdW, double StR, double StG, double KueG, double FueG)
{
    m_pic->zeichnen(pelagrix::Strom1(FdW, KdW, StR, StG, KueG, FueG));
}

void frmStromGrafik::Strom2(double FdW, double KdW, double StR, double StG, double KueG, double FueG)
{
    m_pic->zeichnen(pelagrix::Strom2(FdW, KdW, StR, StG, KueG, FueG));
}

const Zeichnung& frmStromGrafik::zeichnung() const
{
    return m_pic->zeichnung();
}

void frmStromGrafik::render(QPainter& maler, const QRectF& ziel) const
{
    m_pic->render(maler, ziel);
}

}  // namespace pelagrix
