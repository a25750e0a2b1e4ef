#pragma once
// The small dialog that asks for the name of a new waypoint and shows its position.

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace pelagrix {

class Wegpunktnamedialog : public QDialog {
    Q_OBJECT
public:
    // position: the text shown ("54°10,8'N  007°53,2'E"); vorschlag: the preset name.
    Wegpunktnamedialog(const QString& position, const QString& vorschlag, QWidget* eltern = nullptr);

    QLineEdit* feld() const { return m_name; }
    QPushButton* knopfOk() const { return m_ok; }
    QString name() const;

private:
    QLineEdit* m_name;
    QPushButton* m_ok;
};

}  // namespace pelagrix
