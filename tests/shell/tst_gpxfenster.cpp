// GPX and waypoints in the windows: the great-circle route through "&Datei" (read back by
// gpsbabel), the entries of the main window's menus, and "Als Wegpunkt speichern..." on the fix,
// the dead-reckoned destination and the running fix.

#include "support/Gpsbabel.h"
#include "support/Testumgebung.h"
#include "support/Wegpunktdatei.h"

#include "celestial/frmBVGrafik.h"
#include "celestial/frmOrt_2H.h"
#include "celestial/frmVersegelung.h"
#include "core/Textdatei.h"
#include "core/Wegpunktnamedialog.h"
#include "core/modDateien.h"
#include "shell/frmMain.h"
#include "terrestrial/frmBesteck.h"
#include "terrestrial/frmGrosskreis.h"
#include "terrestrial/modGrosskreis.h"

#include <QAction>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <cmath>

using namespace pelagrix;
using namespace pelagrix::test;

namespace {

// Checks the GPX route export of the great-circle window, the waypoint entries of the main
// window's menus, and saving a position as a waypoint from the fix, dead-reckoning and running-fix
// windows. Most tests seed WP_Standard.txt with these two waypoints, drive a window through its
// accessors and slots, and let the recorder in u.dialoge answer file, question and name dialogs
// while it records messages and modal dialogs. Results are read back from the waypoint file as
// CP1252 lines, or from the GPX file through gpsbabel. Route points are checked against a
// recomputation from the very inputs the window shows.
const QStringList WEGPUNKTE = {
    Wegpunktzeile("Hamburg", "53°32,5'", "N", "009°58,3'", "E"),
    Wegpunktzeile("New York", "40°42,0'", "N", "074°00,0'", "W"),
};

// "53°32,5'N 009°58,3'E" into the four boxes of one side (0 start, 1 destination).
void Ort_eingeben(frmGrosskreis* f, int seite, const QString& ort)
{
    // Splitting at the single space gives "53°32,5'N" and "009°58,3'E"; chopped(1) drops the
    // hemisphere letter and right(1) keeps it, so side 1 fills boxes 2 and 3. A string without a
    // space would index past the end of t.
    const QStringList t = ort.split(' ');
    f->mskEingabe(2 * seite)->setzen(t[0].chopped(1));
    f->txtVz(2 * seite)->setzen(t[0].right(1));
    f->mskEingabe(2 * seite + 1)->setzen(t[1].chopped(1));
    f->txtVz(2 * seite + 1)->setzen(t[1].right(1));
}

// The name dialog answers with this name (or is cancelled with an empty one).
void Namen_geben(Dialogrekorder& d, const QString& name)
{
    // The name is captured by value, so the closure outlives the caller's string; any other
    // dialog, or an empty name, is rejected, and a name the dialog itself refuses (OK disabled)
    // also counts as a cancel.
    d.modalAntwort = [name](QDialog* dialog) {
        auto* n = qobject_cast<Wegpunktnamedialog*>(dialog);
        if (!n || name.isEmpty()) return int(QDialog::Rejected);
        n->feld()->setText(name);
        return n->knopfOk()->isEnabled() ? int(QDialog::Accepted) : int(QDialog::Rejected);
    };
}

// Reads the stored waypoint file back as text lines, so it can be compared with lines built by
// Wegpunktzeile.
QStringList Wegpunktdatei(const Testordner& o)
{
    return Zeilen_trennen(Cp1252_dekodieren(o.lesen(QStringLiteral("WP_Standard.txt"))));
}

// Finds the "Als Wegpunkt speichern..." action by object name among w's children; nullptr when w
// does not carry it.
QAction* Eintrag(QWidget* w) { return w->findChild<QAction*>(QStringLiteral("mnuAlsWegpunkt")); }

// Separators become "-", so whole menus can be compared as string lists.
QStringList Texte(const QMenu* m)
{
    QStringList s;
    for (QAction* a : m->actions()) s << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return s;
}

}  // namespace

class TestGpxFenster : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Stops the whole class early, since the route check reads the GPX back only through
        // gpsbabel.
        QVERIFY2(!Gpsbabel().isEmpty(), "gpsbabel fehlt (scripts/install-deps.sh installiert es)");
    }

    void routeAlsGpx_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("ziel");
        QTest::addColumn<bool>("wegpunkte");  // start and destination chosen from the list
        QTest::addColumn<QStringList>("namen");  // the first and last three names of the route
        // Total number of route points, ends included. Across the date line, 170°E to 170°W
        // crosses 171°E…179°E, 180° and 179°W…171°W, 19 meridians, plus start and destination
        // gives 21; along one meridian only the two ends remain.
        QTest::addColumn<int>("punkte");
        QTest::newRow("Hamburg - New York")
            << "53°32,5'N 009°58,3'E" << "40°42,0'N 074°00,0'W" << false
            << QStringList{"Start", "009°E", "008°E", "072°W", "073°W", "Ziel"} << 85;
        QTest::newRow("mit Wegpunkten") << "" << "" << true
                                        << QStringList{"Hamburg", "009°E", "008°E", "072°W", "073°W", "New York"} << 85;
        QTest::newRow("über die Datumsgrenze")
            << "50°00,0'N 170°00,0'E" << "50°00,0'N 170°00,0'W" << false
            << QStringList{"Start", "171°E", "172°E", "172°W", "171°W", "Ziel"} << 21;
        QTest::newRow("auf dem Meridian") << "10°00,0'N 005°00,0'E" << "20°00,0'N 005°00,0'E" << false
                                          << QStringList{"Start", "Ziel"} << 2;
    }
    void routeAlsGpx()
    {
        QFETCH(QString, start);
        QFETCH(QString, ziel);
        QFETCH(bool, wegpunkte);
        QFETCH(QStringList, namen);
        QFETCH(int, punkte);
        Fensterumgebung u;
        u.ordner.datei(QStringLiteral("WP_Standard.txt"), WEGPUNKTE);
        auto* f = u.oeffnen<frmGrosskreis>(QStringLiteral("frmGrosskreis"));
        QVERIFY(f);
        // Index 0 and 1 are Hamburg and New York from the seeded file, so the route carries their
        // names instead of "Start" and "Ziel".
        if (wegpunkte) {
            f->cboWegpunkt(0)->setCurrentIndex(0);
            f->cboWegpunkt(1)->setCurrentIndex(1);
        } else {
            Ort_eingeben(f, 0, start);
            Ort_eingeben(f, 1, ziel);
        }
        f->cmdBerechnen_Click();
        // The calculation must finish without any message before the export is tried.
        QVERIFY(u.dialoge.meldungen.isEmpty());

        const QString gpx = u.ordner.programm() + QStringLiteral("route.gpx");
        // The answer is queued before the menu entry fires; the recorder hands it to the save
        // dialog.
        u.dialoge.dateiantworten << gpx;
        f->findChild<QAction*>(QStringLiteral("mnuRouteGpx"))->trigger();
        QCOMPARE(u.dialoge.dateidialoge.size(), 1);
        QCOMPARE(u.dialoge.dateidialoge[0].titel, QStringLiteral("Route als GPX speichern"));
        QCOMPARE(u.dialoge.dateidialoge[0].filter.first(), QStringLiteral("GPX-Dateien (*.gpx)"));
        QCOMPARE(u.dialoge.dateidialoge[0].standardEndung, QStringLiteral("gpx"));
        // A successful export shows no message.
        QVERIFY(u.dialoge.meldungen.isEmpty());

        QList<Fremdpunkt> route;
        QString bericht;
        QVERIFY2(Gpsbabel_lesen(gpx, true, route, bericht), qPrintable(bericht));
        QCOMPARE(int(route.size()), punkte);
        QStringList ist;
        for (const Fremdpunkt& p : route) ist << p.name;
        // namen.size() / 2 is 3 for six names, so the first three and last three route names are
        // compared; for the two-name row only the first and last.
        QCOMPARE(ist.mid(0, namen.size() / 2) + ist.mid(ist.size() - namen.size() / 2), namen);

        // Start and destination as typed; every crossing where the great circle meets its meridian.
        const GrosskreisAusgang r = Grosskreis_Berechnen([&] {
            // The reference takes what the four boxes now show, which also covers the case where
            // the waypoint lists filled them.
            Ortseingaben e;
            for (std::size_t i = 0; i < 4; ++i) {
                e.masken[i] = f->mskEingabe(int(i))->anzeige().toStdString();
                e.buchstaben[i] = f->txtVz(int(i))->buchstabe().toStdString();
            }
            return e;
        }());
        // std::remainder folds the difference into ±180°, so 180 and -180 count as equal; the
        // tolerance is 1e-6 degrees.
        auto nahe = [](double a, double b) { return std::fabs(std::remainder(a - b, 360.0)) <= 1e-6; };
        QVERIFY(nahe(route.first().breite, r.phi1) && nahe(route.first().laenge, r.lambda1));
        QVERIFY(nahe(route.last().breite, r.phi2) && nahe(route.last().laenge, r.lambda2));
        // Every crossing of the great circle with a meridian between start and destination.
        const auto schnitte = Meridianschnitte(r.phi1, r.lambda1, r.phi2, r.lambda2, r.grosskreis.anfangskurs);
        // The ends are skipped; each inner point must sit on a crossing at its longitude with the
        // same latitude and on a whole degree.
        for (qsizetype i = 1; i + 1 < route.size(); ++i) {
            const Fremdpunkt& p = route[i];
            const auto s = std::find_if(schnitte.begin(), schnitte.end(), [&](const Meridianschnitt& m) {
                return nahe(m.laenge, p.laenge);
            });
            const QString was = QStringLiteral("%1 %2 %3").arg(p.name).arg(p.breite, 0, 'f', 6).arg(p.laenge, 0, 'f', 6);
            QVERIFY2(s != schnitte.end() && nahe(s->breite, p.breite), qPrintable(was));
            QVERIFY2(std::fabs(p.laenge - std::round(p.laenge)) <= 1e-6, qPrintable(was));
        }
    }

    void routeOhneErgebnis()
    {
        Fensterumgebung u;
        auto* f = u.oeffnen<frmGrosskreis>(QStringLiteral("frmGrosskreis"));
        QVERIFY(f);
        // Clears what opening the window recorded, so only the export's own message is counted.
        u.dialoge.leeren();
        f->mnuRouteGpx_Click();
        QCOMPARE(u.dialoge.meldungen.size(), 1);
        // Exporting before any calculation gives one message with help topic 2 and opens no file
        // dialog.
        QCOMPARE(u.dialoge.meldungen[0].hilfeThema, 2);
        QVERIFY(u.dialoge.dateidialoge.isEmpty());
    }

    void menuesDesHauptfensters()
    {
        Testordner ordner;
        Dialogrekorder dialoge;
        ordner.datei(QStringLiteral("WP_Standard.txt"), WEGPUNKTE);
        frmMain haupt;
        haupt.show();
        QVERIFY(QTest::qWaitForWindowExposed(&haupt));
        // The GPX entries are the last three items of "Extras", after a separator.
        const QStringList extras = Texte(haupt.Menue(QStringLiteral("mnuExtras")));
        QCOMPARE(extras.mid(extras.size() - 3),
                 (QStringList{"-", "Wegpunkte als GPX exportieren...", "Wegpunkte aus GPX importieren..."}));

        // "&Datei" carries the route while the great-circle window is the active child, and only then.
        QMenu* datei = haupt.Menue(QStringLiteral("mnuDatei"));
        const QStringList ohne = Texte(datei);
        QStringList mit = ohne;
        // The route entry is expected as the fourth item of "&Datei".
        mit.insert(3, QStringLiteral("Route als GPX speichern..."));
        QVERIFY(haupt.Werkzeug_oeffnen(QStringLiteral("frmGrosskreis")));
        QCOMPARE(Texte(datei), mit);
        QVERIFY(haupt.Werkzeug_oeffnen(QStringLiteral("frmFidK")));
        QCOMPARE(Texte(datei), ohne);
        QVERIFY(haupt.Werkzeug_oeffnen(QStringLiteral("frmGrosskreis")));
        QCOMPARE(Texte(datei), mit);
        // Closing only schedules deletion; flushing the deferred deletes destroys the window
        // before the menu is read again.
        haupt.Werkzeug(QStringLiteral("frmGrosskreis"))->rahmen()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Only the leading part is compared, and the route entry must be gone.
        QCOMPARE(Texte(datei).mid(0, ohne.size()), ohne);
        QVERIFY(!Texte(datei).contains(QStringLiteral("Route als GPX speichern...")));

        // Export and import through the menu: the file dialogs are asked, the file goes both ways.
        const QString gpx = ordner.programm() + QStringLiteral("WP_Standard.gpx");
        dialoge.dateiantworten << gpx;
        haupt.Aktion(QStringLiteral("mnuGpxExport"))->trigger();
        QCOMPARE(dialoge.dateidialoge.last().titel, QStringLiteral("Wegpunkte als GPX exportieren"));
        // The export suggests the waypoint file's name with a .gpx extension.
        QCOMPARE(dialoge.dateidialoge.last().vorschlag, QStringLiteral("WP_Standard.gpx"));
        QVERIFY(QFile::exists(gpx));
        dialoge.dateiantworten << gpx;
        // The import asks one question, answered yes.
        dialoge.antworten << Ja;
        haupt.Aktion(QStringLiteral("mnuGpxImport"))->trigger();
        QCOMPARE(dialoge.dateidialoge.last().titel, QStringLiteral("Wegpunkte aus GPX importieren"));
        // The folder of the last GPX file is where the next dialog starts.
        QCOMPARE(QDir(dialoge.dateidialoge.last().ordner).canonicalPath(), QDir(ordner.programm()).canonicalPath());
        // Importing the same two waypoints again appends them with " (2)" added to their names,
        // giving four lines.
        const QStringList erwartet =
            WEGPUNKTE + QStringList{Wegpunktzeile("Hamburg (2)", "53°32,5'", "N", "009°58,3'", "E"),
                                    Wegpunktzeile("New York (2)", "40°42,0'", "N", "074°00,0'", "W")};
        QCOMPARE(Wegpunktdatei(ordner), erwartet);
    }

    void fixAlsWegpunkt()
    {
        Fensterumgebung u;
        u.ordner.datei(QStringLiteral("WP_Standard.txt"), WEGPUNKTE);
        auto* ort = u.oeffnen<frmOrt_2H>(QStringLiteral("frmOrt_2H"));
        auto* gk = u.oeffnen<frmGrosskreis>(QStringLiteral("frmGrosskreis"));
        QVERIFY(ort && gk);
        // The action lives on the label's parent, whose actions make up its context menu.
        QAction* a = Eintrag(ort->positionBreite()->parentWidget());
        QVERIFY(a);
        QCOMPARE(a->text(), QStringLiteral("Als Wegpunkt speichern..."));
        QCOMPARE(ort->positionBreite()->parentWidget()->contextMenuPolicy(), Qt::ActionsContextMenu);

        // On the value itself (a label that can be selected) the menu offers the waypoint and copying.
        QStringList menue;
        // A zero-delay timer runs inside the popup's own event loop, reads the shown menu and
        // closes it so sendEvent can return.
        QTimer::singleShot(0, [&menue] {
            if (auto* m = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                menue = Texte(m);
                m->close();
            }
        });
        // A right click at (2,2) inside the latitude label, sent directly without a real mouse.
        QContextMenuEvent rechts(QContextMenuEvent::Mouse, QPoint(2, 2), ort->positionBreite()->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(ort->positionBreite(), &rechts);
        QCOMPARE(menue, (QStringList{"Als Wegpunkt speichern...", "-", "Kopieren"}));

        // Without a fix: message 2, no question.
        a->trigger();
        // With no position shown there is one message with help topic 2 and no name dialog.
        QCOMPARE(u.dialoge.meldungen.size(), 1);
        QCOMPARE(u.dialoge.meldungen[0].hilfeThema, 2);
        QVERIFY(u.dialoge.modaleDialoge.isEmpty());

        // The fix as shown; the name asked; the lists of the open windows take it.
        ort->positionBreite()->setText(QStringLiteral("54°27,1'N"));
        ort->positionLaenge()->setText(QStringLiteral("010°12,1'E"));
        // Clears the recorded message so the next checks see only the save.
        u.dialoge.leeren();
        Namen_geben(u.dialoge, QStringLiteral("Fix vom Morgen"));
        a->trigger();
        // The name dialog is shown exactly once.
        QCOMPARE(u.dialoge.modaleDialoge, QStringList{"frmWegpunktname"});
        QVERIFY(u.dialoge.meldungen.isEmpty());
        QCOMPARE(Wegpunktdatei(u.ordner).last(), Wegpunktzeile("Fix vom Morgen", "54°27,1'", "N", "010°12,1'", "E"));
        // The open great-circle window's list grows from the two seeded waypoints to three, the
        // new one last.
        QCOMPARE(gk->cboWegpunkt(0)->count(), 3);
        QCOMPARE(gk->cboWegpunkt(0)->itemText(2), QStringLiteral("Fix vom Morgen"));

        // The same name again: the waypoint is told its new name. Cancelled: nothing written.
        a->trigger();
        // Saving under an existing name stores "Fix vom Morgen (2)" and names it in one message.
        QCOMPARE(Wegpunkt_zerlegen(Wegpunktdatei(u.ordner).last()).Name, QStringLiteral("Fix vom Morgen (2)"));
        QCOMPARE(u.dialoge.meldungen.size(), 1);
        QVERIFY(u.dialoge.meldungen[0].text.contains(QStringLiteral("„Fix vom Morgen (2)“")));
        // An empty answer rejects the name dialog.
        Namen_geben(u.dialoge, QString());
        a->trigger();
        // Two seeded lines plus two saved ones; the cancelled save added none.
        QCOMPARE(Wegpunktdatei(u.ordner).size(), 4);
    }

    void besteckZielortAlsWegpunkt()
    {
        Fensterumgebung u;
        u.ordner.datei(QStringLiteral("WP_Standard.txt"), WEGPUNKTE);
        auto* f = u.oeffnen<frmBesteck>(QStringLiteral("frmBesteck"));
        QVERIFY(f);
        f->mskEingabe(0)->setzen(QStringLiteral("54°00,0'"));
        f->mskEingabe(1)->setzen(QStringLiteral("010°00,0'"));
        f->txtEingabe(0)->setText(QStringLiteral("45"));
        f->txtEingabe(1)->setText(QStringLiteral("100"));
        f->cmdBerechnen_Click();
        // 45° for 100 miles from 54°00,0'N 010°00,0'E.
        QCOMPARE(f->lblErgebnis(0)->text() + ' ' + f->lblErgebnis(1)->text(), QStringLiteral("55°10,7'N 012°02,0'E"));
        // Walks up from the result label until a widget that carries the waypoint action.
        QWidget* rahmen = f->lblErgebnis(0)->parentWidget();
        while (rahmen && !Eintrag(rahmen)) rahmen = rahmen->parentWidget();
        QVERIFY(rahmen);
        QAction* a = Eintrag(rahmen);
        QVERIFY(a->isVisible());
        Namen_geben(u.dialoge, QStringLiteral("Koppelort"));
        a->trigger();
        QCOMPARE(Wegpunktdatei(u.ordner).last(), Wegpunktzeile("Koppelort", "55°10,7'", "N", "012°02,0'", "E"));

        // Task 2 shows course and distance: no entry, no menu.
        f->Option(2)->click();
        // With option 2 chosen the entry is hidden and the frame offers no context menu; option 1
        // restores both.
        QVERIFY(!a->isVisible());
        QCOMPARE(rahmen->contextMenuPolicy(), Qt::NoContextMenu);
        f->Option(1)->click();
        QVERIFY(a->isVisible());
        QCOMPARE(rahmen->contextMenuPolicy(), Qt::ActionsContextMenu);
    }

    void versegelungAlsWegpunkt()
    {
        Fensterumgebung u;
        u.ordner.datei(QStringLiteral("WP_Standard.txt"), WEGPUNKTE);
        // The start position is passed directly; course and distance are left empty at first.
        frmVersegelung d(QStringLiteral("54°20,0'"), QStringLiteral("N"), QStringLiteral("010°00,0'"), QStringLiteral("E"));
        QAction* a = Eintrag(&d);
        QVERIFY(a);
        QCOMPARE(d.contextMenuPolicy(), Qt::ActionsContextMenu);

        // An input the carrying refuses: its own message, nothing asked or written.
        Namen_geben(u.dialoge, QStringLiteral("Versegelt"));
        // With no course and distance the window shows its own message with help topic 1, asks for
        // no name and leaves the file at two lines.
        a->trigger();
        QCOMPARE(u.dialoge.meldungen.size(), 1);
        QCOMPARE(u.dialoge.meldungen[0].hilfeThema, 1);
        QVERIFY(u.dialoge.modaleDialoge.isEmpty());
        QCOMPARE(Wegpunktdatei(u.ordner).size(), 2);

        d.kurs()->setText(QStringLiteral("45"));
        d.distanz()->setText(QStringLiteral("10"));
        u.dialoge.leeren();
        // Course 45° and 10 miles from 54°20,0'N 010°00,0'E give 54°27,1'N 010°12,1'E.
        a->trigger();
        QCOMPARE(u.dialoge.modaleDialoge, QStringList{"frmWegpunktname"});
        QCOMPARE(Wegpunktdatei(u.ordner).last(), Wegpunktzeile("Versegelt", "54°27,1'", "N", "010°12,1'", "E"));
        // The dialog stays open for "Übernehmen".
        QCOMPARE(d.result(), 0);
    }

    void namensdialog()
    {
        Wegpunktnamedialog d(QStringLiteral("54°27,1'N  010°12,1'E"), QStringLiteral("Ort vom 13.12.2026 14:00"));
        // Names are limited to 30 characters.
        QCOMPARE(d.feld()->maxLength(), 30);
        QVERIFY(d.knopfOk()->isEnabled());
        d.feld()->setText(QStringLiteral("   "));
        // A name of only blanks disables OK.
        QVERIFY(!d.knopfOk()->isEnabled());
        d.feld()->setText(QStringLiteral(" Anker "));
        // The returned name is trimmed of surrounding blanks.
        QCOMPARE(d.name(), QStringLiteral("Anker"));
    }
};

// Creates the application object and runs every private slot above in declaration order.
QTEST_MAIN(TestGpxFenster)
#include "tst_gpxfenster.moc"
