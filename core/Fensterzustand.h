#pragma once
// What a window shows and allows, taken as it stands and put back later: the texts of its boxes
// and labels, the hemisphere letters, the option buttons and check boxes, the list entries, which
// widgets are hidden or locked, and the sizes of the window and its frame. Practice mode and the
// class sheet fill a window with tasks and must leave it exactly as the user had it.

#include <QHash>
#include <QList>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QWidget>

namespace pelagrix {

class Werkzeugfenster;

class Fensterzustand {
public:
    // Takes the state of the window and of every widget in it now.
    explicit Fensterzustand(Werkzeugfenster* fenster);

    // Puts it back: switches and lists first (their change rules run as a click would run them),
    // then letters and texts, then the labels, the hidden and locked widgets and the sizes, so
    // that whatever the change rules reset shows as it was. Widgets made since are left alone.
    void wiederherstellen() const;

    // The texts of the window's labels now, by label (to see which ones a computation changed).
    static QHash<const QWidget*, QString> Beschriftungen(const QWidget* fenster);

private:
    struct Teil {
        QPointer<QWidget> widget;
        QString text;       // box text (a masked box: as shown), label text, letter, list entry
        int index = -1;     // list entry
        bool an = false;    // switch checked
        bool versteckt = false;
        bool gesperrt = false;
        bool nurLesen = false;
    };
    QPointer<Werkzeugfenster> m_fenster;
    QList<Teil> m_teile;
    QSize m_groesse, m_min, m_max;
    QSize m_rahmenGroesse, m_rahmenMin, m_rahmenMax;
};

}  // namespace pelagrix
