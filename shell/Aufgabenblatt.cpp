#include "shell/Aufgabenblatt.h"

#include "core/Bildausgabe.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>

namespace pelagrix {

namespace {

const QString EINRUECKUNG = QStringLiteral("    ");

}  // namespace

Blattseiten Blatt_zeilen(const QString& werkzeug, const QString& stufe, const QList<Blattaufgabe>& aufgaben)
{
    Blattseiten s;
    // Tasks numbered 3, 4 and 7 give "Aufgaben 3 bis 7", taken from the first and last entries of
    // the list rather than the lowest and highest numbers; an empty list gives an empty line.
    const QString bereich = aufgaben.isEmpty() ? QString()
                                               : QStringLiteral("Aufgaben %1 bis %2")
                                                     .arg(aufgaben.first().nummer)
                                                     .arg(aufgaben.last().nummer);
    s.aufgaben << QStringLiteral("Übungsaufgaben: %1 (%2)").arg(werkzeug, stufe) << bereich << QString();
    s.loesungen << QStringLiteral("Lösungen: %1 (%2)").arg(werkzeug, stufe) << bereich << QString();
    for (const Blattaufgabe& a : aufgaben) {
        s.aufgaben << QStringLiteral("Aufgabe %1").arg(a.nummer);
        s.loesungen << QStringLiteral("Aufgabe %1").arg(a.nummer);
        // A task that could not be computed still lists its inputs and solution lines after this
        // marker.
        if (!a.gerechnet) {
            s.aufgaben << EINRUECKUNG + QStringLiteral("(nicht berechenbar)");
            s.loesungen << EINRUECKUNG + QStringLiteral("(nicht berechenbar)");
        }
        for (const QString& z : a.aufgabe) s.aufgaben << EINRUECKUNG + z;
        if (!a.gesucht.isEmpty()) s.aufgaben << EINRUECKUNG + QStringLiteral("Gesucht: ") + a.gesucht.join(QStringLiteral(", "));
        for (const QString& z : a.loesung) s.loesungen << EINRUECKUNG + z;
        s.aufgaben << QString();
        s.loesungen << QString();
    }
    return s;
}

bool Blatt_drucken(QPrinter& drucker, const Blattseiten& seiten)
{
    drucker.setPageLayout(Bildseite());
    QPainter maler;
    if (!maler.begin(&drucker)) return false;
    QFont schrift(QStringLiteral("Liberation Mono"));
    schrift.setStyleHint(QFont::Monospace);
    schrift.setPointSizeF(9);
    QFont titel = schrift;
    titel.setBold(true);
    titel.setPointSizeF(11);
    // The printable area in device pixels; the painter's origin sits at its top left corner, so
    // only its width and height are needed.
    const QRectF flaeche = drucker.pageLayout().paintRectPixels(drucker.resolution());
    const QRectF seite(0, 0, flaeche.width(), flaeche.height());
    const double zeile = QFontMetricsF(schrift, &drucker).lineSpacing();
    bool ersteSeite = true;
    for (const QStringList* teil : {&seiten.aufgaben, &seiten.loesungen}) {
        if (!ersteSeite) drucker.newPage();
        ersteSeite = false;
        double oben = 0;
        for (int i = 0; i < teil->size(); ++i) {
            // Input and solution lines carry the four-space indent, so only the task headings can
            // start with "Aufgabe ".
            const bool kopf = i == 0 || (teil->at(i).startsWith(QStringLiteral("Aufgabe ")));
            const QFont& f = i == 0 ? titel : schrift;
            QFont fett = f;
            fett.setBold(kopf);
            const double hoehe = QFontMetricsF(fett, &drucker).lineSpacing();
            // A full page goes on onto the next.
            if (oben + hoehe > seite.height()) {
                drucker.newPage();
                oben = 0;
            }
            maler.setFont(fett);
            maler.drawText(QPointF(seite.left(), oben + QFontMetricsF(fett, &drucker).ascent()), teil->at(i));
            // The title gets half a body line of extra space below it.
            oben += i == 0 ? hoehe + zeile / 2 : hoehe;
        }
    }
    maler.end();
    return true;
}

}  // namespace pelagrix
