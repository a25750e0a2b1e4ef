// A settings file the program did not write whole: binary junk, a file cut off in a line or a
// section heading, a value with control bytes, a hand edit in Latin-1. The program starts with
// what could be read and the defaults for the rest, says so once, keeps the damaged file beside
// the store, and its next saves write only its own sections and keys. Stored window placements
// that would put a window off the screen or give it no usable size are corrected.

#include "core/Werkzeugfenster.h"
#include "core/modDaten.h"
#include "core/modDatenmodul.h"
#include "shell/Editor.h"
#include "shell/frmMain.h"
#include "shell/frmOptionen.h"
#include "support/Testumgebung.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QRandomGenerator>
#include <QScreen>
#include <QSettings>
#include <QStringDecoder>
#include <QWindow>
#include <QtTest>

#include <memory>

using namespace pelagrix;
using namespace pelagrix::test;

namespace {

// The message text that a damaged file must produce; the test compares only the start of the first
// message with it.
const QString BESCHAEDIGT = QStringLiteral("Die Einstellungsdatei war beschädigt");

// Returns the whole file, or an empty array when it cannot be opened, so a missing damaged copy
// compares unequal to any expected bytes.
QByteArray Lesen(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Fails the running test through QVERIFY or QCOMPARE if the file cannot be opened or is written
// only in part.
void Schreiben(const QString& pfad, const QByteArray& bytes)
{
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

// The same seed always gives the same 3000 bytes, so each junk row is repeatable; each byte is
// drawn from 0 to 255, so control bytes and invalid UTF-8 are likely.
QByteArray Muell(quint32 saat)
{
    QRandomGenerator zufall(saat);
    QByteArray b(3000, Qt::Uninitialized);
    for (char& c : b) c = char(zufall.bounded(256));
    return b;
}

// The values the test stores; each name stands for what the test checks after the start.
const QStringList ALLE = {"AH Wert", "Mw Wert", "Protokolldatei", "Wegpunkt", "Fenstereinstellungen", "frmFidK", "Fußpunkt"};

// Used for rows where exactly one stored value is lost while all the others keep theirs.
QStringList Ohne(const QString& name)
{
    QStringList s = ALLE;
    s.removeAll(name);
    return s;
}

// Writes one value for each entry in ALLE across five sections; each later expectation compares
// against these texts or against the program's default.
void Gute_Werte_speichern()
{
    QVERIFY(Einstellungen_speichern({{"Allgemein", "AH Wert", "5"},
                                     {"Allgemein", "Mw Wert", "-3"},
                                     {"Dateien", "Protokolldatei", "PR_Törn.txt"},
                                     {"Dateien", "Wegpunkt", "1"},
                                     {"Einstellungen", "Fenstereinstellungen", "True"},
                                     {"frmFidK", "Left", "1500"},
                                     {"frmFidK", "Top", "750"},
                                     {"frmFidK", "Width", "4500"},
                                     {"frmFidK", "Height", "3000"},
                                     {"frmHoehenwinkel", "Fußpunkt", "0"}}));
}

// Cuts the file just after the first place where `nach` occurs.
QByteArray Abgeschnitten(const QByteArray& gut, const QByteArray& nach)
{
    // If `nach` is missing it returns a fixed text, which still differs from the good file, so the
    // check after the damage step does not pass by accident.
    const qsizetype i = gut.indexOf(nach);
    return i < 0 ? QByteArray("Schnittstelle fehlt") : gut.left(i + nach.size());
}

// Accepts only bytes that a plain write of valid UTF-8 with LF line ends could produce: any byte
// below 0x20 other than '\n' fails, so CR, tab and NUL all fail, and a non-empty text must end
// with '\n'.
bool Text_wie_von_Qt(const QByteArray& bytes)
{
    for (char c : bytes)
        if (static_cast<unsigned char>(c) < 0x20 && c != '\n') return false;
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(bytes);
    return !utf8.hasError() && (bytes.isEmpty() || bytes.endsWith('\n'));
}

// Every key in the file after the saves must lie in one of these sections; a section added by the
// damage, such as "[Notizen", must be gone.
const QStringList EIGENE_ABSCHNITTE = {"Ablenkungstabelle", "Steuertabelle", "Allgemein", "Dateien", "Einstellungen",
                                       "frmFidK", "frmHoehenwinkel"};

}  // namespace

class TstEinstellungsdatei : public QObject {
    Q_OBJECT

private slots:
    void beschaedigteDatei_data();
    void beschaedigteDatei();
    void platzierung_data();
    void platzierung();
};

// Each row names a kind of damage, the cut point for "Schnitt" rows, and which values in ALLE must
// keep their stored value; all others must fall back to the default.
void TstEinstellungsdatei::beschaedigteDatei_data()
{
    QTest::addColumn<QString>("art");
    QTest::addColumn<QByteArray>("schnitt");   // "art" = "Schnitt": cut after this
    QTest::addColumn<QStringList>("erhalten");  // what keeps its stored value
    QTest::newRow("unbeschädigt") << "gut" << QByteArray() << ALLE;
    QTest::newRow("Binärmüll") << "Müll 5" << QByteArray() << QStringList();
    QTest::newRow("Binärmüll mit Formatfehler") << "Müll 11" << QByteArray() << QStringList();
    QTest::newRow("Müll nach gutem Inhalt") << "angehängt" << QByteArray() << ALLE;
    // The file ends inside the Dateien section, so both of its keys are lost as well as every
    // later one: ALLE.mid(0, 2) keeps only the two Allgemein values.
    QTest::newRow("Schnitt im Wert") << "Schnitt" << QByteArray("Protokolldatei=PR_T") << ALLE.mid(0, 2);
    QTest::newRow("Schnitt im Abschnittskopf") << "Schnitt" << QByteArray("[Einst") << ALLE.mid(0, 4);
    QTest::newRow("Schnitt im Schlüssel") << "Schnitt" << QByteArray("[frmHoehenwinkel]\nFu") << ALLE.mid(0, 6);
    // Even a complete last value without a line end is not kept: like the cut inside the key, only
    // the six values before Fußpunkt survive.
    QTest::newRow("Schnitt nach dem letzten Wert ohne Zeilenende")
        << "Schnitt" << QByteArray("punkt=0") << ALLE.mid(0, 6);
    QTest::newRow("Steuerzeichen im Wert") << "NUL" << QByteArray() << Ohne("Wegpunkt");
    QTest::newRow("Latin-1 statt UTF-8") << "Latin-1" << QByteArray() << Ohne("Protokolldatei");
    // Only Qt's parser sees this one, and the store is open already when the check runs.
    QTest::newRow("Abschnittskopf ohne Klammer") << "Kopf" << QByteArray() << ALLE;
    QTest::newRow("Zeile ohne Gleichheitszeichen") << "Zeile" << QByteArray() << ALLE;
}

void TstEinstellungsdatei::beschaedigteDatei()
{
    QFETCH(QString, art);
    QFETCH(QByteArray, schnitt);
    QFETCH(QStringList, erhalten);
    Fensterumgebung u;
    // The option dialog fills its lists from these.
    u.ordner.datei("WP_Standard.txt", {"Kiel Leuchtturm               54°30,0'N 010°16,5'E"});
    u.ordner.datei("BO_Europa.txt", {"Helgoland                   02 00"});
    Gute_Werte_speichern();
    const QString datei = Einstellungsdatei();
    const QByteArray gut = Lesen(datei);
    QByteArray kaputt = gut;
    // "Müll 5".mid(5) is "5", because "Müll " is five characters, so the number after the space is
    // the seed.
    if (art.startsWith("Müll")) kaputt = Muell(art.mid(5).toUInt());
    else if (art == "angehängt") kaputt = gut + Muell(5);
    else if (art == "Schnitt") kaputt = Abgeschnitten(gut, schnitt);
    else if (art == "NUL") kaputt.replace("Wegpunkt=1", QByteArray("Wegpunkt=1\0\0x", 14));
    else if (art == "Latin-1") kaputt.replace("PR_T\xc3\xb6rn", "PR_T\xf6rn");
    else if (art == "Kopf") kaputt = gut + "[Notizen\nText=1\n";
    else if (art == "Zeile") kaputt = gut + "Zeitzone\n";
    // Makes sure every kind of damage really changed the bytes, for instance that replace found
    // its target.
    QVERIFY(art == "gut" || kaputt != gut);
    Schreiben(datei, kaputt);

    // The start: the main window loads the settings; tool windows read placements and switches.
    const auto haupt = std::make_unique<frmMain>();
    // Every row except "gut" writes a changed file, so every other row expects the warning.
    const bool beschaedigt = art != "gut";
    QCOMPARE(u.dialoge.meldungen.size(), beschaedigt ? 1 : 0);
    if (beschaedigt) {
        QVERIFY2(u.dialoge.meldungen[0].text.startsWith(BESCHAEDIGT), qPrintable(u.dialoge.meldungen[0].text));
        // The kept copy holds exactly the damaged bytes, not the defaults written afterwards.
        QCOMPARE(Lesen(Einstellungsdatei_defekt()), kaputt);
    } else {
        QVERIFY(!QFile::exists(Einstellungsdatei_defekt()));
    }
    const auto& e = Einstellungen();
    // Gives the stored text for a value that the row keeps and the program's default for any
    // other.
    auto wert = [&](const char* name, const QString& gespeichert, const QString& vorgabe) {
        return erhalten.contains(QString::fromUtf8(name)) ? gespeichert : vorgabe;
    };
    QCOMPARE(e.AHWert, wert("AH Wert", "5", "2"));
    QCOMPARE(e.MwWert, wert("Mw Wert", "-3", "1"));
    QCOMPARE(e.Protokolldatei, wert("Protokolldatei", "PR_Törn.txt", "PR_Benutzer.txt"));
    QCOMPARE(e.Wegpunkt, wert("Wegpunkt", "1", "2"));
    // The test stores no deviation table, so in every row entry 27 has the same expected value.
    QCOMPARE(e.Ablenkungstabelle[27], QString("-08"));
    QCOMPARE(haupt->Fenstereinstellungen(), erhalten.contains("Fenstereinstellungen"));
    Platzierung p;
    QCOMPARE(Platzierung_lesen("frmFidK", p), erhalten.contains("frmFidK"));
    // Placements and switches are only read when window settings are on, so this must be set
    // before the tool window opens.
    u.haupt.fenstereinstellungen = true;
    Werkzeugfenster* hoehenwinkel = u.oeffnen("frmHoehenwinkel");
    QVERIFY(hoehenwinkel);
    QCheckBox* fusspunkt = nullptr;
    for (auto* c : hoehenwinkel->findChildren<QCheckBox*>())
        if (c->text() == QStringLiteral("F&ußpunkt sichtbar")) fusspunkt = c;
    QVERIFY(fusspunkt);
    // Fußpunkt is stored as "0", so a kept value leaves the box unchecked and the default checks
    // it.
    QCOMPARE(fusspunkt->isChecked(), !erhalten.contains("Fußpunkt"));
    QCOMPARE(u.dialoge.meldungen.size(), beschaedigt ? 1 : 0);  // no failure while loading

    // The next saves: the option dialog, which loads the settings again, then a single value.
    {
        // The dialog exists only inside this block; its apply step is the first save after the
        // start.
        frmOptionen optionen(u.haupt);
        optionen.augeshoehe()->setText("4");
        QVERIFY(optionen.cmdUebernehmen_Click());
    }
    QVERIFY(Einstellung_speichern("Allgemein", "Zeitzone", "+2"));
    QCOMPARE(u.dialoge.meldungen.size(), beschaedigt ? 1 : 0);  // told once
    const QByteArray neu = Lesen(datei);
    // The rewritten file must look as if Qt wrote it from scratch: no junk, no NUL or CR bytes,
    // valid UTF-8 and a final line end.
    QVERIFY2(Text_wie_von_Qt(neu), neu.constData());
    const QSettings s(datei, QSettings::IniFormat);
    QCOMPARE(s.status(), QSettings::NoError);
    for (const QString& schluessel : s.allKeys())
        QVERIFY2(EIGENE_ABSCHNITTE.contains(schluessel.section('/', 0, 0)), qPrintable(schluessel));
    QCOMPARE(s.value("Allgemein/Zeitzone").toString(), QString("+2"));
    // The eye height field set to "4" is saved as AH Wert, whatever the file held before.
    QCOMPARE(s.value("Allgemein/AH Wert").toString(), QString("4"));
    QCOMPARE(s.value("Dateien/Protokolldatei").toString(), wert("Protokolldatei", "PR_Törn.txt", "PR_Benutzer.txt"));
    // The frmFidK placement is written back only when it could be read.
    QCOMPARE(s.contains("frmFidK/Width"), erhalten.contains("frmFidK"));
}

void TstEinstellungsdatei::platzierung_data()
{
    QTest::addColumn<QString>("fenster");
    // Values are in twips and stored as text, so "keine Zahlen" and values too large for any
    // integer type also reach the program unchanged.
    QTest::addColumn<QStringList>("twips");  // Left, Top, Width, Height
    const QList<std::pair<const char*, QStringList>> platzierungen = {
        {"weit links oben", {"-10000000", "-10000000", "4500", "3000"}},
        {"weit rechts unten", {"10000000", "10000000", "4500", "3000"}},
        {"Breite 0", {"1500", "1500", "0", "3000"}},
        {"ein Twip gross", {"1500", "1500", "1", "1"}},
        {"riesig", {"0", "0", "10000000", "10000000"}},
        {"negative Groesse", {"1500", "1500", "-4500", "-3000"}},
        {"keine Zahlen", {"links", "1e5", "breit", "--"}},
        {"ueber jeden Zahlbereich", {"999999999999999", "-999999999999999", "999999999999999", "999999999999999"}},
    };
    // Eight placements for each of three windows give 24 rows: the main window, a tool window
    // opened through the environment and an editor embedded by hand.
    for (const char* fenster : {"frmFidK", "frmEditor", "frmMain"})
        for (const auto& [name, twips] : platzierungen)
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(fenster, name))) << fenster << twips;
}

void TstEinstellungsdatei::platzierung()
{
    QFETCH(QString, fenster);
    QFETCH(QStringList, twips);
    Fensterumgebung u;
    // Set before the windows are built, so that they read the stored placement.
    u.haupt.fenstereinstellungen = true;
    QVERIFY(Einstellungen_speichern({{"Einstellungen", "Fenstereinstellungen", "True"},
                                     {fenster, "Left", twips[0]},
                                     {fenster, "Top", twips[1]},
                                     {fenster, "Width", twips[2]},
                                     {fenster, "Height", twips[3]},
                                     {fenster, "WindowState", "0"}}));
    QWidget* w = nullptr;
    QRect flaeche;
    std::unique_ptr<frmMain> haupt;
    if (fenster == "frmMain") {
        haupt = std::make_unique<frmMain>();
        haupt->show();
        QVERIFY(QTest::qWaitForWindowExposed(haupt.get()));
        w = haupt.get();
        // The main window is measured against its screen's available area, a tool window against
        // the client area of the host.
        flaeche = haupt->screen()->availableGeometry();
    } else {
        u.bereich.show();
        QVERIFY(QTest::qWaitForWindowExposed(&u.bereich));
        Werkzeugfenster* werkzeug = nullptr;
        if (fenster == "frmEditor") {
            werkzeug = new Editor(u.haupt);
            werkzeug->einbetten(&u.bereich);
        } else {
            werkzeug = u.oeffnen(fenster);
        }
        QVERIFY(werkzeug);
        w = werkzeug->rahmen();
        flaeche = u.haupt.client;
    }
    // A bad placement is corrected without telling the user.
    QVERIFY(u.dialoge.meldungen.isEmpty());
    const QRect g = w->geometry();
    // The larger of the set minimum and the size hint, since either can be the real lower bound.
    const QSize mindestens = w->minimumSize().expandedTo(w->minimumSizeHint());
    const QString lage = QStringLiteral("%1,%2 %3x%4 in %5x%6, mindestens %7x%8")
                             .arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height())
                             .arg(flaeche.width()).arg(flaeche.height())
                             .arg(mindestens.width()).arg(mindestens.height());
    // The window system may push a window inwards by the width of its frame.
    const QMargins rahmen = haupt && haupt->windowHandle() ? haupt->windowHandle()->frameMargins() : QMargins();
    // The main window may lie outside the area by its frame margins, e.g. a margin of 8 lets it
    // start at x = -8.
    if (haupt) QVERIFY2(flaeche.marginsAdded(rahmen).contains(g), qPrintable(lage));
    else QVERIFY2(!Werkzeugfenster::Ausserhalb(g, flaeche) && g.left() >= -6 && g.top() >= -6, qPrintable(lage));
    QVERIFY2(g.width() >= mindestens.width() && g.height() >= mindestens.height(), qPrintable(lage));
    // A window larger than its area, such as 10000000 twips in the "riesig" row, must be reduced
    // to fit.
    QVERIFY2(g.width() <= flaeche.width() && g.height() <= flaeche.height(), qPrintable(lage));
}

QTEST_MAIN(TstEinstellungsdatei)
#include "tst_einstellungsdatei.moc"
