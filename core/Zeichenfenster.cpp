#include "core/Zeichenfenster.h"

#include "core/Hauptfensterdienste.h"
#include "core/Zeichenbild.h"
#include "core/modDaten.h"

#include <QContextMenuEvent>
#include <QMdiSubWindow>
#include <QMenu>
#include <QResizeEvent>

#include <algorithm>
#include <cmath>

namespace pelagrix {

Zeichenfenster::Zeichenfenster(Hauptfensterdienste& dienste, const QString& abschnitt,
                               const Zeichenfenstermasse& masse, QWidget* eltern)
    : Werkzeugfenster(dienste, abschnitt, eltern), m_masse(masse)
{
    setFocusPolicy(Qt::StrongFocus);
}

void Zeichenfenster::bildSetzen(Zeichenbild* bild)
{
    m_bild = bild;
    m_bild->setParent(this);
    m_bild->bildrahmenSetzen(this);
    m_bild->show();
}

void Zeichenfenster::render(QPainter& maler, const QRectF& ziel) const
{
    if (m_bild) m_bild->render(maler, ziel);
}

QSize Zeichenfenster::sizeHint() const
{
    return QSize(int(std::lround(double(m_masse.breiteTwips) / TWIPS_PRO_PIXEL)),
                 int(std::lround(double(m_masse.hoeheTwips) / TWIPS_PRO_PIXEL)));
}

void Zeichenfenster::standardPlatzierung(QMdiSubWindow* rahmen)
{
    // No maximise box: the drawing's largest size is far below the area's, so a maximised window
    // would only sit in a corner with its drawing at that size.
    rahmen->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                           | Qt::WindowCloseButtonHint);
    // The frame is what the user drags, so the limits go on it and leave with it.
    rahmen->setMinimumSize(m_masse.minBreite, m_masse.minHoehe);
    rahmen->setMaximumSize(m_masse.maxBreite, m_masse.maxHoehe);
    rahmen->resize(sizeHint());
}

void Zeichenfenster::aktiviert()
{
    dienste().Statustext_setzen(QString());
    Werkzeugfenster::aktiviert();
}

void Zeichenfenster::resizeEvent(QResizeEvent* e)
{
    const int breite = e->size().width(), hoehe = e->size().height();
    const int seite = std::max(0, std::min(breite, hoehe));
    if (m_bild) m_bild->setGeometry((breite - seite) / 2, (hoehe - seite) / 2, seite, seite);
    Werkzeugfenster::resizeEvent(e);
}

void Zeichenfenster::contextMenuEvent(QContextMenuEvent* e)
{
    // Also beside the square: the whole window is the drawing.
    if (m_bild) m_bild->kontextmenue(this)->popup(e->globalPos());
}

}  // namespace pelagrix
