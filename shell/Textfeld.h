#pragma once
// The editor's text box. Pasting takes plain text only and ignores a clipboard or selection
// buffer that is empty or holds no text: on this Qt an empty one ends the program inside the
// text control's own paste.

#include <QPlainTextEdit>

namespace pelagrix {

class Textfeld : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit Textfeld(QWidget* eltern = nullptr);

    bool canInsertFromMimeData(const QMimeData* quelle) const override;
    void insertFromMimeData(const QMimeData* quelle) override;
};

}  // namespace pelagrix
