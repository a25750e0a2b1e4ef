#include "core/Nebenplatz.h"

#include <QList>

#include <algorithm>
#include <limits>

namespace pelagrix {

namespace {

qint64 Flaeche(const QRect& r)
{
    return r.isValid() ? qint64(r.width()) * r.height() : 0;
}

// r moved the least so that it lies inside `flaeche` (its top left corner wins when it is larger).
QRect Hinein(QRect r, const QRect& flaeche)
{
    r.moveLeft(std::max(flaeche.left(), std::min(r.left(), flaeche.right() - r.width() + 1)));
    r.moveTop(std::max(flaeche.top(), std::min(r.top(), flaeche.bottom() - r.height() + 1)));
    return r;
}

}  // namespace

QRect Platz_daneben(const QRect& fenster, const QRect& schutz, QSize groesse, QSize minimum, const QRect& flaeche)
{
    groesse = groesse.expandedTo(minimum);
    // The free strips on the four sides, in the order they are preferred.
    const int rechts = flaeche.right() - fenster.right();
    const int links = fenster.left() - flaeche.left();
    const int unten = flaeche.bottom() - fenster.bottom();
    const int oben = fenster.top() - flaeche.top();
    const int hoehe = std::min(groesse.height(), flaeche.height());
    const int breite = std::min(groesse.width(), flaeche.width());
    if (rechts >= minimum.width() && hoehe >= minimum.height()) {
        const int b = std::min(groesse.width(), rechts);
        return Hinein(QRect(fenster.right() + 1, fenster.top(), b, hoehe), flaeche);
    }
    if (links >= minimum.width() && hoehe >= minimum.height()) {
        const int b = std::min(groesse.width(), links);
        return Hinein(QRect(fenster.left() - b, fenster.top(), b, hoehe), flaeche);
    }
    if (unten >= minimum.height() && breite >= minimum.width()) {
        const int h = std::min(groesse.height(), unten);
        return Hinein(QRect(fenster.left(), fenster.bottom() + 1, breite, h), flaeche);
    }
    if (oben >= minimum.height() && breite >= minimum.width()) {
        const int h = std::min(groesse.height(), oben);
        return Hinein(QRect(fenster.left(), fenster.top() - h, breite, h), flaeche);
    }

    // No free side: try the window's size at the corners and edges of the area and beside the
    // protected part, and take the one that hides none of it and the least of the window.
    const QRect r(QPoint(0, 0), QSize(breite, hoehe));
    QList<QRect> kandidaten;
    for (const QPoint& p : {flaeche.topRight(), flaeche.bottomRight(), flaeche.bottomLeft(), flaeche.topLeft()}) {
        QRect k = r;
        k.moveCenter(p);
        kandidaten << Hinein(k, flaeche);
    }
    if (schutz.isValid()) {
        kandidaten << Hinein(r.translated(schutz.right() + 1, schutz.top()), flaeche)
                   << Hinein(r.translated(schutz.left() - r.width(), schutz.top()), flaeche)
                   << Hinein(r.translated(schutz.left(), schutz.bottom() + 1), flaeche)
                   << Hinein(r.translated(schutz.left(), schutz.top() - r.height()), flaeche);
    }
    QRect beste = kandidaten.first();
    qint64 besteWertung = std::numeric_limits<qint64>::max();
    for (const QRect& k : kandidaten) {
        const qint64 wertung = Flaeche(k.intersected(schutz)) * 1000000 + Flaeche(k.intersected(fenster));
        if (wertung < besteWertung) {
            beste = k;
            besteWertung = wertung;
        }
    }
    return beste;
}

}  // namespace pelagrix
