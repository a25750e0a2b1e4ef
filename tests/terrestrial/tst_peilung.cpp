// Bearing conversion: the chain SP, MgK, MgP, Abl, mwP, Mw, rwP from a relative, compass or true
// bearing as the window shows it, and its protocol record.

#include "terrestrial/modKursbeschickung.h"
#include "terrestrial/modPeilung.h"

#include "tests/support/Rechenpruefung.h"

#include <QtTest>

#include <array>
#include <limits>

using namespace pelagrix;
using namespace pelagrix::test;

namespace {

}  // namespace

// Registers GegebenePeilung so the data rows can carry it in a QTest column.
Q_DECLARE_METATYPE(GegebenePeilung)

class TstPeilung : public QObject {
    Q_OBJECT

private slots:
    // Fields are SP MgK MgP Abl mwP Mw rwP. With + Abl, the expected Abl is the deviation table's
    // value at MgK.
    void berechnen_data()
    {
        QTest::addColumn<GegebenePeilung>("gegeben");
        QTest::addColumn<QStringList>("felder");  // SP MgK MgP Abl mwP Mw rwP
        QTest::addColumn<bool>("abl");
        QTest::addColumn<bool>("mw");
        QTest::addColumn<QString>("mwWert");
        QTest::addColumn<bool>("tabelleLueckenhaft");  // entry "030°" empty
        QTest::addColumn<QStringList>("erwartet");
        QTest::addColumn<QString>("meldungen");
        using G = GegebenePeilung;

        // MgP = SP 45 + MgK 35 = 80. Abl at 035 is 6, giving mwP 86, and Mw 1 gives rwP 87. The
        // next two rows reach the same fields from rwP and from MgP.
        QTest::newRow("SP 045, MgK 035")
            << G::SP << QStringList{"045", "035", "", "", "", "", ""} << true << true << "1" << false
            << QStringList{"045", "035", "080", "06", "086", "01", "087"} << "";
        QTest::newRow("rwP 087, MgK 035")
            << G::rwP << QStringList{"", "035", "", "", "", "", "087"} << true << true << "1" << false
            << QStringList{"045", "035", "080", "06", "086", "01", "087"} << "";
        QTest::newRow("MgP 080, MgK 035")
            << G::MgP << QStringList{"", "035", "080", "", "", "", ""} << true << true << "1" << false
            << QStringList{"045", "035", "080", "06", "086", "01", "087"} << "";
        // An empty MgK counts 0, so MgP equals SP 123. Abl at 000 is −2, giving mwP 121 and rwP
        // 122.
        QTest::newRow("MgK leer zählt 000")
            << G::SP << QStringList{"123", "", "", "", "", "", ""} << true << true << "1" << false
            << QStringList{"123", "000", "123", "-02", "121", "01", "122"} << "";
        // 350 + 20 = 370 reduces to 010, and Abl at 020 gives 03.
        QTest::newRow("SP 350, MgK 020")
            << G::SP << QStringList{"350", "020", "", "", "", "", ""} << true << true << "1" << false
            << QStringList{"350", "020", "010", "03", "013", "01", "014"} << "";
        // The deviation comes from the deviation table at MgK even with rwP given.
        QTest::newRow("rwP 005 über 000")
            << G::rwP << QStringList{"", "270", "", "", "", "", "005"} << true << true << "4" << false
            << QStringList{"099", "270", "009", "-08", "001", "04", "005"} << "";
        // With the tables off the typed values stand: SP = MgP 10 − MgK 100 = −90, that is 270;
        // mwP = 10 − 5 = 5; rwP = 5 − 3 = 2.
        QTest::newRow("alles getippt ohne Tabellen")
            << G::MgP << QStringList{"", "100", "010", "-5", "", "-3", ""} << false << false << "1" << false
            << QStringList{"270", "100", "010", "-05", "005", "-03", "002"} << "";
        // Both inputs are reduced: SP 400 becomes 040 and MgK −20 becomes 340, so MgP = 40 + 340 =
        // 380, that is 020.
        QTest::newRow("SP 400 und MgK -20")
            << G::SP << QStringList{"400", "-20", "", "0", "", "0", ""} << false << false << "1" << false
            << QStringList{"040", "340", "020", "00", "020", "00", "020"} << "";
        // MgK 030 hits the empty entry, so message 9 follows and the typed Abl 2 is used: MgP 30,
        // mwP 32, rwP 33.
        QTest::newRow("Eintrag leer: 9, Abl aus dem Feld")
            << G::SP << QStringList{"000", "030", "", "02", "", "", ""} << true << true << "1" << true
            << QStringList{"000", "030", "030", "02", "032", "01", "033"} << "9";
        // A lone "-" in MgK, like a Mw setting that is not a number, stops with message 100 and
        // leaves the fields as typed.
        QTest::newRow("nur ein Minus")
            << G::SP << QStringList{"045", "-", "", "", "", "", ""} << true << true << "1" << false
            << QStringList{"045", "-", "", "", "", "", ""} << "100 cmdBerechnen_Click";
        QTest::newRow("Mw Wert keine Zahl")
            << G::SP << QStringList{"045", "035", "", "", "", "", ""} << true << true << "eins" << false
            << QStringList{"045", "035", "", "", "", "", ""} << "100 cmdBerechnen_Click";
    }
    // Builds one input per row, using either ABLENKUNG or a copy with one gap. berechnet must be
    // false exactly when the messages begin with "100".
    void berechnen()
    {
        QFETCH(GegebenePeilung, gegeben);
        QFETCH(QStringList, felder);
        QFETCH(bool, abl);
        QFETCH(bool, mw);
        QFETCH(QString, mwWert);
        QFETCH(bool, tabelleLueckenhaft);
        QFETCH(QStringList, erwartet);
        QFETCH(QString, meldungen);
        // Index 3 is the "030°" entry. The copy leaves ABLENKUNG untouched and has to live as long
        // as the span in e.
        auto luecke = ABLENKUNG;
        luecke[3] = std::numeric_limits<double>::quiet_NaN();
        Peilung_Eingabe e;
        e.felder = Felder<7>(felder);
        e.gegeben = gegeben;
        e.ablenkungAusTabelle = abl;
        e.missweisungAusEinstellung = mw;
        e.mwWert = mwWert.toStdString();
        e.ablenkungstabelle = tabelleLueckenhaft ? std::span<const double>(luecke) : std::span<const double>(ABLENKUNG);
        const Peilung_Ausgang a = Peilung_Berechnen(e);
        QCOMPARE(Meldungskette(a.meldungen), meldungen);
        QCOMPARE(a.berechnet, !meldungen.startsWith("100"));
        QCOMPARE(Liste(a.felder), erwartet);
    }

    // The record is seven bearing lines with a divider after MgK, Abl and Mw. Values start in one
    // column and get a degree sign.
    void protokoll()
    {
        const std::array<std::string, 7> f{"045", "035", "080", "06", "086", "01", "087"};
        Rechenmeldungen m;
        QStringList ist;
        for (const auto& s : Peilung_Protokollzeilen(f, m)) ist << Q(s);
        QVERIFY(m.empty());
        const QStringList erwartet{
            "Seitenpeilung [SP]                     045°",
            "Magnetkompasskurs [MgK]                035°",
            "----------------------------------------------",
            "Magnetkompass Peilung [MgP]            080°",
            "+ Ablenkung [Abl]                      06°",
            "----------------------------------------------",
            "missweisende Peilung [mwP]             086°",
            "+ Missweisung [Mw]                     01°",
            "----------------------------------------------",
            "rechtweisende Peilung [rwP]            087°",
        };
        QCOMPARE(ist, erwartet);
        QCOMPARE(QString::fromUtf8(PEILUNG_TITEL), QStringLiteral("Peilungsbeschickung"));

        // A typed rwP passes without a computation; the other fields are written as they stand.
        const std::array<std::string, 7> getippt{"", "", "", "", "", "", "12"};
        // z[0] is the SP line, written with just "°" when the field is empty. z[9] is the rwP
        // line.
        const auto z = Peilung_Protokollzeilen(getippt, m);
        QVERIFY(m.empty());
        QCOMPARE(Q(z[0]), QStringLiteral("Seitenpeilung [SP]                     °"));
        QCOMPARE(Q(z[9]), QStringLiteral("rechtweisende Peilung [rwP]            12°"));

        // Only an empty rwP stops the record: message 2.
        auto ohne = f;
        ohne[FELD_RWP] = "";
        QVERIFY(Peilung_Protokollzeilen(ohne, m).empty());
        QCOMPARE(Meldungskette(m), QStringLiteral("2"));
    }
};

QTEST_APPLESS_MAIN(TstPeilung)
#include "tst_peilung.moc"
