// The light-on-the-horizon and vertical-angle windows: figures, checks, reset, protocol records.

#include "support/Testumgebung.h"

#include "core/Textdatei.h"
#include "core/modDatenmodul.h"
#include "core/modProtokoll.h"
#include "terrestrial/frmFidK.h"
#include "terrestrial/frmHoehenwinkel.h"
#include "terrestrial/modFeuer.h"

#include <QCheckBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>

using namespace pelagrix;
using namespace pelagrix::test;

class TstFeuer : public QObject {
    Q_OBJECT

    static QStringList Protokollzeilen(const Testordner& o)
    {
        return Zeilen_trennen(Cp1252_dekodieren(o.lesen(Protokollpfad())));
    }

private slots:
    // Each row computes its value directly from the modFeuer functions when the data is built, so
    // these rows check the arithmetic without any window.
    void rechnungen_data()
    {
        QTest::addColumn<int>("fall");
        QTest::addColumn<double>("wert");
        QTest::addColumn<double>("erwartet");
        // 12.2142 is 2.9345 for the 2 m eye plus 9.2797 for the 20 m light, and 9.2797 is 2.9345
        // times √10. The horizon distance therefore grows with the square root of the height.
        QTest::newRow("Feuer 2 m / 20 m") << 0 << Feuer_in_der_Kimm(2, 20).feuerInDerKimm << 12.2142;
        QTest::newRow("Kimm 2 m") << 0 << Feuer_in_der_Kimm(2, 20).kimmentfernung << 2.9345;
        // With a light height of 0 only the eye's horizon distance remains, so this row must equal
        // the "Kimm 2 m" row.
        QTest::newRow("Feuerhöhe 0 = Kimm") << 0 << Feuer_in_der_Kimm(2, 0).feuerInDerKimm << 2.9345;
        QTest::newRow("12,5' 30 m sichtbar") << 0 << Abstand_Fusspunkt_sichtbar(12.5, 30) << 4.4571;
        // Winkel_in_Minuten turns 1.3 (read as 1°30') into the 90 minutes in the row name. The
        // window row "1°30' = 90'" expects the same 2,06 sm.
        QTest::newRow("90' 100 m sichtbar") << 0 << Abstand_Fusspunkt_sichtbar(Winkel_in_Minuten(1.3), 100) << 2.0635;
        // With the foot point hidden, the eye height becomes a third argument. The two "sichtbar"
        // rows do without it.
        QTest::newRow("5' 50 m Auge 2 m") << 0 << Abstand_Fusspunkt_unsichtbar(5, 50, 2) << 11.1141;
    }
    void rechnungen()
    {
        QFETCH(double, wert);
        QFETCH(double, erwartet);
        // The tolerance of 5e-4 matches the four decimals of the expected values. On failure the
        // message shows the actual value to six places.
        QVERIFY2(qAbs(wert - erwartet) < 5e-4, qPrintable(QString::number(wert, 'f', 6)));
    }

    void feuerFenster()
    {
        Fensterumgebung u;
        auto* f = u.oeffnen<frmFidK>("frmFidK");
        // The eye height is already filled in with 2 when the window opens, so the test only types
        // the light height.
        QCOMPARE(f->augeshoehe()->text(), QStringLiteral("2"));  // "AH Wert"
        QCOMPARE(f->ergebnisse().at(0)->text(), QStringLiteral("---"));

        QTest::keyClicks(f->feuerhoehe(), "20");
        QTest::keyClick(f->feuerhoehe(), Qt::Key_Return);  // Enter presses "&Berechnen"
        // Results are shown with a decimal comma, two decimals and the unit "sm". 12.2142 becomes
        // "12,21 sm" and 2.9345 becomes "2,93 sm".
        QCOMPARE(f->ergebnisse().at(0)->text(), QStringLiteral("12,21 sm"));
        QCOMPARE(f->ergebnisse().at(1)->text(), QStringLiteral("2,93 sm"));

        // Any input change puts every result back to "---".
        QTest::keyClick(f->augeshoehe(), Qt::Key_End);
        QTest::keyClick(f->augeshoehe(), Qt::Key_Backspace);
        QCOMPARE(f->ergebnisse().at(0)->text(), QStringLiteral("---"));
        QCOMPARE(f->ergebnisse().at(1)->text(), QStringLiteral("---"));

        // An empty eye height is message 1 with the field's caption, focus back into it.
        f->cmdBerechnen_Click();
        QCOMPARE(u.dialoge.meldungen.size(), 1);
        QCOMPARE(u.dialoge.meldungen[0].text, QStringLiteral("Bitte prüfen Sie Ihre Eingaben im Feld  'Augeshöhe'"));
        QCOMPARE(u.dialoge.meldungen[0].hilfeThema, 1);
        QCOMPARE(u.dialoge.meldungen[0].symbol, Symbol::Warnung);
        QCOMPARE(f->ergebnisse().at(0)->text(), QStringLiteral("---"));
    }

    void feuerProtokoll()
    {
        Fensterumgebung u;
        auto* f = u.oeffnen<frmFidK>("frmFidK");
        f->cmdProtokoll_Click();  // before a result: message 2, nothing written
        QCOMPARE(u.dialoge.meldungen.size(), 1);
        QCOMPARE(u.dialoge.meldungen[0].text, QStringLiteral("Bitte berechnen Sie zuerst das Ergebnis!"));
        // Not a single file exists in the data folder, so the refused protocol did not even create
        // an empty file.
        QVERIFY(QDir(u.ordner.daten()).entryList(QDir::Files).isEmpty());

        f->feuerhoehe()->setText("20");
        f->cmdBerechnen_Click();
        f->cmdProtokoll_Click();
        QCOMPARE(u.dialoge.meldungen.size(), 1);
        // After a successful write, the protocol file is loaded into the main window exactly once.
        // u.haupt.geladen records that path.
        QCOMPARE(u.haupt.geladen, QStringList{Protokollpfad()});

        const QByteArray bytes = u.ordner.lesen(Protokollpfad());
        // The raw bytes show CRLF line ends, and the header followed by two empty lines before the
        // record title.
        QVERIFY(bytes.startsWith("Pelagrix - Protokoll\r\n\r\n\r\nFeuer in der Kimm - Berechnung vom "));
        // The umlaut is stored as the single Cp1252 byte 0xF6, not as a multi-byte sequence.
        QVERIFY(bytes.contains("Eingaben:      Augesh\xF6he               2 m\r\n"));
        const QStringList z = Protokollzeilen(u.ordner);
        // The 8 lines are the header, two empty lines, the title with date and time, two input
        // lines and two result lines.
        QCOMPARE(z.size(), 8);
        QVERIFY(QRegularExpression(R"(^Feuer in der Kimm - Berechnung vom \d\d\.\d\d\.\d{4} \d\d:\d\d:\d\d$)")
                    .match(z[3]).hasMatch());
        QCOMPARE(z[4], QStringLiteral("Eingaben:      Augeshöhe               2 m"));
        QCOMPARE(z[5], QStringLiteral("               Feuerhöhe               20 m"));
        QCOMPARE(z[6], QStringLiteral("Ergebnis:      Feuer in der Kimm =     12,21 sm"));
        QCOMPARE(z[7], QStringLiteral("               Kimmentfernung =        2,93 sm"));
        QCOMPARE(z[4].indexOf("2 m"), 39);  // values begin in column 40
    }

    void protokollFehler()
    {
        // An empty fixed file name names the data folder itself: message 13, then the first
        // write fails and the trap reports message 100.
        {
            // The inner block destroys the first environment before the second one is built, so
            // the two cases do not share a folder or settings.
            Fensterumgebung u;
            Einstellung_speichern("Dateien", "Standard verwenden", "False");
            Einstellung_speichern("Dateien", "Protokolldatei", "");
            // The settings are reloaded after saving, so the empty fixed file name is in force
            // when the window opens.
            Einstellungen_laden();
            auto* f = u.oeffnen<frmFidK>("frmFidK");
            f->feuerhoehe()->setText("20");
            f->cmdBerechnen_Click();
            f->cmdProtokoll_Click();
            QCOMPARE(u.dialoge.meldungen.size(), 2);
            QCOMPARE(u.dialoge.meldungen[0].hilfeThema, 13);
            QVERIFY(u.dialoge.meldungen[1].text.endsWith("Fehlernummer: 100 cmdProtokoll_Click"));
            // The write fails, so nothing is loaded into the main window.
            QVERIFY(u.haupt.geladen.isEmpty());
        }
        // Without the data folder the open fails with 76: message 13 and nothing else.
        Fensterumgebung u(false);
        auto* f = u.oeffnen<frmFidK>("frmFidK");
        f->feuerhoehe()->setText("20");
        f->cmdBerechnen_Click();
        f->cmdProtokoll_Click();
        QCOMPARE(u.dialoge.meldungen.size(), 1);
        QCOMPARE(u.dialoge.meldungen[0].hilfeThema, 13);
        QVERIFY(u.haupt.geladen.isEmpty());
    }

    void hoehenwinkel_data()
    {
        QTest::addColumn<QString>("winkel");
        QTest::addColumn<QString>("objekt");
        QTest::addColumn<bool>("sichtbar");
        QTest::addColumn<QString>("auge");
        QTest::addColumn<QString>("ergebnis");
        QTest::addColumn<QString>("anzeige");  // the angle box after the computation
        QTest::newRow("12,5' sichtbar") << "00°12,5'" << "30" << true << "2" << "4,46 sm" << "00°12,5'";
        QTest::newRow("5' unsichtbar") << "00°05,0'" << "50" << false << "2" << "11,11 sm" << "00°05,0'";
        QTest::newRow("1°30' = 90'") << "01°30,0'" << "100" << true << "2" << "2,06 sm" << "01°30,0'";
        // With the foot point visible the eye height field is hidden, so an empty value is
        // accepted there.
        QTest::newRow("59,9' gilt") << "00°59,9'" << "100" << true << "" << "3,10 sm" << "00°59,9'";
        // The unfilled mask positions become zeros: "1_" gives 10, "3_" gives 30 and "_" gives 0.
        // The box then shows 10°30,0', and at 100 m that yields 0,29 sm.
        QTest::newRow("unvollständig ergänzt") << "1_°3_,_'" << "100" << true << "" << "0,29 sm" << "10°30,0'";
        // Both 0° and 60' are rejected, while 59,9' in the row above is accepted, so valid angles
        // lie strictly between them.
        QTest::newRow("0° abgelehnt") << "00°00,0'" << "30" << true << "2" << "---" << "00°00,0'";
        QTest::newRow("60' abgelehnt") << "00°60,0'" << "30" << true << "2" << "---" << "00°60,0'";
        // An object below the eye is not refused. The distance simply comes out negative.
        QTest::newRow("Objekt unter Auge: negativ") << "00°30,0'" << "1" << false << "2" << "-0,07 sm" << "00°30,0'";
    }
    void hoehenwinkel()
    {
        QFETCH(QString, winkel);
        QFETCH(QString, objekt);
        QFETCH(bool, sichtbar);
        QFETCH(QString, auge);
        QFETCH(QString, ergebnis);
        QFETCH(QString, anzeige);
        Fensterumgebung u;
        auto* f = u.oeffnen<frmHoehenwinkel>("frmHoehenwinkel");
        QVERIFY(f->winkel()->setzen(winkel));
        f->objekthoehe()->setText(objekt);
        f->augeshoehe()->setText(auge);
        // A click toggles the box, so the test clicks only when the current state differs from the
        // one the row wants.
        if (f->fusspunkt()->isChecked() != sichtbar) f->fusspunkt()->click();
        // The eye height field is shown only for a hidden foot point.
        QCOMPARE(f->augeshoehe()->isVisibleTo(f), !sichtbar);
        QTest::keyClick(f->winkel(), Qt::Key_Enter);  // also with an incomplete mask
        QCOMPARE(f->ergebnisse().at(0)->text(), ergebnis);
        QCOMPARE(f->winkel()->anzeige(), anzeige);
        if (ergebnis == "---") {
            QCOMPARE(u.dialoge.meldungen.size(), 1);
            QCOMPARE(u.dialoge.meldungen[0].text, QStringLiteral("Bitte prüfen Sie Ihre Eingaben im Feld  'Höhenwinkel'"));
            // The focus can only be checked while the window is active, so an inactive window also
            // passes.
            QVERIFY(f->winkel()->hasFocus() || !f->isActiveWindow());
        } else {
            QVERIFY(u.dialoge.meldungen.isEmpty());
        }
    }

    void hoehenwinkelFehler()
    {
        Fensterumgebung u;
        auto* f = u.oeffnen<frmHoehenwinkel>("frmHoehenwinkel");
        // Hidden foot with an object far below the eye: the square root fails -> message 100.
        f->winkel()->setzen("00°00,1'");
        f->objekthoehe()->setText("0");
        f->fusspunkt()->click();
        f->augeshoehe()->setText("100");
        f->cmdBerechnen_Click();
        QCOMPARE(u.dialoge.meldungen.size(), 1);
        // The title "Programmfehler" tells a trapped error apart from the input-check messages.
        QCOMPARE(u.dialoge.meldungen[0].titel, QStringLiteral("Programmfehler"));
        QVERIFY(u.dialoge.meldungen[0].text.endsWith("Fehlernummer: 100 cmdBerechnen_Click"));
        QCOMPARE(f->ergebnisse().at(0)->text(), QStringLiteral("---"));

        // The window stays usable.
        f->augeshoehe()->setText("2");
        f->winkel()->setzen("00°05,0'");
        f->objekthoehe()->setText("50");
        f->cmdBerechnen_Click();
        QCOMPARE(f->ergebnisse().at(0)->text(), QStringLiteral("11,11 sm"));

        // Switching the foot point after a computation resets, so "&Protokoll" asks to compute.
        f->fusspunkt()->click();
        QCOMPARE(f->ergebnisse().at(0)->text(), QStringLiteral("---"));
        // The earlier error message is cleared, so the count below sees only the message from
        // "&Protokoll".
        u.dialoge.leeren();
        f->cmdProtokoll_Click();
        QCOMPARE(u.dialoge.meldungen.size(), 1);
        QCOMPARE(u.dialoge.meldungen[0].text, QStringLiteral("Bitte berechnen Sie zuerst das Ergebnis!"));
    }

    void hoehenwinkelProtokoll()
    {
        Fensterumgebung u;
        auto* f = u.oeffnen<frmHoehenwinkel>("frmHoehenwinkel");
        f->winkel()->setzen("00°05,0'");
        f->objekthoehe()->setText("50");
        // The foot point starts as visible, so this click selects the hidden foot point, and the
        // default eye height of 2 m goes into the record.
        f->fusspunkt()->click();
        f->cmdBerechnen_Click();
        f->cmdProtokoll_Click();
        const QStringList z = Protokollzeilen(u.ordner);
        QCOMPARE(z.size(), 8);
        QVERIFY(z[3].startsWith("Höhenwinkel bei unsichtbarem Fußpunkt - Berechnung vom "));
        QCOMPARE(z[4], QStringLiteral("Eingaben:      Höhenwinkel              00°05,0'"));
        QCOMPARE(z[5], QStringLiteral("               Objekthöhe               50 m"));
        QCOMPARE(z[6], QStringLiteral("               Augeshöhe                2 m"));
        QCOMPARE(z[7], QStringLiteral("Ergebnis:      Abstand zum Objekt =     11,11 sm"));
        QCOMPARE(z[4].indexOf("00°"), 40);  // values begin in column 41

        // A second record goes below the first; the header is not repeated.
        f->fusspunkt()->click();
        f->cmdBerechnen_Click();
        f->cmdProtokoll_Click();
        const QStringList z2 = Protokollzeilen(u.ordner);
        // The header appears once even though the file now holds two records.
        QCOMPARE(z2.count("Pelagrix - Protokoll"), 1);
        QVERIFY(z2[10].startsWith("Höhenwinkel bei sichtbarem Fußpunkt - Berechnung vom "));
        // 14 lines are the first record's 8, two separator lines, the title and 3 more lines. The
        // visible-foot record has no eye height line.
        QCOMPARE(z2.size(), 14);
    }

    void fusspunktBleibtGespeichert()
    {
        Fensterumgebung u;
        // Window settings must be enabled, or closing the window would store nothing.
        u.haupt.fenstereinstellungen = true;
        auto* f = u.oeffnen<frmHoehenwinkel>("frmHoehenwinkel");
        auto* sw = f->rahmen();
        QVERIFY(f->fusspunkt()->isChecked());
        f->fusspunkt()->click();
        // Closing the subwindow stores the foot point state, with "0" for unchecked.
        sw->close();
        QCOMPARE(Einstellung_lesen("frmHoehenwinkel", "Fußpunkt"), QStringLiteral("0"));

        auto* g = u.oeffnen<frmHoehenwinkel>("frmHoehenwinkel");
        QVERIFY(!g->fusspunkt()->isChecked());
        // The stored unchecked state comes back on reopening, so the eye height field is shown
        // again.
        QVERIFY(g->augeshoehe()->isVisibleTo(g));

        // An unreadable stored value ends the load in the trap; the window still opens.
        g->rahmen()->close();
        // "ja" is not a value the load can read, so it ends in the trap rather than in a default.
        Einstellung_speichern("frmHoehenwinkel", "Fußpunkt", "ja");
        u.dialoge.leeren();
        auto* h = u.oeffnen<frmHoehenwinkel>("frmHoehenwinkel");
        // A new window instance opens despite the load error.
        QVERIFY(h && h != g);
        QCOMPARE(u.dialoge.meldungen.size(), 1);
        QVERIFY(u.dialoge.meldungen[0].text.endsWith("Fehlernummer: 100 Form_Load"));
    }
};

QTEST_MAIN(TstFeuer)
#include "tst_feuer.moc"
