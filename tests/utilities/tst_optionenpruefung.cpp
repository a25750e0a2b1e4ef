// The option dialog's decisions without Qt: the save check, the settings written, the list
// selection from stored indices and the arrow keys of the two tables.

#include "utilities/modOptionenpruefung.h"

#include <QtTest>

using namespace pelagrix;

// Registers both enums with Qt's metatype system, which QTest::addColumn and QFETCH need before
// they can carry them as data-row columns.
Q_DECLARE_METATYPE(pelagrix::Optionsfeld)
Q_DECLARE_METATYPE(pelagrix::Pfeiltaste)

namespace {

// Q and S convert between the std::string interface of the functions under test and QString, which
// QCOMPARE prints readably when a comparison fails.
QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }

// The entries the dialog shows on a first start.
Optionseintraege Vorgaben()
{
    // Each table holds 36 texts, and index i belongs to course i·10°, as Tabellenkurs shows.
    // schreibfolge reads ablenkung[27] ("-08") and steuer[35] ("-03") back from these two arrays.
    static const char* const abl[36] = {"-02", "01", "03", "05", "07", "08", "09", "10", "10", "10", "09", "08",
                                        "07",  "06", "06", "05", "04", "03", "02", "02", "01", "-01", "-02", "-03",
                                        "-04", "-05", "-06", "-08", "-09", "-09", "-10", "-10", "-09", "-08", "-06", "-04"};
    static const char* const st[36] = {"-02", "01", "03", "05", "06", "07", "09", "09", "10", "10", "10", "09",
                                       "08",  "07", "06", "05", "05", "03", "02", "02", "01", "-01", "-02", "-03",
                                       "-04", "-06", "-07", "-09", "-10", "-10", "-10", "-09", "-08", "-07", "-05", "-03"};
    Optionseintraege e;
    for (int i = 0; i < 36; ++i) {
        e.ablenkung[i] = abl[i];
        e.steuer[i] = st[i];
    }
    e.mwWert = "1";
    e.ahWert = "2";
    e.ibWert = "0";
    e.zeitzone = "+1";
    e.protokolldatei = "PR_Benutzer.txt";
    e.protokollschriftgrad = "9";
    e.wegpunktdatei = "WP_Standard.txt";
    // Both selections are stored as list indices, not as names.
    e.wegpunkt = 2;
    e.bezugsortdatei = "BO_Europa.txt";
    e.bezugsort = 3;
    return e;
}

}  // namespace

class TstOptionenpruefung : public QObject {
    Q_OBJECT

private slots:
    // --- "Ok" and "Übernehmen" ------------------------------------------------------------------
    void pruefen_data()
    {
        QTest::addColumn<bool>("standard");
        QTest::addColumn<bool>("datei");
        QTest::addColumn<QString>("name");
        QTest::addColumn<Optionsfeld>("feld");
        QTest::addColumn<int>("meldung");
        // This is the only row that fails: file logging is chosen and the name is empty, so the
        // check gives message 13 and points at the Protokolldatei field.
        QTest::newRow("Datei ohne Namen") << false << true << "" << Optionsfeld::Protokolldatei << 13;
        QTest::newRow("Datei mit Namen") << false << true << "PR_Reise.txt" << Optionsfeld::Keins << 0;
        // An empty name passes when only the daily log is chosen, because only dateiVerwenden
        // demands a name.
        QTest::newRow("täglich ohne Namen") << true << false << "" << Optionsfeld::Keins << 0;
        QTest::newRow("täglich mit Namen") << true << false << "PR_Benutzer.txt" << Optionsfeld::Keins << 0;
        // Only an empty box counts; whatever is typed is taken as the name.
        QTest::newRow("Datei nur Leerzeichen") << false << true << " " << Optionsfeld::Keins << 0;
        // When neither logging way is chosen, the empty name is not checked at all.
        QTest::newRow("keine Wahl ohne Namen") << false << false << "" << Optionsfeld::Keins << 0;
    }
    void pruefen()
    {
        QFETCH(bool, standard);
        QFETCH(bool, datei);
        QFETCH(QString, name);
        Optionseintraege e = Vorgaben();
        e.standardVerwenden = standard;
        e.dateiVerwenden = datei;
        e.protokolldatei = S(name);
        const Optionspruefung p = Optionen_pruefen(e);
        QTEST(p.feld, "feld");
        QTEST(p.meldung, "meldung");
        // gueltig() is tied to meldung == 0, so a field can only be set together with a nonzero
        // message.
        QCOMPARE(p.gueltig(), p.meldung == 0);
        // This pins MELDUNG_PROTOKOLLNAME to the literal 13 used in the data rows, so the two
        // cannot drift apart silently.
        QCOMPARE(MELDUNG_PROTOKOLLNAME, 13);
    }

    void andereTexteWerdenNichtGeprueft()
    {
        // Texts that are no numbers are stored as typed and only fail in the tool that reads them.
        Optionseintraege e = Vorgaben();
        e.mwWert = "abc";
        e.ahWert = "";
        e.ibWert = "1.5";
        e.zeitzone = "UTC";
        e.protokollschriftgrad = "-";
        e.ablenkung[27] = "x";
        e.steuer[0] = "";
        e.wegpunktdatei = "";
        e.bezugsortdatei = "";
        // None of the number-like fields, table entries or the two list file names make the check
        // fail.
        QVERIFY(Optionen_pruefen(e).gueltig());
        QCOMPARE(Optionen_pruefen(e).feld, Optionsfeld::Keins);
    }

    // --- what "Ok" and "Übernehmen" write, in order --------------------------------------------
    void schreibfolge()
    {
        Optionseintraege e = Vorgaben();
        // wegpunkt is set to -1 to show that "no selection" is written out as -1. binnen and
        // missweisungVerwenden are set so both flag values appear in the output.
        e.wegpunkt = -1;
        e.binnen = true;
        e.missweisungVerwenden = false;
        const std::vector<Einstellungswert> w = Optionen_Schreibfolge(e);
        // The 36 deviation entries, the 36 steering entries and 15 general and file settings give
        // 87 entries.
        QCOMPARE(w.size(), std::size_t(72 + 15));
        for (int i = 0; i < 36; ++i) {
            // The extra parentheses keep the commas inside the braces from being read by the
            // QCOMPARE macro as argument separators.
            QCOMPARE(w[i], (Einstellungswert{"Ablenkungstabelle", Tabellenkurs(i), e.ablenkung[i]}));
            QCOMPARE(w[36 + i], (Einstellungswert{"Steuertabelle", Tabellenkurs(i), e.steuer[i]}));
        }
        // Index 27 gives key "270°", and its value is the 28th text of the deviation table.
        QCOMPARE(Q(w[27].schluessel), QStringLiteral("270°"));
        QCOMPARE(Q(w[27].wert), QStringLiteral("-08"));
        QCOMPARE(Q(w[36 + 35].schluessel), QStringLiteral("350°"));
        QCOMPARE(Q(w[36 + 35].wert), QStringLiteral("-03"));

        // Order matters, since QStringList compares element by element. The flags under
        // "Allgemein" are written as 1/0, those under "Dateien" as True/False.
        const QStringList rest = {
            "Allgemein|Ablenkungstabelle verwenden|1",
            "Allgemein|Missweisung verwenden|0",
            "Allgemein|Mw Wert|1",
            "Allgemein|AH Wert|2",
            "Allgemein|Ib Wert|0",
            "Allgemein|Zeitzone|+1",
            "Allgemein|Binnen|1",
            "Dateien|Protokolldatei|PR_Benutzer.txt",
            "Dateien|Standard verwenden|True",
            "Dateien|Datei verwenden|False",
            "Dateien|Protokollschriftgrad|9",
            "Dateien|Wegpunktdatei|WP_Standard.txt",
            "Dateien|Wegpunkt|-1",
            "Dateien|Bezugsortdatei|BO_Europa.txt",
            "Dateien|Bezugsort|3",
        };
        QStringList ist;
        // Each entry after the two tables is joined as "abschnitt|schluessel|wert" so it can be
        // compared as a single string.
        for (std::size_t i = 72; i < w.size(); ++i) ist << Q(w[i].abschnitt + "|" + w[i].schluessel + "|" + w[i].wert);
        QCOMPARE(ist, rest);
    }

    void tabellenkurs()
    {
        // The index times ten is padded to three digits and followed by a degree sign; for example
        // 9 gives "090°".
        QCOMPARE(Q(Tabellenkurs(0)), QStringLiteral("000°"));
        QCOMPARE(Q(Tabellenkurs(9)), QStringLiteral("090°"));
        QCOMPARE(Q(Tabellenkurs(35)), QStringLiteral("350°"));
    }

    // --- list selection from a stored index ------------------------------------------------------
    void listenauswahl_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("anzahl");
        QTest::addColumn<int>("index");
        // Listenauswahl gives the parsed index when the text is a whole number from 0 to anzahl-1,
        // and -1 otherwise. For example "5" with 5 entries is one past the end and gives -1.
        QTest::newRow("Vorgabe 2") << "2" << 5 << 2;
        QTest::newRow("erster") << "0" << 5 << 0;
        QTest::newRow("letzter") << "4" << 5 << 4;
        QTest::newRow("zu groß") << "5" << 5 << -1;
        QTest::newRow("viel zu groß") << "200" << 3 << -1;
        QTest::newRow("keine Auswahl") << "-1" << 5 << -1;
        QTest::newRow("leere Liste") << "0" << 0 << -1;
        QTest::newRow("leer") << "" << 5 << -1;
        QTest::newRow("kein Wert") << "abc" << 5 << -1;
        QTest::newRow("Bruch") << "2,5" << 5 << -1;
        // A leading plus is accepted as part of the number, while "2,5" and "abc" are rejected.
        QTest::newRow("mit Plus") << "+3" << 5 << 3;
    }
    void listenauswahl()
    {
        QFETCH(QString, text);
        QFETCH(int, anzahl);
        QTEST(Listenauswahl(S(text), anzahl), "index");
    }

    // --- arrow keys in the tables -----------------------------------------------------------------
    void pfeiltasten_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<Pfeiltaste>("taste");
        QTest::addColumn<int>("ziel");
        // Rechts adds 9 to the index and Links subtracts 9; Hoch and Runter move by 1. Any target
        // outside 0…35 gives -1, and so does a start index outside that range (36 in the last
        // row).
        QTest::newRow("350° rechts") << 35 << Pfeiltaste::Rechts << -1;
        QTest::newRow("000° links") << 0 << Pfeiltaste::Links << -1;
        // Runter from 8 goes on to 9, even though Links from 8 already fails.
        QTest::newRow("080° runter") << 8 << Pfeiltaste::Runter << 9;
        QTest::newRow("090° hoch") << 9 << Pfeiltaste::Hoch << 8;
        QTest::newRow("000° hoch") << 0 << Pfeiltaste::Hoch << -1;
        QTest::newRow("350° runter") << 35 << Pfeiltaste::Runter << -1;
        QTest::newRow("000° rechts") << 0 << Pfeiltaste::Rechts << 9;
        QTest::newRow("260° rechts") << 26 << Pfeiltaste::Rechts << 35;
        QTest::newRow("270° rechts") << 27 << Pfeiltaste::Rechts << -1;
        QTest::newRow("350° links") << 35 << Pfeiltaste::Links << 26;
        QTest::newRow("080° links") << 8 << Pfeiltaste::Links << -1;
        QTest::newRow("ungültig") << 36 << Pfeiltaste::Hoch << -1;
    }
    void pfeiltasten()
    {
        QFETCH(int, index);
        QFETCH(Pfeiltaste, taste);
        QTEST(Tabellennachbar(index, taste), "ziel");
    }
};

// QTEST_APPLESS_MAIN builds main without a QApplication; the functions under test need no Qt event
// loop.
QTEST_APPLESS_MAIN(TstOptionenpruefung)
#include "tst_optionenpruefung.moc"
