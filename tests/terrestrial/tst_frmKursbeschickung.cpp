// The course and bearing windows: the chain through their fields, the states of the fields, the
// settings they copy, their messages and protocol records.

#include "support/Testumgebung.h"

#include "core/Textdatei.h"
#include "core/modDatenmodul.h"
#include "core/modProtokoll.h"
#include "terrestrial/frmKursbeschickung.h"
#include "terrestrial/frmPeilung.h"
#include "terrestrial/frmStrom.h"

#include <QCheckBox>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QToolButton>
#include <QtTest>

using namespace pelagrix;
using namespace pelagrix::test;

namespace {

// Reads the protocol file from the test folder, decodes it from CP1252 and splits it into lines,
// so the tests compare text lines rather than raw bytes.
QStringList Protokollzeilen(const Testordner& o)
{
    return Zeilen_trennen(Cp1252_dekodieren(o.lesen(Protokollpfad())));
}

// Collects the texts of the first n course fields in index order, so a whole chain can be compared
// in one step.
QStringList Feldtexte(const Kursfenster* f, int n)
{
    QStringList t;
    for (int i = 0; i < n; ++i) t << f->kurs(i)->text();
    return t;
}

// Writes the texts into the course fields by position. Fields past the end of the list keep their
// text, and an empty string clears its field.
void Eintragen(Kursfenster* f, const QStringList& texte)
{
    for (int i = 0; i < texte.size(); ++i) f->kurs(i)->setText(texte[i]);
}

// Lists the help topic number of each recorded message in the order shown, so the tests check
// which messages came up and how many.
QList<int> Nummern(const Dialogrekorder& d)
{
    QList<int> n;
    for (const auto& m : d.meldungen) n << m.hilfeThema;
    return n;
}

}  // namespace

class TstFrmKursbeschickung : public QObject {
    Q_OBJECT

private slots:
    // Each row gives the index of the given course, nine typed texts, the wanted states of the
    // deviation-table and stored-variation boxes, and the nine expected field texts with MgFw and
    // BWS. Courses sit at even indices and the corrections between them. In the first row, MgK 035
    // plus the table deviation 06 gives mwK 041, plus the stored variation 01 gives 042, and zero
    // wind and current keep 042. MgFw 07 is 06 plus 01.
    void kurskette_data()
    {
        QTest::addColumn<int>("gegeben");
        QTest::addColumn<QStringList>("eingabe");
        QTest::addColumn<bool>("abl");
        QTest::addColumn<bool>("mw");
        QTest::addColumn<QStringList>("felder");
        QTest::addColumn<QString>("mgfw");
        QTest::addColumn<QString>("bws");
        const QStringList leer(9, QString());
        // Starts from nine empty texts and sets only the listed indices, so each row names just
        // the fields it types.
        auto mit = [&](std::initializer_list<std::pair<int, const char*>> werte) {
            QStringList t = leer;
            for (const auto& [i, w] : werte) t[i] = QString::fromUtf8(w);
            return t;
        };
        QTest::newRow("MgK 035 aus den Tabellen")
            << 0 << mit({{0, "35"}}) << true << true
            << QStringList{"035", "06", "041", "01", "042", "00", "042", "00", "042"} << "07°" << "00°";
        // MgK 000 takes deviation -02, which wraps to 358 instead of going negative.
        QTest::newRow("MgK 000: Eintrag 000° unverändert")
            << 0 << mit({{0, "0"}}) << true << true
            << QStringList{"000", "-02", "358", "01", "359", "00", "359", "00", "359"} << "-01°" << "00°";
        QTest::newRow("MgK 355 zwischen 350° und 000°")
            << 0 << mit({{0, "355"}}) << true << true
            << QStringList{"355", "-03", "352", "01", "353", "00", "353", "00", "353"} << "-02°" << "00°";
        QTest::newRow("mwK 045 aus der Steuertabelle")
            << 2 << mit({{2, "45"}}) << true << true
            << QStringList{"038", "07", "045", "01", "046", "00", "046", "00", "046"} << "08°" << "00°";
        // Works backwards from KüG 010 at index 8: minus BS +5 gives KdW 005, minus BW -3 gives
        // rwK 008, minus Mw 02 gives mwK 006, and minus Abl 00 gives MgK 006. MgFw is 00+02 and
        // BWS is -3+5. The typed "+5" is shown as "05".
        QTest::newRow("KüG 010 rückwärts von Hand")
            << 8 << mit({{1, "0"}, {3, "2"}, {5, "-3"}, {7, "+5"}, {8, "10"}}) << false << false
            << QStringList{"006", "00", "006", "02", "008", "-03", "005", "05", "010"} << "02°" << "02°";
        QTest::newRow("400 wird 040")
            << 0 << mit({{0, "400"}, {1, "0"}, {3, "0"}}) << false << false
            << QStringList{"040", "00", "040", "00", "040", "00", "040", "00", "040"} << "00°" << "00°";
        QTest::newRow("-10 wird 350")
            << 4 << mit({{1, "0"}, {3, "0"}, {4, "-10"}}) << false << false
            << QStringList{"350", "00", "350", "00", "350", "00", "350", "00", "350"} << "00°" << "00°";
        // The typed Mw of 5 is ignored because the box is checked, so the stored 01 is added to
        // the table deviation 09.
        QTest::newRow("Mw aus der Einstellung statt der Eingabe")
            << 0 << mit({{0, "100"}, {3, "5"}}) << true << true
            << QStringList{"100", "09", "109", "01", "110", "00", "110", "00", "110"} << "10°" << "00°";
    }
    // The check boxes are clicked only when their state differs, because a click toggles them. A
    // correct chain must raise no message.
    void kurskette()
    {
        QFETCH(int, gegeben);
        QFETCH(QStringList, eingabe);
        QFETCH(bool, abl);
        QFETCH(bool, mw);
        QFETCH(QStringList, felder);
        QFETCH(QString, mgfw);
        QFETCH(QString, bws);
        Fensterumgebung u;
        auto* f = u.oeffnen<frmKursbeschickung>("frmKursbeschickung");
        QVERIFY(f);
        // Clicking the option makes that field the given one, and the computation runs from there
        // in both directions.
        f->option(gegeben)->click();
        if (f->chkAbl()->isChecked() != abl) f->chkAbl()->click();
        if (f->chkMw()->isChecked() != mw) f->chkMw()->click();
        Eintragen(f, eingabe);
        f->cmdBerechnen_Click();
        QCOMPARE(Feldtexte(f, 9), felder);
        QCOMPARE(f->lblMgFw()->text(), mgfw);
        QCOMPARE(f->lblBWS()->text(), bws);
        QVERIFY(u.dialoge.meldungen.isEmpty());
    }

    void kursMeldungen()
    {
        Fensterumgebung u;
        auto* f = u.oeffnen<frmKursbeschickung>("frmKursbeschickung");
        // A lone sign cannot be read: message 100, every text stays.
        Eintragen(f, {"35", "", "", "", "", "-"});
        f->cmdBerechnen_Click();
        // The message text ends with the error number and the name of the method that failed.
        QCOMPARE(Nummern(u.dialoge), QList<int>{100});
        QVERIFY(u.dialoge.meldungen[0].text.endsWith("Fehlernummer: 100 cmdBerechnen_Click"));
        QCOMPARE(f->kurs(0)->text(), QStringLiteral("35"));
        // No result was produced, so the label keeps its placeholder.
        QCOMPARE(f->lblBWS()->text(), QStringLiteral("--- °"));

        // "&Protokoll" before a result: message 2 and no file.
        u.dialoge.leeren();
        f->cmdProtokoll_Click();
        QCOMPARE(Nummern(u.dialoge), QList<int>{2});
        // No record is written, so the data folder holds no files.
        QVERIFY(QDir(u.ordner.daten()).entryList(QDir::Files).isEmpty());
    }

    void unbrauchbareEinstellungen()
    {
        // An unreadable table entry: message 9, the chain goes on with the typed deviation.
        {
            Fensterumgebung u;
            // Stores an unreadable deviation for the 030° table entry and reloads the settings, so
            // the window sees it when it opens.
            Einstellung_speichern("Ablenkungstabelle", "030°", "x");
            Einstellungen_laden();
            auto* f = u.oeffnen<frmKursbeschickung>("frmKursbeschickung");
            Eintragen(f, {"35", "", "", "", "", "", "", "", ""});
            f->cmdBerechnen_Click();
            QCOMPARE(Nummern(u.dialoge), QList<int>{9});
            // The empty deviation field counts as 00, so MgK 035 passes unchanged to mwK. MgFw 01
            // is then just the stored variation.
            QCOMPARE(Feldtexte(f, 3), (QStringList{"035", "00", "035"}));
            QCOMPARE(f->lblMgFw()->text(), QStringLiteral("01°"));
        }
        // An unreadable variation while "+ Mw" is checked ends in the trap.
        {
            Fensterumgebung u;
            // The stored variation is a word, not a number.
            Einstellung_speichern("Allgemein", "Mw Wert", "Ost");
            Einstellungen_laden();
            auto* f = u.oeffnen<frmKursbeschickung>("frmKursbeschickung");
            f->kurs(0)->setText("35");
            f->cmdBerechnen_Click();
            QCOMPARE(Nummern(u.dialoge), QList<int>{100});
            // The click unchecks the box. The empty typed variation then counts as zero, so mwK is
            // 035 plus deviation 06.
            f->chkMw()->click();  // typed variation: computes
            f->cmdBerechnen_Click();
            QCOMPARE(f->kurs(2)->text(), QStringLiteral("041"));
        }
        // The switches start as the settings say; a state that is not a number fails the opening.
        {
            Fensterumgebung u;
            // Both switches are stored as "0", so the window opens with them unchecked and the
            // deviation and variation fields open for typing.
            Einstellung_speichern("Allgemein", "Ablenkungstabelle verwenden", "0");
            Einstellung_speichern("Allgemein", "Missweisung verwenden", "0");
            Einstellungen_laden();
            auto* f = u.oeffnen<frmKursbeschickung>("frmKursbeschickung");
            QVERIFY(!f->chkAbl()->isChecked());
            QVERIFY(!f->chkMw()->isChecked());
            QVERIFY(f->aktiv(1) && f->aktiv(3));
        }
        Fensterumgebung u;
        // "ja" cannot be read as a state. The window still opens, but message 100 reports the
        // failure from Form_Load.
        Einstellung_speichern("Allgemein", "Missweisung verwenden", "ja");
        Einstellungen_laden();
        QVERIFY(u.oeffnen<frmKursbeschickung>("frmKursbeschickung"));
        QCOMPARE(Nummern(u.dialoge), QList<int>{100});
        QVERIFY(u.dialoge.meldungen[0].text.endsWith("Fehlernummer: 100 Form_Load"));
    }

    void feldzustaende()
    {
        Fensterumgebung u;
        // The area is shown and activated so that focus moves can be checked.
        u.bereich.show();
        QApplication::setActiveWindow(&u.bereich);
        auto* f = u.oeffnen<frmKursbeschickung>("frmKursbeschickung");
        // At the start: MgK given and bold, the tables and the stored variation in force.
        QList<bool> aktiv;
        for (int i = 0; i < 9; ++i) aktiv << f->aktiv(i);
        // Only the given MgK and the wind (5) and current (4... index 7) corrections take typing.
        // The deviation and variation come from the tables and settings.
        QCOMPARE(aktiv, (QList<bool>{true, false, false, false, false, true, false, true, false}));
        QVERIFY(f->kurs(0)->font().bold());
        QCOMPARE(f->kurs(0)->focusPolicy(), Qt::StrongFocus);
        QCOMPARE(f->kurs(2)->focusPolicy(), Qt::NoFocus);

        // Another given course: the numbers stay, the next computation starts from it.
        Eintragen(f, {"35"});
        f->cmdBerechnen_Click();
        // Selecting rwK moves the bold face, the typing and the focus to field 4. The numbers from
        // the last computation stay in place.
        f->option(4)->click();
        QVERIFY(f->aktiv(4) && !f->aktiv(0));
        QVERIFY(f->kurs(4)->font().bold() && !f->kurs(0)->font().bold());
        QCOMPARE(f->focusWidget(), f->kurs(4));
        QCOMPARE(f->kurs(0)->text(), QStringLiteral("035"));
        f->kurs(4)->setText("90");
        f->cmdBerechnen_Click();
        // Going back from rwK 090: minus Mw 01 gives mwK 089, and minus the table deviation 10
        // gives MgK 079. Zero wind and current keep 090 forward.
        QCOMPARE(Feldtexte(f, 9), (QStringList{"079", "10", "089", "01", "090", "00", "090", "00", "090"}));

        // A locked field takes no typing; the check box frees the deviation.
        QTest::keyClicks(f->kurs(0), "7");
        QCOMPARE(f->kurs(0)->text(), QStringLiteral("079"));
        f->chkAbl()->click();
        QVERIFY(f->aktiv(1));
        f->kurs(1)->clear();
        QTest::keyClicks(f->kurs(1), "-5");
        QCOMPARE(f->kurs(1)->text(), QStringLiteral("-5"));

        // Editing keeps the shown results; "&Löschen" empties all and makes MgK given again.
        QCOMPARE(f->lblMgFw()->text(), QStringLiteral("11°"));
        f->knopfLoeschen()->click();
        QCOMPARE(Feldtexte(f, 9), QStringList(9, QString()));
        QCOMPARE(f->lblMgFw()->text(), QStringLiteral("--- °"));
        QCOMPARE(f->lblBWS()->text(), QStringLiteral("--- °"));
        QVERIFY(f->option(0)->isChecked() && f->aktiv(0) && !f->aktiv(4));
    }

    // The current button asks the main window to open frmStrom, which then becomes the active
    // subwindow.
    void stromknopfOeffnetStromfenster()
    {
        Fensterumgebung u;
        auto* f = u.oeffnen<frmKursbeschickung>("frmKursbeschickung");
        QCOMPARE(f->command1()->toolTip(), QStringLiteral("Stromberechnung aufrufen"));
        f->command1()->click();
        QCOMPARE(u.haupt.geoeffnet.last(), QStringLiteral("frmStrom"));
        auto* aktiv = u.bereich.activeSubWindow();
        QVERIFY(aktiv && qobject_cast<frmStrom*>(aktiv->widget()));
    }

    void kursProtokoll()
    {
        Fensterumgebung u;
        auto* f = u.oeffnen<frmKursbeschickung>("frmKursbeschickung");
        f->kurs(0)->setText("35");
        f->cmdBerechnen_Click();
        f->kurs(5)->setText("-4");  // an edit after the computation is written as it stands
        f->cmdProtokoll_Click();
        // After writing, the main window is asked to load the protocol file.
        QCOMPARE(u.haupt.geladen, QStringList{Protokollpfad()});
        const QByteArray bytes = u.ordner.lesen(Protokollpfad());
        // The file is written in CP1252 with CRLF line endings.
        QVERIFY(bytes.contains("Kurs \xFC""ber Grund [K\xFC""G]                  042\xB0\r\n"));
        const QStringList z = Protokollzeilen(u.ordner);
        const QString strich(46, '-');
        // The record has twenty lines. The fourth line is the title with date and time, and the
        // sixteen after it are compared as a whole.
        QCOMPARE(z.size(), 20);
        QVERIFY(QRegularExpression(R"(^Kursbeschickung - Berechnung vom \d\d\.\d\d\.\d{4} \d\d:\d\d:\d\d$)")
                    .match(z[3]).hasMatch());
        // The BW line shows the -4 typed after the computation, while rwK and the courses after it
        // keep the computed 042.
        QCOMPARE(z.mid(4), (QStringList{
                               "Magnetkompasskurs [MgK]                035°",
                               "+ Ablenkung [Abl]                      06°",
                               strich,
                               "missweisender Kurs [mwK]               041°",
                               "+ Missweisung [Mw]                     01°",
                               strich,
                               "rechtweisender Kurs [rwK]              042°",
                               "+ Beschickung Wind [BW]                -4°",
                               strich,
                               "Kurs durchs Wasser [KdW]               042°",
                               "+ Beschickung Strom [BS]               00°",
                               strich,
                               "Kurs über Grund [KüG]                  042°",
                               "",
                               "Magnetkompassfehlweisung [MgFw]        07°",
                               "Beschickung Wind/Strom [BWS]           00°",
                           }));
        // After "&Löschen" the record needs a new computation.
        f->knopfLoeschen()->click();
        // Clearing drops the result, so the record is refused again with message 2.
        f->cmdProtokoll_Click();
        QCOMPARE(Nummern(u.dialoge), QList<int>{2});
    }

    // ---- bearings ----

    void peilungskette_data()
    {
        // The fields are SP, MgK, MgP, Abl, mwP, Mw and rwP. In the first row, SP 045 plus MgK 035
        // gives MgP 080, plus deviation 06 gives mwP 086, and plus Mw 01 gives rwP 087. The
        // deviation follows the compass course, not the bearing: MgK 035 gives 06 here, as in the
        // course chain.
        QTest::addColumn<int>("gegeben");
        QTest::addColumn<QStringList>("eingabe");
        QTest::addColumn<QStringList>("felder");
        QTest::newRow("SP 045, MgK 035") << 0 << QStringList{"45", "35", "", "", "", "", ""}
                                         << QStringList{"045", "035", "080", "06", "086", "01", "087"};
        QTest::newRow("rwP 087 zurück") << 6 << QStringList{"", "35", "", "", "", "", "87"}
                                        << QStringList{"045", "035", "080", "06", "086", "01", "087"};
        QTest::newRow("MgP 080 gibt SP 045") << 2 << QStringList{"", "35", "80", "", "", "", ""}
                                             << QStringList{"045", "035", "080", "06", "086", "01", "087"};
        // An empty MgK counts as 000, so MgP equals SP and the deviation is the -02 of course 000.
        QTest::newRow("MgK leer zählt 000") << 0 << QStringList{"100", "", "", "", "", "", ""}
                                            << QStringList{"100", "000", "100", "-02", "098", "01", "099"};
        // SP 350 plus MgK 020 is 370, which wraps to MgP 010.
        QTest::newRow("SP 350 bei MgK 020") << 0 << QStringList{"350", "20", "", "", "", "", ""}
                                            << QStringList{"350", "020", "010", "03", "013", "01", "014"};
    }
    void peilungskette()
    {
        QFETCH(int, gegeben);
        QFETCH(QStringList, eingabe);
        QFETCH(QStringList, felder);
        Fensterumgebung u;
        auto* f = u.oeffnen<frmPeilung>("frmPeilung");
        QVERIFY(f);
        // The given bearing decides whether the chain runs forwards from SP or MgP or backwards
        // from rwP.
        f->option(gegeben)->click();
        Eintragen(f, eingabe);
        f->cmdBerechnen_Click();
        QCOMPARE(Feldtexte(f, 7), felder);
        QVERIFY(u.dialoge.meldungen.isEmpty());
    }

    void peilungFenster()
    {
        Fensterumgebung u;
        auto* f = u.oeffnen<frmPeilung>("frmPeilung");
        // The ampersand marks the keyboard shortcut letter.
        QCOMPARE(f->knopfProtokoll()->text(), QStringLiteral("Proto&koll"));
        QCOMPARE(f->knopfLoeschen()->toolTip(), QStringLiteral("Löscht alle Eingaben"));
        // mwP is always computed, MgK always editable, whichever bearing is given.
        for (int o : {0, 2, 6}) {
            f->option(o)->click();
            // The failure message names the option that broke the rule.
            QVERIFY2(!f->aktiv(4) && f->aktiv(1) && f->aktiv(o), qPrintable(QString::number(o)));
        }
        f->knopfLoeschen()->click();
        // Clearing makes SP the given bearing again.
        QVERIFY(f->option(0)->isChecked());

        // Only an empty rwP stops the record; a typed one passes without a computation.
        f->cmdProtokoll_Click();
        QCOMPARE(Nummern(u.dialoge), QList<int>{2});
        f->kurs(6)->setText("87");
        f->kurs(1)->setText("35");
        f->cmdProtokoll_Click();
        // With rwP filled, no second message appears.
        QCOMPARE(u.dialoge.meldungen.size(), 1);
        const QStringList z = Protokollzeilen(u.ordner);
        const QString strich(46, '-');
        // The record has fourteen lines, ten of them compared below.
        QCOMPARE(z.size(), 14);
        QVERIFY(z[3].startsWith("Peilungsbeschickung - Berechnung vom "));
        // The texts are written as they stand, without zero padding, and empty fields leave only
        // the degree sign.
        QCOMPARE(z.mid(4), (QStringList{
                               "Seitenpeilung [SP]                     °",
                               "Magnetkompasskurs [MgK]                35°",
                               strich,
                               "Magnetkompass Peilung [MgP]            °",
                               "+ Ablenkung [Abl]                      °",
                               strich,
                               "missweisende Peilung [mwP]             °",
                               "+ Missweisung [Mw]                     °",
                               strich,
                               "rechtweisende Peilung [rwP]            87°",
                           }));
    }
};

// Generates the main function that runs every private slot of the class as a test.
QTEST_MAIN(TstFrmKursbeschickung)
#include "tst_frmKursbeschickung.moc"
