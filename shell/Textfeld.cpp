#include "shell/Textfeld.h"

#include <QMimeData>

namespace pelagrix {

Textfeld::Textfeld(QWidget* eltern) : QPlainTextEdit(eltern) {}

bool Textfeld::canInsertFromMimeData(const QMimeData* quelle) const { return quelle && quelle->hasText(); }

void Textfeld::insertFromMimeData(const QMimeData* quelle)
{
    if (!quelle || !quelle->hasText()) return;
    const QString text = quelle->text();
    if (text.isEmpty()) return;
    insertPlainText(text);
    ensureCursorVisible();
}

}  // namespace pelagrix
