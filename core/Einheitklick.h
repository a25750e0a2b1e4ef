#pragma once
// The white frame around an input box, and a unit written in it or beside it ("h", " m", " °"),
// belong to the box: a click on them puts the focus into the box with its whole text selected.

class QFrame;
class QLineEdit;
class QString;
class QWidget;

namespace pelagrix {

void Einheit_verbinden(QWidget* einheit, QLineEdit* feld);

// The white frame around an input box, with its unit beside it (none when empty); the box moves
// into the frame, and a click on the frame puts the focus into the box with its whole text selected.
QFrame* Eingaberahmen(QWidget* feld, const QString& einheit, QWidget* eltern);

}  // namespace pelagrix
