#pragma once
// A drawing leaves the program as a picture or on paper: a PNG at twice its size on screen, an
// SVG whose texts stay texts, and one A4 page (the PDF and the print are the same page). Every
// picture carries its caption line beneath the drawing.

#include <QFont>
#include <QPageLayout>
#include <QSizeF>
#include <QString>

#include <optional>

class QPainter;
class QRectF;

namespace pelagrix {

// What a picture needs of a drawing.
class Bildquelle {
public:
    virtual ~Bildquelle() = default;
    // The one painting path of the drawing: it fills ziel.
    virtual void render(QPainter& maler, const QRectF& ziel) const = 0;
    // The drawing's own size on screen: its proportions, and the size at which its lines and
    // texts have their nominal width.
    virtual QSizeF zeichnungsgroesse() const = 0;
    // The picture's size on screen (the drawing with the room around it in its window).
    virtual QSizeF bildgroesse() const = 0;
    // Title, date and time, and the key values, in one line.
    virtual QString bildunterschrift() const = 0;
    // The screen font of the drawing, in pixels, so that texts grow with the picture.
    virtual QFont bildschrift() const = 0;
};

enum class Bildformat { Png, Svg, Pdf };

// The format a file name asks for by its ending (case ignored); none for any other ending.
std::optional<Bildformat> Bildformat_zu(const QString& pfad);

// Writes the picture to pfad; false with the reason in grund (nothing is left behind then).
bool Bild_schreiben(const Bildquelle& quelle, const QString& pfad, Bildformat format, QString* grund = nullptr);

// A4 upright with a margin of 15 mm all round: the page of the PDF and, as the printer dialog
// starts, of the print.
QPageLayout Bildseite();

// The page of the PDF and of the print: the drawing as large as the page allows, centred, the
// caption beneath it. seite is the printable area in the painter's coordinates.
void Seite_malen(const Bildquelle& quelle, QPainter& maler, const QRectF& seite);

}  // namespace pelagrix
