// Writes that fail: a protocol record and the settings store on a full disk, a write-protected
// disk, in a missing folder and where a folder stands in place of the file. The old file stays
// byte for byte, the user reads why, and nothing counts as written that is not. A protocol writer
// killed while appending loses at most the record it was writing.

#include "core/Abbruch.h"
#include "core/Textdatei.h"
#include "core/modDatenmodul.h"
#include "core/modDatenordner.h"
#include "core/modFehlerbehandlung.h"
#include "core/modProtokoll.h"
#include "support/Schreibfehler.h"
#include "support/Testumgebung.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QtTest>

#include <cstdio>

using namespace pelagrix;
using namespace pelagrix::test;

namespace {

const QString KOPF = QStringLiteral("Pelagrix - Protokoll");
const QString SCHREIBER = QStringLiteral("--protokollschreiber");
constexpr int SATZZEILEN = 12;

QByteArray Lesen(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void FesteDatei(const QString& name)
{
    QVERIFY(Einstellungen_speichern({{"Dateien", "Standard verwenden", Wahrheitstext(false)},
                                     {"Dateien", "Datei verwenden", Wahrheitstext(true)},
                                     {"Dateien", "Protokolldatei", name}}));
    Einstellungen_laden();
}

QString Titel(int n) { return QStringLiteral("Satz %1").arg(n); }

QStringList Rumpf(int n, int zeilen = SATZZEILEN)
{
    QStringList z;
    for (int k = 0; k < zeilen; ++k)
        z << QStringLiteral("%1Kurs %2 Zeile %3 = 123°45,6'").arg(k == 0 ? "Eingaben:      " : "               ").arg(n).arg(k);
    return z;
}

// One record as the tools write it: two empty lines, the heading, the lines. True when the tool
// would go on to show the protocol, that is when the record counts as written.
bool Satz_schreiben(Protokolldatei& datei, int n, int zeilen = SATZZEILEN)
{
    bool geschrieben = false;
    Fehlerfalle(" cmdProtokoll_Click", [&] {
        if (Protokoll_oeffnen(datei) == PFAD_NICHT_GEFUNDEN) return;
        datei.zeile(QString());
        datei.zeile(QString());
        datei.zeile(Protokoll_Titelzeile(Titel(n)));
        datei.zeilen(Rumpf(n, zeilen));
        datei.schliessen();
        geschrieben = true;
    });
    return geschrieben;
}

// Each message in turn names what the test expects of it.
void Meldungen_pruefen(const Dialogrekorder& dialoge, const QStringList& erwartet)
{
    QStringList texte;
    for (const Meldung& m : dialoge.meldungen) texte << m.text;
    const QString alle = texte.join(QStringLiteral(" | "));
    QVERIFY2(texte.size() == erwartet.size(), qPrintable(alle));
    for (int i = 0; i < texte.size(); ++i) QVERIFY2(texte[i].contains(erwartet[i]), qPrintable(erwartet[i] + " fehlt in: " + alle));
}

// The child process of the killed-writer test: appends records until it is killed.
int Protokollschreiber(const QString& programm)
{
    Programmordner_setzen(programm);
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, programm + "einstellungen");
    Einstellungen_laden();
    Dialogrekorder dialoge;  // a failure must not wait for a click
    for (int n = 0; n < 200000; ++n) {
        Protokolldatei datei;
        if (!Satz_schreiben(datei, n)) return 1;
        if (n == 0) {
            std::fputs("bereit\n", stdout);
            std::fflush(stdout);
        }
    }
    return 0;
}

}  // namespace

class TstSchreibfehler : public QObject {
    Q_OBJECT

private slots:
    void protokoll_data();
    void protokoll();
    void einstellungen_data();
    void einstellungen();
    void abgebrochenerSchreiber();
};

void TstSchreibfehler::protokoll_data()
{
    QTest::addColumn<Schreibfehler>("fehler");
    QTest::addColumn<bool>("alteDatei");
    QTest::addColumn<QStringList>("meldungen");
    // A record longer than a page: the disk takes a part of it before it refuses the rest.
    QTest::newRow("voller Datenträger") << Schreibfehler::VollerDatentraeger << true << QStringList{"Kein Platz mehr"};
    QTest::newRow("voller Datenträger, neue Datei")
        << Schreibfehler::VollerDatentraeger << false << QStringList{"Protokollnamen", "Kein Platz mehr"};
    QTest::newRow("schreibgeschützt") << Schreibfehler::Schreibgeschuetzt << true
                                      << QStringList{"Protokollnamen", "Der Datenträger ist schreibgeschützt"};
    QTest::newRow("Datenordner fehlt") << Schreibfehler::OrdnerFehlt << true << QStringList{"Protokollnamen"};
    QTest::newRow("Ordner statt Datei") << Schreibfehler::OrdnerStattDatei << true
                                        << QStringList{"Protokollnamen", "Fehlernummer: 100 cmdProtokoll_Click"};
}

void TstSchreibfehler::protokoll()
{
    QFETCH(Schreibfehler, fehler);
    QFETCH(bool, alteDatei);
    QFETCH(QStringList, meldungen);
    Testordner ordner;
    Dialogrekorder dialoge;
    FesteDatei("PR_Törn.txt");
    Fehlerort ort(fehler, ordner.daten());
    if (!ort.hindernis().isEmpty()) QSKIP(qPrintable(ort.hindernis()));
    const QString name = QStringLiteral("PR_Törn.txt");
    const QByteArray alt = Cp1252_kodieren(KOPF + "\r\n\r\n\r\nalter Satz\r\nmit Umlaut ä\r\n");
    if (alteDatei) ort.datei(name, alt);
    if (!ort.ausloesen(name)) QSKIP(qPrintable(ort.hindernis()));

    Protokolldatei datei;
    QVERIFY(!Satz_schreiben(datei, 1, 200));
    QVERIFY(!datei.offen());
    Meldungen_pruefen(dialoge, meldungen);
    if (!ort.alterOrt(name).isEmpty()) {
        if (alteDatei) QCOMPARE(Lesen(ort.alterOrt(name)), alt);
        else QVERIFY2(!QFile::exists(ort.alterOrt(name)), "leere Protokolldatei bleibt liegen");
    }
}

void TstSchreibfehler::einstellungen_data()
{
    QTest::addColumn<Schreibfehler>("fehler");
    QTest::addColumn<QString>("grund");  // empty: the write succeeds
    QTest::newRow("voller Datenträger") << Schreibfehler::VollerDatentraeger << "Kein Platz mehr auf dem Datenträger.";
    QTest::newRow("schreibgeschützt") << Schreibfehler::Schreibgeschuetzt << "Der Datenträger ist schreibgeschützt.";
    // The store makes its folder itself, as on a first start.
    QTest::newRow("Ordner fehlt") << Schreibfehler::OrdnerFehlt << QString();
    QTest::newRow("Ordner statt Datei") << Schreibfehler::OrdnerStattDatei << "An der Stelle der Datei steht ein Ordner.";
}

void TstSchreibfehler::einstellungen()
{
    QFETCH(Schreibfehler, fehler);
    QFETCH(QString, grund);
    Testordner ordner;
    const QString wurzel = ordner.programm() + "speicher";
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, wurzel);
    Fehlerort ort(fehler, wurzel + "/Pelagrix");
    if (!ort.hindernis().isEmpty()) QSKIP(qPrintable(ort.hindernis()));
    const QString name = QStringLiteral("Pelagrix.ini");
    QCOMPARE(Einstellungsdatei(), ort.pfad(name));
    QVERIFY(Einstellungen_speichern({{"Allgemein", "AH Wert", "3"}, {"frmFidK", "Left", "150"}}));
    const QByteArray alt = Lesen(ort.pfad(name));
    QVERIFY(!alt.isEmpty());
    if (!ort.ausloesen(name)) QSKIP(qPrintable(ort.hindernis()));

    QString einzeln, gesammelt;
    const bool einzelnOk = Einstellung_speichern("Allgemein", "AH Wert", "7", &einzeln);
    const bool gesammeltOk =
        Einstellungen_speichern({{"Allgemein", "Ib Wert", "1,5"}, {"frmFidK", "Left", "300"}}, &gesammelt);
    QCOMPARE(einzelnOk, grund.isEmpty());
    QCOMPARE(gesammeltOk, grund.isEmpty());
    QCOMPARE(einzeln, grund);
    QCOMPARE(gesammelt, grund);
    if (grund.isEmpty()) {
        QCOMPARE(Einstellung_lesen("Allgemein", "AH Wert"), QString("7"));
        QCOMPARE(Einstellung_lesen("frmFidK", "Left"), QString("300"));
    } else if (!ort.alterOrt(name).isEmpty()) {
        QCOMPARE(Lesen(ort.alterOrt(name)), alt);
        QCOMPARE(Einstellung_lesen("Allgemein", "AH Wert"), QString("3"));
    }
    if (!ort.alterOrt(name).isEmpty()) QCOMPARE(Lesen(ort.alterOrt(name)), alt);
}

void TstSchreibfehler::abgebrochenerSchreiber()
{
    Testordner ordner;
    FesteDatei("PR_Dauer.txt");
    QProcess schreiber;
    schreiber.start(QCoreApplication::applicationFilePath(), {SCHREIBER, ordner.programm()});
    QVERIFY2(schreiber.waitForReadyRead(20000), qPrintable(schreiber.errorString()));
    QTest::qWait(400);
    schreiber.kill();
    QVERIFY(schreiber.waitForFinished(20000));
    QCOMPARE(schreiber.exitStatus(), QProcess::CrashExit);

    QStringList zeilen;
    QString grund;
    QVERIFY2(Textdatei_zeilen(ordner.daten() + "PR_Dauer.txt", zeilen, &grund), qPrintable(grund));
    QVERIFY(!zeilen.isEmpty());
    QCOMPARE(zeilen.first(), KOPF);
    const int laenge = 3 + SATZZEILEN;
    int saetze = 0;
    for (int i = 1; i < zeilen.size(); i += laenge, ++saetze) {
        const QStringList satz = zeilen.mid(i, laenge);
        const QStringList erwartet = QStringList{QString(), QString()} << Titel(saetze) << Rumpf(saetze);
        const QString ort = QStringLiteral("Satz %1 ab Zeile %2").arg(saetze).arg(i + 1);
        for (int k = 0; k < satz.size(); ++k) {
            // Only the very last line of the file may have been cut off by the kill.
            const bool letzte = i + k == zeilen.size() - 1;
            QString ist = satz[k], soll = erwartet[k];
            if (k == 2) {
                // The heading ends in the time of writing.
                soll += QStringLiteral(" - Berechnung vom ");
                QVERIFY2(letzte || ist.size() == soll.size() + 19, qPrintable(ort + ": " + ist));
                ist = ist.left(soll.size());
            }
            QVERIFY2(letzte ? soll.startsWith(ist) : ist == soll, qPrintable(ort + ": " + satz[k]));
        }
        if (satz.size() < laenge) QVERIFY2(i + satz.size() == zeilen.size(), qPrintable(ort));
    }
    QVERIFY2(saetze >= 2, qPrintable(QString::number(saetze)));
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc == 3 && QString::fromLocal8Bit(argv[1]) == SCHREIBER) return Protokollschreiber(QString::fromLocal8Bit(argv[2]));
    TstSchreibfehler t;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&t, argc, argv);
}

#include "tst_schreibfehler.moc"
