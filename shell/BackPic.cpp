#include "shell/BackPic.h"

#include <QEvent>
#include <QMdiArea>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace pelagrix {

BackPic::BackPic(QMdiArea* bereich, Stil stil, const QImage& bild, const QColor& rueckfarbe)
    : QObject(bereich), m_bereich(bereich), m_stil(stil), m_bild(bild), m_rueckfarbe(rueckfarbe)
{
    bereich->viewport()->installEventFilter(this);
    Aktualisieren();
}

void BackPic::setStil(Stil stil)
{
    m_stil = stil;
    Aktualisieren();
}

void BackPic::setBild(const QImage& bild)
{
    m_bild = bild;
    Aktualisieren();
}

void BackPic::setRueckfarbe(const QColor& farbe)
{
    m_rueckfarbe = farbe;
    Aktualisieren();
}

void BackPic::Aktualisieren()
{
    if (!m_bereich) return;
    if (m_stil == Gekachelt) {
        // A texture brush repeats from the viewport's top left corner by itself; one tile with
        // the back colour underneath is all it needs, whatever the size.
        m_bereich->setBackground(QBrush(Zeichnen(m_bild.size(), Gekachelt, m_bild, m_rueckfarbe)));
    } else {
        const QSize g = m_bereich->viewport()->size();
        if (g.isEmpty()) return;
        m_bereich->setBackground(QBrush(Zeichnen(g, m_stil, m_bild, m_rueckfarbe)));
    }
    m_bereich->viewport()->update();
}

bool BackPic::eventFilter(QObject* objekt, QEvent* ereignis)
{
    // The tiled style does not depend on the size; the others are drawn for it. The event type
    // comes first: while the area is being destroyed its viewport still sends events, and the
    // area may then no longer be taken as one.
    if (ereignis->type() == QEvent::Resize && m_stil != Gekachelt && m_bereich && objekt == m_bereich->viewport()) {
        const QWidget* fenster = m_bereich->window();
        if (!(fenster && fenster->isMinimized())) Aktualisieren();
    }
    return QObject::eventFilter(objekt, ereignis);
}

QImage BackPic::Zeichnen(const QSize& groesse, Stil stil, const QImage& bild, const QColor& rueckfarbe)
{
    QImage ziel(groesse, QImage::Format_ARGB32_Premultiplied);
    ziel.fill(rueckfarbe);
    if (bild.isNull() || groesse.isEmpty()) return ziel;
    QPainter p(&ziel);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRect flaeche(QPoint(0, 0), groesse);
    switch (stil) {
    case Zentriert: {
        QRect r(QPoint(0, 0), bild.size());
        r.moveCenter(flaeche.center());
        p.drawImage(r.topLeft(), bild);
        break;
    }
    case Eingepasst: {
        QSize s = bild.size().scaled(groesse, Qt::KeepAspectRatio);
        QRect r(QPoint(0, 0), s);
        r.moveCenter(flaeche.center());
        p.drawImage(r, bild);
        break;
    }
    case Gekachelt:
        for (int y = 0; y < groesse.height(); y += bild.height())
            for (int x = 0; x < groesse.width(); x += bild.width()) p.drawImage(x, y, bild);
        break;
    case Gestreckt:
        p.drawImage(flaeche, bild);
        break;
    }
    return ziel;
}

QImage BackPic::Seekachel()
{
    constexpr int N = 80;
    QImage bild(N, N, QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);

    // Two rows of swell, one wavelength per tile so the crests join at the edges.
    auto welle = [&](qreal y0, qreal hub, qreal phase, const QColor& farbe) {
        QPainterPath pfad;
        for (int x = -2; x <= N + 2; ++x) {
            const qreal y = y0 + hub * qSin(2 * M_PI * (x / qreal(N)) + phase);
            if (x == -2) pfad.moveTo(x, y);
            else pfad.lineTo(x, y);
        }
        p.setPen(QPen(farbe, 1.2, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(pfad);
    };
    welle(14, 2.5, 0, QColor(255, 255, 255, 22));
    welle(20, 2.0, M_PI / 2, QColor(40, 60, 80, 26));
    welle(66, 2.5, M_PI, QColor(255, 255, 255, 22));
    welle(72, 2.0, 3 * M_PI / 2, QColor(40, 60, 80, 26));

    // A small compass rose in the middle of the tile.
    const QPointF m(40, 42);
    p.setPen(QPen(QColor(255, 255, 255, 34), 1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(m, 13, 13);
    for (int i = 0; i < 8; ++i) {
        const qreal w = i * M_PI / 4;
        const qreal laenge = i % 2 == 0 ? 15 : 9;
        const QPointF spitze = m + QPointF(qSin(w) * laenge, -qCos(w) * laenge);
        const QPointF l = m + QPointF(qSin(w - M_PI / 2) * 2.6, -qCos(w - M_PI / 2) * 2.6);
        const QPointF r = m + QPointF(qSin(w + M_PI / 2) * 2.6, -qCos(w + M_PI / 2) * 2.6);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, i == 0 ? 60 : 34));
        p.drawPolygon(QPolygonF{spitze, l, m});
        p.setBrush(QColor(30, 40, 60, i == 0 ? 50 : 30));
        p.drawPolygon(QPolygonF{spitze, r, m});
    }
    return bild;
}

}  // namespace pelagrix
