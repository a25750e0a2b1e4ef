// The main window's menus and toolbars: built once from the window catalogue.
#include "shell/frmMain.h"

#include "shell/Almanachoption.h"

#include "shell/Kachelung.h"
#include "core/Sanduhr.h"

#include "core/Formatierung.h"

#include "core/Dateimenue.h"
#include "core/Dialogdienst.h"
#include "core/Werkzeugfenster.h"
#include "core/Zeichenbild.h"
#include "core/modDaten.h"
#include "core/modDatenmodul.h"
#include "core/modDatenordner.h"
#include "core/modFehlerbehandlung.h"
#include "core/modProtokoll.h"
#include "shell/BackPic.h"
#include "shell/Editor.h"
#include "shell/Fensterkatalog.h"
#include "shell/GpxBefehle.h"
#include "shell/Hilfe.h"
#include "shell/Produktinfo.h"
#include "core/Symbole.h"
#include "shell/frmInfo.h"
#include "shell/frmOptionen.h"
#include "shell/frmUebung.h"
#include "shell/modShell.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPrinter>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>

#include <algorithm>

namespace pelagrix {

// ---------------------------------------------------------------- building

QMenu* frmMain::menueBauen(const QString& titel, const QString& objektname, const QList<Eintrag>& eintraege)
{
    // Each entry becomes an action in a new menu-bar menu, in list order; an entry whose text is
    // "-" becomes a separator and its other fields are ignored. Separators count as actions too,
    // so callers that pick actions by position, such as at(3) or mid(0, 6), must count them.
    QMenu* menue = menuBar()->addMenu(titel);
    menue->setObjectName(objektname);
    for (const Eintrag& e : eintraege) {
        if (e.text == QLatin1String("-")) {
            menue->addSeparator();
            continue;
        }
        QAction* a = menue->addAction(e.text);
        a->setObjectName(e.name);
        if (!e.tipp.isEmpty()) a->setToolTip(e.tipp);
        // A negative symbol means no icon; otherwise the int is turned back into a Symbolart.
        if (e.symbol >= 0) a->setIcon(Piktogramm(Symbolart(e.symbol)));
        // An entry without a command is still added but disabled, so it keeps its place and the
        // toolbar built from the same actions keeps its order.
        if (e.befehl) connect(a, &QAction::triggered, this, e.befehl);
        else a->setEnabled(false);
    }
    return menue;
}

QToolBar* frmMain::leisteBauen(const QString& objektname, const QList<QAction*>& aktionen)
{
    // A fixed, non-floating toolbar in the top area made from existing actions; because the same
    // QAction objects sit in menu and toolbar, enabling, checking or triggering one shows in both.
    auto* leiste = new QToolBar(objektname, this);
    leiste->setObjectName(objektname);
    leiste->setIconSize(QSize(24, 24));
    leiste->setMovable(false);
    leiste->setFloatable(false);
    // The same actions as the menu, separators included: button i is entry i.
    leiste->addActions(aktionen);
    addToolBar(Qt::TopToolBarArea, leiste);
    // Appended in build order, Toolbar1 first.
    m_leisten << leiste;
    return leiste;
}

// Walks the window catalogue in its own order and keeps the entries of one menu group. The action
// name is "mnu" plus the window type's name without its first three characters, so "frmDistanz"
// gives "mnuDistanz".
QList<frmMain::Eintrag> frmMain::werkzeugeintraege(Menuegruppe menue)
{
    QList<Eintrag> eintraege;
    for (const Katalogeintrag& k : Fensterkatalog()) {
        if (k.menue != menue) continue;
        // The separator is added even when the entry after it ends up disabled.
        if (k.trennerDavor) eintraege << Eintrag{QStringLiteral("-"), {}, {}, -1, {}};
        Eintrag e{k.menuetext, k.tipp, QStringLiteral("mnu") + k.art.name.mid(3), int(k.symbol), {}};
        const QString name = k.art.name;
        bool vorhanden = bool(k.erzeugen);
        // For an entry with a target, availability no longer follows its own erzeugen but requires
        // every catalogue entry named frmDistanz or frmDistanz2 to have one.
        if (k.ziel) {
            // Both windows the entry may open must exist.
            vorhanden = true;
            for (const Katalogeintrag& z : Fensterkatalog())
                if (z.art.name == QStringLiteral("frmDistanz") || z.art.name == QStringLiteral("frmDistanz2"))
                    vorhanden = vorhanden && bool(z.erzeugen);
        }
        // The lambda captures the name, not the catalogue entry, and looks the entry up again at
        // click time; if Katalogeintrag_zu finds nothing the click does nothing. Menueziel decides
        // which window the entry opens.
        if (vorhanden) e.befehl = [this, name] {
            if (const Katalogeintrag* z = Katalogeintrag_zu(name)) Werkzeug_oeffnen(Menueziel(*z));
        };
        eintraege << e;
    }
    return eintraege;
}

// Builds the seven menus left to right, then four toolbars that reuse their actions by position;
// it must run only once, since every call adds new menus to the bar.
void frmMain::menuesBauen()
{
    const Eintrag strich{QStringLiteral("-"), {}, {}, -1, {}};
    auto sym = [](Symbolart s) { return int(s); };

    // The number passed to MenuDatei_Click is the entry's 1-based position with separators
    // counted: "Drucken..." is at index 4, so 5; "Beenden" is at index 6, so 7.
    QMenu* datei = menueBauen(QStringLiteral("&Datei"), QStringLiteral("mnuDatei"), {
        {QStringLiteral("Ö&ffnen..."), {}, QStringLiteral("mnuOeffnen"), -1, [this] { MenuDatei_Click(1); }},
        {QStringLiteral("&Speichern"), {}, QStringLiteral("mnuSpeichern"), -1, [this] { MenuDatei_Click(2); }},
        {QStringLiteral("Speichern &unter..."), {}, QStringLiteral("mnuSpeichernUnter"), -1, [this] { MenuDatei_Click(3); }},
        strich,
        {QStringLiteral("&Drucken..."), {}, QStringLiteral("mnuDrucken"), -1, [this] { MenuDatei_Click(5); }},
        strich,
        {QStringLiteral("&Beenden"), {}, QStringLiteral("mnuBeenden"), -1, [this] { MenuDatei_Click(7); }},
    });
    // Indices 0 to 2 are the first three entries; index 3 is the separator after "Speichern
    // unter", which Dateimenue_verbinden takes as its anchor.
    m_oeffnen = datei->actions().at(0);
    m_speichern = datei->actions().at(1);
    m_speichernUnter = datei->actions().at(2);
    // The active child's own entries ("Route als GPX speichern...") follow "Speichern unter".
    Dateimenue_verbinden(m_mdi, datei, datei->actions().at(3));
    // Starts with an empty text and every flag false, before any child window exists.
    Dateimenue_setzen(QString(), false, false, false);
    // "Als Bild speichern..." stands above "Drucken..." only while a drawing window is active.
    m_dateimenue = datei;
    // Created with the window as parent and put in no menu here; bildeintragAnpassen runs on every
    // subwindow activation.
    m_alsBild = new QAction(QStringLiteral("Als Bild speichern..."), this);
    m_alsBild->setObjectName(QStringLiteral("mnuAlsBildSpeichern"));
    connect(m_alsBild, &QAction::triggered, this, [this] {
        // The active child is looked up again on each click; with no active child nullptr is
        // passed, and nothing is saved unless Zeichenbild_in returns a drawing.
        if (Zeichenbild* b = Zeichenbild_in(aktivesKind() ? aktivesKind()->widget() : nullptr)) b->Als_Bild_speichern();
    });
    connect(m_mdi, &QMdiArea::subWindowActivated, this, &frmMain::bildeintragAnpassen);

    // The three tool menus take their entries, order and separators straight from the catalogue.
    QMenu* terrestrisch = menueBauen(QStringLiteral("&Terrestrisch"), QStringLiteral("mnuTerrestrisch"),
                                     werkzeugeintraege(Menuegruppe::Terrestrisch));
    QMenu* astro = menueBauen(QStringLiteral("Astro&navigation"), QStringLiteral("mnuAstronavigation"),
                              werkzeugeintraege(Menuegruppe::Astronavigation));
    QMenu* sonstiges = menueBauen(QStringLiteral("S&onstiges"), QStringLiteral("mnuSonstiges"),
                                  werkzeugeintraege(Menuegruppe::Sonstiges));

    QMenu* extras = menueBauen(QStringLiteral("E&xtras"), QStringLiteral("mnuExtras"), {
        {QStringLiteral("&Editor"), QStringLiteral("Editor"), QStringLiteral("mnuEditor"), sym(Symbolart::Editor),
         [this] { Editor_zeigen(); }},
        {QStringLiteral("&Protokolldatei"), QStringLiteral("Protokolldatei aufrufen"), QStringLiteral("mnuProtokolldatei"),
         sym(Symbolart::Protokoll), [this] { Protokolldatei_zeigen(); }},
        {QStringLiteral("&Wegpunkte editieren"), QStringLiteral("Wegpunkte editieren"), QStringLiteral("mnuWegpunkte"),
         sym(Symbolart::Wegpunkte), [this] { Editor_laden(Datenordner() + Einstellungen().Wegpunktdatei); }},
        {QStringLiteral("&Bezugsorte editieren"), QStringLiteral("Bezugsorte editieren"), QStringLiteral("mnuBezugsorte"),
         sym(Symbolart::Bezugsorte), [this] { Editor_laden(Datenordner() + Einstellungen().Bezugsortdatei); }},
        strich,
        {QStringLiteral("&Optionen"), QStringLiteral("Optionen"), QStringLiteral("mnuOptionen"), sym(Symbolart::Optionen),
         [this] {
             // The dialog lives on the stack for the length of the modal call; its destructor
             // clears the status text it set on opening.
             frmOptionen dialog(*this, this);
             Dialogdienst::instanz().modal(&dialog);
         }},
        {QStringLiteral("Einstellungen &speichern"), {}, QStringLiteral("mnuEinstellungenSpeichern"), -1,
         [this] { Einstellungen_speichern_Click(); }},
        strich,
        {QStringLiteral("Symbol&leiste"), {}, QStringLiteral("mnuSymbolleiste"), -1, [this] { Symbolleiste_Click(); }},
        strich,
        {QStringLiteral("Übungs&aufgabe..."), QStringLiteral("Übungsaufgabe"), QStringLiteral("mnuUebung"), -1,
         [this] {
             // One dialog for the session: it keeps the score while it is hidden.
             auto* dialog = findChild<frmUebung*>();
             // findChild returns a dialog made by an earlier click, so only the first click
             // constructs one.
             if (!dialog) dialog = new frmUebung(*this, this);
             dialog->show();
             dialog->raise();
             dialog->activateWindow();
         }},
        strich,
        {QStringLiteral("Wegpunkte als GPX exportieren..."), {}, QStringLiteral("mnuGpxExport"), -1,
         [this] { Wegpunkte_als_Gpx_exportieren(this); }},
        {QStringLiteral("Wegpunkte aus GPX importieren..."), {}, QStringLiteral("mnuGpxImport"), -1,
         [this] { Wegpunkte_aus_Gpx_importieren(this); }},
    });
    // Looked up by object name, so this must follow the building of the Extras menu; both actions
    // become checkable only after creation.
    m_fenstereinstellungen = Aktion(QStringLiteral("mnuEinstellungenSpeichern"));
    m_fenstereinstellungen->setCheckable(true);
    m_symbolleiste = Aktion(QStringLiteral("mnuSymbolleiste"));
    m_symbolleiste->setCheckable(true);

    m_fenstermenue = menueBauen(QStringLiteral("&Fenster"), QStringLiteral("mnuFenster"), {
        {QStringLiteral("Ü&berlappend"), {}, QStringLiteral("mnuUeberlappend"), -1, [this] { Ueberlappend(); }},
        {QStringLiteral("&Untereinander"), {}, QStringLiteral("mnuUntereinander"), -1, [this] { Untereinander(); }},
        {QStringLiteral("&Nebeneinander"), {}, QStringLiteral("mnuNebeneinander"), -1, [this] { Nebeneinander(); }},
    });
    // fenstermenueFuellen runs each time the menu is about to open, not once at build time.
    connect(m_fenstermenue, &QMenu::aboutToShow, this, &frmMain::fenstermenueFuellen);

    QMenu* hilfe = menueBauen(QStringLiteral("&?"), QStringLiteral("mnuHilfe"), {
        {QStringLiteral("&Inhalt..."), QStringLiteral("Hilfe"), QStringLiteral("mnuHilfeInhalt"), sym(Symbolart::Hilfe),
         [] {
             // The Sanduhr object lives until the help call returns; if there is no help service,
             // the entry does nothing.
             Sanduhr s;
             if (auto* h = Hilfedienst::instanz()) h->inhalt();
         }},
        {QStringLiteral("In&dex..."), {}, QStringLiteral("mnuHilfeIndex"), -1,
         [] {
             Sanduhr s;
             if (auto* h = Hilfedienst::instanz()) h->index();
         }},
        {QStringLiteral("&Suchen..."), {}, QStringLiteral("mnuHilfeSuchen"), -1,
         [] {
             Sanduhr s;
             if (auto* h = Hilfedienst::instanz()) h->suchen();
         }},
        strich,
        {QStringLiteral("In&fo..."), {}, QStringLiteral("mnuInfo"), -1, [this] { frmInfo::Info_zeigen(this); }},
        {QStringLiteral("Website aufrufen"), {}, QStringLiteral("mnuWebsite"), -1, [] { Dokument_oeffnen(produkt::Website); }},
        {QStringLiteral("eMail an den Autor"), {}, QStringLiteral("mnuMail"), -1,
         [] { Dokument_oeffnen(QStringLiteral("mailto:") + produkt::Mailadresse); }},
        strich,
        {QStringLiteral("&Zeitzoneninformation"), {}, QStringLiteral("mnuZeitzone"), -1, [this] { Zeitzoneninformation_zeigen(); }},
    });

    // The band of four toolbars in two rows, so that every button shows at the design width.
    leisteBauen(QStringLiteral("Toolbar1"), terrestrisch->actions());
    leisteBauen(QStringLiteral("Toolbar2"), astro->actions());
    // Everything added after this break goes to a second row: Toolbar1 and Toolbar2 above,
    // Toolbar3 and Toolbar4 below.
    addToolBarBreak(Qt::TopToolBarArea);
    leisteBauen(QStringLiteral("Toolbar3"), sonstiges->actions());
    // Indices 0 to 5 of Extras are Editor, Protokolldatei, Wegpunkte, Bezugsorte, the separator
    // and Optionen; "Einstellungen speichern" and everything after it stay menu-only.
    QList<QAction*> vier = extras->actions().mid(0, 6);
    // A separator owned by the window, used only in Toolbar4 before the help button.
    auto* trenner = new QAction(this);
    trenner->setSeparator(true);
    // at(0) of the help menu is "Inhalt...".
    vier << trenner << hilfe->actions().at(0);
    leisteBauen(QStringLiteral("Toolbar4"), vier);
}

}  // namespace pelagrix
