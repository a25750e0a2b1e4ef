// The waypoint and reference-place files: column layout, readers, limits and messages.

#include "core/Textdatei.h"
#include "core/modAllgemein.h"
#include "core/modDateien.h"
#include "core/modDatenmodul.h"
#include "core/modFormat.h"
#include "support/Testumgebung.h"

#include <QComboBox>
#include <QFile>
#include <QtTest>

using namespace pelagrix;
using pelagrix::test::Dialogrekorder;
using pelagrix::test::Testordner;

namespace {

// Collects the hilfeThema of each recorded message, in order, so that a test can compare the whole
// sequence of messages with one QCOMPARE.
QList<int> Nummern(const Dialogrekorder& d)
{
    QList<int> n;
    for (const auto& m : d.meldungen) n << m.hilfeThema;
    return n;
}

// Builds a record in the fixed column layout: the name padded to 30 columns, then the latitude and
// its letter, one blank, then the longitude and its letter. With "54°10,8'" (8 characters) and
// "007°53,2'" (9 characters) this gives 30+8+1+1+9+1 = 50 columns. leftJustified pads but does not
// cut, so a name longer than 30 characters would shift every later field.
QString Wegpunktzeile(const QString& name, const QString& b, const QString& vzb, const QString& l, const QString& vzl)
{
    return name.leftJustified(30) + b + vzb + ' ' + l + vzl;
}

// Produces anzahl records named "Punkt 0", "Punkt 1", … at the same position, so a test can tell
// which record was read last from its name alone.
QStringList Nummerierte_Zeilen(int anzahl)
{
    QStringList z;
    for (int i = 0; i < anzahl; ++i)
        z << Wegpunktzeile(QString("Punkt %1").arg(i), "54°00,0'", "N", "010°00,0'", "E");
    return z;
}

// Returns the box texts in index order, so the contents of a combo box can be compared against a
// QStringList.
QStringList Eintraege(const QComboBox& box)
{
    QStringList t;
    for (int i = 0; i < box.count(); ++i) t << box.itemText(i);
    return t;
}

}  // namespace

class TstDateien : public QObject {
    Q_OBJECT

private slots:
    void wegpunktSpalten()
    {
        const QString zeile = Wegpunktzeile("Helgoland", "54°10,8'", "N", "007°53,2'", "E");
        // Confirms that the helper produces the 50-column layout before the splitter's
        // expectations depend on it.
        QCOMPARE(zeile.size(), 50);
        // Everything after column 50 is expected to be dropped by Wegpunkt_zerlegen.
        const WegpunktSatz s = Wegpunkt_zerlegen(zeile + "  Rest wird ignoriert");
        QCOMPARE(s.Name, QString("Helgoland"));
        QCOMPARE(s.Breite, QString("54°10,8'"));
        QCOMPARE(s.VzPhi, QString("N"));
        QCOMPARE(s.Laenge, QString("007°53,2'"));
        QCOMPARE(s.VzLambda, QString("E"));

        // A name filling all 30 columns, blanks around it trimmed.
        const WegpunktSatz v = Wegpunkt_zerlegen(QString("  Fehmarnbelt Leuchtturm Ost X") + "60°00,0'S 179°59,9'W");
        // The two leading blanks plus the name fill exactly columns 1-30. The latitude then starts
        // at column 31 with no blank in front of it, and the name comes back trimmed.
        QCOMPARE(v.Name, QString("Fehmarnbelt Leuchtturm Ost X"));
        QCOMPARE(v.Breite, QString("60°00,0'"));
        QCOMPARE(v.VzPhi, QString("S"));
        QCOMPARE(v.Laenge, QString("179°59,9'"));
        QCOMPARE(v.VzLambda, QString("W"));
    }

    void kurzeUndLeereZeilen()
    {
        // A line of 20 characters is all name. Fields that lie past the end of the line come back
        // empty rather than making the call fail.
        const WegpunktSatz s = Wegpunkt_zerlegen("Kurzer Name  20 Zch.");
        QCOMPARE(QString("Kurzer Name  20 Zch.").size(), 20);
        QCOMPARE(s.Name, QString("Kurzer Name  20 Zch."));
        QVERIFY(s.Breite.isEmpty() && s.VzPhi.isEmpty() && s.Laenge.isEmpty() && s.VzLambda.isEmpty());

        // An empty input gives a record whose fields are all empty.
        const WegpunktSatz leer = Wegpunkt_zerlegen(QString());
        QVERIFY(leer.Name.isEmpty() && leer.Breite.isEmpty() && leer.VzLambda.isEmpty());

        // A line broken off inside the longitude keeps what is there.
        const WegpunktSatz halb = Wegpunkt_zerlegen(Wegpunktzeile("Kiel", "54°30,0'", "N", "010°1", ""));
        // A longitude cut off inside its column is kept as far as it goes ("010°1"), and the
        // missing letter stays empty.
        QCOMPARE(halb.Breite, QString("54°30,0'"));
        QCOMPARE(halb.Laenge, QString("010°1"));
        QVERIFY(halb.VzLambda.isEmpty());
    }

    void bezugsortSpalten()
    {
        // Layout of a reference place: name in columns 1-28, days in columns 29-30, columns 31-32
        // skipped, hours in columns 33-34. Here " 3" and "12" fall into the days and hours fields.
        const QString zeile = QString("Helgoland").leftJustified(28) + " 3" + "  " + "12";
        const BezugsortSatz s = Bezugsort_zerlegen(zeile);
        QCOMPARE(s.Name, QString("Helgoland"));
        QCOMPARE(s.Tage, QString("3"));
        QCOMPARE(s.Stunden, QString("12"));
        // Columns 31-32 are ignored whatever they hold.
        const BezugsortSatz t = Bezugsort_zerlegen(QString("Brest").leftJustified(28) + "1 Tg 6 h");
        // In "1 Tg 6 h", column 29 holds "1", "Tg" falls into the skipped columns 31-32, and
        // columns 33-34 hold " 6", which is trimmed to "6".
        QCOMPARE(t.Tage, QString("1"));
        QCOMPARE(t.Stunden, QString("6"));
        // A line shorter than 29 characters yields only the name.
        const BezugsortSatz kurz = Bezugsort_zerlegen("Dover");
        QCOMPARE(kurz.Name, QString("Dover"));
        QVERIFY(kurz.Tage.isEmpty() && kurz.Stunden.isEmpty());
    }

    void wegpunkteLesen()
    {
        Testordner ordner;
        Dialogrekorder dialoge;
        // The empty third line is kept as a record with an empty name, so the box has four
        // entries, one of them "".
        ordner.datei("WP_Standard.txt", {Wegpunktzeile("Helgoland Südhafen", "54°10,8'", "N", "007°53,2'", "E"),
                                         "Kurzer Name  20 Zch.", QString(),
                                         Wegpunktzeile("Aberdeen", "57°08,5'", "N", "002°04,5'", "W")});
        QComboBox box;
        Wegpunkte_lesen(&box);
        QVERIFY(dialoge.meldungen.isEmpty());
        const auto& liste = Wegpunktliste();
        // The list and the box stay index-aligned, so an entry selected in the box can be looked
        // up at the same index in Wegpunktliste.
        QCOMPARE(liste.size(), 4);
        QCOMPARE(Eintraege(box), (QStringList{"Helgoland Südhafen", "Kurzer Name  20 Zch.", "", "Aberdeen"}));
        QCOMPARE(liste[0].Breite, QString("54°10,8'"));
        QCOMPARE(liste[0].Laenge, QString("007°53,2'"));
        QCOMPARE(liste[1].Breite, QString());
        QCOMPARE(liste[3].VzLambda, QString("W"));

        // Read again: the list is rebuilt, not extended.
        Wegpunkte_lesen(nullptr);
        // A null box is accepted. The count stays 4 rather than 8, which shows the list is cleared
        // before the file is read again.
        QCOMPARE(Wegpunktliste().size(), 4);
    }

    void zeilenendenUndLetzteZeile()
    {
        // LF or CR alone also end a line; a final line end adds no empty record.
        Testordner ordner;
        Dialogrekorder dialoge;
        QFile f(ordner.daten() + "WP_Standard.txt");
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Written in code page 1252 with LF, lone CR and CR LF mixed in one file. The trailing CR
        // LF must not produce a fourth, empty record.
        f.write(Cp1252_kodieren("Eins\nZwei\rDrei\r\n"));
        f.close();
        QComboBox box;
        Wegpunkte_lesen(&box);
        QCOMPARE(Eintraege(box), (QStringList{"Eins", "Zwei", "Drei"}));
    }

    void bezugsorteLesen()
    {
        Testordner ordner;
        Dialogrekorder dialoge;
        // The reference file name is taken from the settings record. The value is therefore stored
        // first, and Einstellungen_laden must run before Bezugsorte_lesen for the new name to take
        // effect.
        Einstellung_speichern("Dateien", "Bezugsortdatei", "BO_Test.txt");
        Einstellungen_laden();
        // In "Le Havre", " 1  185" places " 1" in columns 29-30, blanks in 31-32 and "18" in
        // 33-34. The final "5" in column 35 is ignored.
        ordner.datei("BO_Test.txt", {QString("Husum").leftJustified(28) + " 2  8",
                                     QString("Le Havre").leftJustified(28) + " 1  185"});
        QComboBox box;
        Bezugsorte_lesen(&box);
        QVERIFY(dialoge.meldungen.isEmpty());
        QCOMPARE(Eintraege(box), (QStringList{"Husum", "Le Havre"}));
        QCOMPARE(Bezugsortliste()[0].Tage, QString("2"));
        QCOMPARE(Bezugsortliste()[0].Stunden, QString("8"));
        QCOMPARE(Bezugsortliste()[1].Stunden, QString("18"));  // columns 33-34 only
    }

    void fehlendeDatei_data()
    {
        QTest::addColumn<bool>("bezugsort");
        QTest::addColumn<bool>("datenordner");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("meldung");
        // Each failure case shows exactly one message. Help topic 12 goes with the waypoint reader
        // and 17 with the reference place reader, and an empty file name counts as missing.
        QTest::newRow("WP missing file") << false << true << "WP_fehlt.txt" << 12;
        QTest::newRow("WP missing folder") << false << false << "WP_Standard.txt" << 12;
        QTest::newRow("WP empty name") << false << true << "" << 12;
        QTest::newRow("BO missing file") << true << true << "BO_fehlt.txt" << 17;
        QTest::newRow("BO missing folder") << true << false << "BO_Europa.txt" << 17;
        QTest::newRow("BO empty name") << true << true << "" << 17;
    }
    void fehlendeDatei()
    {
        QFETCH(bool, bezugsort);
        QFETCH(bool, datenordner);
        QFETCH(QString, name);
        QFETCH(int, meldung);
        // The flag decides whether the test folder has a data folder at all; the "missing folder"
        // rows pass false.
        Testordner ordner(datenordner);
        Dialogrekorder dialoge;
        // Lists left over from an earlier read must not survive a failed one.
        Wegpunktliste() = {WegpunktSatz{"alt", {}, {}, {}, {}}};
        Bezugsortliste() = {BezugsortSatz{"alt", {}, {}}};
        Einstellung_speichern("Dateien", bezugsort ? "Bezugsortdatei" : "Wegpunktdatei", name);
        Einstellungen_laden();
        QComboBox box;
        bezugsort ? Bezugsorte_lesen(&box) : Wegpunkte_lesen(&box);
        // Exactly one message appears. Its text, checked next, names the kind of file that failed.
        QCOMPARE(Nummern(dialoge), QList<int>{meldung});
        QCOMPARE(dialoge.meldungen[0].text,
                 meldung == 12 ? QString("Wegpunktdatei ist nicht vorhanden oder enthält keine Daten!")
                               : QString("Bezugsortdatei ist nicht vorhanden oder enthält keine Daten!"));
        // After a failed read the box gets no entries.
        QCOMPARE(box.count(), 0);
        QVERIFY(bezugsort ? Bezugsortliste().isEmpty() : Wegpunktliste().isEmpty());
    }

    void leereDatei()
    {
        Testordner ordner;
        Dialogrekorder dialoge;
        // An existing but empty file is not an error, unlike a missing one: both lists end up
        // empty and no message is shown.
        ordner.datei("WP_Standard.txt", {});
        ordner.datei("BO_Europa.txt", {});
        QVERIFY(QFile::exists(ordner.daten() + "WP_Standard.txt"));
        QComboBox box;
        Wegpunkte_lesen(&box);
        Bezugsorte_lesen(&box);
        QVERIFY(dialoge.meldungen.isEmpty());
        QCOMPARE(box.count(), 0);
        QVERIFY(Wegpunktliste().isEmpty());
        QVERIFY(Bezugsortliste().isEmpty());
    }

    void zeilengrenze_data()
    {
        QTest::addColumn<int>("zeilen");
        QTest::addColumn<int>("gelesen");
        QTest::addColumn<bool>("meldung");
        // The 256th line is still added and the message is then shown. Lines beyond 256 are
        // dropped, so 257 or 400 lines also give exactly 256 records.
        QTest::newRow("255") << 255 << 255 << false;
        QTest::newRow("256th line added, then message") << 256 << 256 << true;
        QTest::newRow("257 stops after 256") << 257 << 256 << true;
        QTest::newRow("400") << 400 << 256 << true;
    }
    void zeilengrenze()
    {
        QFETCH(int, zeilen);
        QFETCH(int, gelesen);
        QFETCH(bool, meldung);
        Testordner ordner;
        Dialogrekorder dialoge;
        ordner.datei("WP_Standard.txt", Nummerierte_Zeilen(zeilen));
        QStringList bo;
        // Each reference line places " 1" in the days columns and " 2" in the hours columns 33-34.
        for (int i = 0; i < zeilen; ++i) bo << QString("Ort %1").arg(i).leftJustified(28) + " 1   2";
        ordner.datei("BO_Europa.txt", bo);
        QComboBox wp, orte;
        Wegpunkte_lesen(&wp);
        Bezugsorte_lesen(&orte);
        QCOMPARE(Wegpunktliste().size(), gelesen);
        QCOMPARE(wp.count(), gelesen);
        QCOMPARE(Bezugsortliste().size(), gelesen);
        QCOMPARE(orte.count(), gelesen);
        // The last item is "Punkt 255" when 256 are kept, which proves the first lines are kept
        // rather than later ones.
        QCOMPARE(wp.itemText(gelesen - 1), QString("Punkt %1").arg(gelesen - 1));
        // The waypoint message (12) comes before the reference place message (17) because the two
        // readers are called in that order.
        QCOMPARE(Nummern(dialoge), meldung ? (QList<int>{12, 17}) : QList<int>{});
    }

    void vorgabeWaehlen()
    {
        // "Wegpunkt" = "2" with a file of two lines selects nothing, silently.
        Testordner ordner;
        // The default Wegpunkt setting is "2". The index is zero-based, as "1" selecting index 1
        // shows, so with only two entries (0 and 1) it matches nothing.
        Dialogrekorder dialoge;
        ordner.datei("WP_Standard.txt", Nummerierte_Zeilen(2));
        QComboBox box;
        Wegpunkte_lesen(&box);
        Listeneintrag_waehlen(&box, Einstellungen().Wegpunkt);
        QCOMPARE(box.currentIndex(), -1);
        Listeneintrag_waehlen(&box, "1");
        QCOMPARE(box.currentIndex(), 1);
        // "-1" clears the selection made by "1", and a non-numeric "x" selects nothing either.
        // Neither case shows a message.
        Listeneintrag_waehlen(&box, "-1");
        QCOMPARE(box.currentIndex(), -1);
        Listeneintrag_waehlen(&box, "x");
        QCOMPARE(box.currentIndex(), -1);
        QVERIFY(dialoge.meldungen.isEmpty());
    }

    void mitgelieferteDateien()
    {
        // The sample files are code page 1252 with CR LF, and every record reads as a position.
        const QString wpPfad = QFINDTESTDATA("../../Daten/WP_Standard.txt");
        const QString boPfad = QFINDTESTDATA("../../Daten/BO_Europa.txt");
        QVERIFY(!wpPfad.isEmpty() && !boPfad.isEmpty());
        Testordner ordner;
        Dialogrekorder dialoge;
        for (const QString& p : {wpPfad, boPfad}) {
            QFile f(p);
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QByteArray b = f.readAll();
            QVERIFY(b.endsWith("\r\n"));
            // If the file holds as many CR LF pairs as LF bytes, every line end is CR LF.
            QCOMPARE(b.count("\r\n"), b.count('\n'));
            // 0xC3 is the UTF-8 lead byte for letters such as ä, ö, ü and ß, so its absence shows
            // the umlauts are stored as single code page 1252 bytes.
            QVERIFY(!b.contains("\xC3"));  // not UTF-8
            QVERIFY(QFile::copy(p, ordner.daten() + QFileInfo(p).fileName()));
        }
        QComboBox wp, bo;
        Wegpunkte_lesen(&wp);
        Bezugsorte_lesen(&bo);
        QVERIFY(dialoge.meldungen.isEmpty());
        QVERIFY(Wegpunktliste().size() >= 25 && Wegpunktliste().size() <= 40);
        QVERIFY(Bezugsortliste().size() >= 15 && Bezugsortliste().size() <= 25);
        QVERIFY(Eintraege(wp).contains("Kiel Leuchtturm"));
        QVERIFY(Eintraege(wp).contains("Skagen"));
        for (const auto& s : Wegpunktliste()) {
            QVERIFY2(!s.Name.isEmpty(), qPrintable(s.Name));
            QVERIFY2(s.VzPhi == "N" || s.VzPhi == "S", qPrintable(s.Name));
            QVERIFY2(s.VzLambda == "E" || s.VzLambda == "W", qPrintable(s.Name));
            // The third argument is 90 for latitudes and 180 for longitudes. The result is then
            // checked against the bounds of the sea area.
            const double b = Winkel_lesen(s.Breite.toStdString(), s.VzPhi.toStdString(), 90);
            const double l = Winkel_lesen(s.Laenge.toStdString(), s.VzLambda.toStdString(), 180);
            // North Sea and Baltic
            QVERIFY2(b >= 50 && b <= 61, qPrintable(s.Name));
            QVERIFY2(l >= -4 && l <= 25, qPrintable(s.Name));
        }
        // Index 1 is expected to be the Helgoland record, with exactly these column texts.
        const auto& hel = Wegpunktliste()[1];
        QCOMPARE(hel.Breite, QString("54°10,8'"));
        QCOMPARE(hel.Laenge, QString("007°53,2'"));
        for (const auto& s : Bezugsortliste()) {
            QVERIFY2(!s.Name.isEmpty(), qPrintable(s.Name));
            double t = -1, h = -1;
            // Zahl_lesen reports success through its return value and writes the number into its
            // second argument. That argument is set to -1 beforehand, so a call that succeeds
            // without writing would fail the range check.
            QVERIFY2(Zahl_lesen(s.Tage.toStdString(), t) && t >= 0 && t <= 3, qPrintable(s.Name));
            QVERIFY2(Zahl_lesen(s.Stunden.toStdString(), h) && h >= 0 && h < 24, qPrintable(s.Name));
        }
        // The default choices point at real entries.
        Listeneintrag_waehlen(&wp, Einstellungen().Wegpunkt);
        Listeneintrag_waehlen(&bo, Einstellungen().Bezugsort);
        QCOMPARE(wp.currentText(), QString("Kiel Leuchtturm"));
        QCOMPARE(bo.currentText(), QString("Helgoland"));
    }
};

QTEST_MAIN(TstDateien)
#include "tst_dateien.moc"
