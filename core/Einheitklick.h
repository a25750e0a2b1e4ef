#pragma once
// The white frame around an input box, and a unit written in it or beside it ("h", " m", " °"),
// belong to the box: a click on them puts the focus into the box with its whole text selected.

class QFrame;
class QLineEdit;
class QString;
class QWidget;

namespace pelagrix {

void Einheit_verbinden(QWidget* einheit, QLineEdit* feld);

// The white frame of an input box: the box (moved into the frame; a line box loses its own
// frame and is bound to the white one), and its unit beside it when there is one.
QFrame* Eingaberahmen(QWidget* feld, const QString& einheit, QWidget* eltern);

}  // namespace pelagrix
