#pragma once
// Whether what a window shows can be read: every visible label and read-only box of a widget tree
// must show its whole text, neither cut by its own contents rectangle nor by a parent that is too
// small to hold it.

#include <QString>
#include <QStringList>

class QWidget;

namespace pelagrix::test {

// One line per text that does not fit: "<window> / <object or class> "text": needs WxH, has WxH".
// Hidden widgets and empty texts are left out.
QStringList Verdeckte_Texte(QWidget* fenster);

}  // namespace pelagrix::test
