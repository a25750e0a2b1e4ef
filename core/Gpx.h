#pragma once
// GPX, the exchange format of chart plotters and navigation programs: a route or a set of
// waypoints written as GPX 1.1, and the waypoints and route points read from a GPX 1.0 or 1.1
// file. The XML goes only through Qt's stream writer and reader.

#include <QByteArray>
#include <QList>
#include <QString>

namespace pelagrix {

// A point in decimal degrees, north and east positive.
struct GpxPunkt {
    QString name;
    double breite = 0;
    double laenge = 0;
};

// The namespace of the files the program writes.
inline constexpr char GPX_NAMENSRAUM[] = "http://www.topografix.com/GPX/1/1";

// A GPX 1.1 document in UTF-8: one <rte> with a <rtept> per point, in order.
QByteArray Gpx_route(const QString& routenname, const QList<GpxPunkt>& punkte);
// A GPX 1.1 document in UTF-8: a <wpt> per point. Coordinates carry 8 decimals; a point without
// a name gets no <name>.
QByteArray Gpx_wegpunkte(const QList<GpxPunkt>& punkte);

struct GpxLesung {
    QList<GpxPunkt> punkte;  // <wpt> and <rtept> in the order of the file; names trimmed
    int wegpunkte = 0;       // how many of them were <wpt>
    int routenpunkte = 0;    // and <rtept>
    int trackpunkte = 0;     // <trkpt> seen and left out
    QString fehler;          // why the file was refused (German); empty when it was read
};

// Reads the points of a GPX 1.0 or 1.1 document (also one without a namespace). The whole file is
// refused, without points, when it is no GPX, when its XML is damaged, or when a point lacks a
// readable latitude or longitude or lies outside ±90°/±180°; the message names the line.
GpxLesung Gpx_lesen(const QByteArray& bytes);

}  // namespace pelagrix
