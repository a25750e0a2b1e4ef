/*
 * Ties an input box to the unit label and white frame around it. Einheit_verbinden installs an
 * event filter on the unit widget that turns a mouse press into focus plus full selection of the
 * box. Eingaberahmen builds the frame, moves the box into it and links the frame the same way.
 */
#include "core/Einheitklick.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QWidget>

namespace pelagrix {

namespace {

class Einheitklick : public QObject {
public:
    // Parented to the unit widget, so the filter is deleted with it; m_feld becomes null if the
    // box is destroyed first, and presses then pass through.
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

QFrame* Eingaberahmen(QWidget* feld, const QString& einheit, QWidget* eltern)
{
    auto* r = new QFrame(eltern);
    r->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    r->setAutoFillBackground(true);
    QPalette pal = r->palette();
    pal.setColor(QPalette::Window, Qt::white);
    r->setPalette(pal);
    auto* l = new QHBoxLayout(r);
    l->setContentsMargins(2, 1, 4, 1);
    l->setSpacing(4);
    feld->setParent(r);
    if (auto* zeile = qobject_cast<QLineEdit*>(feld)) {
        // The frame draws the border in place of the box's own.
        zeile->setFrame(false);
        Einheit_verbinden(r, zeile);
    }
    l->addWidget(feld);
    if (!einheit.isEmpty()) {
        auto* e = new QLabel(einheit, r);
        e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("sm")));
        l->addWidget(e);
    }
    return r;
}

}  // namespace pelagrix
