#pragma once
// The keyboard as every tool window shares it, kept in one place: Tab goes in reading order and
// cycles inside the window (an open drop-down list is closed with its highlighted entry on the way),
// Up/Down move only among the text and masked boxes, the window's own underlined letters win over
// the main menu's, and a key with Alt, Ctrl or Meta never types text into a box.

#include <QChar>
#include <QList>
#include <QString>

class QKeyEvent;
class QWidget;

namespace pelagrix {

// Installs the rules for the application; the first tool window does it, later calls do nothing.
void Tastaturregeln_einrichten();

// The window whose keyboard rules hold for a widget: its tool window, else its top-level window.
QWidget* Tastaturfenster(QWidget* w);

// The Tab stops of a window in reading order, from its layouts: a grid row by row, a row of boxes
// left to right, a column top to bottom, nested layouts and frames where they stand. Stops that are
// hidden or disabled now are included (they keep their place when they appear).
QList<QWidget*> Lesefolge(QWidget* fenster);

// The stop after (or before) `von` in reading order that can take the focus now, cycling inside
// the window; with nurFelder only editable text and masked boxes. nullptr when there is none.
QWidget* Naechstes_Ziel(QWidget* fenster, QWidget* von, bool vorwaerts, bool nurFelder);

// The underlined letter of a caption ("&Berechnen" gives 'B', "&&" is a plain "&"); null without.
QChar Zugriffsbuchstabe(const QString& text);

// A key with Alt or Meta: it may be a command, it never types text. (Keys with Ctrl alone are the
// boxes' own shortcuts; no box types them.)
bool Befehlstaste(const QKeyEvent* e);

}  // namespace pelagrix
