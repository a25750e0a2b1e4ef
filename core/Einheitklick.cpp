#include "core/Einheitklick.h"

#include <QEvent>
#include <QLineEdit>
#include <QPointer>
#include <QWidget>

namespace pelagrix {

namespace {

class Einheitklick : public QObject {
public:
    Einheitklick(QWidget* einheit, QLineEdit* feld) : QObject(einheit), m_feld(feld) {}

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        if (ereignis->type() == QEvent::MouseButtonPress && m_feld && m_feld->isEnabled()) {
            m_feld->setFocus(Qt::MouseFocusReason);
            m_feld->selectAll();
            return true;
        }
        return QObject::eventFilter(objekt, ereignis);
    }

private:
    QPointer<QLineEdit> m_feld;
};

}  // namespace

void Einheit_verbinden(QWidget* einheit, QLineEdit* feld)
{
    if (!einheit || !feld) return;
    einheit->installEventFilter(new Einheitklick(einheit, feld));
}

}  // namespace pelagrix
