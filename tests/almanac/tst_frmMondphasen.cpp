// The moon-phase window: the phases through the fields, the caption's rounded offset, its checks
// and the protocol record as written.

#include "support/Testumgebung.h"

#include "almanac/frmMondphasen.h"
#include "core/Textdatei.h"
#include "core/modDatenmodul.h"
#include "core/modProtokoll.h"

#include <QLabel>
#include <QRegularExpression>
#include <QtTest>

using namespace pelagrix;
using namespace pelagrix::test;

class TstFrmMondphasen : public QObject {
    Q_OBJECT

private slots:
    // The five labels are: last new moon, first quarter, full moon, last quarter and next new
    // moon, as the record names them. An empty entry is checked only for its form.
    void phasen_data()
    {
        QTest::addColumn<QString>("datum");
        QTest::addColumn<QString>("versatz");
        QTest::addColumn<QStringList>("werte");  // "" is not checked
        QTest::addColumn<QString>("titel");
        QTest::newRow("21.06.2024 UTC+2") << "21.06.2024" << "+2"
            << QStringList{"06.06.2024   14:40", "14.06.2024   07:19", "22.06.2024   03:10", "28.06.2024   23:55",
                           "06.07.2024   00:59"}
            << " Mondphasen (UTC+2) ";
        // The times are the UTC+2 ones moved by 3:30, so 14:40 becomes 18:10. The caption rounds
        // 5,5 to 6 while the next row rounds 2,5 to 2, which fits rounding half to even.
        QTest::newRow("5,5 Stunden: Titel 6") << "21.06.2024" << "5,5"
            << QStringList{"06.06.2024   18:10", "14.06.2024   10:49", "22.06.2024   06:40", "29.06.2024   03:25",
                           "06.07.2024   04:29"}
            << " Mondphasen (UTC+6) ";
        QTest::newRow("2,5 Stunden: Titel 2") << "21.06.2024" << "2,5"
            << QStringList{"06.06.2024   15:10", "", "", "", ""} << " Mondphasen (UTC+2) ";
        // At 0 the caption reads "UTC" with no number. The last new moon at 12:40 is the base that
        // the other rows shift from.
        QTest::newRow("UTC") << "21.06.2024" << "0"
            << QStringList{"06.06.2024   12:40", "", "", "", ""} << " Mondphasen (UTC) ";
        QTest::newRow("westlich") << "21.06.2024" << "-3"
            << QStringList{"06.06.2024   09:40", "", "", "", ""} << " Mondphasen (UTC-3) ";
        // The new moon of 06.06.2024 (12:38 UT) against the reference noon of that day.
        QTest::newRow("Neumond nach 12 Uhr ist der nächste") << "06.06.2024" << "+1"
            << QStringList{"", "", "", "", "06.06.2024   13:40"} << " Mondphasen (UTC+1) ";
        // At UTC+1, local noon is 11:00 UT, before that new moon, so it appears as the next new
        // moon at 13:40. At UTC-1, noon is 13:00 UT, after it, so it becomes the last new moon at
        // 11:40.
        QTest::newRow("Neumond vor 12 Uhr ist der letzte") << "06.06.2024" << "-1"
            << QStringList{"06.06.2024   11:40", "", "", "", ""} << " Mondphasen (UTC-1) ";
        // A distant year still gives five values of the right form and no message.
        QTest::newRow("kein Jahresbereich") << "01.01.2090" << "0"
            << QStringList{"", "", "", "", ""} << " Mondphasen (UTC) ";
    }
    // Return in the date mask starts the computation. Every label must read as date, three spaces,
    // time, whether or not a value is given.
    void phasen()
    {
        QFETCH(QString, datum);
        QFETCH(QString, versatz);
        QFETCH(QStringList, werte);
        QFETCH(QString, titel);
        Fensterumgebung u;
        auto* f = u.oeffnen<frmMondphasen>("frmMondphasen");
        QVERIFY(f->mskEingabe()->setzen(datum));
        f->txtUTC()->setText(versatz);
        QTest::keyClick(f->mskEingabe(), Qt::Key_Return);
        QVERIFY2(u.dialoge.meldungen.isEmpty(), qPrintable(u.dialoge.meldungen.value(0).text));
        for (int i = 0; i < 5; ++i) {
            const QString ist = f->lblErgebnis(i)->text();
            QVERIFY2(ist.contains(QRegularExpression(R"(^\d\d\.\d\d\.\d{4}   \d\d:\d\d$)")), qPrintable(ist));
            if (!werte[i].isEmpty()) QCOMPARE(ist, werte[i]);
        }
        QCOMPARE(f->rahmentitel(), titel);

        // Any change of the inputs puts the five values back to "---"; the caption stays.
        f->txtUTC()->setText("1");
        for (int i = 0; i < 5; ++i) QCOMPARE(f->lblErgebnis(i)->text(), QStringLiteral("---"));
        QCOMPARE(f->rahmentitel(), titel);
    }

    void pruefungen_data()
    {
        QTest::addColumn<QString>("datum");
        QTest::addColumn<QString>("versatz");
        QTest::addColumn<QString>("feld");
        QTest::newRow("Versatz leer") << "21.06.2024" << "" << "UTC";
        // A lone sign is refused like an empty offset.
        QTest::newRow("Versatz nur Zeichen") << "21.06.2024" << "-" << "UTC";
        QTest::newRow("Datum unvollständig") << "21.06.20__" << "2" << "Datum";
        QTest::newRow("30. Februar") << "30.02.2024" << "2" << "Datum";
        // With both date and offset wrong, only the date is reported, so the date is checked
        // first.
        QTest::newRow("Datum vor Versatz") << "00.00.0000" << "" << "Datum";
    }
    void pruefungen()
    {
        QFETCH(QString, datum);
        QFETCH(QString, versatz);
        QFETCH(QString, feld);
        Fensterumgebung u;
        auto* f = u.oeffnen<frmMondphasen>("frmMondphasen");
        // The mask accepts impossible or incomplete dates; they are refused only when computing.
        QVERIFY(f->mskEingabe()->setzen(datum));
        f->txtUTC()->setText(versatz);
        f->cmdBerechnen_Click();
        QCOMPARE(u.dialoge.meldungen.size(), 1);
        QCOMPARE(u.dialoge.meldungen[0].text, "Bitte prüfen Sie Ihre Eingaben im Feld  '" + feld + "'");
        QCOMPARE(f->lblErgebnis(0)->text(), QStringLiteral("---"));
    }

    void vorgaben()
    {
        Fensterumgebung u;
        Einstellung_speichern("Allgemein", "Zeitzone", "-4");
        Einstellungen_laden();
        auto* f = u.oeffnen<frmMondphasen>("frmMondphasen");
        // Before a computation, the date is today, the offset comes from the Zeitzone setting, and
        // the caption has no offset.
        QCOMPARE(f->mskEingabe()->anzeige(), QDate::currentDate().toString("dd.MM.yyyy"));
        QCOMPARE(f->txtUTC()->text(), QStringLiteral("-4"));
        QCOMPARE(f->rahmentitel(), QStringLiteral(" Mondphasen "));
        QCOMPARE(f->lblErgebnis(0)->text(), QStringLiteral("---"));
        QCOMPARE(f->txtUTC()->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    }

    void protokoll()
    {
        Fensterumgebung u;
        auto* f = u.oeffnen<frmMondphasen>("frmMondphasen");
        f->cmdProtokoll_Click();  // before a result: message 2, nothing written
        QCOMPARE(u.dialoge.meldungen.size(), 1);
        QCOMPARE(u.dialoge.meldungen[0].text, QStringLiteral("Bitte berechnen Sie zuerst das Ergebnis!"));
        // No file of any kind may appear in the data folder, a stricter check than the PR_
        // pattern.
        QVERIFY(QDir(u.ordner.daten()).entryList(QDir::Files).isEmpty());
        u.dialoge.leeren();

        f->mskEingabe()->setzen("21.06.2024");
        f->txtUTC()->setText("+2");
        f->cmdBerechnen_Click();
        f->cmdProtokoll_Click();
        QVERIFY(u.dialoge.meldungen.isEmpty());
        QCOMPARE(u.haupt.geladen, QStringList{Protokollpfad()});
        const QByteArray bytes = u.ordner.lesen(Protokollpfad());
        QVERIFY(bytes.startsWith("Pelagrix - Protokoll\r\n\r\n\r\nMondphasen - Berechnung vom "));
        // The literal is split after \xE4 because the following "c" would otherwise be read as
        // part of the hex escape.
        QVERIFY(bytes.contains("\r\nN\xE4" "chster Neumond                06.07.2024   00:59\r\n"));
        const QStringList z = Zeilen_trennen(Cp1252_dekodieren(bytes));
        QVERIFY(QRegularExpression(R"(^Mondphasen - Berechnung vom \d\d\.\d\d\.\d{4} \d\d:\d\d:\d\d$)").match(z[3]).hasMatch());
        // The caption line is the frame title plus eight spaces, and each phase name is padded so
        // all values start in one column.
        QCOMPARE(z.mid(4), (QStringList{
                               "",
                               " Mondphasen (UTC+2)         ",
                               "Letzter Neumond                 06.06.2024   14:40",
                               "Erstes Viertel                  14.06.2024   07:19",
                               "Vollmond                        22.06.2024   03:10",
                               "Letztes Viertel                 28.06.2024   23:55",
                               "Nächster Neumond                06.07.2024   00:59",
                           }));
    }
};

QTEST_MAIN(TstFrmMondphasen)
#include "tst_frmMondphasen.moc"
