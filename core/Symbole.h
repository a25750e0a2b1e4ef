#pragma once
// The pictograms of the main window's toolbars and menus, drawn in code so that each stays
// sharp at 16 and 24 pixels and on high-resolution screens.

#include <QIcon>
#include <QImage>

class QPushButton;
class QToolButton;
class QWidget;

namespace pelagrix {

enum class Symbolart {
    Feuer, Hoehenwinkel, Distanz, Kurs, Peilung, Strom, Grosskreis, Besteck,
    Ephemeriden, Sextant, HoeheAzimut, Index, Mittagsbreite, Ort, AufUntergang, Sternkarte, Sternauswahl, Mond,
    Skarvel, Zeit, Relingslog, Grenzkurs, Gezeit,
    Editor, Protokoll, Wegpunkte, Bezugsorte, Optionen, Hilfe,
};

inline constexpr int SYMBOLANZAHL = int(Symbolart::Hilfe) + 1;

// The pictogram, drawn at the size and device pixel ratio it is shown at.
QIcon Piktogramm(Symbolart art);

// The help button every window carries: the help pictogram, tool tip "Hilfe anzeigen", never
// taking the focus away from the fields. The caller connects it to its topic.
QToolButton* Hilfeknopf(QWidget* eltern);
// A command button of a window's button column: at least 96 pixels wide, so that the column
// lines up whatever the texts, with its tool tip where one is given.
QPushButton* Befehlsknopf(const QString& text, QWidget* eltern, const QString& tipp = {});
// One rendering of `kante` × `kante` pixels on a transparent ground.
QImage Piktogrammbild(Symbolart art, int kante);

}  // namespace pelagrix
