#pragma once
// The white frame around an input box, and a unit written in it or beside it ("h", " m", " °"),
// belong to the box: a click on them puts the focus into the box with its whole text selected.

class QLineEdit;
class QWidget;

namespace pelagrix {

void Einheit_verbinden(QWidget* einheit, QLineEdit* feld);

}  // namespace pelagrix
