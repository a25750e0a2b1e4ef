// The settings store, the program-wide settings record and the saved window placements.

#include "core/modDaten.h"
#include "core/modDatenmodul.h"
#include "support/Testumgebung.h"

#include <QFile>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QSettings>
#include <QtTest>

using namespace pelagrix;
using pelagrix::test::Testordner;

namespace {

// Opens the INI store at user scope under organisation and application "Pelagrix". Each call
// returns a fresh object, much like a new program start, so a test sees only what actually reached
// the file.
QSettings Speicher()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, "Pelagrix", "Pelagrix");
}

// A main window's client area with one child window in it.
struct MdiAufbau {
    // bereich is declared before the pointers and is built first. addSubWindow wraps inhalt in the
    // frame it returns, and the area takes ownership of that frame.
    QMdiArea bereich;
    QWidget* inhalt = new QWidget;
    QMdiSubWindow* rahmen = nullptr;
    MdiAufbau()
    {
        bereich.resize(1000, 700);
        rahmen = bereich.addSubWindow(inhalt);
        rahmen->setGeometry(10, 20, 300, 200);
        bereich.show();
        rahmen->show();
        // Waits until the area is exposed, so that geometry changes and maximising act on a window
        // that is really shown.
        QVERIFY(QTest::qWaitForWindowExposed(&bereich));
    }
};

// The "<fehlt>" default tells a missing key apart from a stored empty value.
QString Wert(const QString& abschnitt, const QString& schluessel)
{
    return Einstellung_lesen(abschnitt, schluessel, "<fehlt>");
}

}  // namespace

class TstEinstellungen : public QObject {
    Q_OBJECT

private slots:
    void leererSpeicherGibtVorgaben()
    {
        Testordner ordner;
        // The store is empty, so every field of the record is expected to take its default.
        Einstellungen_laden();
        const auto& e = Einstellungen();
        // Index i stands for the heading i×10°, so index 27 matches the key
        // Tabellenschluessel(27), which is "270°".
        QCOMPARE(e.Ablenkungstabelle[27], QString("-08"));  // 270°
        QCOMPARE(e.Steuertabelle[27], QString("-09"));
        QCOMPARE(e.Ablenkungstabelle[0], QString("-02"));
        QCOMPARE(e.Ablenkungstabelle[1], QString("01"));
        QCOMPARE(e.Ablenkungstabelle[21], QString("-01"));
        QCOMPARE(e.Steuertabelle[4], QString("06"));
        QCOMPARE(e.Steuertabelle[35], QString("-03"));
        // All 36 entries of both tables must equal what Ablenkung_Vorgabe and Steuer_Vorgabe give
        // for that index.
        for (int i = 0; i < 36; ++i) {
            QCOMPARE(e.Ablenkungstabelle[i], Ablenkung_Vorgabe(i));
            QCOMPARE(e.Steuertabelle[i], Steuer_Vorgabe(i));
        }
        QCOMPARE(e.AblenkungstabelleVerwenden, QString("1"));
        QCOMPARE(e.MissweisungVerwenden, QString("1"));
        QCOMPARE(e.MwWert, QString("1"));
        QCOMPARE(e.AHWert, QString("2"));
        QCOMPARE(e.IbWert, QString("0"));
        QCOMPARE(e.Zeitzone, QString("+1"));
        QCOMPARE(e.Binnen, QString("0"));
        QCOMPARE(e.Protokolldatei, QString("PR_Benutzer.txt"));
        QCOMPARE(e.StandardVerwenden, QString("1"));
        QCOMPARE(e.DateiVerwenden, QString("0"));
        QCOMPARE(e.Protokollschriftgrad, QString("9"));
        QCOMPARE(e.Wegpunktdatei, QString("WP_Standard.txt"));
        QCOMPARE(e.Wegpunkt, QString("2"));
        QCOMPARE(e.Bezugsortdatei, QString("BO_Europa.txt"));
        QCOMPARE(e.Bezugsort, QString("3"));
        // A first start writes the daily protocol: the numeric "1" counts as true.
        QVERIFY(Wahrheitswert(e.StandardVerwenden));
        // With a default of true, "0" still reads as false, which shows "0" is recognised rather
        // than falling back to the default.
        QVERIFY(!Wahrheitswert(e.DateiVerwenden, true));
        // Reading never writes: the store stays empty.
        QVERIFY(Speicher().allKeys().isEmpty());
    }

    void tabellenschluessel()
    {
        // The key is the index times 10, zero-padded to three digits, followed by a degree sign;
        // for example, 9 gives "090°".
        QCOMPARE(Tabellenschluessel(0), QString("000°"));
        QCOMPARE(Tabellenschluessel(9), QString("090°"));
        QCOMPARE(Tabellenschluessel(35), QString("350°"));
    }

    void abschnitteUndSchluesselWieGespeichert()
    {
        // Values stored under the exact section and key names reach the record.
        Testordner ordner;
        {
            // This object lives only inside the block. QSettings writes pending changes when it is
            // destroyed, so the values are on disk before Einstellungen_laden runs.
            QSettings s = Speicher();
            // The part before the slash is the section and the part after it is the key, so
            // "Ablenkungstabelle/270°" lands in Ablenkungstabelle[27].
            s.setValue("Ablenkungstabelle/270°", "-07");
            s.setValue("Steuertabelle/000°", "03");
            s.setValue("Allgemein/AH Wert", "3,5");
            s.setValue("Allgemein/Zeitzone", "-2");
            s.setValue("Dateien/Wegpunktdatei", "WP_Ostsee.txt");
            s.setValue("Dateien/Standard verwenden", "False");
        }
        Einstellungen_laden();
        const auto& e = Einstellungen();
        QCOMPARE(e.Ablenkungstabelle[27], QString("-07"));
        QCOMPARE(e.Steuertabelle[0], QString("03"));
        QCOMPARE(e.AHWert, QString("3,5"));
        QCOMPARE(e.Zeitzone, QString("-2"));
        QCOMPARE(e.Wegpunktdatei, QString("WP_Ostsee.txt"));
        // The record keeps the text "False" as stored. It is interpreted only later, through
        // Wahrheitswert.
        QCOMPARE(e.StandardVerwenden, QString("False"));
        QCOMPARE(e.Ablenkungstabelle[26], QString("-06"));  // untouched keys keep their default
    }

    void umlauteUndGradzeichenImSchluessel()
    {
        Testordner ordner;
        Einstellung_speichern("frmHoehenwinkel", "Fußpunkt", "1");
        Einstellung_speichern("Ablenkungstabelle", "350°", "-05");
        Einstellung_speichern("Allgemein", "Mw Wert", "2,5");  // a comma in the value
        // A fresh store object, as on the next start, reads them back.
        QSettings s = Speicher();
        // The store file lies under the folder that Testordner provides, as programm() reports it.
        QVERIFY(s.fileName().startsWith(ordner.programm()));
        QVERIFY(s.fileName().endsWith("/Pelagrix/Pelagrix.ini"));
        QCOMPARE(s.value("frmHoehenwinkel/Fußpunkt").toString(), QString("1"));
        QCOMPARE(Wert("frmHoehenwinkel", "Fußpunkt"), QString("1"));
        QCOMPARE(Wert("Ablenkungstabelle", "350°"), QString("-05"));
        QCOMPARE(Wert("Allgemein", "Mw Wert"), QString("2,5"));
        QCOMPARE(Wert("Allgemein", "fehlt"), QString("<fehlt>"));
        // The file on disk escapes the key and keeps the value as text.
        QFile f(s.fileName());
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray inhalt = f.readAll();
        QVERIFY(inhalt.contains("[frmHoehenwinkel]"));
        // The section name appears verbatim, but the key containing ß is written in escaped form,
        // so its raw spelling is not in the file.
        QVERIFY(!inhalt.contains("Fußpunkt"));
    }

    void vonHandGeschriebenerWertMitKomma()
    {
        // An unquoted comma in a hand-edited file must not turn the value into nothing.
        Testordner ordner;
        const QString pfad = Speicher().fileName();
        QDir().mkpath(QFileInfo(pfad).absolutePath());
        QFile f(pfad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Qt's INI format treats an unquoted comma as a list separator. Even so, the record is
        // expected to hold the texts 2,5 and -1,2.
        f.write("[Allgemein]\r\nAH Wert=2,5\r\nIb Wert=-1,2\r\n");
        f.close();
        Einstellungen_laden();
        QCOMPARE(Einstellungen().AHWert, QString("2,5"));
        QCOMPARE(Einstellungen().IbWert, QString("-1,2"));
    }

    void missweisungUndZeitzone_data()
    {
        QTest::addColumn<QString>("verwenden");
        QTest::addColumn<QString>("mw");
        QTest::addColumn<QString>("zeitzone");
        QTest::addColumn<QString>("mwErwartet");
        QTest::addColumn<QString>("zeitzoneErwartet");
        // An empty Mw value becomes "0" only while "Missweisung verwenden" is "1". An empty time
        // zone becomes "0" in the record.
        QTest::newRow("empty Mw with 1 becomes 0") << "1" << "" << "+1" << "0" << "+1";
        QTest::newRow("empty Mw with 0 stays empty") << "0" << "" << "+1" << "" << "+1";
        QTest::newRow("Mw kept") << "1" << "-3" << "+1" << "-3" << "+1";
        QTest::newRow("empty time zone becomes 0") << "1" << "2" << "" << "2" << "0";
        QTest::newRow("time zone kept") << "0" << "2" << "-5" << "2" << "-5";
    }
    void missweisungUndZeitzone()
    {
        QFETCH(QString, verwenden);
        QFETCH(QString, mw);
        QFETCH(QString, zeitzone);
        QFETCH(QString, mwErwartet);
        QFETCH(QString, zeitzoneErwartet);
        Testordner ordner;
        Einstellung_speichern("Allgemein", "Missweisung verwenden", verwenden);
        Einstellung_speichern("Allgemein", "Mw Wert", mw);
        Einstellung_speichern("Allgemein", "Zeitzone", zeitzone);
        Einstellungen_laden();
        QCOMPARE(Einstellungen().MwWert, mwErwartet);
        QCOMPARE(Einstellungen().Zeitzone, zeitzoneErwartet);
        // Only the record is corrected; the store keeps what was written.
        QCOMPARE(Wert("Allgemein", "Mw Wert"), mw);
    }

    void wahrheitswerte_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("vorgabe");
        QTest::addColumn<bool>("erwartet");
        // "True" and "Wahr" are accepted in any letter case, as are "1" and "-1", and surrounding
        // blanks are trimmed. "False", "Falsch" and "0" give false. Anything else, including "",
        // "2" and "ja", returns the default.
        QTest::newRow("True") << "True" << false << true;
        QTest::newRow("true") << "true" << false << true;
        QTest::newRow("TRUE") << "TRUE" << false << true;
        QTest::newRow("False") << "False" << true << false;
        QTest::newRow("Wahr") << "Wahr" << false << true;
        QTest::newRow("Falsch") << "Falsch" << true << false;
        QTest::newRow("1") << "1" << false << true;
        QTest::newRow("-1") << "-1" << false << true;
        QTest::newRow("0") << "0" << true << false;
        QTest::newRow("blanks around") << " True " << false << true;
        QTest::newRow("empty gives default true") << "" << true << true;
        QTest::newRow("empty gives default false") << "" << false << false;
        QTest::newRow("2 gives default") << "2" << false << false;
        QTest::newRow("ja gives default") << "ja" << true << true;
    }
    void wahrheitswerte()
    {
        QFETCH(QString, text);
        QFETCH(bool, vorgabe);
        QFETCH(bool, erwartet);
        QCOMPARE(Wahrheitswert(text, vorgabe), erwartet);
    }

    void wahrheitstexte()
    {
        // Wahrheitstext writes the English words, which Wahrheitswert reads back to the same
        // value.
        QCOMPARE(Wahrheitstext(true), QString("True"));
        QCOMPARE(Wahrheitstext(false), QString("False"));
        QVERIFY(Wahrheitswert(Wahrheitstext(true)));
        QVERIFY(!Wahrheitswert(Wahrheitstext(false), true));
    }

    // --- window placements -------------------------------------------------------------------
    void platzierungInTwips()
    {
        // Each pixel is stored as 15 units: 10→150, 20→300, 300→4500 and 200→3000.
        // Platzierung_lesen divides by 15 again and returns the original rectangle.
        Testordner ordner;
        Platzierung p;
        p.normal = QRect(10, 20, 300, 200);
        p.zustand = 1;
        Platzierung_schreiben("frmFidK", p);
        QCOMPARE(Wert("frmFidK", "Left"), QString("150"));
        QCOMPARE(Wert("frmFidK", "Top"), QString("300"));
        QCOMPARE(Wert("frmFidK", "Width"), QString("4500"));
        QCOMPARE(Wert("frmFidK", "Height"), QString("3000"));
        QCOMPARE(Wert("frmFidK", "WindowState"), QString("1"));
        Platzierung q;
        QVERIFY(Platzierung_lesen("frmFidK", q));
        QCOMPARE(q.normal, p.normal);
        QCOMPARE(q.zustand, 1);
        // Nothing saved yet: nothing to read.
        Platzierung r;
        r.normal = QRect(1, 2, 3, 4);
        // When the section has never been saved, the function returns false and leaves r exactly
        // as it was.
        QVERIFY(!Platzierung_lesen("frmNie", r));
        QCOMPARE(r.normal, QRect(1, 2, 3, 4));
    }

    void kindfensterLadenUndSpeichern()
    {
        Testordner ordner;
        MdiAufbau mdi;
        // Dividing by 15 gives the frame rectangle: 1500→100, 750→50, 6000→400, 4500→300.
        Einstellung_speichern("frmFidK", "Left", "1500");
        Einstellung_speichern("frmFidK", "Top", "750");
        Einstellung_speichern("frmFidK", "Width", "6000");
        Einstellung_speichern("frmFidK", "Height", "4500");
        Einstellung_speichern("frmFidK", "WindowState", "2");
        // The inner widget stands for its subwindow; without the state flag the state is left.
        Fenster_laden(mdi.inhalt, "frmFidK", false);
        // The geometry goes to the frame around inhalt, not to inhalt itself. WindowState 2 is
        // ignored because the state flag was false.
        QCOMPARE(mdi.rahmen->geometry(), QRect(100, 50, 400, 300));
        QVERIFY(!mdi.rahmen->isMaximized());

        // Moving the frame to (40, 60) is saved as 600 and 900. The unchanged size of 400×300
        // gives 6000 and 4500, and state 0 stands for a normal window.
        mdi.rahmen->move(40, 60);
        Fenster_speichern(mdi.inhalt, "frmFidK");
        QCOMPARE(Wert("frmFidK", "Left"), QString("600"));
        QCOMPARE(Wert("frmFidK", "Top"), QString("900"));
        QCOMPARE(Wert("frmFidK", "Width"), QString("6000"));
        QCOMPARE(Wert("frmFidK", "Height"), QString("4500"));
        QCOMPARE(Wert("frmFidK", "WindowState"), QString("0"));
    }

    void breiteNullLaesstFensterInRuhe()
    {
        Testordner ordner;
        MdiAufbau mdi;
        Einstellung_speichern("frmFidK", "Left", "3000");
        Einstellung_speichern("frmFidK", "Top", "3000");
        // A stored width of 0 makes the whole saved placement be skipped, even though Left and Top
        // hold values.
        Einstellung_speichern("frmFidK", "Width", "0");
        Einstellung_speichern("frmFidK", "Height", "4500");
        Fenster_laden(mdi.rahmen, "frmFidK", false);
        QCOMPARE(mdi.rahmen->geometry(), QRect(10, 20, 300, 200));
        // A section never saved leaves it alone as well.
        Fenster_laden(mdi.rahmen, "frmNie", true);
        QCOMPARE(mdi.rahmen->geometry(), QRect(10, 20, 300, 200));
        QVERIFY(!mdi.rahmen->isMaximized());
    }

    void maximiertGeschlossenSpeichertNormalgroesse()
    {
        Testordner ordner;
        MdiAufbau mdi;
        Fenster_laden(mdi.rahmen, "frmEditor", false);  // nothing saved: only starts the tracking
        // This geometry is set after tracking has started, so it is what gets recorded as the
        // normal rectangle.
        mdi.rahmen->setGeometry(30, 40, 320, 240);
        mdi.rahmen->showMaximized();
        QVERIFY(mdi.rahmen->isMaximized());
        QVERIFY(mdi.rahmen->width() > 320);
        // The window is closed while still maximised. The save writes the normal rectangle
        // (30→450, 40→600, 320→4800, 240→3600) and state 2, not the maximised size.
        mdi.rahmen->close();
        Fenster_speichern(mdi.rahmen, "frmEditor");
        QCOMPARE(Wert("frmEditor", "Left"), QString("450"));
        QCOMPARE(Wert("frmEditor", "Top"), QString("600"));
        QCOMPARE(Wert("frmEditor", "Width"), QString("4800"));
        QCOMPARE(Wert("frmEditor", "Height"), QString("3600"));
        QCOMPARE(Wert("frmEditor", "WindowState"), QString("2"));
    }

    void maximiertOhneVorherigesLaden()
    {
        // Placement memory off: the window is only tracked, never loaded, and the area resizes
        // the maximised window meanwhile.
        Testordner ordner;
        MdiAufbau mdi;
        // Platzierung_verfolgen alone starts tracking, and Normales_Rechteck reports the normal
        // rectangle that tracking has recorded.
        Platzierung_verfolgen(mdi.inhalt);
        mdi.rahmen->setGeometry(5, 6, 310, 210);
        mdi.rahmen->showMaximized();
        mdi.bereich.resize(900, 650);
        // The resize events are delivered first, so the check below sees the maximised frame after
        // it has followed the resized area. The recorded rectangle must not have taken on that
        // size.
        QCoreApplication::processEvents();
        QCOMPARE(Normales_Rechteck(mdi.inhalt), QRect(5, 6, 310, 210));
        mdi.rahmen->showNormal();
        // showNormal returns the frame to the tracked rectangle.
        QCOMPARE(mdi.rahmen->geometry(), QRect(5, 6, 310, 210));
        QCOMPARE(Normales_Rechteck(mdi.inhalt), QRect(5, 6, 310, 210));
    }

    void geladenMitZustandMaximiert()
    {
        // Saved maximised, opened maximised, closed again: the restored size survives.
        Testordner ordner;
        MdiAufbau mdi;
        Platzierung p;
        p.normal = QRect(60, 70, 280, 180);
        p.zustand = 2;
        Platzierung_schreiben("frmEditor", p);
        Fenster_laden(mdi.rahmen, "frmEditor", true);
        QVERIFY(mdi.rahmen->isMaximized());
        // Saving right after opening maximised must keep the loaded normal rectangle and state 2,
        // not the current maximised geometry.
        Fenster_speichern(mdi.rahmen, "frmEditor");
        Platzierung q;
        QVERIFY(Platzierung_lesen("frmEditor", q));
        QCOMPARE(q.normal, p.normal);
        QCOMPARE(q.zustand, 2);
        mdi.rahmen->showNormal();
        QCOMPARE(mdi.rahmen->geometry(), p.normal);
    }

    void hauptfensterRelativZumArbeitsbereich()
    {
        Testordner ordner;
        QWidget w;
        const QRect arbeit = w.screen()->availableGeometry();
        // The window is placed 100 and 120 pixels inside the available area of its screen.
        w.setGeometry(arbeit.x() + 100, arbeit.y() + 120, 300, 200);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        Fenster_speichern(&w, "frmMain");
        // The top-level window is saved relative to the work area: offsets 100 and 120 become 1500
        // and 1800, whatever the origin of the screen's available area.
        QCOMPARE(Wert("frmMain", "Left"), QString("1500"));
        QCOMPARE(Wert("frmMain", "Top"), QString("1800"));
        QCOMPARE(Wert("frmMain", "Width"), QString("4500"));
        QCOMPARE(Wert("frmMain", "Height"), QString("3000"));
        QCOMPARE(Wert("frmMain", "WindowState"), QString("0"));

        w.showMaximized();
        // QTRY_VERIFY polls, because the window system may apply maximising only after a delay.
        QTRY_VERIFY(w.isMaximized());
        Fenster_speichern(&w, "frmMain");
        // While maximised, the saved width and position are still those of the normal rectangle.
        QCOMPARE(Wert("frmMain", "Width"), QString("4500"));
        QCOMPARE(Wert("frmMain", "Left"), QString("1500"));
        QCOMPARE(Wert("frmMain", "WindowState"), QString("2"));

        QWidget v;
        Fenster_laden(&v, "frmMain", true);
        QVERIFY(v.isMaximized());
        // v was never shown. Loading maximises it, and Normales_Rechteck returns the rectangle
        // relative to the work area, while showNormal places the window at the absolute position
        // with the area's origin added.
        QCOMPARE(Normales_Rechteck(&v), QRect(100, 120, 300, 200));
        v.showNormal();
        QCOMPARE(v.geometry(), QRect(arbeit.x() + 100, arbeit.y() + 120, 300, 200));
    }
};

QTEST_MAIN(TstEinstellungen)
#include "tst_einstellungen.moc"
