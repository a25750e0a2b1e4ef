/*
 * Marks waypoint combo boxes with a dynamic property, fills them from Wegpunktliste() and
 * refreshes every marked box after the file changed. The refresh searches all widgets of the
 * application, rereads the file once and then refills each box.
 */
#include "core/Wegpunktlisten.h"

#include "core/Rechnerfenster.h"
#include "core/modDateien.h"

#include <QApplication>
#include <QComboBox>
#include <QSignalBlocker>

namespace pelagrix {

namespace {

constexpr char MERKMAL[] = "pelagrixWegpunktliste";

}  // namespace

void Wegpunktliste_anmelden(QComboBox* liste)
{
    if (liste) liste->setProperty(MERKMAL, true);
}

void Wegpunktliste_fuellen(QComboBox* liste)
{
    const QSignalBlocker sperre(liste);
    liste->clear();
    for (const WegpunktSatz& s : Wegpunktliste())
        liste->addItem(s.Name, QStringList{s.Breite, s.VzPhi, s.Laenge, s.VzLambda});
    liste->setCurrentIndex(-1);
}

void Wegpunktlisten_auffrischen()
{
    QList<QComboBox*> listen;
    for (QWidget* w : QApplication::allWidgets())
        if (auto* c = qobject_cast<QComboBox*>(w); c && c->property(MERKMAL).toBool()) listen << c;
    // With no marked list open, the file is not read at all.
    if (listen.isEmpty()) return;
    Wegpunkte_lesen(nullptr);
    for (QComboBox* liste : listen) {
        const int gewaehlt = liste->currentIndex();
        Wegpunktliste_fuellen(liste);
        const QSignalBlocker sperre(liste);
        // The earlier index is set again without signals, or cleared when the new list is too
        // short to have it.
        liste->setCurrentIndex(gewaehlt < liste->count() ? gewaehlt : -1);
        Liste_Breite_anpassen(liste, liste->window());
    }
}

}  // namespace pelagrix
