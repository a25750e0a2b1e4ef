// The main window: first start, menus and toolbars, the switches it remembers, opening and
// arranging child windows, the "Datei" menu following the editor, printing the active child, the
// protocol entry, ending and closing, the clocks and the time-zone message, and the size limits.

#include "core/Werkzeugfenster.h"
#include "core/modDatenmodul.h"
#include "core/modProtokoll.h"
#include "shell/BackPic.h"
#include "shell/Editor.h"
#include "shell/Produktinfo.h"
#include "core/Symbole.h"
#include "shell/Fensterkatalog.h"
#include "shell/Hilfethemen.h"
#include "core/Werkzeugfenster.h"
#include "shell/frmMain.h"
#include "shell/modMinMax.h"
#include "shell/modShell.h"
#include "shell/modZeitzone.h"
#include "support/Testumgebung.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <memory>

using namespace pelagrix;
using namespace pelagrix::test;

namespace {

// Default handed to Einstellung_lesen, so a key that was never written reads back as this marker
// and not as an empty value; comparing against it shows whether a test wrote a key.
const QString FEHLT = QStringLiteral("<fehlt>");

// A main window on a private program folder and settings store, with recorded dialogs.
struct Umgebung {
    // Built from the constructor flag before the window exists, so the program and data folders
    // are in place when frmMain starts; it is declared first and so destroyed last, after the
    // window.
    Testordner ordner;
    // Declared before haupt, so it outlives the window; tests read what it captured (meldungen,
    // dateidialoge, druckdialoge, modaleDialoge) and steer it through antworten and druckPdf.
    Dialogrekorder dialoge;
    // Held as a unique_ptr so a test can destroy the window at a chosen moment with reset(), as
    // beendenSpeichertNichts does before reading the settings.
    std::unique_ptr<frmMain> haupt;

    // Passing false builds the folder without its data folder, which protokolldateiOhneDatenordner
    // relies on; every other test takes the default.
    explicit Umgebung(bool mitDatenordner = true) : ordner(mitDatenordner) { neu(); }
    // Restarts the main window: reset() runs first, so the old window is fully destroyed before
    // the new one reads the settings store, and two main windows never exist at once.
    void neu()
    {
        haupt.reset();
        haupt = std::make_unique<frmMain>();
        haupt->show();
        // QVERIFY inside this helper returns only from neu, not from the calling test; QTest has
        // already recorded the failure by then.
        QVERIFY(QTest::qWaitForWindowExposed(haupt.get()));
    }
    void ausloesen(const QString& aktion) const
    {
        // Looks the action up by its object name; a missing name fails with that name as the
        // message, so the failing entry is named in the log.
        QAction* a = haupt->Aktion(aktion);
        QVERIFY2(a, qPrintable(aktion));
        // trigger() runs the connected slot synchronously, so the caller can check its effects on
        // the next line without waiting for events.
        a->trigger();
    }
    // nummer counts from 1 and includes separators, because actions() lists them too: in Toolbar4,
    // number 8 is the help button (Editor, Protokoll, Wegpunkte, Bezugsorte, separator, Optionen,
    // separator, Hilfe).
    QToolButton* knopf(const QString& leiste, int nummer) const
    {
        // The toolbar is found by object name and used without a null check, so only existing
        // toolbar names may be passed.
        auto* tb = haupt->findChild<QToolBar*>(leiste);
        return qobject_cast<QToolButton*>(tb->widgetForAction(tb->actions().at(nummer - 1)));
    }
};

// Menu captions with "-" for separators.
QStringList Eintraege(const QMenu* m, int anzahl = -1)
{
    QStringList s;
    for (QAction* a : m->actions()) {
        // anzahl -1 takes every entry; otherwise the check runs before appending, so at most
        // anzahl captions come back: anzahl 3 on the Datei menu yields the three file entries
        // only.
        if (anzahl >= 0 && s.size() == anzahl) break;
        // Separators become "-" so the expected lists in the data functions can give their
        // positions.
        s << (a->isSeparator() ? QStringLiteral("-") : a->text());
    }
    return s;
}

QStringList Tipps(const QToolBar* t)
{
    QStringList s;
    // Same shape as Eintraege but with tool tips, since the buttons show no text; separators again
    // become "-".
    for (QAction* a : t->actions()) s << (a->isSeparator() ? QStringLiteral("-") : a->toolTip());
    return s;
}

// Records each help call as a string in call order; tests install it with Hilfedienst::setzen and
// reset that to nullptr before returning, since the object lives on the test's stack.
class Hilfeattrappe : public Hilfedienst {
public:
    void thema(int n) override { aufrufe << QStringLiteral("thema %1").arg(n); }
    void inhalt() override { aufrufe << QStringLiteral("inhalt"); }
    void index() override { aufrufe << QStringLiteral("index"); }
    void suchen() override { aufrufe << QStringLiteral("suchen"); }
    QStringList aufrufe;
};

// Builds the instant in UTC, so each row names the same moment whatever time zone the test machine
// runs in.
QDateTime Utc(int j, int mo, int t, int h, int mi, int s = 0) { return QDateTime(QDate(j, mo, t), QTime(h, mi, s), Qt::UTC); }

}  // namespace

// Each private slot is one test; a slot with a _data partner runs once per row that partner adds.
class TestMain : public QObject {
    Q_OBJECT

private slots:
    void ersterStart();
    void menues_data();
    void menues();
    void symbolleisten_data();
    void symbolleisten();
    void knopfFuehrtEintragAus();
    void eigeneBilderJeKnopf();
    void fehlendeWerkzeugeDeaktiviert();
    void katalog_data();
    void katalog();
    void symbolleisteBleibtAus();
    void platzierungNurMitSchalter();
    void werkzeugNurEinmal();
    void untereinanderUndNebeneinander();
    void anordnenOhneUeberlappung();
    void dateimenueFolgtEditor();
    void druckenAktivesKind();
    void protokolldatei();
    void protokolldateiOhneDatenordner();
    void altBuchstabeImEditor_data();
    void altBuchstabeImEditor();
    void datendateienImEditor();
    void schliessenSpeichertAlles();
    void beendenSpeichertNichts();
    void hilfeUndAdressen();
    void zeitzone_data();
    void zeitzone();
    void uhrUndZeitzoneninformation();
    void hintergrundGekachelt();
    void minMaxGrenzen();
    void minMaxMaximiert();
    void minMaxVorDemEinbetten();
};

void TestMain::katalog_data()
{
    QTest::addColumn<QString>("name");
    // One row per catalogue entry, named by the window's class name, so every window the catalogue
    // lists is tested on its own.
    for (const Katalogeintrag& k : Fensterkatalog()) QTest::newRow(qPrintable(k.art.name)) << k.art.name;
}

// Every row of the window catalogue: its menu entry and button, and for the windows the program
// has: it opens with caption, status title and help topic, has a German help page, closes cleanly.
void TestMain::katalog()
{
    QFETCH(QString, name);
    // Katalogeintrag_zu returns a pointer that is checked before use, so a name missing from the
    // catalogue fails here rather than crashing.
    const Katalogeintrag* k = Katalogeintrag_zu(name);
    QVERIFY(k);
    Umgebung u;
    // Windows with a waypoint or reference-place list read the active files on opening.
    u.ordner.datei(QStringLiteral("WP_Standard.txt"), {QStringLiteral("Helgoland Südhafen            54°10,8'N 007°53,2'E")});
    u.ordner.datei(QStringLiteral("BO_Europa.txt"), {QStringLiteral("Helgoland                    2   1")});
    Hilfeattrappe hilfe;
    // Installed before the window opens, so the F1 press further down is recorded instead of
    // reaching a real help viewer.
    Hilfedienst::setzen(&hilfe);

    if (k->menue != Menuegruppe::Keins) {
        // The action name is "mnu" plus the class name without its first three characters:
        // "frmFidK" gives "mnuFidK".
        QAction* a = u.haupt->Aktion(QStringLiteral("mnu") + name.mid(3));
        QVERIFY2(a, qPrintable(name));
        QCOMPARE(a->text(), k->menuetext);
        QCOMPARE(a->toolTip(), k->tipp);
        // An entry is enabled exactly when the program has the window it targets;
        // Werkzeug_vorhanden is asked with the same target the menu uses.
        QCOMPARE(a->isEnabled(), frmMain::Werkzeug_vorhanden(Menueziel(*k)));
    }
    if (!k->erzeugen) {
        QVERIFY(!u.haupt->Werkzeug_oeffnen(name));
        // Reset before the early return as well, since hilfe would otherwise stay installed after
        // this stack frame ends.
        Hilfedienst::setzen(nullptr);
        return;
    }

    Werkzeugfenster* f = u.haupt->Werkzeug_oeffnen(name);
    QVERIFY(f && f->rahmen());
    QCOMPARE(f->rahmen()->windowTitle(), k->art.titel);
    QCOMPARE(f->hilfethema(), k->art.hilfethema);
    // QTRY_COMPARE polls while the event loop runs, because the status text can follow the newly
    // active window after this call returns.
    QTRY_COMPARE(u.haupt->Statusfeld(1)->text(), k->art.statustitel);
    // Opening a window must show no message box; the recorder would have caught any.
    QVERIFY(u.dialoge.meldungen.isEmpty());

    const auto seite = hilfe::Thema_zu(k->art.hilfethema);
    QVERIFY2(seite.has_value(), qPrintable(QStringLiteral("keine Hilfeseite für %1").arg(name)));
    const QString text = hilfe::Fliesstext(hilfe::Seite_lesen(seite->datei));
    // A page counts as German running text when it contains both " die " and " und " with spaces
    // around them.
    QVERIFY2(text.contains(QStringLiteral(" die ")) && text.contains(QStringLiteral(" und ")), qPrintable(name));

    // F1 in the window opens its topic.
    QTest::keyClick(f, Qt::Key_F1);
    // value(0) yields an empty string when no call was recorded, so a missing F1 reaction fails as
    // a mismatch rather than an out-of-range access.
    QCOMPARE(hilfe.aufrufe.value(0), QStringLiteral("thema %1").arg(k->art.hilfethema));

    QVERIFY(f->rahmen()->close());
    // Delivers the pending deleteLater events, so the closed window is really gone before the
    // registry and the MDI area are asked for it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!u.haupt->Werkzeug(name));
    QVERIFY(u.haupt->mdiBereich()->subWindowList().isEmpty());
    // With no child left, the status title goes back to empty, not to the welcome text.
    QCOMPARE(u.haupt->Statusfeld(1)->text(), QString());
    Hilfedienst::setzen(nullptr);
}

void TestMain::ersterStart()
{
    Umgebung u;
    QCOMPARE(u.haupt->windowTitle(), QStringLiteral("Pelagrix"));
    // With no saved placement, the first start shows the window maximized.
    QVERIFY(u.haupt->isMaximized());
    QCOMPARE(u.haupt->Statusfeld(1)->text(), QStringLiteral("Willkommen bei den Pelagrix"));
    QVERIFY(u.haupt->Statusfeld(2)->text().startsWith(QStringLiteral(" UTC ")));
    QVERIFY(u.haupt->Statusfeld(3)->text().startsWith(QStringLiteral(" ZZ ")));
    // Both switches start off: saving settings and restoring window placements.
    QVERIFY(!u.haupt->Aktion("mnuEinstellungenSpeichern")->isChecked());
    QVERIFY(!u.haupt->Fenstereinstellungen());
    QVERIFY(u.haupt->Aktion("mnuSymbolleiste")->isChecked());
    const auto leisten = u.haupt->Symbolleisten();
    QCOMPARE(leisten.size(), 4);
    // One band in two rows at the top: Terrestrisch and Astronavigation, then the rest.
    for (QToolBar* t : leisten) {
        QVERIFY(t->isVisible());
        QCOMPARE(u.haupt->toolBarArea(t), Qt::TopToolBarArea);
    }
    // Toolbars 0 and 1 share the first row and 2 and 3 the second, each pair ordered left to
    // right, as the y and x comparisons check.
    QCOMPARE(leisten[1]->y(), leisten[0]->y());
    QCOMPARE(leisten[3]->y(), leisten[2]->y());
    QVERIFY(leisten[2]->y() > leisten[0]->y());
    QVERIFY(leisten[1]->x() > leisten[0]->x());
    QVERIFY(leisten[3]->x() > leisten[2]->x());
    // At the design width every button shows: no toolbar folds buttons behind its "»".
    u.haupt->showNormal();
    // showNormal comes first, since a maximized window ignores resize; QTRY_COMPARE then waits for
    // the window system to apply the new width.
    u.haupt->resize(781, 554);
    QTRY_COMPARE(u.haupt->width(), 781);
    for (QToolBar* t : leisten) {
        // Qt adds this extension button only when a toolbar's buttons do not fit; absent or hidden
        // means every button is shown.
        auto* mehr = t->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
        QVERIFY2(!mehr || !mehr->isVisible(), qPrintable(t->objectName()));
    }
    // "Datei" entries 1-3 wait for a child that owns them.
    for (const char* n : {"mnuOeffnen", "mnuSpeichern", "mnuSpeichernUnter"}) QVERIFY(!u.haupt->Aktion(n)->isEnabled());
    // No child is active, so the tag naming the owner of the Datei entries is empty.
    QVERIFY(u.haupt->Tag().isEmpty());
    // Nothing of the main window's own is written by starting.
    QCOMPARE(Einstellung_lesen("Einstellungen", "SymbolleisteMain", FEHLT), FEHLT);
    QCOMPARE(Einstellung_lesen("Einstellungen", "Fenstereinstellungen", FEHLT), FEHLT);
    QCOMPARE(Einstellung_lesen("frmMain", "Width", FEHLT), FEHLT);
}

void TestMain::menues_data()
{
    QTest::addColumn<QString>("menue");
    QTest::addColumn<QString>("titel");
    QTest::addColumn<QStringList>("eintraege");
    // Each row gives a menu's object name, its title with the & mnemonic, and its leading entries,
    // with "-" for separators.
    QTest::newRow("Datei") << "mnuDatei" << "&Datei"
                           << QStringList{"Ö&ffnen...", "&Speichern", "Speichern &unter...", "-", "&Drucken...", "-", "&Beenden"};
    QTest::newRow("Terrestrisch") << "mnuTerrestrisch" << "&Terrestrisch"
                                  << QStringList{"&Feuer in der Kimm", "&Höhenwinkel", "&Distanz, Fahrt und Zeit", "-",
                                                 "&Kursbeschickung", "&Peilungsbeschickung", "-", "&Stromberechnung", "-",
                                                 "&Grosskreisnavigation", "&Besteckrechnung"};
    QTest::newRow("Astronavigation") << "mnuAstronavigation" << "Astro&navigation"
                                     << QStringList{"&Ephemeridenberechnung", "&Sextantenbeschickung",
                                                    "&Berechnete Höhe und Azimut", "&Indexberichtigung", "-",
                                                    "Mittagsbreite", "&Ort aus 2 oder 3 Höhen", "-",
                                                    "&Auf- und Untergänge", "Stern&karte", "S&ternauswahl",
                                                    "&Mondphasen"};
    QTest::newRow("Sonstiges") << "mnuSonstiges" << "S&onstiges"
                               << QStringList{"&SkarvelRechner", "&Zeitumrechnungen", "-", "&Relingslog", "-",
                                              "&Grenzkursberechnung", "-", "Alter der Gezeit"};
    QTest::newRow("Extras") << "mnuExtras" << "E&xtras"
                            << QStringList{"&Editor", "&Protokolldatei", "&Wegpunkte editieren", "&Bezugsorte editieren", "-",
                                           "&Optionen", "Einstellungen &speichern", "-", "Symbol&leiste"};
    QTest::newRow("Fenster") << "mnuFenster" << "&Fenster"
                             << QStringList{"Ü&berlappend", "&Untereinander", "&Nebeneinander"};
    QTest::newRow("?") << "mnuHilfe" << "&?"
                       << QStringList{"&Inhalt...", "In&dex...", "&Suchen...", "-", "In&fo...", "Website aufrufen",
                                      "eMail an den Autor", "-", "&Zeitzoneninformation"};
}

void TestMain::menues()
{
    QFETCH(QString, menue);
    QFETCH(QString, titel);
    QFETCH(QStringList, eintraege);
    Umgebung u;
    QMenu* m = u.haupt->Menue(menue);
    QVERIFY(m);
    QCOMPARE(m->title(), titel);
    // Only as many entries as the row lists are compared, so the window list that the Fenster menu
    // appends to itself later does not count.
    QCOMPARE(Eintraege(m, int(eintraege.size())), eintraege);
    // The menu bar in its order.
    const QStringList reihe{"&Datei", "&Terrestrisch", "Astro&navigation", "S&onstiges", "E&xtras", "&Fenster", "&?"};
    QStringList ist;
    for (QAction* a : u.haupt->menuBar()->actions()) ist << a->text();
    QCOMPARE(ist, reihe);
}

void TestMain::symbolleisten_data()
{
    QTest::addColumn<QString>("leiste");
    QTest::addColumn<QString>("menue");
    QTest::addColumn<QStringList>("tipps");
    // Expected tool tips per toolbar, with "-" where the toolbar has a separator; each toolbar
    // pairs with the menu named in the second column.
    QTest::newRow("Toolbar1") << "Toolbar1" << "mnuTerrestrisch"
                              << QStringList{"Feuer in der Kimm", "Höhenwinkel", "Distanz, Fahrt und Zeit", "-",
                                             "Kursbeschickung", "Peilungsbeschickung", "-", "Stromberechnung", "-",
                                             "Großkreisnavigation", "Besteckrechnung"};
    QTest::newRow("Toolbar2") << "Toolbar2" << "mnuAstronavigation"
                              << QStringList{"Ephemeriedenberechnung", "Sextantenbeschickung", "Berechnete Höhe und Azimut",
                                             "Indexberichtigung", "-", "Mittagsbreite", "Ort aus mehreren Höhen", "-",
                                             "Auf- und Untergänge", "Sternkarte", "Sternauswahl", "Mondphasen"};
    QTest::newRow("Toolbar3") << "Toolbar3" << "mnuSonstiges"
                              << QStringList{"SkarvelRechner", "Zeitumrechnungen", "-", "Relingslog", "-",
                                             "Grenzkursberechnung", "-", "Alter der Gezeit"};
    QTest::newRow("Toolbar4") << "Toolbar4" << "mnuExtras"
                              << QStringList{"Editor", "Protokolldatei aufrufen", "Wegpunkte editieren",
                                             "Bezugsorte editieren", "-", "Optionen", "-", "Hilfe"};
}

void TestMain::symbolleisten()
{
    QFETCH(QString, leiste);
    QFETCH(QString, menue);
    QFETCH(QStringList, tipps);
    Umgebung u;
    auto* tb = u.haupt->findChild<QToolBar*>(leiste);
    QVERIFY(tb);
    QCOMPARE(Tipps(tb), tipps);
    // Button i stands for entry i of its menu, separators in the same places.
    const auto knoepfe = tb->actions();
    const auto eintraege = u.haupt->Menue(menue)->actions();
    // Toolbar4 shares only its first six positions with the Extras menu (four entries, separator,
    // Optionen); after that the menu goes on with "Einstellungen speichern" while the toolbar has
    // a separator and the help button.
    const int gemeinsam = leiste == QLatin1String("Toolbar4") ? 6 : int(knoepfe.size());
    for (int i = 0; i < gemeinsam; ++i) {
        QCOMPARE(knoepfe[i]->isSeparator(), eintraege[i]->isSeparator());
        // Compares QAction pointers: button and entry are the same object, so they share text,
        // enabled state and the slot that runs.
        if (!knoepfe[i]->isSeparator()) QCOMPARE(knoepfe[i], eintraege[i]);
    }
    // Index 7 of Toolbar4 is the help contents action from the ? menu, not an Extras entry.
    if (leiste == QLatin1String("Toolbar4")) QCOMPARE(knoepfe[7], u.haupt->Aktion("mnuHilfeInhalt"));
}

void TestMain::knopfFuehrtEintragAus()
{
    // Clicking the buttons themselves: each opens what its entry opens.
    Umgebung u;
    Hilfeattrappe hilfe;
    Hilfedienst::setzen(&hilfe);
    // Clicks the widget itself rather than triggering the action, so the button-to-action link is
    // what gets tested.
    u.knopf("Toolbar1", 1)->click();
    QVERIFY(u.haupt->Werkzeug("frmFidK"));
    // The active subwindow's widget carries the class name as object name, which identifies which
    // window the click opened.
    QCOMPARE(u.haupt->mdiBereich()->currentSubWindow()->widget()->objectName(), QStringLiteral("frmFidK"));
    u.knopf("Toolbar1", 2)->click();
    QCOMPARE(u.haupt->mdiBereich()->currentSubWindow()->widget()->objectName(), QStringLiteral("frmHoehenwinkel"));
    u.knopf("Toolbar4", 1)->click();
    QVERIFY(u.haupt->editor());
    QCOMPARE(u.haupt->mdiBereich()->currentSubWindow()->widget(), u.haupt->editor());
    u.knopf("Toolbar4", 8)->click();
    // Button 8 counts the two separators, so it is the help button and causes exactly one contents
    // call.
    QCOMPARE(hilfe.aufrufe, QStringList{"inhalt"});
    Hilfedienst::setzen(nullptr);
}

void TestMain::eigeneBilderJeKnopf()
{
    Umgebung u;
    QSet<QByteArray> bilder;
    int knoepfe = 0;
    for (QToolBar* t : u.haupt->Symbolleisten())
        for (QAction* a : t->actions()) {
            if (a->isSeparator()) continue;
            ++knoepfe;
            // Converting to one format makes equal pictures give equal bytes whatever format the
            // icon was drawn in.
            const QImage b = a->icon().pixmap(24, 24).toImage().convertToFormat(QImage::Format_ARGB32);
            QCOMPARE(b.size(), QSize(24, 24));
            // The raw pixel bytes go into a set; identical icons collapse to one key, so the set
            // matches the button count only if every button's icon differs.
            bilder.insert(QByteArray(reinterpret_cast<const char*>(b.constBits()), b.sizeInBytes()));
        }
    QCOMPARE(int(bilder.size()), knoepfe);
    // Every pictogram draws something, also at 16 pixels.
    for (int i = 0; i < SYMBOLANZAHL; ++i) {
        const QImage b = Piktogrammbild(Symbolart(i), 16);
        int deckend = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) deckend += qAlpha(b.pixel(x, y)) > 128;
        QVERIFY2(deckend > 20, qPrintable(QString::number(i)));
    }
}

void TestMain::fehlendeWerkzeugeDeaktiviert()
{
    Umgebung u;
    // Entries that must be usable from the start, whatever catalogue windows are still missing.
    for (const char* n : {"mnuFidK", "mnuHoehenwinkel", "mnuEditor", "mnuProtokolldatei", "mnuWegpunkte",
                          "mnuBezugsorte", "mnuHilfeInhalt", "mnuZeitzone", "mnuDrucken", "mnuBeenden"})
        QVERIFY2(u.haupt->Aktion(n)->isEnabled(), n);
    // An entry of a window the program does not have yet is there, but disabled.
    for (const Katalogeintrag& k : Fensterkatalog()) {
        // Skips entries without a menu and windows the program already has; only the missing ones
        // are checked.
        if (k.menue == Menuegruppe::Keins || frmMain::Werkzeug_vorhanden(Menueziel(k))) continue;
        QAction* a = u.haupt->Aktion(QStringLiteral("mnu") + k.art.name.mid(3));
        QVERIFY2(a && !a->isEnabled(), qPrintable(k.art.name));
    }
}

void TestMain::symbolleisteBleibtAus()
{
    Umgebung u;
    // Triggering flips the checked state, hides all four toolbars and writes the switch at once.
    u.ausloesen("mnuSymbolleiste");
    QVERIFY(!u.haupt->Aktion("mnuSymbolleiste")->isChecked());
    for (QToolBar* t : u.haupt->Symbolleisten()) QVERIFY(t->isHidden());
    // The switch is stored as the text "False" or "True", not as a number.
    QCOMPARE(Einstellung_lesen("Einstellungen", "SymbolleisteMain"), QStringLiteral("False"));
    // The restart proves the hidden state is read back from the settings store.
    u.neu();
    QVERIFY(!u.haupt->Aktion("mnuSymbolleiste")->isChecked());
    for (QToolBar* t : u.haupt->Symbolleisten()) QVERIFY(t->isHidden());
    u.ausloesen("mnuSymbolleiste");
    QCOMPARE(Einstellung_lesen("Einstellungen", "SymbolleisteMain"), QStringLiteral("True"));
    for (QToolBar* t : u.haupt->Symbolleisten()) QVERIFY(t->isVisible());
}

void TestMain::platzierungNurMitSchalter()
{
    Umgebung u;
    // A placement saved above the screen's top edge; restored only once the switch is on.
    auto gespeichert = [] {
        // Stored values are 15 times the pixel values the test expects back: Left 1500 gives x
        // 100, Width 10500 gives width 700, Height 7500 gives height 500.
        Einstellung_speichern("frmMain", "Left", "1500");
        // A top above the screen's edge is expected back as y 0, as the check further down shows.
        Einstellung_speichern("frmMain", "Top", "-600");
        Einstellung_speichern("frmMain", "Width", "10500");
        Einstellung_speichern("frmMain", "Height", "7500");
        Einstellung_speichern("frmMain", "WindowState", "0");
    };
    gespeichert();
    u.neu();
    // With the switch still off, the saved placement is ignored and the window starts maximized.
    QVERIFY(u.haupt->isMaximized());

    u.ausloesen("mnuEinstellungenSpeichern");
    QVERIFY(u.haupt->Fenstereinstellungen());
    QCOMPARE(Einstellung_lesen("Einstellungen", "Fenstereinstellungen"), QStringLiteral("True"));
    QVERIFY(u.haupt->close());  // saves the frame's own placement; put ours back
    // Closing while still maximized from the start writes "2", replacing the state written by
    // gespeichert, which is why gespeichert runs again.
    QCOMPARE(Einstellung_lesen("frmMain", "WindowState"), QStringLiteral("2"));
    gespeichert();
    u.neu();
    QVERIFY(u.haupt->Aktion("mnuEinstellungenSpeichern")->isChecked());
    QVERIFY(!u.haupt->isMaximized());
    // With the switch on, the placement is restored in its scaled form and the window is no longer
    // maximized.
    QCOMPARE(u.haupt->size(), QSize(700, 500));
    QCOMPARE(u.haupt->y(), 0);
    QCOMPARE(u.haupt->x(), 100);

    // Toggling again turns the switch off and writes "False" at once.
    u.ausloesen("mnuEinstellungenSpeichern");
    QCOMPARE(Einstellung_lesen("Einstellungen", "Fenstereinstellungen"), QStringLiteral("False"));
}

void TestMain::werkzeugNurEinmal()
{
    Umgebung u;
    u.ausloesen("mnuFidK");
    Werkzeugfenster* erstes = u.haupt->Werkzeug("frmFidK");
    QVERIFY(erstes);
    QCOMPARE(u.haupt->Statusfeld(1)->text(), QStringLiteral("Feuer in der Kimm"));
    u.ausloesen("mnuHoehenwinkel");
    QCOMPARE(u.haupt->Statusfeld(1)->text(), QStringLiteral("Höhenwinkel"));
    // Minimized first, so the second request must restore the existing window, not build another.
    erstes->rahmen()->showMinimized();
    u.ausloesen("mnuFidK");
    // Both the menu entry and the button are used; neither may add a second instance.
    u.knopf("Toolbar1", 1)->click();
    QCOMPARE(u.haupt->Werkzeug("frmFidK"), erstes);
    // Two subwindows: the one existing window plus Höhenwinkel.
    QCOMPARE(u.haupt->mdiBereich()->subWindowList().size(), 2);
    QCOMPARE(u.haupt->mdiBereich()->currentSubWindow(), erstes->rahmen());
    QVERIFY(!erstes->rahmen()->isMinimized());
    QCOMPARE(u.haupt->Statusfeld(1)->text(), QStringLiteral("Feuer in der Kimm"));

    // Once closed, the next click builds a new window.
    erstes->rahmen()->close();
    // QTRY_VERIFY waits because the closed frame is deleted later from the event loop.
    QTRY_VERIFY(!u.haupt->Werkzeug("frmFidK"));
    u.ausloesen("mnuFidK");
    QVERIFY(u.haupt->Werkzeug("frmFidK"));
}

// Five tool windows and the editor: however they are tiled, none covers another, the tools keep
// their size and the editor keeps room to work in.
void TestMain::anordnenOhneUeberlappung()
{
    Umgebung u;
    // A fixed size for the frame, so the client area has room for several tool windows beside the
    // editor.
    u.haupt->resize(1280, 800);
    for (const char* a : {"mnuFidK", "mnuStrom", "mnuGrenzkurs", "mnuMondphasen", "mnuKursbeschickung", "mnuEditor"})
        u.ausloesen(QString::fromLatin1(a));
    QMdiArea* bereich = u.haupt->mdiBereich();
    const auto fenster = bereich->subWindowList();
    QCOMPARE(fenster.size(), 6);
    QList<QSize> groessen;
    // Sizes are taken before any tiling, so a fixed window can be compared with its own starting
    // size after each arrangement.
    for (QMdiSubWindow* f : fenster) groessen << f->size();
    const QRect c = u.haupt->Clientbereich();
    for (const char* art : {"mnuNebeneinander", "mnuUntereinander"}) {
        u.ausloesen(QString::fromLatin1(art));
        QString lage;
        for (QMdiSubWindow* f : fenster)
            lage += QStringLiteral("%1 (%2,%3 %4x%5) ").arg(f->windowTitle()).arg(f->x()).arg(f->y()).arg(f->width()).arg(f->height());
        lage = QString::fromLatin1(art) + ": " + lage;
        for (int i = 0; i < fenster.size(); ++i) {
            QMdiSubWindow* f = fenster[i];
            for (int j = i + 1; j < fenster.size(); ++j)
                QVERIFY2(!f->geometry().intersects(fenster[j]->geometry()), qPrintable(lage));
            // A window whose minimum equals its maximum has a fixed size and must keep it exactly.
            if (f->minimumSize() == f->maximumSize()) QVERIFY2(f->size() == groessen[i], qPrintable(lage));
            if (qobject_cast<Editor*>(f->widget())) {
                // The editor passes if either side keeps at least a third of the client area or
                // its starting length, whichever is smaller: in a 1200 wide area a 900 wide editor
                // needs 400.
                QVERIFY2(f->width() >= std::min(c.width() / 3, groessen[i].width())
                             || f->height() >= std::min(c.height() / 3, groessen[i].height()),
                         qPrintable(lage));
            }
        }
    }
}

void TestMain::untereinanderUndNebeneinander()
{
    Umgebung u;
    QMdiArea* bereich = u.haupt->mdiBereich();
    QList<QMdiSubWindow*> frei;
    for (int i = 0; i < 3; ++i) {
        // Three plain widgets without size limits, which the arrangement may stretch freely beside
        // the fixed tool window.
        auto* w = bereich->addSubWindow(new QWidget);
        w->setWindowTitle(QStringLiteral("Fenster %1").arg(i));
        w->resize(150, 120);
        w->show();
        frei << w;
    }
    // FidK is triggered last, so it is the active window and is placed first at (0, 0).
    u.ausloesen("mnuFidK");  // fixed size
    QMdiSubWindow* fest = u.haupt->Werkzeug("frmFidK")->rahmen();
    const QSize festeGroesse = fest->size();
    const QRect c = u.haupt->Clientbereich();

    // Rows across the whole width, one after the other from the top; the tool window of fixed
    // size keeps it, the others share the rest of the height. The active window comes first.
    u.ausloesen("mnuUntereinander");
    QCOMPARE(fest->size(), festeGroesse);
    QCOMPARE(fest->pos(), QPoint(0, 0));
    int y = festeGroesse.height();
    // The free windows share what the fixed window leaves: with a client height of 700 and a fixed
    // height of 300 each gets 400 / 3, so 133 or 134.
    const int rest = c.height() - festeGroesse.height();
    QList<QMdiSubWindow*> reihe = frei;
    // Sorted by position, since the arrangement order need not match the order the windows were
    // created in.
    std::sort(reihe.begin(), reihe.end(), [](auto* a, auto* b) { return a->y() < b->y(); });
    for (QMdiSubWindow* w : reihe) {
        QCOMPARE(w->geometry().topLeft(), QPoint(0, y));
        QCOMPARE(w->width(), c.width());
        // Integer division allows one pixel of difference per window; the sum check below shows
        // the remainder is still used up.
        QVERIFY(qAbs(w->height() - rest / 3) <= 1);
        y += w->height();
    }
    // The rows reach exactly the bottom of the client area, with no gap and no overflow.
    QCOMPARE(y, c.height());

    u.ausloesen("mnuNebeneinander");
    QCOMPARE(fest->size(), festeGroesse);
    QCOMPARE(fest->pos(), QPoint(0, 0));
    int x = festeGroesse.width();
    std::sort(reihe.begin(), reihe.end(), [](auto* a, auto* b) { return a->x() < b->x(); });
    for (QMdiSubWindow* w : reihe) {
        QCOMPARE(w->geometry().topLeft(), QPoint(x, 0));
        QCOMPARE(w->height(), c.height());
        QVERIFY(qAbs(w->width() - (c.width() - festeGroesse.width()) / 3) <= 1);
        x += w->width();
    }
    QCOMPARE(x, c.width());

    // Without the fixed window: equal rows.
    fest->close();
    // Waits for the deferred deletion of the closed frame before tiling again.
    QTRY_COMPARE(bereich->subWindowList().size(), 3);
    u.ausloesen("mnuUntereinander");
    // Without a fixed window, each free window gets a third of the whole client height, within one
    // pixel.
    for (QMdiSubWindow* w : frei) QVERIFY(qAbs(w->height() - c.height() / 3) <= 1);

    // Cascade: every title bar stays visible (each window a step further down and right), and
    // a window gives up only what would reach beyond the area.
    u.ausloesen("mnuUeberlappend");
    QList<int> oben;
    for (QMdiSubWindow* w : frei) {
        QVERIFY(c.contains(w->geometry()));
        // In the cascade each window keeps at least two thirds of the client width.
        QVERIFY(w->width() >= c.width() * 2 / 3);
        oben << w->y();
    }
    std::sort(oben.begin(), oben.end());
    // Sorted tops at least 10 pixels apart keep each title bar visible below the one before it.
    for (int i = 1; i < oben.size(); ++i) QVERIFY2(oben[i] - oben[i - 1] >= 10, "title bars overlap");

    // The window list below the entries, with the active one checked.
    QMenu* menue = u.haupt->Menue("mnuFenster");
    // Emits the menu's aboutToShow signal without opening the menu, so the window list is rebuilt
    // and can be read directly.
    QMetaObject::invokeMethod(menue, "aboutToShow");
    const QStringList e = Eintraege(menue);
    QCOMPARE(e.mid(0, 4), (QStringList{"Ü&berlappend", "&Untereinander", "&Nebeneinander", "-"}));
    // Four fixed items (three entries and a separator) plus one entry per open window.
    QCOMPARE(e.size(), 4 + 3);
    // Window entries are numbered from 1 with a mnemonic, so "Fenster 1", the second window
    // created, is "&2".
    QVERIFY(e.contains(QStringLiteral("&2 Fenster 1")));
    // Index 4 holds the first window entry, so index 5 is the second; triggering it activates
    // frei[1].
    menue->actions().at(5)->trigger();
    QCOMPARE(bereich->currentSubWindow(), frei[1]);
}

void TestMain::dateimenueFolgtEditor()
{
    Umgebung u;
    u.ausloesen("mnuEditor");
    // The tag names the active child that owns the Datei entries; the editor sets "Editor".
    QCOMPARE(u.haupt->Tag(), QStringLiteral("Editor"));
    for (const char* n : {"mnuOeffnen", "mnuSpeichern", "mnuSpeichernUnter"}) QVERIFY(u.haupt->Aktion(n)->isEnabled());
    // Entry 1 is the editor's own open command (its file dialog, here cancelled).
    u.ausloesen("mnuOeffnen");
    // The recorder counts the file dialog and cancels it, so nothing is loaded.
    QCOMPARE(u.dialoge.dateidialoge.size(), 1);

    u.ausloesen("mnuFidK");
    // A tool window without file commands clears the tag and disables the three entries again.
    QVERIFY(u.haupt->Tag().isEmpty());
    for (const char* n : {"mnuOeffnen", "mnuSpeichern", "mnuSpeichernUnter"}) QVERIFY(!u.haupt->Aktion(n)->isEnabled());
    u.ausloesen("mnuEditor");
    QCOMPARE(u.haupt->Tag(), QStringLiteral("Editor"));
    // Returning to the editor also puts the keyboard focus back into its text field.
    QVERIFY(u.haupt->editor()->textfeld()->hasFocus());
}

void TestMain::druckenAktivesKind()
{
    Umgebung u;
    // No child: no dialog, nothing printed.
    u.ausloesen("mnuDrucken");
    // With no active child, Drucken opens no dialog at all.
    QCOMPARE(u.dialoge.druckdialoge, 0);

    u.ausloesen("mnuHoehenwinkel");
    // Cancelled dialog: nothing printed.
    u.ausloesen("mnuDrucken");
    // druckPdf is still unset here, so the recorder cancels this dialog.
    QCOMPARE(u.dialoge.druckdialoge, 1);

    const QString pdf = u.ordner.programm() + "kind.pdf";
    // Setting druckPdf makes the recorder accept the next print dialog and print to this file.
    u.dialoge.druckPdf = pdf;
    u.ausloesen("mnuDrucken");
    QCOMPARE(u.dialoge.druckdialoge, 2);
    QVERIFY(u.dialoge.meldungen.isEmpty());
    QFile f(pdf);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray inhalt = f.readAll();
    QVERIFY(inhalt.startsWith("%PDF"));
    // The PDF has to contain an image object, so the child was printed as a picture.
    QVERIFY(inhalt.contains("/Subtype /Image"));
    // The file lands only at the given path and not in the data folder.
    QVERIFY(!QFile::exists(u.ordner.programm() + "Daten/kind.pdf"));
}

void TestMain::protokolldatei()
{
    Umgebung u;
    u.ausloesen("mnuProtokolldatei");
    const QString pfad = Protokollpfad();
    // The protocol path lies inside the data folder of the test's folder.
    QVERIFY(pfad.startsWith(u.ordner.daten()));
    QVERIFY(u.dialoge.meldungen.isEmpty());
    // A new protocol starts with one header line ended by CR LF.
    QCOMPARE(u.ordner.lesen(pfad), QByteArray("Pelagrix - Protokoll\r\n"));
    QVERIFY(u.haupt->editor());
    QCOMPARE(u.haupt->editor()->Dateiname(), pfad);
    QVERIFY(u.haupt->editor()->textfeld()->toPlainText().startsWith(QStringLiteral("Pelagrix - Protokoll")));
    QVERIFY(u.haupt->editor()->textfeld()->hasFocus());
    // Opening again writes no second header.
    u.ausloesen("mnuProtokolldatei");
    // The file is unchanged after the second opening: the header is written only while the file is
    // new.
    QCOMPARE(u.ordner.lesen(pfad), QByteArray("Pelagrix - Protokoll\r\n"));
}

void TestMain::protokolldateiOhneDatenordner()
{
    Umgebung u(false);
    // With no data folder, the request shows one message instead of opening the editor.
    u.ausloesen("mnuProtokolldatei");
    QCOMPARE(u.dialoge.meldungen.size(), 1);
    // The message carries help topic 13.
    QCOMPARE(u.dialoge.meldungen[0].hilfeThema, 13);
    QVERIFY(!u.haupt->editor());
}

void TestMain::altBuchstabeImEditor_data()
{
    QTest::addColumn<int>("taste");
    QTest::addColumn<QString>("menue");
    // Each row pairs a letter key with the menu whose title underlines that letter.
    QTest::newRow("Alt+N") << int(Qt::Key_N) << "Astro&navigation";
    QTest::newRow("Alt+X") << int(Qt::Key_X) << "E&xtras";
    QTest::newRow("Alt+T") << int(Qt::Key_T) << "&Terrestrisch";
    QTest::newRow("Alt+D") << int(Qt::Key_D) << "&Datei";
}

// With the protocol in the editor and the focus in its text, Alt+letter opens the menu of that
// underlined letter and types nothing.
void TestMain::altBuchstabeImEditor()
{
    QFETCH(int, taste);
    QFETCH(QString, menue);
    Umgebung u;
    u.ausloesen("mnuProtokolldatei");
    Textfeld* feld = u.haupt->editor()->textfeld();
    QVERIFY(feld->hasFocus());
    const QString vorher = feld->toPlainText();

    // QTest::keyClick sends the press to the text field itself, so the shortcut has to win over
    // the editor's own key handling.
    QTest::keyClick(feld, Qt::Key(taste), Qt::AltModifier);
    // The opened menu is the active popup; a null result means no menu opened.
    auto* offen = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY2(offen, "kein Menü offen");
    QCOMPARE(offen->title(), menue);
    offen->close();
    QCOMPARE(feld->toPlainText(), vorher);
    // Besides leaving the text alone, the key press must not mark the editor as changed.
    QVERIFY(!u.haupt->editor()->geaendert());

    // The same letter without Alt is text again.
    feld->setFocus();
    QTest::keyClick(feld, Qt::Key(taste));
    // Qt's letter key codes are the upper-case ASCII codes, so toLower gives the character a plain
    // key press types: Key_N adds "n".
    QCOMPARE(feld->toPlainText(), vorher + QChar(taste).toLower());
}

void TestMain::datendateienImEditor()
{
    Umgebung u;
    // Writes the active waypoint and reference-place files, each with one line, into the data
    // folder.
    u.ordner.datei("WP_Standard.txt", {"Helgoland"});
    u.ordner.datei("BO_Europa.txt", {"Cuxhaven"});
    u.ausloesen("mnuWegpunkte");
    QCOMPARE(u.haupt->editor()->Dateiname(), u.ordner.daten() + "WP_Standard.txt");
    QCOMPARE(u.haupt->editor()->textfeld()->toPlainText().trimmed(), QStringLiteral("Helgoland"));
    u.ausloesen("mnuBezugsorte");
    QCOMPARE(u.haupt->editor()->Dateiname(), u.ordner.daten() + "BO_Europa.txt");
    // The second file reuses the one editor window; no second subwindow appears.
    QCOMPARE(u.haupt->mdiBereich()->subWindowList().size(), 1);
}

void TestMain::schliessenSpeichertAlles()
{
    Umgebung u;
    u.ausloesen("mnuFidK");
    u.ausloesen("mnuEditor");
    // Closing the frame writes the placement of each open child and of the frame itself.
    QVERIFY(u.haupt->close());
    // Children first, each with its own placement, then the frame (whatever the switch).
    QVERIFY(Einstellung_lesen("frmFidK", "Width", FEHLT) != FEHLT);
    QVERIFY(Einstellung_lesen("frmEditor", "Width", FEHLT) != FEHLT);
    QVERIFY(Einstellung_lesen("frmMain", "Width", FEHLT) != FEHLT);
    // The frame was closed maximized, so its stored state is "2", whether or not the placement
    // switch is on.
    QCOMPARE(Einstellung_lesen("frmMain", "WindowState"), QStringLiteral("2"));

    // An editor that keeps its unsaved text ("Abbrechen") keeps the frame open.
    u.neu();
    u.ausloesen("mnuEditor");
    u.haupt->editor()->textfeld()->insertPlainText(QStringLiteral("ungespeichert"));
    // The recorder answers the save question with Abbrechen, which must stop the whole close.
    u.dialoge.antworten = {Abbrechen};
    // close() returns false and the frame stays visible with the editor still open.
    QVERIFY(!u.haupt->close());
    QVERIFY(u.haupt->isVisible());
    QVERIFY(u.haupt->editor());
}

void TestMain::beendenSpeichertNichts()
{
    Umgebung u;
    u.ausloesen("mnuFidK");
    u.ausloesen("mnuBeenden");
    // Beenden marks the window as ended, which Beendet reports.
    QVERIFY(u.haupt->Beendet());
    // Destroys the window so anything written on destruction would already be in the store before
    // the reads below.
    u.haupt.reset();
    QCOMPARE(Einstellung_lesen("frmFidK", "Width", FEHLT), FEHLT);
    QCOMPARE(Einstellung_lesen("frmMain", "Width", FEHLT), FEHLT);
    QVERIFY(u.dialoge.meldungen.isEmpty());
}

void TestMain::hilfeUndAdressen()
{
    Umgebung u;
    Hilfeattrappe hilfe;
    Hilfedienst::setzen(&hilfe);
    QStringList ziele;
    // Replaces the document opener with one that records each target and reports success; the
    // previous opener is kept for restoring.
    const auto alt = Dokumentoeffner_setzen([&](const QString& z) {
        ziele << z;
        return true;
    });
    for (const char* n : {"mnuHilfeInhalt", "mnuHilfeIndex", "mnuHilfeSuchen", "mnuWebsite", "mnuMail"}) u.ausloesen(n);
    // Help calls arrive in the order the entries were triggered.
    QCOMPARE(hilfe.aufrufe, (QStringList{"inhalt", "index", "suchen"}));
    // Website and mail entries hand their targets to the opener; the mail address gets a "mailto:"
    // prefix.
    QCOMPARE(ziele, (QStringList{produkt::Website, "mailto:" + produkt::Mailadresse}));
    u.ausloesen("mnuInfo");
    // Info opens its dialog modally, so the recorder lists it under its class name.
    QCOMPARE(u.dialoge.modaleDialoge, QStringList{"frmInfo"});
    // F1 opens the topic of the window that has it: the frame's own, or the active tool's.
    hilfe.aufrufe.clear();
    QTest::keyClick(u.haupt.get(), Qt::Key_F1);
    u.haupt->Werkzeug_oeffnen("frmFidK");
    QTest::keyClick(u.haupt->Werkzeug("frmFidK"), Qt::Key_F1);
    // F1 on the frame gives the frame's topic, F1 in the tool gives the tool's; each press causes
    // exactly one call.
    QCOMPARE(hilfe.aufrufe, (QStringList{"thema 701", "thema 508"}));
    Dokumentoeffner_setzen(alt);
    Hilfedienst::setzen(nullptr);
}

void TestMain::zeitzone_data()
{
    QTest::addColumn<QString>("zone");
    QTest::addColumn<QDateTime>("jetzt");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("lokal");
    QTest::addColumn<QString>("verschiebung");
    QTest::addColumn<QString>("utc");
    // Columns: zone id, the instant in UTC, the expected zone name, local time, offset text and
    // UTC time, with German month abbreviations.
    QTest::newRow("Berlin Sommer") << "Europe/Berlin" << Utc(2024, 7, 1, 10, 0, 5) << "Mitteleuropäische Sommerzeit"
                                   << "01.Jul.2024  12:00:05" << "-02:00 h   Sommerzeit!" << "01.Jul.2024  10:00:05";
    QTest::newRow("Berlin Winter") << "Europe/Berlin" << Utc(2024, 1, 15, 23, 30) << "Mitteleuropäische Normalzeit"
                                   << "16.Jan.2024  00:30:00" << "-01:00 h   Keine Sommerzeit!" << "15.Jan.2024  23:30:00";
    // One second before the switch to summer time the zone is still on normal time; the row below,
    // one second later, already shows summer time with local time jumping to 03:00.
    QTest::newRow("Berlin vor der Umstellung") << "Europe/Berlin" << Utc(2024, 3, 31, 0, 59, 59)
                                               << "Mitteleuropäische Normalzeit" << "31.Mär.2024  01:59:59"
                                               << "-01:00 h   Keine Sommerzeit!" << "31.Mär.2024  00:59:59";
    QTest::newRow("Berlin nach der Umstellung") << "Europe/Berlin" << Utc(2024, 3, 31, 1, 0)
                                                << "Mitteleuropäische Sommerzeit" << "31.Mär.2024  03:00:00"
                                                << "-02:00 h   Sommerzeit!" << "31.Mär.2024  01:00:00";
    // A half-hour offset is kept in minutes: UTC 20:00 becomes local 01:30 on the next day, and
    // the offset reads "-05:30 h".
    QTest::newRow("Kolkata halbe Stunde") << "Asia/Kolkata" << Utc(2024, 12, 31, 20, 0) << "Indische Normalzeit"
                                          << "01.Jan.2025  01:30:00" << "-05:30 h   Keine Sommerzeit!"
                                          << "31.Dez.2024  20:00:00";
    // West of UTC the offset turns positive: local 08:30 against UTC 12:00 gives "03:30 h".
    QTest::newRow("St. John's Winter") << "America/St_Johns" << Utc(2024, 2, 1, 12, 0) << "Neufundland-Normalzeit"
                                       << "01.Feb.2024  08:30:00" << "03:30 h   Keine Sommerzeit!"
                                       << "01.Feb.2024  12:00:00";
    QTest::newRow("St. John's Sommer") << "America/St_Johns" << Utc(2024, 8, 1, 12, 0) << "Neufundland-Sommerzeit"
                                       << "01.Aug.2024  09:30:00" << "02:30 h   Sommerzeit!" << "01.Aug.2024  12:00:00";
    // The expected name is empty here, so only its presence is checked, not its wording.
    QTest::newRow("UTC") << "UTC" << Utc(2024, 10, 5, 6, 7, 8) << "" << "05.Okt.2024  06:07:08"
                         << "00:00 h   Keine Sommerzeit!" << "05.Okt.2024  06:07:08";
}

void TestMain::zeitzone()
{
    QFETCH(QString, zone);
    QFETCH(QDateTime, jetzt);
    QFETCH(QString, name);
    QFETCH(QString, lokal);
    QFETCH(QString, verschiebung);
    QFETCH(QString, utc);
    // The id is converted to Latin-1 for QTimeZone; an unknown id fails at the next check.
    const QTimeZone z(zone.toLatin1());
    QVERIFY(z.isValid());
    const Zeitzoneninfo info = Zeitzone_ermitteln(z, jetzt);
    // The name is compared only where the row gives one; the check below still requires it to be
    // non-empty.
    if (!name.isEmpty()) QCOMPARE(info.Name, name);
    QVERIFY(!info.Name.isEmpty());
    // The full message text with CR LF line ends and a blank line between local time and the UTC
    // offset.
    const QString erwartet = "Zeitzone: " + info.Name + "\r\nLokale Zeit: " + lokal + "\r\n\r\nUTC-Verschiebung: "
                             + verschiebung + "\r\nUTC-Zeit: " + utc + "\r\n";
    QCOMPARE(info.Zeitzonen_Text, erwartet);
    // The UTC clock is the instant itself.
    QCOMPARE(info.UTC_Jetzt.toString("dd.MM.yyyy HH:mm:ss"), jetzt.toString("dd.MM.yyyy HH:mm:ss"));
}

void TestMain::uhrUndZeitzoneninformation()
{
    Umgebung u;
    QDateTime jetzt = Utc(2024, 7, 1, 10, 0, 0);
    // Uhr_setzen takes the zone and a clock function; the lambda captures jetzt by reference, so
    // changing jetzt moves the clock.
    u.haupt->Uhr_setzen(QTimeZone("Europe/Berlin"), [&] { return jetzt; });
    QCOMPARE(u.haupt->Statusfeld(2)->text(), QStringLiteral(" UTC 01.07.2024 10:00:00"));
    QCOMPARE(u.haupt->Statusfeld(3)->text(), QStringLiteral(" ZZ 01.07.2024 12:00:00"));
    // The clock runs by itself, once a second.
    jetzt = jetzt.addSecs(1);
    // Waits up to 2.5 seconds, enough for a one-second timer to pick up the new time at least
    // once.
    QTRY_COMPARE_WITH_TIMEOUT(u.haupt->Statusfeld(2)->text(), QStringLiteral(" UTC 01.07.2024 10:00:01"), 2500);
    // Both status fields update on the same tick, so the zone clock shows the new second too.
    QCOMPARE(u.haupt->Statusfeld(3)->text(), QStringLiteral(" ZZ 01.07.2024 12:00:01"));

    u.ausloesen("mnuZeitzone");
    QCOMPARE(u.dialoge.meldungen.size(), 1);
    const Meldung& m = u.dialoge.meldungen[0];
    QCOMPARE(m.titel, QStringLiteral("Zeitzoneninformation"));
    QCOMPARE(m.symbol, Symbol::Information);
    // The message has only an Ok button and the information symbol.
    QCOMPARE(m.knoepfe, int(Ok));
    // Built from the Berlin zone given to Uhr_setzen at the injected summer instant, so the offset
    // reads two hours.
    QVERIFY(m.text.contains(QStringLiteral("UTC-Verschiebung: -02:00 h   Sommerzeit!\r\n")));
    QVERIFY(m.text.startsWith(QStringLiteral("Zeitzone: Mitteleuropäische Sommerzeit\r\n")));
}

void TestMain::hintergrundGekachelt()
{
    // An 80 × 80 picture repeated from the top left over the grey back colour.
    QImage kachel(80, 80, QImage::Format_ARGB32_Premultiplied);
    kachel.fill(Qt::transparent);
    kachel.setPixelColor(0, 0, Qt::red);
    // Marks only two corners; everything else is transparent and lets the grey back colour show.
    kachel.setPixelColor(79, 79, Qt::blue);
    const QImage g = BackPic::Zeichnen(QSize(200, 170), BackPic::Gekachelt, kachel, QColor(128, 128, 128));
    for (int y : {0, 80, 160})
        for (int x : {0, 80, 160}) QCOMPARE(g.pixelColor(x, y), QColor(Qt::red));
    // (79, 159) is the bottom right pixel of the first tile in the second row, so it is blue.
    QCOMPARE(g.pixelColor(79, 159), QColor(Qt::blue));
    // A transparent pixel of the picture shows the back colour.
    QCOMPARE(g.pixelColor(40, 40), QColor(128, 128, 128));
    // Centred once (style 0) and stretched (style 3).
    const QImage z = BackPic::Zeichnen(QSize(200, 200), BackPic::Zentriert, kachel, QColor(128, 128, 128));
    // Centred once: (200 - 80) / 2 = 60, so the red corner lands at (60, 60) and the rest of the
    // area stays grey.
    QCOMPARE(z.pixelColor(60, 60), QColor(Qt::red));
    QCOMPARE(z.pixelColor(0, 0), QColor(128, 128, 128));
    const QImage s = BackPic::Zeichnen(QSize(160, 160), BackPic::Gestreckt, kachel, QColor(128, 128, 128));
    // Stretched twice to 160 by 160; only the red channel is checked, since scaling may blend the
    // corner pixel with its neighbours.
    QCOMPARE(s.pixelColor(0, 0).red(), 255);
    // The main window's area: its own tile over grey, repeating every 80 pixels.
    Umgebung u;
    const QImage bild = u.haupt->mdiBereich()->viewport()->grab().toImage();
    // Pixels 80 apart on both axes match, so the viewport repeats its tile every 80 pixels.
    QCOMPARE(bild.pixelColor(3, 3), bild.pixelColor(83, 83));
    QCOMPARE(bild.pixelColor(40, 42), bild.pixelColor(120, 42));
    QCOMPARE(u.haupt->mdiBereich()->background().textureImage().size(), QSize(80, 80));
    // Column 0, row 50 of the window's own tile is plain back colour.
    QCOMPARE(QColor(u.haupt->mdiBereich()->background().textureImage().pixel(0, 50)), QColor(128, 128, 128));
}

void TestMain::minMaxGrenzen()
{
    // Owns a private settings store for this test, though no main window is built.
    Testordner ordner;
    QMdiArea bereich;
    bereich.resize(1200, 900);
    bereich.show();
    auto* karte = bereich.addSubWindow(new QWidget);
    karte->resize(700, 500);
    karte->show();
    const QSize altMin = karte->minimumSize();
    MinMaxGrenzen g;
    // MinMaxGrenzen_init sets every field to -1, meaning no limit of that kind.
    MinMaxGrenzen_init(g);
    QCOMPARE(g.MaxZiehBreite, -1);
    g.MinZiehBreite = 687;
    g.MinZiehHoehe = 465;
    g.MaxZiehBreite = 960;
    g.MaxZiehHoehe = 650;
    const int vorher = MinMax_Anzahl();
    // Registering adds one entry to a registry shared across tests, so counts are compared with
    // the count before.
    MinMax_anmelden(karte, g);
    QCOMPARE(MinMax_Anzahl(), vorher + 1);
    karte->resize(100, 100);
    // Too small a drag size is raised to the minimum drag size, too large a one lowered to the
    // maximum.
    QCOMPARE(karte->size(), QSize(687, 465));
    karte->resize(2000, 2000);
    QCOMPARE(karte->size(), QSize(960, 650));
    karte->resize(800, 600);
    QCOMPARE(karte->size(), QSize(800, 600));

    // -1 leaves the window's own limit: only a minimum width.
    MinMaxGrenzen nurBreite;
    MinMaxGrenzen_init(nurBreite);
    nurBreite.MinZiehBreite = 300;
    // Registering the same window again replaces its entry: the count stays the same and the old
    // limits no longer apply.
    MinMax_anmelden(karte, nurBreite);
    QCOMPARE(MinMax_Anzahl(), vorher + 1);
    karte->resize(100, 1000);
    // Only the width is raised to 300; the height of 1000 passes, as every other field is -1.
    QCOMPARE(karte->size(), QSize(300, 1000));

    MinMax_abmelden(karte);
    QCOMPARE(MinMax_Anzahl(), vorher);
    // Unregistering gives the window back the minimum size it had before registering.
    QCOMPARE(karte->minimumSize(), altMin);
    karte->resize(100, 100);
    QCOMPARE(karte->size(), QSize(100, 100));
    // Unregistering a window that has no entry leaves the registry unchanged.
    MinMax_abmelden(karte);  // unknown: nothing happens
    QCOMPARE(MinMax_Anzahl(), vorher);

    // A window that goes away takes its entry with it.
    auto* plot = bereich.addSubWindow(new QWidget);
    MinMax_anmelden(plot, g);
    QCOMPARE(MinMax_Anzahl(), vorher + 1);
    // Deleting the window removes its entry without an explicit call to MinMax_abmelden.
    delete plot;
    QCOMPARE(MinMax_Anzahl(), vorher);
}

void TestMain::minMaxMaximiert()
{
    QMdiArea bereich;
    bereich.resize(1200, 900);
    bereich.show();
    auto* f = bereich.addSubWindow(new QWidget);
    f->resize(500, 400);
    f->show();
    MinMaxGrenzen g;
    MinMaxGrenzen_init(g);
    // MaxBreite and MaxHoehe set the size of a maximized window, separate from the drag limits.
    g.MaxBreite = 631;
    g.MaxHoehe = 650;
    g.MinZiehBreite = 131;
    g.MinZiehHoehe = 150;
    MinMax_anmelden(f, g);
    f->showMaximized();
    QTRY_VERIFY(f->isMaximized());
    // The maximized window takes exactly 631 by 650 instead of filling the 1200 by 900 area.
    QCOMPARE(f->size(), QSize(631, 650));
    f->showNormal();
    QTRY_VERIFY(!f->isMaximized());
    f->resize(2000, 2000);
    QVERIFY(f->width() > 631);  // no maximum tracking size was set
    // The minimum drag size still holds after leaving the maximized state: 10 by 10 becomes 131 by
    // 150.
    f->resize(10, 10);
    QCOMPARE(f->size(), QSize(131, 150));
    MinMax_abmelden(f);
}

void TestMain::minMaxVorDemEinbetten()
{
    // Registered as a widget before it gets its frame: the limits go with it into the frame.
    QMdiArea bereich;
    bereich.resize(1200, 900);
    bereich.show();
    auto* w = new QWidget;
    MinMaxGrenzen g;
    MinMaxGrenzen_init(g);
    g.MinZiehBreite = 687;
    g.MinZiehHoehe = 465;
    g.MaxZiehBreite = 960;
    g.MaxZiehHoehe = 650;
    // Registered while the widget has no subwindow frame yet; addSubWindow on the next line adds
    // the frame.
    MinMax_anmelden(w, g);
    auto* rahmen = bereich.addSubWindow(w);
    rahmen->show();
    rahmen->resize(50, 50);
    // The limits act on the frame that now holds the widget, clamping 50 by 50 up to the minimum.
    QCOMPARE(rahmen->size(), QSize(687, 465));
    rahmen->resize(3000, 3000);
    QCOMPARE(rahmen->size(), QSize(960, 650));
    // Unregistered by the inner widget, which also removes the limits from its frame.
    MinMax_abmelden(w);
    rahmen->resize(300, 300);
    QCOMPARE(rahmen->size(), QSize(300, 300));
}

// Creates the application object that the windows in these tests require, then runs every slot of
// TestMain.
QTEST_MAIN(TestMain)
#include "tst_main.moc"
