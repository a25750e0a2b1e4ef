#pragma once
// A drawing as a list of strokes and texts in user coordinates, for the small vector drawings
// of the terrestrial tools (current triangle, limiting courses). The window paints the elements
// in order; everything here is plain geometry without Qt.

#include "core/modBeschriftung.h"

#include <functional>
#include <string>
#include <vector>

namespace pelagrix {

struct Zeichenpunkt {
    double x = 0, y = 0;
};

enum class Zeichenfarbe { Schwarz, Blau, Rot, Gruen };

struct Zeichenelement {
    enum class Art { Linie, Text } art = Art::Linie;
    Zeichenpunkt von;                            // a line's start; a text's top left corner
    Zeichenpunkt bis;                            // a line's end
    Zeichenfarbe farbe = Zeichenfarbe::Schwarz;  // pen colour; a text is written in it too
    int stiftbreite = 1;                         // pen width in pixels
    std::string text;                            // UTF-8
    // A text that must give way to another or to the edge moves preferably this way (drawing
    // units, y up): away from the figure it names.
    Zeichenpunkt richtung{1, 0};
};


// The user scale: x runs from links (left edge) to rechts, y from oben (top edge) to unten.
struct Zeichnung {
    double links = -1, oben = 1, rechts = 1, unten = -1;
    std::vector<Zeichenelement> elemente;

    // A point in pixels of a drawing area of breite x hoehe pixels (origin top left).
    Zeichenpunkt abbilden(Zeichenpunkt p, double breite, double hoehe) const;

    void linie(Zeichenpunkt von, Zeichenpunkt bis, Zeichenfarbe farbe, int stiftbreite);
    void text(Zeichenpunkt ort, const std::string& text, Zeichenfarbe farbe, Zeichenpunkt richtung = {1, 0});
    // The boxes of the texts, in their order, in a drawing area of breite x hoehe pixels: each at
    // its corner or moved the least so that none leaves the area or covers another.
    std::vector<Beschriftungsfeld> beschriftungen(double breite, double hoehe,
                                                  const std::function<Textmass(const std::string&)>& mass) const;
    // The two axes through the origin from edge to edge: the vertical one first.
    void achsen();
};

// The end of a vector of length v in the nautical direction K (degrees clockwise from north),
// from the origin.
Zeichenpunkt Vektorende(double v, double kurs);

inline Zeichenpunkt Mittelpunkt(Zeichenpunkt a, Zeichenpunkt b) { return {(a.x + b.x) / 2.0, (a.y + b.y) / 2.0}; }

// An arrow head at (x, y) for a shaft in the mathematical direction alf (degrees
// counter-clockwise from the x axis): two strokes of 0.3 drawing units at alf + pfeilwinkel,
// then at alf - pfeilwinkel, with the given pen. Returns the end of the second stroke (where
// the drawing position then stands).
Zeichenpunkt Pfeil(Zeichnung& z, double x, double y, double alf, double pfeilwinkel, Zeichenfarbe farbe,
                   int stiftbreite);

// The largest square that fits into an area of breite x hoehe pixels, centred in it.
struct Zeichenquadrat {
    int links = 0, oben = 0, seite = 0;
};
Zeichenquadrat Quadrat_zentriert(int breite, int hoehe);

}  // namespace pelagrix
