/*
 * Draws the program's pictograms with QPainter on a 24 × 24 grid and offers them as images, icons
 * and ready-made buttons. Piktogrammbild makes a transparent square image of any edge length,
 * scales the painter so the grid fills it, and runs the drawing function that zeichner picks for
 * the Symbolart. Piktogrammengine hands these drawings to QIcon: its pixmap renders per edge and
 * mode and keeps the result in QPixmapCache, and its paint asks pixmap for device pixels and
 * centres the result. The drawing functions share the palette constants and the helpers stift,
 * polar, sonne, stern, blatt, wellen and pfeilspitze.
 */
#include "core/Symbole.h"

#include <QPushButton>

#include <QToolButton>

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleOption>
#include <QtMath>

namespace pelagrix {

namespace {

// A small, calm palette so the toolbars read as one family.
const QColor MARINE(31, 59, 99);
const QColor SEE(47, 127, 193);
const QColor HELLSEE(160, 205, 240);
const QColor ROT(200, 50, 45);
const QColor GRUEN(40, 150, 70);
// GELB fills the sun, stars, moon and pencil; the sun's outline and rays use SONNE.
const QColor GELB(242, 182, 50);
const QColor SONNE(245, 160, 30);
const QColor GRAU(110, 115, 125);
const QColor PAPIER(252, 252, 246);
// MESSING colours the brass parts: the sextant frame, the dividers' hinge and the log chip.
const QColor MESSING(190, 150, 60);

// Round caps and joins, so line ends and corners stay soft when the grid is scaled down to 16
// pixels.
QPen stift(const QColor& c, qreal breite = 1.5)
{
    return QPen(c, breite, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Angles are in degrees, clockwise from north (up). The y term is negated because y grows
// downward. Example: from (12,12) with radius 9, 0° gives (12,3) and 90° gives (21,12).
QPointF polar(QPointF m, qreal radius, qreal gradVonNord)
{
    const qreal w = qDegreesToRadians(gradVonNord);
    return m + QPointF(qSin(w) * radius, -qCos(w) * radius);
}

// Eight rays 45° apart, each running from r+1.5 to r+3.5 outside the disc. With strahlen false
// only the disc is drawn, as mittagsbreite does.
void sonne(QPainter& p, QPointF m, qreal r, bool strahlen = true)
{
    if (strahlen) {
        p.setPen(stift(SONNE, 1.2));
        for (int i = 0; i < 8; ++i) p.drawLine(polar(m, r + 1.5, i * 45), polar(m, r + 3.5, i * 45));
    }
    p.setPen(stift(SONNE.darker(130), 1));
    p.setBrush(GELB);
    p.drawEllipse(m, r, r);
}

// Ten vertices 36° apart alternate between the outer radius and 0.42 of it, which gives a
// five-pointed star with one tip straight up. With aussen 5 the tips lie at 5 and the notches at
// 2.1.
void stern(QPainter& p, QPointF m, qreal aussen, const QColor& farbe)
{
    QPolygonF poly;
    for (int i = 0; i < 10; ++i) poly << polar(m, i % 2 == 0 ? aussen : aussen * 0.42, i * 36);
    p.setPen(stift(farbe.darker(140), 0.8));
    p.setBrush(farbe);
    p.drawPolygon(poly);
}

// A sheet whose top-right corner is cut off by 5 units. The two extra lines draw the folded
// corner, so r must be wider and taller than 5.
void blatt(QPainter& p, QRectF r)
{
    QPainterPath pfad;
    pfad.moveTo(r.left(), r.top());
    pfad.lineTo(r.right() - 5, r.top());
    pfad.lineTo(r.right(), r.top() + 5);
    pfad.lineTo(r.right(), r.bottom());
    pfad.lineTo(r.left(), r.bottom());
    pfad.closeSubpath();
    p.setPen(stift(GRAU, 1.2));
    p.setBrush(PAPIER);
    p.drawPath(pfad);
    p.drawLine(QPointF(r.right() - 5, r.top()), QPointF(r.right() - 5, r.top() + 5));
    p.drawLine(QPointF(r.right() - 5, r.top() + 5), QPointF(r.right(), r.top() + 5));
}

// Each 4-unit step adds two quadratic curves, a crest 2 above y and then a trough 2 below. The
// loop runs while x < x1, so the last wave can end past x1. With x0 1 and x1 23 the steps start at
// 1, 5, …, 21, and the path ends at 25, outside the 24-unit grid.
void wellen(QPainter& p, qreal y, qreal x0, qreal x1, const QColor& farbe, qreal breite = 1.5)
{
    QPainterPath pfad;
    pfad.moveTo(x0, y);
    for (qreal x = x0; x < x1; x += 4) {
        pfad.quadTo(x + 1, y - 2, x + 2, y);
        pfad.quadTo(x + 3, y + 2, x + 4, y);
    }
    p.setPen(stift(farbe, breite));
    p.setBrush(Qt::NoBrush);
    p.drawPath(pfad);
}

// A filled triangle with its tip at spitze. The back corners lie groesse units away along the
// reverse direction, turned ±28°. So richtungGrad is the way the arrow points: 0 is up, 90 right,
// 180 down, 270 left.
void pfeilspitze(QPainter& p, QPointF spitze, qreal richtungGrad, qreal groesse, const QColor& farbe)
{
    const QPointF l = polar(spitze, groesse, richtungGrad + 180 - 28);
    const QPointF r = polar(spitze, groesse, richtungGrad + 180 + 28);
    p.setPen(Qt::NoPen);
    p.setBrush(farbe);
    p.drawPolygon(QPolygonF{spitze, l, r});
}

// ---- the pictograms, drawn on a 24 × 24 grid ----

void feuer(QPainter& p)
{
    // Lighthouse with its beam over the sea.
    p.setPen(Qt::NoPen);
    // The beam is drawn first and half transparent (alpha 150), so the tower painted afterwards
    // covers where the two triangles meet at the lantern (12,4.5).
    p.setBrush(QColor(250, 220, 90, 150));
    p.drawPolygon(QPolygonF{{12, 4.5}, {23, 1.5}, {23, 7.5}});
    p.drawPolygon(QPolygonF{{12, 4.5}, {1, 1.5}, {1, 7.5}});
    // The tower tapers from 6 units wide at its foot (y 20) to 3.4 at the lantern (y 7).
    QPolygonF turm{{9, 20}, {10.3, 7}, {13.7, 7}, {15, 20}};
    p.setPen(stift(MARINE, 1));
    p.setBrush(Qt::white);
    p.drawPolygon(turm);
    p.setPen(Qt::NoPen);
    p.setBrush(ROT);
    // The corners of the red bands follow the taper, so the bands stay inside the tower outline.
    p.drawPolygon(QPolygonF{{9.6, 14}, {14.4, 14}, {14.6, 16.5}, {9.4, 16.5}});
    p.drawPolygon(QPolygonF{{10.1, 9.5}, {13.9, 9.5}, {14.1, 11.5}, {9.9, 11.5}});
    p.setBrush(GELB);
    p.setPen(stift(MARINE, 1));
    p.drawRect(QRectF(10.3, 3.5, 3.4, 3.5));
    p.setBrush(ROT);
    p.drawPolygon(QPolygonF{{9.8, 3.5}, {12, 1.2}, {14.2, 3.5}});
    wellen(p, 21.5, 1, 23, SEE, 1.6);
}

void hoehenwinkel(QPainter& p)
{
    // An object seen under a vertical angle from the eye.
    p.setPen(stift(MARINE, 1.8));
    p.drawLine(QPointF(3, 20), QPointF(21, 20));
    p.drawLine(QPointF(3, 20), QPointF(20, 5));
    p.setPen(stift(ROT, 1.6));
    p.setBrush(Qt::NoBrush);
    // drawArc angles count in sixteenths of a degree, counterclockwise from three o'clock. The
    // rectangle is centred on the eye at (3,20) with radius 9. 41.4° matches the sight line to
    // (20,5), since atan(15/17) ≈ 41.4°.
    p.drawArc(QRectF(3 - 9, 20 - 9, 18, 18), 0, int(41.4 * 16));
    p.setPen(stift(GRAU, 1.5));
    p.drawLine(QPointF(20, 5), QPointF(20, 20));
    p.setPen(Qt::NoPen);
    p.setBrush(ROT);
    p.drawEllipse(QPointF(3, 20), 1.8, 1.8);
}

void distanz(QPainter& p)
{
    // Chart dividers spanning a distance.
    p.setPen(stift(GRAU, 1.3));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(3, 21), QPointF(21, 21));
    // One tick every 3 units from 3 to 21. When x % 6 == 3 (at 3, 9, 15 and 21) the tick rises to
    // 18.5; the others rise only to 19.5.
    for (int x = 3; x <= 21; x += 3) p.drawLine(QPointF(x, 21), QPointF(x, x % 6 == 3 ? 18.5 : 19.5));
    p.setPen(stift(MARINE, 1.8));
    p.drawLine(QPointF(12, 4), QPointF(5, 18));
    p.drawLine(QPointF(12, 4), QPointF(19, 18));
    p.setBrush(MESSING);
    p.setPen(stift(MARINE, 1));
    p.drawEllipse(QPointF(12, 4), 2.2, 2.2);
    p.setPen(stift(ROT, 1.4));
    p.drawLine(QPointF(7.5, 13), QPointF(16.5, 13));
    // Both heads point outward, right (90) and left (270), one unit beyond the ends of the red
    // line at 7.5 and 16.5.
    pfeilspitze(p, QPointF(17.5, 13), 90, 3, ROT);
    pfeilspitze(p, QPointF(6.5, 13), 270, 3, ROT);
}

void kurs(QPainter& p)
{
    // Compass rose.
    const QPointF m(12, 12);
    p.setPen(stift(MARINE, 1.2));
    p.setBrush(PAPIER);
    p.drawEllipse(m, 10, 10);
    // Each cardinal point is two triangles that meet at the centre, darker on the left half and
    // lighter on the right. The north point (i 0) is red.
    for (int i = 0; i < 4; ++i) {
        const qreal w = i * 90;
        p.setPen(Qt::NoPen);
        p.setBrush(i == 0 ? ROT : MARINE);
        p.drawPolygon(QPolygonF{polar(m, 9, w), polar(m, 2.4, w - 45), m});
        p.setBrush(i == 0 ? ROT.lighter(140) : SEE);
        p.drawPolygon(QPolygonF{polar(m, 9, w), polar(m, 2.4, w + 45), m});
    }
    p.setPen(stift(GRAU, 1));
    // Short grey ticks on the intercardinal directions 45°, 135°, 225° and 315°.
    for (int i = 0; i < 4; ++i) p.drawLine(polar(m, 5, 45 + i * 90), polar(m, 7, 45 + i * 90));
}

void peilung(QPainter& p)
{
    // A bearing: compass ring with the sight line to a buoy.
    const QPointF m(9, 14);
    p.setPen(stift(MARINE, 1.3));
    p.setBrush(PAPIER);
    p.drawEllipse(m, 7, 7);
    p.setPen(stift(MARINE, 1));
    for (int i = 0; i < 8; ++i) p.drawLine(polar(m, 5.5, i * 45), polar(m, 7, i * 45));
    p.setPen(stift(ROT, 1.5));
    // The needle points north, since polar at 0° points straight up.
    p.drawLine(m, polar(m, 6.5, 0));
    p.setPen(QPen(SEE, 1.4, Qt::DashLine, Qt::RoundCap));
    p.drawLine(m, QPointF(20, 4));
    p.setPen(stift(MARINE, 1));
    p.setBrush(ROT);
    // The buoy triangle sits on the far end of the dashed sight line at (20,4).
    p.drawPolygon(QPolygonF{{20, 1.5}, {22.5, 6.5}, {17.5, 6.5}});
    p.setPen(Qt::NoPen);
    p.setBrush(MARINE);
    p.drawEllipse(m, 1.6, 1.6);
}

void strom(QPainter& p)
{
    // Current: water with a set-and-drift arrow.
    wellen(p, 8, 2, 22, HELLSEE, 1.5);
    wellen(p, 19, 2, 22, HELLSEE, 1.5);
    p.setPen(stift(SEE, 2.4));
    p.drawLine(QPointF(3, 13.5), QPointF(17, 13.5));
    // The head points right with its tip at 22. At size 6.5 its back corners fall near x 16.3, so
    // it overlaps the shaft that ends at 17 and no gap shows.
    pfeilspitze(p, QPointF(22, 13.5), 90, 6.5, SEE.darker(120));
}

void grosskreis(QPainter& p)
{
    // Globe with a great-circle track.
    const QPointF m(12, 12);
    p.setPen(stift(MARINE, 1.2));
    p.setBrush(HELLSEE);
    p.drawEllipse(m, 10, 10);
    p.setBrush(Qt::NoBrush);
    p.setPen(stift(SEE, 0.9));
    // An ellipse 4.5 wide and 10 tall reads as a meridian. The two straight lines are the equator
    // and the central meridian.
    p.drawEllipse(m, 4.5, 10);
    p.drawLine(QPointF(2, 12), QPointF(22, 12));
    p.drawLine(QPointF(12, 2), QPointF(12, 22));
    QPainterPath bahn;
    bahn.moveTo(4, 16);
    // The control point at (12,1) bows the track toward the top, between the two red end dots
    // drawn below.
    bahn.quadTo(12, 1, 20, 14);
    p.setPen(stift(ROT, 1.8));
    p.drawPath(bahn);
    p.setPen(Qt::NoPen);
    p.setBrush(ROT);
    p.drawEllipse(QPointF(4, 16), 1.7, 1.7);
    p.drawEllipse(QPointF(20, 14), 1.7, 1.7);
}

void besteck(QPainter& p)
{
    // Dead reckoning: a track from the departure to the reckoned position.
    p.setPen(QPen(MARINE, 1.4, Qt::DashLine, Qt::RoundCap));
    p.drawLine(QPointF(4, 19), QPointF(18, 6));
    p.setPen(stift(MARINE, 1.4));
    p.setBrush(PAPIER);
    p.drawEllipse(QPointF(4, 19), 2.4, 2.4);
    // The reckoned position: a half circle with a dot.
    p.setPen(stift(ROT, 1.6));
    p.setBrush(Qt::NoBrush);
    // Span 180 × 16 from three o'clock draws the upper half of a circle of radius 3 about (18,6).
    // The next line closes it along its diameter.
    p.drawArc(QRectF(15, 3, 6, 6), 0, 180 * 16);
    p.drawLine(QPointF(15, 6), QPointF(21, 6));
    p.setPen(Qt::NoPen);
    p.setBrush(ROT);
    p.drawEllipse(QPointF(18, 6), 1.2, 1.2);
    p.setPen(stift(GRAU, 1.1));
    // A grey right angle in the lower right corner.
    p.drawLine(QPointF(11, 21), QPointF(21, 21));
    p.drawLine(QPointF(21, 21), QPointF(21, 12));
}

void ephemeriden(QPainter& p)
{
    // The almanac: an open book with the sun.
    p.setPen(stift(MARINE, 1.1));
    p.setBrush(PAPIER);
    // Both pages meet at the spine x 12. Their outer edges start higher (y 8) than the spine (y
    // 10), so the book looks opened.
    QPolygonF links{{2, 8}, {12, 10}, {12, 22}, {2, 20}};
    QPolygonF rechts{{22, 8}, {12, 10}, {12, 22}, {22, 20}};
    p.drawPolygon(links);
    p.drawPolygon(rechts);
    p.setPen(stift(GRAU, 0.9));
    for (int i = 0; i < 3; ++i) {
        // The text lines slope with their page: down toward the spine on the left and up away from
        // it on the right.
        p.drawLine(QPointF(4, 12.5 + i * 2.5), QPointF(10, 13.7 + i * 2.5));
        p.drawLine(QPointF(14, 13.7 + i * 2.5), QPointF(20, 12.5 + i * 2.5));
    }
    sonne(p, QPointF(12, 4.5), 2.6, true);
}

void sextant(QPainter& p)
{
    // Sextant: frame, arc and index arm.
    const QPointF spitze(12, 3);
    p.setPen(stift(MESSING.darker(130), 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawLine(spitze, QPointF(5, 18));
    p.drawLine(spitze, QPointF(19, 18));
    QPainterPath bogen;
    bogen.moveTo(4, 18.5);
    bogen.quadTo(12, 23, 20, 18.5);
    // The arc has a wider pen than the frame legs, so it reads as the graduated limb.
    p.setPen(stift(MESSING.darker(130), 2.4));
    p.drawPath(bogen);
    p.setPen(stift(MARINE, 1.6));
    // The index arm runs from the apex down to the arc.
    p.drawLine(spitze, QPointF(15, 20.5));
    p.setPen(stift(MARINE, 1.2));
    p.setBrush(SEE);
    p.drawRect(QRectF(5, 8, 4, 2.5));  // telescope
    p.setBrush(MESSING);
    p.drawEllipse(spitze, 1.8, 1.8);
}

void hoeheAzimut(QPainter& p)
{
    // A star above the horizon with its altitude and its azimuth.
    p.setPen(stift(MARINE, 1.5));
    p.drawLine(QPointF(2, 20), QPointF(22, 20));
    p.setPen(QPen(GRAU, 1.1, Qt::DashLine, Qt::RoundCap));
    p.drawLine(QPointF(5, 20), QPointF(17, 7));
    p.setPen(stift(SEE, 1.5));
    p.setBrush(Qt::NoBrush);
    // Radius 8 about the observer at (5,20). 47° follows the dashed line to (17,7), since
    // atan(13/12) ≈ 47.3°.
    p.drawArc(QRectF(5 - 8, 20 - 8, 16, 16), 0, int(47 * 16));
    p.setPen(stift(ROT, 1.3));
    p.drawLine(QPointF(17, 9), QPointF(17, 20));
    stern(p, QPointF(17.5, 6.5), 5, GELB);
}

void index(QPainter& p)
{
    // Index error: the arc's scale with the zero mark and the index beside it.
    p.setPen(stift(MESSING.darker(130), 2));
    p.setBrush(Qt::NoBrush);
    QPainterPath bogen;
    bogen.moveTo(2, 10);
    bogen.quadTo(12, 16, 22, 10);
    p.drawPath(bogen);
    p.setPen(stift(MARINE, 1));
    for (int i = 0; i <= 8; ++i) {
        const qreal x = 3 + i * 2.25;
        // Puts each tick's foot on the curve drawn above: 13 at x 12 and 10 at the ends. This
        // matches the quadratic curve from (2,10) over (12,16) to (22,10), whose midpoint lies at
        // y 13. Tick i 4 falls at x 12 and is twice as long, as the zero mark.
        const qreal y = 10 + 6 * (1 - qPow((x - 12) / 10, 2)) * 0.5;
        p.drawLine(QPointF(x, y - (i == 4 ? 6 : 3)), QPointF(x, y));
    }
    p.setPen(stift(ROT, 1.6));
    p.drawLine(QPointF(14.5, 22), QPointF(14.5, 13.5));
    pfeilspitze(p, QPointF(14.5, 12.5), 0, 4, ROT);
    p.setPen(stift(MARINE, 1.2));
    // The text uses the bold 8-pixel font that Piktogrammbild sets. It is scaled with the painter,
    // so it is 8 grid units high.
    p.drawText(QRectF(3, 15, 9, 8), Qt::AlignCenter, QStringLiteral("0"));
}

void mittagsbreite(QPainter& p)
{
    // Noon: the sun at the top of its daily arc over the meridian.
    p.setPen(stift(MARINE, 1.5));
    p.drawLine(QPointF(2, 20), QPointF(22, 20));
    p.setPen(QPen(SEE, 1.3, Qt::DashLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath bogen;
    bogen.moveTo(3, 20);
    // The control point at y −4 puts the curve's apex at y 8, since (20 − 8 + 20) / 4 = 8. The sun
    // at 7.5 therefore sits on top of the arc.
    bogen.quadTo(12, -4, 21, 20);
    p.drawPath(bogen);
    p.setPen(stift(ROT, 1.3));
    p.drawLine(QPointF(12, 11), QPointF(12, 20));
    sonne(p, QPointF(12, 7.5), 3.2, false);
}

void ort(QPainter& p)
{
    // A fix: three position lines meeting in a small cocked hat.
    p.setPen(stift(SEE, 1.6));
    p.drawLine(QPointF(2, 8), QPointF(22, 15));
    p.setPen(stift(GRUEN, 1.6));
    p.drawLine(QPointF(4, 22), QPointF(17, 2));
    p.setPen(stift(ROT, 1.6));
    p.drawLine(QPointF(7, 2), QPointF(18, 22));
    p.setPen(stift(MARINE, 1.4));
    p.setBrush(Qt::NoBrush);
    // The ring marks where the three lines come closest to meeting.
    p.drawEllipse(QPointF(11.6, 11.6), 3.6, 3.6);
}

void aufUntergang(QPainter& p)
{
    // Rising and setting: half a sun on the horizon with arrows up and down.
    p.save();
    p.setClipRect(QRectF(0, 0, 24, 15));
    sonne(p, QPointF(12, 15), 5, true);
    p.restore();
    p.setPen(stift(MARINE, 1.6));
    p.drawLine(QPointF(1, 15), QPointF(23, 15));
    wellen(p, 19, 4, 20, SEE, 1.2);
    p.setPen(stift(ROT, 1.4));
    // The red arrow on the left points up (rising). The marine arrow on the right points down
    // (setting).
    p.drawLine(QPointF(3, 12), QPointF(3, 6));
    pfeilspitze(p, QPointF(3, 4), 0, 3.2, ROT);
    p.setPen(stift(MARINE, 1.4));
    p.drawLine(QPointF(21, 4), QPointF(21, 10));
    pfeilspitze(p, QPointF(21, 12), 180, 3.2, MARINE);
}

void sternkarte(QPainter& p)
{
    // The sky chart: a round night sky with a constellation.
    const QPointF m(12, 12);
    p.setPen(stift(MARINE, 1.2));
    p.setBrush(QColor(25, 40, 80));
    p.drawEllipse(m, 10.5, 10.5);
    // The six stars are joined in order, plus one extra line from the third to the sixth. The
    // fourth star (17,8) later gets a larger yellow dot over its white one.
    const QPointF s[] = {{6, 9}, {10, 7}, {13, 10}, {17, 8}, {15, 15}, {9, 16}};
    p.setPen(stift(HELLSEE, 0.9));
    for (int i = 0; i + 1 < 6; ++i) p.drawLine(s[i], s[i + 1]);
    p.drawLine(s[2], s[5]);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    for (const auto& pt : s) p.drawEllipse(pt, 1.2, 1.2);
    p.setBrush(GELB);
    p.drawEllipse(QPointF(17, 8), 1.6, 1.6);
}

void sternauswahl(QPainter& p)
{
    // Sight planning: three stars spread round the horizon, each ringed, about the observer.
    const QPointF m(12, 12.5);
    p.setPen(stift(MARINE, 1.3));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(m, 10, 10);
    p.setPen(stift(GRAU, 0.8));
    // Three bearings 120° apart from the observer. Each spoke ends at 6.2, inside the ring about
    // its star at 7.
    for (int w : {0, 120, 240}) p.drawLine(m, polar(m, 6.2, w));
    for (int w : {0, 120, 240}) {
        const QPointF s = polar(m, 7.0, w);
        p.setPen(stift(ROT, 1.1));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(s, 3.6, 3.6);
        stern(p, s, 2.8, GELB);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(MARINE);
    p.drawEllipse(m, 1.4, 1.4);
}

// A yellow crescent: the disc less the shadow disc laid over it.
void sichel(QPainter& p, QPointF mitte, qreal radius, QPointF schattenmitte, qreal schattenradius, qreal strich)
{
    QPainterPath scheibe;
    scheibe.addEllipse(mitte, radius, radius);
    QPainterPath schatten;
    schatten.addEllipse(schattenmitte, schattenradius, schattenradius);
    p.setPen(stift(MARINE, strich));
    p.setBrush(GELB);
    // The subtraction leaves only the part of the disc outside the shadow disc, so the shadow is
    // never painted and the background shows through.
    p.drawPath(scheibe.subtracted(schatten));
}

void mond(QPainter& p)
{
    // Crescent moon.
    sichel(p, QPointF(12, 12), 9, QPointF(16.5, 9.5), 8, 1.1);
    p.setPen(stift(GRAU, 0.6));
    p.setBrush(QColor(225, 225, 235));
    p.drawEllipse(QPointF(20, 19), 1.8, 1.8);  // a small star for scale
}

void skarvel(QPainter& p)
{
    // Calculator.
    p.setPen(stift(MARINE, 1.2));
    p.setBrush(QColor(230, 232, 238));
    p.drawRoundedRect(QRectF(4, 2, 16, 20), 2, 2);
    p.setBrush(QColor(190, 215, 175));
    p.drawRect(QRectF(6, 4, 12, 5));
    p.setPen(Qt::NoPen);
    // Three rows of three keys; only the bottom right one (r 2, c 2) is red.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            p.setBrush(c == 2 && r == 2 ? ROT : MARINE);
            p.drawRect(QRectF(6 + c * 4.3, 11 + r * 3.6, 3, 2.4));
        }
}

void zeit(QPainter& p)
{
    // Clock.
    const QPointF m(12, 12);
    p.setPen(stift(MARINE, 1.6));
    p.setBrush(PAPIER);
    p.drawEllipse(m, 10, 10);
    p.setPen(stift(MARINE, 1));
    // Twelve ticks 30° apart. Every third one (12, 3, 6 and 9 o'clock) reaches in to 6.3 instead
    // of 7.
    for (int i = 0; i < 12; ++i) p.drawLine(polar(m, 8, i * 30), polar(m, i % 3 == 0 ? 6.3 : 7, i * 30));
    p.setPen(stift(MARINE, 1.8));
    // A short, thick hand at 300° and a longer, thin red hand at 60°.
    p.drawLine(m, polar(m, 5, 300));
    p.setPen(stift(ROT, 1.3));
    p.drawLine(m, polar(m, 7.5, 60));
    p.setPen(Qt::NoPen);
    p.setBrush(MARINE);
    p.drawEllipse(m, 1.3, 1.3);
}

void relingslog(QPainter& p)
{
    // Dutchman's log: a chip thrown over the rail drifting past along the hull.
    p.setPen(stift(MARINE, 1.5));
    p.setBrush(QColor(220, 225, 235));
    QPainterPath rumpf;
    rumpf.moveTo(1, 5);
    rumpf.lineTo(17, 5);
    rumpf.quadTo(23, 5, 23, 8.5);
    rumpf.lineTo(1, 8.5);
    rumpf.closeSubpath();
    // The hull runs along the top with its bow rounded at the right.
    p.drawPath(rumpf);
    wellen(p, 13, 1, 23, SEE, 1.2);
    p.setPen(QPen(GRAU, 1, Qt::DotLine));
    // The two dotted lines mark the rail positions the chip is timed between.
    p.drawLine(QPointF(18, 8.5), QPointF(18, 20));
    p.drawLine(QPointF(5, 8.5), QPointF(5, 20));
    p.setPen(stift(MARINE, 1.2));
    p.setBrush(MESSING);
    p.drawEllipse(QPointF(8, 17.5), 2.4, 1.6);
    p.setPen(stift(ROT, 1.4));
    p.drawLine(QPointF(16, 21.5), QPointF(7, 21.5));
    // The arrow points left (270), so the chip drifts aft from the bow-side mark toward the
    // stern-side one.
    pfeilspitze(p, QPointF(5, 21.5), 270, 3.2, ROT);
}

void grenzkurs(QPainter& p)
{
    // Limiting courses: a ship's sidelights with their sectors.
    const QPointF m(12, 16);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 50, 45, 90));
    // Both sectors start at twelve o'clock. The positive span turns counterclockwise to the left
    // (red), the negative span turns clockwise to the right (green), each 112.5° wide.
    p.drawPie(QRectF(m.x() - 10, m.y() - 10, 20, 20), 90 * 16, int(112.5 * 16));
    p.setBrush(QColor(40, 150, 70, 90));
    p.drawPie(QRectF(m.x() - 10, m.y() - 10, 20, 20), 90 * 16, int(-112.5 * 16));
    p.setPen(stift(MARINE, 1.1));
    p.setBrush(Qt::white);
    QPainterPath schiff;
    schiff.moveTo(12, 9);
    schiff.quadTo(15, 13, 14.5, 21);
    schiff.lineTo(9.5, 21);
    schiff.quadTo(9, 13, 12, 9);
    p.drawPath(schiff);
    p.setPen(Qt::NoPen);
    p.setBrush(ROT);
    // Red light on the left side of the hull, green on the right.
    p.drawEllipse(QPointF(10.4, 14), 1.3, 1.3);
    p.setBrush(GRUEN);
    p.drawEllipse(QPointF(13.6, 14), 1.3, 1.3);
}

void gezeit(QPainter& p)
{
    // Age of the tide: the moon over a rising and falling sea.
    sichel(p, QPointF(17.5, 6), 4.5, QPointF(20, 4.5), 4, 1);
    p.setPen(Qt::NoPen);
    p.setBrush(HELLSEE);
    QPainterPath wasser;
    wasser.moveTo(1, 22);
    wasser.lineTo(1, 16);
    wasser.cubicTo(6, 9, 9, 9, 12, 15);
    wasser.cubicTo(15, 21, 19, 19, 23, 14);
    wasser.lineTo(23, 22);
    wasser.closeSubpath();
    // The fill path closes along the sides and bottom edge, so it is drawn without a pen. The same
    // surface curve is then stroked on its own, so only the water line gets an outline.
    p.drawPath(wasser);
    p.setPen(stift(SEE, 1.5));
    p.setBrush(Qt::NoBrush);
    QPainterPath linie;
    linie.moveTo(1, 16);
    linie.cubicTo(6, 9, 9, 9, 12, 15);
    linie.cubicTo(15, 21, 19, 19, 23, 14);
    p.drawPath(linie);
    p.setPen(stift(MARINE, 1.3));
    // A double-headed vertical arrow, up at the top and down at the bottom, for the rise and fall.
    p.drawLine(QPointF(4.5, 3), QPointF(4.5, 8));
    pfeilspitze(p, QPointF(4.5, 1.5), 0, 3, MARINE);
    pfeilspitze(p, QPointF(4.5, 9.5), 180, 3, MARINE);
}

void editor(QPainter& p)
{
    // Sheet with a pen.
    blatt(p, QRectF(3, 2, 14, 19));
    p.setPen(stift(HELLSEE.darker(120), 1));
    for (int i = 0; i < 4; ++i) p.drawLine(QPointF(5.5, 9 + i * 3), QPointF(12, 9 + i * 3));
    // translate and rotate tilt the pen 40° clockwise about (16,14). restore undoes this so
    // nothing drawn later is rotated. The body runs from −10 to 2 along the pen with the red cap
    // at its top, and the tip reaches 6.
    p.save();
    p.translate(16, 14);
    p.rotate(40);
    p.setPen(stift(MARINE, 1));
    p.setBrush(GELB);
    p.drawRect(QRectF(-1.8, -10, 3.6, 12));
    p.setBrush(ROT);
    p.drawRect(QRectF(-1.8, -10, 3.6, 2.5));
    p.setBrush(QColor(240, 210, 170));
    p.drawPolygon(QPolygonF{{-1.8, 2}, {1.8, 2}, {0, 6}});
    p.restore();
}

void protokoll(QPainter& p)
{
    // A written record.
    blatt(p, QRectF(4, 2, 16, 20));
    p.setPen(stift(MARINE, 1.4));
    p.drawLine(QPointF(6.5, 6), QPointF(13, 6));
    p.setPen(stift(GRAU, 1));
    // Odd rows stop at 14.5 and even rows at 17.5, so the text edge looks ragged. The red line
    // below stands for a signature.
    for (int i = 0; i < 4; ++i) p.drawLine(QPointF(6.5, 10 + i * 2.8), QPointF(i % 2 ? 14.5 : 17.5, 10 + i * 2.8));
    p.setPen(stift(ROT, 1));
    p.drawLine(QPointF(11, 19.5), QPointF(17.5, 19.5));
}

void wegpunkte(QPainter& p)
{
    // Waypoints: a dashed route between marks ending at a flag.
    p.setPen(QPen(SEE, 1.3, Qt::DashLine, Qt::RoundCap));
    p.drawLine(QPointF(3, 20), QPointF(10, 13));
    p.drawLine(QPointF(10, 13), QPointF(16, 17));
    p.setPen(stift(MARINE, 1.1));
    p.setBrush(PAPIER);
    p.drawEllipse(QPointF(3, 20), 1.8, 1.8);
    p.drawEllipse(QPointF(10, 13), 1.8, 1.8);
    p.setPen(stift(MARINE, 1.5));
    p.drawLine(QPointF(16, 20), QPointF(16, 3));
    p.setPen(stift(ROT.darker(120), 0.8));
    p.setBrush(ROT);
    // The flag hangs from the pole at x 16, where the dashed route ends.
    p.drawPolygon(QPolygonF{{16, 3}, {22.5, 5.5}, {16, 8.5}});
    p.setPen(stift(MARINE, 1.2));
    p.drawLine(QPointF(13.5, 20.5), QPointF(18.5, 20.5));
}

void bezugsorte(QPainter& p)
{
    // Reference ports: an anchor.
    p.setPen(stift(MARINE, 1.8));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(12, 4.5), 2, 2);
    p.drawLine(QPointF(12, 6.5), QPointF(12, 20.5));
    p.drawLine(QPointF(8, 9.5), QPointF(16, 9.5));
    QPainterPath bogen;
    bogen.moveTo(4, 14);
    bogen.quadTo(5, 20.5, 12, 20.5);
    bogen.quadTo(19, 20.5, 20, 14);
    p.drawPath(bogen);
    // Both arrowheads point up (0) at the tips of the anchor's arms.
    pfeilspitze(p, QPointF(4, 13), 0, 3.4, MARINE);
    pfeilspitze(p, QPointF(20, 13), 0, 3.4, MARINE);
}

void optionen(QPainter& p)
{
    // Gear wheel.
    const QPointF m(12, 12);
    QPainterPath rad;
    const int zaehne = 8;
    for (int i = 0; i < zaehne * 4; ++i) {
        // Thirty-two vertices, four per tooth, each 11.25° apart and shifted back by half a step
        // (5.625°). Positions 1 and 2 of each group lie on the rim at radius 10, and 0 and 3 lie
        // at the root at 7.5, so each tooth has a flat top.
        const qreal w = i * 360.0 / (zaehne * 4) - 360.0 / (zaehne * 8);
        const bool aussen = (i % 4 == 1) || (i % 4 == 2);
        const QPointF pt = polar(m, aussen ? 10 : 7.5, w);
        if (i == 0) rad.moveTo(pt);
        else rad.lineTo(pt);
    }
    rad.closeSubpath();
    QPainterPath loch;
    loch.addEllipse(m, 3, 3);
    p.setPen(stift(MARINE.darker(110), 1.1));
    p.setBrush(GRAU.lighter(130));
    // Subtracting the hole leaves the hub transparent instead of painted over.
    p.drawPath(rad.subtracted(loch));
}

void hilfe(QPainter& p)
{
    // Question mark in a blue disc.
    p.setPen(stift(MARINE, 1.1));
    p.setBrush(SEE);
    p.drawEllipse(QPointF(12, 12), 10.5, 10.5);
    QPainterPath frage;
    frage.moveTo(8.3, 9);
    // Two cubic curves make the hook and the stem, stroked with a thick white pen with round ends.
    // The dot is drawn separately below them.
    frage.cubicTo(8.3, 4.5, 15.7, 4.5, 15.7, 9);
    frage.cubicTo(15.7, 12, 12, 12, 12, 15);
    p.setPen(QPen(Qt::white, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(frage);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(12, 18.6), 1.6, 1.6);
}

using Zeichner = void (*)(QPainter&);

// Maps each Symbolart to its drawing function. A value that no case matches falls through to the
// help picture.
Zeichner zeichner(Symbolart art)
{
    switch (art) {
    case Symbolart::Feuer: return feuer;
    case Symbolart::Hoehenwinkel: return hoehenwinkel;
    case Symbolart::Distanz: return distanz;
    case Symbolart::Kurs: return kurs;
    case Symbolart::Peilung: return peilung;
    case Symbolart::Strom: return strom;
    case Symbolart::Grosskreis: return grosskreis;
    case Symbolart::Besteck: return besteck;
    case Symbolart::Ephemeriden: return ephemeriden;
    case Symbolart::Sextant: return sextant;
    case Symbolart::HoeheAzimut: return hoeheAzimut;
    case Symbolart::Index: return index;
    case Symbolart::Mittagsbreite: return mittagsbreite;
    case Symbolart::Ort: return ort;
    case Symbolart::AufUntergang: return aufUntergang;
    case Symbolart::Sternkarte: return sternkarte;
    case Symbolart::Sternauswahl: return sternauswahl;
    case Symbolart::Mond: return mond;
    case Symbolart::Skarvel: return skarvel;
    case Symbolart::Zeit: return zeit;
    case Symbolart::Relingslog: return relingslog;
    case Symbolart::Grenzkurs: return grenzkurs;
    case Symbolart::Gezeit: return gezeit;
    case Symbolart::Editor: return editor;
    case Symbolart::Protokoll: return protokoll;
    case Symbolart::Wegpunkte: return wegpunkte;
    case Symbolart::Bezugsorte: return bezugsorte;
    case Symbolart::Optionen: return optionen;
    case Symbolart::Hilfe: return hilfe;
    }
    return hilfe;
}

}  // namespace

// Premultiplied ARGB is filled transparent, so only the drawing covers the background. The scale
// maps the grid onto kante: with 48 the factor is 2, and the centre (12,12) lands on (24,24). The
// font is set here for the few pictograms that draw text.
QImage Piktogrammbild(Symbolart art, int kante)
{
    QImage bild(kante, kante, QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.scale(kante / 24.0, kante / 24.0);
    QFont f = p.font();
    f.setPixelSize(8);
    f.setBold(true);
    p.setFont(f);
    zeichner(art)(p);
    return bild;
}

namespace {

// Paints the pictogram afresh for every size and pixel ratio it is asked for, so that a toolbar on a
// high-resolution screen gets the drawing at its full resolution instead of an enlarged bitmap.
// Modes other than Normal look as the style makes them from the normal picture, as they did when
// the pictograms were fixed pixmaps.
class Piktogrammengine : public QIconEngine {
public:
    explicit Piktogrammengine(Symbolart art) : m_art(art) {}

    // The device pixel ratio comes from the painter's device, or 1.0 without one. The square uses
    // the smaller side of rect and is centred in it. Example: a 32 × 24 rect at ratio 2 gives
    // kante 24, a 48 × 48 pixmap drawn as 24 logical pixels, and an offset of 4 in x. An empty
    // rect draws nothing.
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal dpr = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        const int kante = qMin(rect.width(), rect.height());
        if (kante <= 0) return;
        QPixmap bild = pixmap(QSize(qRound(kante * dpr), qRound(kante * dpr)), mode, state);
        bild.setDevicePixelRatio(dpr);
        const QRect ziel(rect.x() + (rect.width() - kante) / 2, rect.y() + (rect.height() - kante) / 2, kante, kante);
        painter->drawPixmap(ziel, bild);
    }

    // The cache key holds the art, the edge and the mode; state is not part of it, as every
    // pictogram looks the same in both states. A non-square size is drawn at its smaller side.
    // After the cache evicts an entry, the next request simply draws it again.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override
    {
        const int kante = qMin(size.width(), size.height());
        if (kante <= 0) return QPixmap();
        const QString schluessel =
            QStringLiteral("pelagrix-piktogramm-%1-%2-%3").arg(int(m_art)).arg(kante).arg(int(mode));
        QPixmap bild;
        if (QPixmapCache::find(schluessel, &bild)) return bild;
        bild = QPixmap::fromImage(Piktogrammbild(m_art, kante));
        if (mode != QIcon::Normal) {
            // Only a widget application has a style to derive disabled, active or selected looks.
            // Without one, the plain picture is cached under that mode.
            if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) {
                QStyleOption option;
                option.palette = QApplication::palette();
                bild = app->style()->generatedIconPixmap(mode, bild, &option);
            }
        }
        QPixmapCache::insert(schluessel, bild);
        return bild;
    }

    // Always square, at the smaller side, because pixmap draws at any edge length.
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const int kante = qMin(size.width(), size.height());
        return QSize(kante, kante);
    }

    // Only tells callers which sizes to offer; pixmap still draws any size it is asked for.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        return {QSize(16, 16), QSize(24, 24), QSize(32, 32), QSize(48, 48)};
    }
    QString key() const override { return QStringLiteral("pelagrix-piktogramm"); }
    // A fresh engine for the same art. It keeps no other state, so nothing else needs copying.
    QIconEngine* clone() const override { return new Piktogrammengine(m_art); }

private:
    Symbolart m_art;
};

}  // namespace

// QIcon takes ownership of the engine it is given.
QIcon Piktogramm(Symbolart art) { return QIcon(new Piktogrammengine(art)); }

// The parent owns the button. NoFocus keeps it out of the tab order, and a click on it leaves
// keyboard focus where it was.
QToolButton* Hilfeknopf(QWidget* eltern)
{
    auto* hilfe = new QToolButton(eltern);
    hilfe->setIcon(Piktogramm(Symbolart::Hilfe));
    hilfe->setIconSize(QSize(20, 20));
    hilfe->setToolTip(QStringLiteral("Hilfe anzeigen"));
    hilfe->setAutoRaise(true);
    hilfe->setFocusPolicy(Qt::NoFocus);
    return hilfe;
}

// A minimum width of 96 pixels keeps buttons with short labels from shrinking to their text. An
// empty tipp sets no tooltip.
QPushButton* Befehlsknopf(const QString& text, QWidget* eltern, const QString& tipp)
{
    auto* knopf = new QPushButton(text, eltern);
    knopf->setMinimumWidth(96);
    if (!tipp.isEmpty()) knopf->setToolTip(tipp);
    return knopf;
}

}  // namespace pelagrix
