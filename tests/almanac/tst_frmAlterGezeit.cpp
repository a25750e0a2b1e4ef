// The tide-age window: spring, neap and middle periods through the fields, the reference-place
// list, its checks and the protocol record as written.

#include "support/Testumgebung.h"

#include "almanac/frmAlterGezeit.h"
#include "core/Textdatei.h"
#include "core/modDatenmodul.h"
#include "core/modProtokoll.h"

#include <QComboBox>
#include <QLabel>
#include <QRegularExpression>
#include <QtTest>

using namespace pelagrix;
using namespace pelagrix::test;

namespace {

// Name in columns 1-28, days in 29-30, hours in 33-34.
QString Bezugsortzeile(const QString& name, const QString& tage, const QString& stunden)
{
    // Pads the name to 28 characters, then right-aligns days and hours in two-character fields
    // with two spaces between them. For example, "Cuxhaven", "3", "0" becomes the name, 20 spaces,
    // " 3", two spaces, " 0". A name longer than 28 characters is kept whole and pushes the
    // numbers right.
    return name.leftJustified(28) + tage.rightJustified(2) + "  " + stunden.rightJustified(2);
}

// Two places carry delays (1 d 12 h and 3 d 0 h), and the third line is a bare name with nothing
// in the delay columns. bezugsorte relies on this order for indexes 0, 1 and 2.
const QStringList BEZUGSORTE = {
    Bezugsortzeile("Helgoland", "1", "12"),
    Bezugsortzeile("Cuxhaven", "3", "0"),
    "Ohne Verspätung",
};

// Date and time go through the masks' setzen, and its result is verified, so a refused mask text
// fails the test. The offset and both delay boxes take plain text.
void Eingeben(frmAlterGezeit* f, const QString& datum, const QString& zeit, const QString& utc, const QString& tage,
              const QString& stunden)
{
    QVERIFY(f->mskEingabe(0)->setzen(datum));
    QVERIFY(f->mskEingabe(1)->setzen(zeit));
    f->txtUTC()->setText(utc);
    f->txtSpring(0)->setText(tage);
    f->txtSpring(1)->setText(stunden);
}

}  // namespace

class TstFrmAlterGezeit : public QObject {
    Q_OBJECT

private slots:
    // Labels 5 to 8 are checked: the sentence, then begin, middle and end. An empty entry is
    // skipped. The times fit the UTC+2 moon phases: with 1 d 12 h, the end 21.06.2024 15:10 is the
    // full moon 22.06.2024 03:10 minus two days plus the delay. The begin 17.06.2024 19:19 is the
    // first quarter 14.06.2024 07:19 plus two days plus the delay.
    void perioden_data()
    {
        QTest::addColumn<QString>("datum");
        QTest::addColumn<QString>("zeit");
        QTest::addColumn<QString>("tage");
        QTest::addColumn<QString>("stunden");
        QTest::addColumn<QStringList>("ergebnis");  // lblErgebnis(5..8)
        QTest::addColumn<QString>("zeitDanach");    // the time box after the computation
        // With no delay, the period runs two days either side of the full moon, with the full moon
        // itself as the middle.
        QTest::newRow("Springzeit") << "21.06.2024" << "12:00" << "0" << "0"
            << QStringList{"Am 21.06.2024 um 12:00 ist Springzeit", "20.06.2024 03:10", "22.06.2024 03:10",
                           "24.06.2024 03:10"} << "12:00";
        QTest::newRow("Mittzeit 1 d 12 h") << "21.06.2024" << "12:00" << "1" << "12"
            << QStringList{"Am 21.06.2024 um 12:00 ist Mittzeit", "17.06.2024 19:19", "-------------",
                           "21.06.2024 15:10"} << "12:00";
        // The same rule with 3 d gives 19.06.2024 07:19 to 23.06.2024 03:10. In a middle period,
        // the middle label shows dashes.
        QTest::newRow("Mittzeit 3 d") << "21.06.2024" << "12:00" << "3" << "0"
            << QStringList{"Am 21.06.2024 um 12:00 ist Mittzeit", "19.06.2024 07:19", "-------------",
                           "23.06.2024 03:10"} << "12:00";
        // The incomplete time "1_:__" is completed to 10:00 and used; both the sentence and
        // zeitDanach check this.
        QTest::newRow("Uhrzeit ergänzt") << "21.06.2024" << "1_:__" << "0" << "0"
            << QStringList{"Am 21.06.2024 um 10:00 ist Springzeit", "", "", ""} << "10:00";
        // A delay of 10 days puts the date in no period, so all three times show "---".
        QTest::newRow("Verspätung außerhalb jeder Periode") << "07.06.2024" << "12:00" << "10" << "0"
            << QStringList{"Am 07.06.2024 um 12:00 ist keine Gezeitenperiode bestimmbar", "---", "---", "---"}
            << "12:00";
    }
    // Return in the time mask starts the computation. "+2" appears in every caption as UTC+2.
    void perioden()
    {
        QFETCH(QString, datum);
        QFETCH(QString, zeit);
        QFETCH(QString, tage);
        QFETCH(QString, stunden);
        QFETCH(QStringList, ergebnis);
        QFETCH(QString, zeitDanach);
        Fensterumgebung u;
        auto* f = u.oeffnen<frmAlterGezeit>("frmAlterGezeit");
        // Clears messages raised while opening, so the check below sees only those from the
        // computation.
        u.dialoge.leeren();
        Eingeben(f, datum, zeit, "+2", tage, stunden);
        QTest::keyClick(f->mskEingabe(1), Qt::Key_Return);
        // value(0) yields an empty entry on an empty list, so the failure text can be built either
        // way.
        QVERIFY2(u.dialoge.meldungen.isEmpty(), qPrintable(u.dialoge.meldungen.value(0).text));
        for (int i = 0; i < 4; ++i)
            if (!ergebnis[i].isEmpty()) QCOMPARE(f->lblErgebnis(5 + i)->text(), ergebnis[i]);
        QCOMPARE(f->mskEingabe(1)->anzeige(), zeitDanach);
        QCOMPARE(f->rahmentitel(), QStringLiteral(" Alter der Gezeit (UTC+2) "));
    }

    void pruefungen_data()
    {
        QTest::addColumn<QStringList>("eingaben");  // date, time, offset, days, hours
        QTest::addColumn<QString>("feld");
        // The date alone is reported even though the offset and delays are empty too.
        QTest::newRow("Datum") << QStringList{"31.04.2024", "12:00", "", "", ""} << "Datum";
        QTest::newRow("Versatz leer") << QStringList{"21.06.2024", "12:00", "", "0", "0"} << "UTC";
        // The hour 24 and the minute 60 are both refused.
        QTest::newRow("Uhrzeit 24:00") << QStringList{"21.06.2024", "24:00", "2", "0", "0"} << "Uhrzeit";
        QTest::newRow("Uhrzeit 12:60") << QStringList{"21.06.2024", "12:60", "2", "0", "0"} << "Uhrzeit";
        // Either delay box left empty is reported under the single field name "Springverspätung".
        QTest::newRow("Tage leer") << QStringList{"21.06.2024", "12:00", "2", "", "0"} << "Springverspätung";
        QTest::newRow("Stunden leer") << QStringList{"21.06.2024", "12:00", "2", "1", ""} << "Springverspätung";
    }
    void pruefungen()
    {
        QFETCH(QStringList, eingaben);
        QFETCH(QString, feld);
        Fensterumgebung u;
        auto* f = u.oeffnen<frmAlterGezeit>("frmAlterGezeit");
        u.dialoge.leeren();
        Eingeben(f, eingaben[0], eingaben[1], eingaben[2], eingaben[3], eingaben[4]);
        f->cmdBerechnen_Click();
        QCOMPARE(u.dialoge.meldungen.size(), 1);
        // There are two spaces between "Feld" and the quoted name.
        QCOMPARE(u.dialoge.meldungen[0].text, "Bitte prüfen Sie Ihre Eingaben im Feld  '" + feld + "'");
        QCOMPARE(f->lblErgebnis(5)->text(), QStringLiteral("---"));
    }

    // Bezugsort "0" chooses the first line on opening, which fills in 1 and 12. The result then
    // matches the row "Mittzeit 1 d 12 h", here with the offset typed as "2" without a sign.
    void bezugsorte()
    {
        Fensterumgebung u;
        u.ordner.datei("BO_Europa.txt", BEZUGSORTE);
        Einstellung_speichern("Dateien", "Bezugsort", "0");
        Einstellungen_laden();
        auto* f = u.oeffnen<frmAlterGezeit>("frmAlterGezeit");
        QVERIFY(u.dialoge.meldungen.isEmpty());
        QCOMPARE(f->cboBezugsort()->count(), 3);
        QCOMPARE(f->cboBezugsort()->currentText(), QStringLiteral("Helgoland"));
        QCOMPARE(f->txtSpring(0)->text(), QStringLiteral("1"));
        QCOMPARE(f->txtSpring(1)->text(), QStringLiteral("12"));

        f->mskEingabe(0)->setzen("21.06.2024");
        f->mskEingabe(1)->setzen("12:00");
        f->txtUTC()->setText("2");
        f->cmdBerechnen_Click();
        QCOMPARE(f->lblErgebnis(6)->text(), QStringLiteral("17.06.2024 19:19"));

        // Another place overwrites both delays and resets the results.
        f->cboBezugsort()->setCurrentIndex(1);
        QCOMPARE(f->txtSpring(0)->text(), QStringLiteral("3"));
        QCOMPARE(f->txtSpring(1)->text(), QStringLiteral("0"));
        QCOMPARE(f->lblErgebnis(5)->text(), QStringLiteral("---"));
        // A place without a delay in its line empties the boxes.
        f->cboBezugsort()->setCurrentIndex(2);
        QCOMPARE(f->txtSpring(0)->text(), QString());

        // Typing into either delay box: no place any more.
        for (int i = 0; i < 2; ++i) {
            // End moves the cursor without changing the text, so the place stays chosen. Only the
            // Backspace edit drops the choice to index -1, in both boxes.
            f->cboBezugsort()->setCurrentIndex(0);
            QTest::keyClick(f->txtSpring(i), Qt::Key_End);
            QCOMPARE(f->cboBezugsort()->currentIndex(), 0);
            QTest::keyClick(f->txtSpring(i), Qt::Key_Backspace);
            QVERIFY2(f->cboBezugsort()->currentIndex() == -1, qPrintable(QString::number(i)));
        }
    }

    // The setting names a file that is never created. The window still opens, with one message for
    // help topic 17 and an empty list.
    void bezugsortdateiFehlt()
    {
        Fensterumgebung u;
        Einstellung_speichern("Dateien", "Bezugsortdatei", "BO_fehlt.txt");
        Einstellungen_laden();
        auto* f = u.oeffnen<frmAlterGezeit>("frmAlterGezeit");
        QVERIFY(f);
        QCOMPARE(u.dialoge.meldungen.size(), 1);
        QCOMPARE(u.dialoge.meldungen[0].hilfeThema, 17);
        QCOMPARE(f->cboBezugsort()->count(), 0);
    }

    // Before any computation, the button only raises a message for help topic 2 and writes no PR_
    // file. After a computation, the record is written and its path is loaded in the main window.
    void protokoll()
    {
        Fensterumgebung u;
        u.ordner.datei("BO_Europa.txt", BEZUGSORTE);
        Einstellung_speichern("Dateien", "Bezugsort", "0");
        Einstellungen_laden();
        auto* f = u.oeffnen<frmAlterGezeit>("frmAlterGezeit");
        f->cmdProtokoll_Click();
        QCOMPARE(u.dialoge.meldungen.size(), 1);
        QCOMPARE(u.dialoge.meldungen[0].hilfeThema, 2);
        QVERIFY(QDir(u.ordner.daten()).entryList({"PR_*"}, QDir::Files).isEmpty());
        u.dialoge.leeren();

        f->mskEingabe(0)->setzen("21.06.2024");
        f->mskEingabe(1)->setzen("12:00");
        f->txtUTC()->setText("+2");
        f->cmdBerechnen_Click();
        f->cmdProtokoll_Click();
        QVERIFY(u.dialoge.meldungen.isEmpty());
        QCOMPARE(u.haupt.geladen, QStringList{Protokollpfad()});
        const QByteArray bytes = u.ordner.lesen(Protokollpfad());
        // A title line and two empty lines open the file, all ended by CRLF. The raw bytes show
        // Windows-1252, where ä is the single byte E4.
        QVERIFY(bytes.startsWith("Pelagrix - Protokoll\r\n\r\n\r\nAlter der Gezeit - Berechnung vom "));
        QVERIFY(bytes.contains("\r\nBezugsort: Helgoland  Springversp\xE4tung 1 d 12 h\r\n"));
        // z[3] carries the time of writing, so only its form is matched. The caption line is the
        // frame title plus eight spaces.
        const QStringList z = Zeilen_trennen(Cp1252_dekodieren(bytes));
        QVERIFY(QRegularExpression(R"(^Alter der Gezeit - Berechnung vom \d\d\.\d\d\.\d{4} \d\d:\d\d:\d\d$)")
                    .match(z[3]).hasMatch());
        QCOMPARE(z.mid(4), (QStringList{
                               "",
                               "Bezugsort: Helgoland  Springverspätung 1 d 12 h",
                               " Alter der Gezeit (UTC+2)         ",
                               "Am 21.06.2024 um 12:00 ist Mittzeit",
                               "Beginn                          17.06.2024 19:19",
                               "Mitte                           -------------",
                               "Ende                            21.06.2024 15:10",
                           }));

        // Without a chosen place the record names none.
        QTest::keyClick(f->txtSpring(1), Qt::Key_End);
        // The last digit is removed and 2 typed, which restores "12". The delays equal the first
        // record's, but no place is chosen and the name is blank.
        QTest::keyClick(f->txtSpring(1), Qt::Key_Backspace);
        QTest::keyClick(f->txtSpring(1), Qt::Key_2);
        f->cmdBerechnen_Click();
        f->cmdProtokoll_Click();
        const QStringList z2 = Zeilen_trennen(Cp1252_dekodieren(u.ordner.lesen(Protokollpfad())));
        // The second record follows the first in the same file, so its place line is found by
        // counting past the first record's length.
        QCOMPARE(z2[z.size() + 4], QStringLiteral("Bezugsort:   Springverspätung 1 d 12 h"));
    }
};

QTEST_MAIN(TstFrmAlterGezeit)
#include "tst_frmAlterGezeit.moc"
