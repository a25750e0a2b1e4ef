#pragma once
// A unit written beside an input box ("h", " m", " °") belongs to the box: a click on the unit puts
// the focus into the box with its whole text selected, as a click on the box's white frame does.

class QLineEdit;
class QWidget;

namespace pelagrix {

void Einheit_verbinden(QWidget* einheit, QLineEdit* feld);

}  // namespace pelagrix
