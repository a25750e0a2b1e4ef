#include "core/Bildausgabe.h"

#include "core/Textdatei.h"

#include <QFileInfo>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRectF>
#include <QSaveFile>
#include <QSvgGenerator>

#include <algorithm>

namespace pelagrix {

namespace {

// Twice the screen size: a picture that stays sharp when a report prints it at that size.
constexpr int PNG_FAKTOR = 2;
constexpr double ZOLL_IN_METER = 0.0254;
constexpr double SEITENRAND_MM = 15.0;
constexpr int PDF_AUFLOESUNG = 300;
constexpr double UNTERSCHRIFT_PUNKTE = 10.0;

constexpr int UNTERSCHRIFT_AUSRICHTUNG = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;

// The drawing at its screen size, scaled as a whole into the largest rectangle of its
// proportions inside flaeche, centred: lines and texts grow with it, so a page looks like the
// screen.
void Zeichnung_einpassen(const Bildquelle& q, QPainter& p, const QRectF& flaeche)
{
    const QSizeF z = q.zeichnungsgroesse();
    if (z.isEmpty() || flaeche.width() <= 0 || flaeche.height() <= 0) return;
    const double k = std::min(flaeche.width() / z.width(), flaeche.height() / z.height());
    const QSizeF gross = z * k;
    p.save();
    p.translate(flaeche.left() + (flaeche.width() - gross.width()) / 2,
                flaeche.top() + (flaeche.height() - gross.height()) / 2);
    p.scale(k, k);
    p.setFont(q.bildschrift());
    q.render(p, QRectF(QPointF(0, 0), z));
    p.restore();
}

// The picture at its screen size: white, the caption along the bottom, the drawing above it.
void Bild_malen(const Bildquelle& q, QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QRectF flaeche(QPointF(0, 0), q.bildgroesse());
    p.fillRect(flaeche, Qt::white);
    p.setFont(q.bildschrift());
    const QString unterschrift = q.bildunterschrift();
    const QRectF zeilenraum = flaeche.adjusted(3, 0, -3, -2);
    QRectF zeile = p.boundingRect(zeilenraum, UNTERSCHRIFT_AUSRICHTUNG, unterschrift);
    // A narrow window wraps the line; the drawing keeps at least two thirds of the height.
    const double hoehe = std::min(zeile.height(), flaeche.height() / 3);
    zeile = QRectF(zeilenraum.left(), zeilenraum.bottom() - hoehe, zeilenraum.width(), hoehe);
    Zeichnung_einpassen(q, p, QRectF(flaeche.left(), flaeche.top(), flaeche.width(), zeile.top() - 2));
    p.setPen(Qt::black);
    p.drawText(zeile, UNTERSCHRIFT_AUSRICHTUNG, unterschrift);
}

bool Png_malen(const Bildquelle& q, QIODevice& ziel)
{
    const QSize groesse = (q.bildgroesse() * PNG_FAKTOR).toSize();
    if (groesse.isEmpty()) return false;
    QImage bild(groesse, QImage::Format_RGB32);
    const int punkteProMeter = int(96.0 * PNG_FAKTOR / ZOLL_IN_METER + 0.5);
    bild.setDotsPerMeterX(punkteProMeter);
    bild.setDotsPerMeterY(punkteProMeter);
    QPainter p(&bild);
    p.scale(PNG_FAKTOR, PNG_FAKTOR);
    Bild_malen(q, p);
    p.end();
    return bild.save(&ziel, "PNG");
}

bool Svg_malen(const Bildquelle& q, QIODevice& ziel)
{
    const QSizeF groesse = q.bildgroesse();
    QSvgGenerator svg;
    svg.setOutputDevice(&ziel);
    svg.setSize(groesse.toSize());
    svg.setViewBox(QRectF(QPointF(0, 0), groesse));
    svg.setResolution(96);
    svg.setTitle(q.bildunterschrift());
    svg.setDescription(QStringLiteral("Pelagrix"));
    QPainter p;
    if (!p.begin(&svg)) return false;
    Bild_malen(q, p);
    return p.end();
}

bool Pdf_malen(const Bildquelle& q, QIODevice& ziel)
{
    QPdfWriter pdf(&ziel);
    pdf.setPageLayout(Bildseite());
    pdf.setResolution(PDF_AUFLOESUNG);
    pdf.setTitle(q.bildunterschrift());
    pdf.setCreator(QStringLiteral("Pelagrix"));
    QPainter p;
    if (!p.begin(&pdf)) return false;
    Seite_malen(q, p, QRectF(0, 0, pdf.width(), pdf.height()));
    return p.end();
}

}  // namespace

QPageLayout Bildseite()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                       QMarginsF(SEITENRAND_MM, SEITENRAND_MM, SEITENRAND_MM, SEITENRAND_MM), QPageLayout::Millimeter);
}

std::optional<Bildformat> Bildformat_zu(const QString& pfad)
{
    const QString endung = QFileInfo(pfad).suffix().toLower();
    if (endung == QLatin1String("png")) return Bildformat::Png;
    if (endung == QLatin1String("svg")) return Bildformat::Svg;
    if (endung == QLatin1String("pdf")) return Bildformat::Pdf;
    return std::nullopt;
}

bool Bild_schreiben(const Bildquelle& quelle, const QString& pfad, Bildformat format, QString* grund)
{
    QSaveFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly)) {
        if (grund) *grund = Schreibfehler_Grund(pfad, &datei);
        return false;
    }
    bool gemalt = false;
    switch (format) {
    case Bildformat::Png: gemalt = Png_malen(quelle, datei); break;
    case Bildformat::Svg: gemalt = Svg_malen(quelle, datei); break;
    case Bildformat::Pdf: gemalt = Pdf_malen(quelle, datei); break;
    }
    // A device that failed on the way may still report a successful commit.
    if (!gemalt || datei.error() != QFileDevice::NoError || !datei.flush() || !datei.commit()) {
        if (grund) *grund = Schreibfehler_Grund(pfad, &datei);
        datei.cancelWriting();
        return false;
    }
    return true;
}

void Seite_malen(const Bildquelle& quelle, QPainter& p, const QRectF& seite)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont schrift = quelle.bildschrift();
    schrift.setPointSizeF(UNTERSCHRIFT_PUNKTE);
    p.setFont(schrift);
    const QString unterschrift = quelle.bildunterschrift();
    const double abstand = p.fontMetrics().height();
    const double texthoehe = p.boundingRect(seite, UNTERSCHRIFT_AUSRICHTUNG, unterschrift).height();

    const QSizeF z = quelle.zeichnungsgroesse();
    double hoehe = 0;
    if (!z.isEmpty()) {
        const double k = std::min(seite.width() / z.width(), (seite.height() - texthoehe - abstand) / z.height());
        hoehe = std::max(0.0, z.height() * k);
    }
    // The drawing and its caption as one block in the middle of the page.
    const double oben = seite.top() + (seite.height() - (hoehe + abstand + texthoehe)) / 2;
    Zeichnung_einpassen(quelle, p, QRectF(seite.left(), oben, seite.width(), hoehe));
    p.setPen(Qt::black);
    p.drawText(QRectF(seite.left(), oben + hoehe + abstand, seite.width(), texthoehe), UNTERSCHRIFT_AUSRICHTUNG,
               unterschrift);
    p.restore();
}

}  // namespace pelagrix
