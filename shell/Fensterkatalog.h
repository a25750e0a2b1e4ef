#pragma once
// The window catalogue: one row per tool window with everything the program knows about it before
// it exists. The menus, the toolbars, the factory, the F1 topics and the window list read from it;
// adding a window is one row here plus the window's own files.

#include "core/Fensterart.h"
#include "core/Symbole.h"

#include <QList>
#include <QString>

#include <functional>

namespace pelagrix {

class Hauptfensterdienste;
class Werkzeugfenster;

enum class Menuegruppe { Keins, Terrestrisch, Astronavigation, Sonstiges };

struct Katalogeintrag {
    Fensterart art;               // name, caption, status title, help topic
    Menuegruppe menue = Menuegruppe::Keins;   // Keins: opened by another window, not from a menu
    QString menuetext;            // "&Feuer in der Kimm"
    QString tipp;                 // tool tip of the toolbar button
    Symbolart symbol = Symbolart::Hilfe;
    bool trennerDavor = false;    // a separator stands before the entry (menu and toolbar)
    // Creates the window; empty while the program does not have it yet (entry shown disabled).
    std::function<Werkzeugfenster*(Hauptfensterdienste&)> erzeugen;
    // The window the menu entry opens when that is decided at the click (sea or inland window).
    std::function<QString()> ziel;
};

// Every row, menu rows in menu order.
const QList<Katalogeintrag>& Fensterkatalog();
const Katalogeintrag* Katalogeintrag_zu(const QString& fenstername);
// The window the menu entry of that row opens now.
QString Menueziel(const Katalogeintrag& eintrag);
// A new window of that name with its caption, status title and help topic; nullptr when the
// program does not have it.
Werkzeugfenster* Fenster_erzeugen(const QString& fenstername, Hauptfensterdienste& dienste);

}  // namespace pelagrix
