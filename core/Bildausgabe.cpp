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
// On a page the drawing is painted at least this large (screen pixels) before it is scaled to
// the page, so that its texts keep the size they have in a large window.
constexpr double SEITE_ZEICHNUNG_MINDESTENS = 600.0;

constexpr int UNTERSCHRIFT_AUSRICHTUNG = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;

// The drawing painted at its screen size (or, below mindestseite, enlarged to it) and scaled as
// a whole into the largest rectangle of its proportions inside flaeche, centred: lines and texts
// grow with it, so a picture looks like the screen. A small window's drawing on a large page
// would have outsized texts; painting it larger first keeps them in proportion.
void Zeichnung_einpassen(const Bildquelle& q, QPainter& p, const QRectF& flaeche, double mindestseite)
{
    QSizeF z = q.zeichnungsgroesse();
    if (z.isEmpty() || flaeche.width() <= 0 || flaeche.height() <= 0) return;
    const double laengste = std::max(z.width(), z.height());
    if (laengste < mindestseite) z *= mindestseite / laengste;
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

// The drawing with its caption beneath as one block in the middle of flaeche, the drawing as
// large as the room the caption leaves allows. A narrow picture wraps the caption, but the
// drawing keeps at least two thirds of the height.
void Block_malen(const Bildquelle& q, QPainter& p, const QRectF& flaeche, const QFont& schrift, double mindestseite)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(schrift);
    const QString unterschrift = q.bildunterschrift();
    const double abstand = p.fontMetrics().height() / 2;
    const double texthoehe =
        std::min(p.boundingRect(flaeche, UNTERSCHRIFT_AUSRICHTUNG, unterschrift).height(), flaeche.height() / 3);
    const QSizeF z = q.zeichnungsgroesse();
    double hoehe = 0;
    if (!z.isEmpty())
        hoehe = std::max(0.0, z.height() * std::min(flaeche.width() / z.width(),
                                                    (flaeche.height() - texthoehe - abstand) / z.height()));
    const double oben = flaeche.top() + (flaeche.height() - (hoehe + abstand + texthoehe)) / 2;
    Zeichnung_einpassen(q, p, QRectF(flaeche.left(), oben, flaeche.width(), hoehe), mindestseite);
    p.setPen(Qt::black);
    p.drawText(QRectF(flaeche.left(), oben + hoehe + abstand, flaeche.width(), texthoehe), UNTERSCHRIFT_AUSRICHTUNG,
               unterschrift);
    p.restore();
}

// The picture at its screen size: white, the drawing exactly as on screen, the caption beneath.
void Bild_malen(const Bildquelle& q, QPainter& p)
{
    const QRectF flaeche(QPointF(0, 0), q.bildgroesse());
    p.fillRect(flaeche, Qt::white);
    Block_malen(q, p, flaeche.adjusted(3, 3, -3, -3), q.bildschrift(), 0);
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
    QFont schrift = quelle.bildschrift();
    schrift.setPointSizeF(UNTERSCHRIFT_PUNKTE);
    Block_malen(quelle, p, seite, schrift, SEITE_ZEICHNUNG_MINDESTENS);
}

}  // namespace pelagrix
