// The protocol file: daily or fixed name, header line, code page 1252 with CR LF, failure codes.

#include "core/modDatenmodul.h"
#include "core/modFehlerbehandlung.h"
#include "core/modProtokoll.h"
#include "support/Testumgebung.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QtTest>

#include <stdexcept>

using namespace pelagrix;
using pelagrix::test::Dialogrekorder;
using pelagrix::test::Testordner;

namespace {

// The header expected as raw bytes: it begins a missing or empty file, ends in CR LF, and the
// tests compare whole file contents against it.
const QByteArray KOPF = "Pelagrix - Protokoll\r\n";

// Gathers the help-topic number of each recorded message in order; the frame tests show that a
// catalogue message's help topic equals its number, so lists such as {13, 100} name the messages
// shown.
QList<int> Nummern(const Dialogrekorder& d)
{
    QList<int> n;
    for (const auto& m : d.meldungen) n << m.hilfeThema;
    return n;
}

// Turns the daily default off and a fixed protocol name on; the reload follows the three saves so
// that the next Protokoll_oeffnen works with them.
void FesteDatei(const QString& name)
{
    Einstellung_speichern("Dateien", "Standard verwenden", Wahrheitstext(false));
    Einstellung_speichern("Dateien", "Datei verwenden", Wahrheitstext(true));
    Einstellung_speichern("Dateien", "Protokolldatei", name);
    Einstellungen_laden();
}

}  // namespace

class TstProtokoll : public QObject {
    Q_OBJECT

private slots:
    void namenUndTitel()
    {
        // The daily name is "PR_" plus year, month and day with zero padding: 5 December 2025
        // gives PR_20251205.txt.
        QCOMPARE(Protokoll_Tagesdatei(QDate(2024, 1, 31)), QString("PR_20240131.txt"));
        QCOMPARE(Protokoll_Tagesdatei(QDate(2025, 12, 5)), QString("PR_20251205.txt"));
        // The title is the caption, " - Berechnung vom " and the time as dd.MM.yyyy hh:mm:ss, so
        // 9:00:07 becomes 09:00:07.
        QCOMPARE(Protokoll_Titelzeile("Feuer in der Kimm", QDateTime(QDate(2024, 1, 31), QTime(14, 5, 33))),
                 QString("Feuer in der Kimm - Berechnung vom 31.01.2024 14:05:33"));
        QCOMPARE(Protokoll_Titelzeile("Höhenwinkel", QDateTime(QDate(2024, 7, 4), QTime(9, 0, 7))),
                 QString("Höhenwinkel - Berechnung vom 04.07.2024 09:00:07"));
        // Without a time the current one is used, so only the shape of the line can be checked.
        static const QRegularExpression jetzt("^X - Berechnung vom \\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d:\\d\\d$");
        QVERIFY(jetzt.match(Protokoll_Titelzeile("X")).hasMatch());
    }

    void ersterSatzDesTages()
    {
        // A first start (store empty) writes to the daily file.
        Testordner ordner;
        Dialogrekorder dialoge;
        // The day's name is taken before and after opening, so a run that crosses midnight accepts
        // either file.
        const QString vorher = ordner.daten() + Protokoll_Tagesdatei(QDate::currentDate());
        Protokolldatei datei;
        QCOMPARE(Protokoll_oeffnen(datei), 0);
        const QString nachher = ordner.daten() + Protokoll_Tagesdatei(QDate::currentDate());
        QVERIFY(Protokollpfad() == vorher || Protokollpfad() == nachher);
        QVERIFY(datei.offen());
        // Empty lines are written as a bare CR LF each, between the header and the title.
        datei.zeile(QString());
        datei.zeile(QString());
        datei.zeile("Feuer in der Kimm - Berechnung vom 31.01.2024 14:05:33");
        datei.zeilen({"Eingaben:      Höhe       = 12,0 m", "               Kurs       = 045°"});
        datei.schliessen();
        QVERIFY(!datei.offen());
        QVERIFY(dialoge.meldungen.isEmpty());

        const QByteArray b = ordner.lesen(Protokollpfad());
        QByteArray erwartet = KOPF + "\r\n\r\nFeuer in der Kimm - Berechnung vom 31.01.2024 14:05:33\r\n";
        // In code page 1252 "ö" is the single byte F6 and "°" is B0.
        erwartet += "Eingaben:      H\xF6he       = 12,0 m\r\n";
        erwartet += "               Kurs       = 045\xB0\r\n";
        QCOMPARE(b, erwartet);
        // C3 is the UTF-8 lead byte of "ö", so its absence shows that nothing was written as
        // UTF-8.
        QVERIFY(!b.contains("\xC3"));  // nothing left in UTF-8

        // The next record of the day is appended without a second header.
        Protokolldatei zweite;
        // The second open finds the file non-empty, so it adds no header; the count below proves
        // exactly one.
        QCOMPARE(Protokoll_oeffnen(zweite), 0);
        zweite.zeile("Zweiter Satz");
        zweite.schliessen();
        const QByteArray c = ordner.lesen(Protokollpfad());
        QCOMPARE(c, erwartet + "Zweiter Satz\r\n");
        QCOMPARE(c.count(KOPF), 1);
    }

    void kopfzeileNurFuerLeereDatei_data()
    {
        QTest::addColumn<QByteArray>("vorher");
        QTest::addColumn<QByteArray>("nachher");
        // A null array means no file is created at all; QByteArray("") is not null and creates an
        // empty file, and both cases get the header.
        QTest::newRow("missing") << QByteArray() << KOPF + "x\r\n";
        QTest::newRow("empty") << QByteArray("") << KOPF + "x\r\n";
        // A file that already has content only gets the new line appended.
        QTest::newRow("with content") << QByteArray("alt\r\n") << QByteArray("alt\r\nx\r\n");
    }
    void kopfzeileNurFuerLeereDatei()
    {
        QFETCH(QByteArray, vorher);
        QFETCH(QByteArray, nachher);
        Testordner ordner;
        Dialogrekorder dialoge;
        FesteDatei("PR_Benutzer.txt");
        if (!vorher.isNull()) {
            QFile f(ordner.daten() + "PR_Benutzer.txt");
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(vorher);
        }
        Protokolldatei datei;
        QCOMPARE(Protokoll_oeffnen(datei), 0);
        datei.zeile("x");
        datei.schliessen();
        QCOMPARE(ordner.lesen("PR_Benutzer.txt"), nachher);
    }

    void festeDateiWennStandardNichtWahr_data()
    {
        QTest::addColumn<QString>("standard");
        QTest::addColumn<bool>("taeglich");
        // "False", "Falsch" and "0" select the fixed name, while "True", "Wahr" and "-1" keep the
        // daily file.
        QTest::newRow("False") << "False" << false;
        QTest::newRow("Falsch") << "Falsch" << false;
        QTest::newRow("0") << "0" << false;
        QTest::newRow("True") << "True" << true;
        QTest::newRow("Wahr") << "Wahr" << true;
        QTest::newRow("-1") << "-1" << true;
    }
    void festeDateiWennStandardNichtWahr()
    {
        QFETCH(QString, standard);
        QFETCH(bool, taeglich);
        Testordner ordner;
        Dialogrekorder dialoge;
        Einstellung_speichern("Dateien", "Standard verwenden", standard);
        Einstellung_speichern("Dateien", "Protokolldatei", "PR_Törn.txt");
        Einstellungen_laden();
        Protokolldatei datei;
        QCOMPARE(Protokoll_oeffnen(datei), 0);
        datei.schliessen();
        const QString fest = ordner.daten() + "PR_Törn.txt";
        // Both path queries must agree with the chosen mode; either way a file starting with "PR_"
        // exists after open and close.
        QCOMPARE(Protokollpfad() == fest, !taeglich);
        QCOMPARE(Protokoll_Pfadname() == fest, !taeglich);
        QVERIFY(QFile::exists(Protokollpfad()));
        QVERIFY(QFileInfo(Protokollpfad()).fileName().startsWith("PR_"));
    }

    void ohneDatenordner()
    {
        // Code 76: message 13 only, nothing created; the caller ends there.
        Testordner ordner(false);
        Dialogrekorder dialoge;
        Protokolldatei datei;
        QCOMPARE(Protokoll_oeffnen(datei), PFAD_NICHT_GEFUNDEN);
        QVERIFY(!datei.offen());
        QCOMPARE(Nummern(dialoge), QList<int>{13});
        QCOMPARE(dialoge.meldungen[0].text,
                 QString("Bitte geben Sie einen gültigen Protokollnamen im Fenster 'Optionen/Dateien' ein!"));
        QVERIFY(Protokollpfad().startsWith(ordner.daten()));  // the path is kept all the same
        QVERIFY(!QDir(ordner.daten()).exists());
        // The failed open leaves the file closed, and writing to it throws.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, datei.zeile("x"));
    }

    void leererFesterName()
    {
        // The path names the data folder itself: another code than 76, so the caller goes on, its
        // first write fails and its trap shows message 100 after message 13.
        Testordner ordner;
        Dialogrekorder dialoge;
        FesteDatei("");
        Protokolldatei datei;
        int code = -1;
        // Fehlerfalle runs the body, catches what it throws, shows message 100 and returns false;
        // the procedure name keeps its leading space, so the message ends "Fehlernummer: 100
        // cmdProtokoll_Click".
        const bool ok = Fehlerfalle(" cmdProtokoll_Click", [&] {
            code = Protokoll_oeffnen(datei);
            // This mirrors the caller: only path-not-found ends it without writing.
            if (code == PFAD_NICHT_GEFUNDEN) return;
            datei.zeile(QString());
            datei.zeile("nie geschrieben");
        });
        QVERIFY(!ok);
        QVERIFY(code != 0);
        QVERIFY(code != PFAD_NICHT_GEFUNDEN);
        QCOMPARE(Nummern(dialoge), (QList<int>{13, 100}));
        QVERIFY(dialoge.meldungen[1].text.endsWith("Fehlernummer: 100 cmdProtokoll_Click"));
        // The failure neither removes the data folder nor leaves a file in it.
        QVERIFY(QFileInfo(ordner.daten()).isDir());
        QVERIFY(QDir(ordner.daten()).entryList(QDir::Files).isEmpty());
    }

    // A fixed name that names an existing folder gives a code other than path-not-found, shows
    // only message 13 and leaves the file closed.
    void nameEinesOrdners()
    {
        Testordner ordner;
        Dialogrekorder dialoge;
        QVERIFY(QDir(ordner.daten()).mkdir("Ordner"));
        FesteDatei("Ordner");
        Protokolldatei datei;
        const int code = Protokoll_oeffnen(datei);
        QVERIFY(code != 0 && code != PFAD_NICHT_GEFUNDEN);
        QVERIFY(!datei.offen());
        QCOMPARE(Nummern(dialoge), QList<int>{13});
    }

    // A missing subfolder in the fixed name is reported like a missing data folder.
    void nameInFehlendemUnterordner()
    {
        Testordner ordner;
        Dialogrekorder dialoge;
        FesteDatei("fehlt/PR_x.txt");
        Protokolldatei datei;
        QCOMPARE(Protokoll_oeffnen(datei), PFAD_NICHT_GEFUNDEN);
        QCOMPARE(Nummern(dialoge), QList<int>{13});
    }

    // Both single and multi-line writes throw on a file that was never opened.
    void schreibenOhneOeffnenWirft()
    {
        Protokolldatei datei;
        QVERIFY(!datei.offen());
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, datei.zeile("x"));
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, datei.zeilen({"x"}));
    }

    void zerstoerenSchliesst()
    {
        // A trap that unwinds past the file closes it: the lines written so far stay.
        Testordner ordner;
        Dialogrekorder dialoge;
        FesteDatei("PR_Benutzer.txt");
        // The open succeeded, so no message 13 is expected; only the trap's message 100 follows
        // the throw, and the file holds the header plus the one line.
        Fehlerfalle(" cmdProtokoll_Click", [&] {
            Protokolldatei datei;
            QCOMPARE(Protokoll_oeffnen(datei), 0);
            datei.zeile("erste Zeile");
            throw std::runtime_error("Rechenfehler");
        });
        QCOMPARE(Nummern(dialoge), QList<int>{100});
        QCOMPARE(ordner.lesen("PR_Benutzer.txt"), KOPF + "erste Zeile\r\n");
    }
};

QTEST_MAIN(TstProtokoll)
#include "tst_protokoll.moc"
