/*
 * Takes a snapshot of a tool window at construction: for every descendant widget its hidden and
 * disabled state and, by type, its text, check state or combo index, plus the sizes and limits of
 * the window and its MDI frame. wiederherstellen writes them back in a fixed order: switches,
 * combo boxes, hemisphere toggles, boxes and labels, then visibility and enabling, and finally the
 * sizes. Beschriftungen separately maps each label of a window to its current text.
 */
#include "core/Fensterzustand.h"

#include "core/Eingabefelder.h"
#include "core/Werkzeugfenster.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QRadioButton>

namespace pelagrix {

Fensterzustand::Fensterzustand(Werkzeugfenster* fenster) : m_fenster(fenster)
{
    for (QWidget* w : fenster->findChildren<QWidget*>()) {
        Teil t;
        t.widget = w;
        t.versteckt = w->isHidden();
        t.gesperrt = w->testAttribute(Qt::WA_Disabled);
        // Maskenfeld is tested before QLineEdit, which it derives from; anzeige keeps the "_"
        // blanks so setzen can put back a partly typed mask.
        if (auto* m = qobject_cast<Maskenfeld*>(w)) {
            t.text = m->anzeige();
            t.nurLesen = m->isReadOnly();
        } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
            t.text = e->text();
            t.nurLesen = e->isReadOnly();
        } else if (auto* h = qobject_cast<Hemisphaere*>(w)) {
            t.text = h->buchstabe();
        } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            t.an = b->isChecked();
        } else if (auto* l = qobject_cast<QComboBox*>(w)) {
            t.index = l->currentIndex();
            t.text = l->currentText();
        } else if (auto* l = qobject_cast<QLabel*>(w)) {
            t.text = l->text();
        }
        m_teile.append(t);
    }
    m_groesse = fenster->size();
    m_min = fenster->minimumSize();
    m_max = fenster->maximumSize();
    // Without an MDI frame m_rahmenGroesse stays invalid, and restoring then leaves the frame
    // alone.
    if (QMdiSubWindow* r = fenster->rahmen()) {
        m_rahmenGroesse = r->size();
        m_rahmenMin = r->minimumSize();
        m_rahmenMax = r->maximumSize();
    }
}

void Fensterzustand::wiederherstellen() const
{
    if (!m_fenster) return;
    // Switches: an option button is set by checking the one that was checked (its group unchecks
    // the others); a check box either way.
    for (const Teil& t : m_teile)
        if (auto* b = qobject_cast<QAbstractButton*>(t.widget.data()); b && b->isCheckable() && b->isChecked() != t.an
                                                                       && (t.an || !qobject_cast<QRadioButton*>(b)))
            b->setChecked(t.an);
    for (const Teil& t : m_teile)
        if (auto* l = qobject_cast<QComboBox*>(t.widget.data())) {
            // An editable combo box with no current item held typed text, so that text is put back
            // instead of an index.
            if (l->isEditable() && t.index < 0) l->setEditText(t.text);
            else if (l->currentIndex() != t.index) l->setCurrentIndex(t.index);
        }
    for (const Teil& t : m_teile)
        if (auto* h = qobject_cast<Hemisphaere*>(t.widget.data()); h && h->buchstabe() != t.text) h->setzen(t.text);
    for (const Teil& t : m_teile) {
        if (auto* m = qobject_cast<Maskenfeld*>(t.widget.data())) {
            // Only a differing text is rewritten, so an unchanged box does not emit textChanged
            // from setzen.
            if (m->anzeige() != t.text) m->setzen(t.text);
            m->setReadOnly(t.nurLesen);
        } else if (auto* e = qobject_cast<QLineEdit*>(t.widget.data())) {
            if (e->text() != t.text) e->setText(t.text);
            e->setReadOnly(t.nurLesen);
        }
    }
    for (const Teil& t : m_teile)
        if (auto* l = qobject_cast<QLabel*>(t.widget.data()); l && l->text() != t.text) l->setText(t.text);
    for (const Teil& t : m_teile) {
        // Skips widgets destroyed since the snapshot.
        if (!t.widget) continue;
        if (t.widget->isHidden() != t.versteckt) t.widget->setVisible(!t.versteckt);
        if (t.widget->testAttribute(Qt::WA_Disabled) != t.gesperrt) t.widget->setEnabled(!t.gesperrt);
    }

    Werkzeugfenster* f = m_fenster;
    // The layout is activated first so the saved limits and size set next are the ones that stay.
    if (f->layout()) f->layout()->activate();
    f->setMinimumSize(m_min);
    f->setMaximumSize(m_max);
    f->resize(m_groesse);
    if (QMdiSubWindow* r = f->rahmen(); r && m_rahmenGroesse.isValid()) {
        r->setMinimumSize(m_rahmenMin);
        r->setMaximumSize(m_rahmenMax);
        r->resize(m_rahmenGroesse);
    }
}

QHash<const QWidget*, QString> Fensterzustand::Beschriftungen(const QWidget* fenster)
{
    QHash<const QWidget*, QString> texte;
    for (const QLabel* l : fenster->findChildren<QLabel*>()) texte.insert(l, l->text());
    return texte;
}

}  // namespace pelagrix
