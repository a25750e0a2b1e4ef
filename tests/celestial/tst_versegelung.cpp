// Running fix: carrying a DR position forward by course and distance.

#include "celestial/modVersegelung.h"

#include <QtTest>

using namespace pelagrix;

// Registers the enum with Qt's meta-type system so that `addColumn<Versegelungsfeld>` and `QFETCH`
// in the focus test can store and read it.
Q_DECLARE_METATYPE(pelagrix::Versegelungsfeld)

namespace {
// Both helpers convert through UTF-8, so the degree sign, the minute mark and umlauts in the table
// text reach the function unchanged and come back comparable.
QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }
}  // namespace

// Each `_data` slot fills a table and the slot of the same name without the suffix runs once per
// row. The `meldungen` column lists the expected messages; a non-empty `ergebnis` means a position
// must be written.
class TstVersegelung : public QObject {
    Q_OBJECT

private slots:
    void uebernehmen_data()
    {
        QTest::addColumn<QString>("breite");
        QTest::addColumn<QString>("breiteVz");
        QTest::addColumn<QString>("laenge");
        QTest::addColumn<QString>("laengeVz");
        QTest::addColumn<QString>("kurs");
        QTest::addColumn<QString>("distanz");
        QTest::addColumn<QString>("meldungen");
        QTest::addColumn<QString>("ergebnis");  // latitude, letter, longitude, letter; empty: nothing written
        // 10 sm on course 45 moves 10·cos 45° ≈ 7,07' north, giving 54°27,1'. The same 7,07' of
        // departure is spread over the shorter degree of longitude at about 54° and becomes 12,1'
        // east.
        QTest::newRow("Kurs 45, 10 sm") << "54°20,0'" << "N" << "010°00,0'" << "E" << "45" << "10" << ""
                                        << "54°27,1'N 010°12,1'E";
        // Due east, latitude stays put. The 30 sm become about 30 / cos 54,33° ≈ 51,5' of
        // longitude, so the result is 010°51,5'.
        QTest::newRow("Kurs 90, 30 sm") << "54°20,0'" << "N" << "010°00,0'" << "E" << "90" << "30" << ""
                                        << "54°20,0'N 010°51,5'E";
        QTest::newRow("Kurs 180, 20 sm") << "54°20,0'" << "N" << "010°00,0'" << "E" << "180" << "20" << ""
                                         << "54°00,0'N 010°00,0'E";
        // 54°20,0' + 39,99' is 54°59,99'. This rounds to 60,0' of minutes, which must carry into
        // 55°00,0' and never show as 54°60,0'.
        QTest::newRow("Übertrag 59,99'") << "54°20,0'" << "N" << "010°00,0'" << "E" << "0" << "39,99" << ""
                                         << "55°00,0'N 010°00,0'E";
        // 10 sm east at 33°30' S is about 12' of longitude. 179°58'E + 12' runs 10' past 180°, so
        // the longitude wraps to 179°50'W and the letter flips.
        QTest::newRow("über 180°") << "33°30,0'" << "S" << "179°58,0'" << "E" << "90" << "10" << ""
                                   << "33°30,0'S 179°50,0'W";
        QTest::newRow("über 180° nach Osten") << "33°30,0'" << "S" << "179°58,0'" << "W" << "270" << "10" << ""
                                              << "33°30,0'S 179°50,0'E";
        // 10 sm south-west moves about 7,07' both south and west. 5,0' N − 7,07' gives 2,07' south
        // of the equator. 2,0' E − 7,07' gives 5,07' west of Greenwich. Both letters flip.
        QTest::newRow("über den Äquator") << "00°05,0'" << "N" << "000°02,0'" << "E" << "225" << "10" << ""
                                          << "00°02,1'S 000°05,1'W";
        // This row expects message 5 and a written position together, so message 5 does not stop
        // the position from being written.
        QTest::newRow("61° N: Meldung 5") << "61°00,0'" << "N" << "010°00,0'" << "E" << "180" << "60" << "5"
                                          << "60°00,0'N 010°00,0'E";
        QTest::newRow("60° N ohne Meldung") << "60°00,0'" << "N" << "010°00,0'" << "E" << "0" << "60" << ""
                                            << "61°00,0'N 010°00,0'E";
        QTest::newRow("61° S ohne Meldung") << "61°00,0'" << "S" << "010°00,0'" << "E" << "180" << "60" << ""
                                            << "62°00,0'S 010°00,0'E";
        // 600 sm north is 600' = 10°. Exactly 600 is accepted, while 600,01 below is refused with
        // message 1 naming the distance field and nothing is written.
        QTest::newRow("600 sm") << "10°00,0'" << "N" << "010°00,0'" << "E" << "0" << "600" << ""
                                << "20°00,0'N 010°00,0'E";
        QTest::newRow("600,01 sm") << "10°00,0'" << "N" << "010°00,0'" << "E" << "0" << "600,01"
                                   << "1 'Distanz'" << "";
        // A course of 405 gives exactly the result of course 45, so courses beyond 360 are taken
        // modulo a full turn.
        QTest::newRow("Kurs über 360") << "54°20,0'" << "N" << "010°00,0'" << "E" << "405" << "10" << ""
                                       << "54°27,1'N 010°12,1'E";
        // Over 90° is written; the position-line window refuses it when the line is reduced.
        QTest::newRow("über den Pol") << "89°50,0'" << "N" << "010°00,0'" << "E" << "0" << "20" << "5"
                                      << "90°10,0'N 010°00,0'E";
        // Close to the pole one degree of longitude is short: a long way east passes many turns.
        QTest::newRow("polnah viele Umläufe") << "89°59,9'" << "N" << "010°00,0'" << "E" << "90" << "600" << "5"
                                              << "89°59,9'N 015°19,4'W";
        // 100° does not fit the latitude box.
        QTest::newRow("100° passt nicht") << "90°00,0'" << "N" << "010°00,0'" << "E" << "0" << "600"
                                          << "5|100 cmdBerechnen_Click" << "";
        // Minutes of 60 or more, a longitude past 180° and empty course or distance boxes each end
        // with message 1 and the field's quoted name, and nothing is written.
        QTest::newRow("Breite 60 Minuten") << "54°60,0'" << "N" << "010°00,0'" << "E" << "0" << "10"
                                           << "1 'Breite'" << "";
        QTest::newRow("Länge über 180°") << "54°20,0'" << "N" << "180°00,1'" << "E" << "0" << "10"
                                         << "1 'Länge'" << "";
        QTest::newRow("Kurs leer") << "54°20,0'" << "N" << "010°00,0'" << "E" << "" << "10" << "1 'Kurs'" << "";
        QTest::newRow("Distanz leer") << "54°20,0'" << "N" << "010°00,0'" << "E" << "0" << "" << "1 'Distanz'" << "";
    }
    void uebernehmen()
    {
        QFETCH(QString, breite);
        QFETCH(QString, breiteVz);
        QFETCH(QString, laenge);
        QFETCH(QString, laengeVz);
        QFETCH(QString, kurs);
        QFETCH(QString, distanz);
        QFETCH(QString, meldungen);
        QFETCH(QString, ergebnis);
        // The six box texts are passed in the order latitude, its letter, longitude, its letter,
        // course, distance.
        const auto r = Versegelung_uebernehmen({S(breite), S(breiteVz), S(laenge), S(laengeVz), S(kurs), S(distanz)});
        QStringList m;
        // Each message is rendered as its number directly followed by its text, and the messages
        // are joined by '|'. So "1 'Distanz'" is number 1 with the text " 'Distanz'".
        for (const auto& x : r.meldungen) m << QString::number(x.nummer) + Q(x.text);
        QCOMPARE(m.join('|'), meldungen);
        // The written flag must agree exactly with whether the row expects a result; the position
        // is compared only when something was written.
        QCOMPARE(r.uebernommen, !ergebnis.isEmpty());
        if (r.uebernommen)
            QCOMPARE(Q(r.breite + r.breiteVz + " " + r.laenge + r.laengeVz), ergebnis);
    }

    void fokus_data()
    {
        QTest::addColumn<QString>("distanz");
        QTest::addColumn<Versegelungsfeld>("fokus");
        // The two rows show that an unreadable distance puts the focus on the distance box, while
        // a distance over 600 sets no focus field.
        QTest::newRow("nicht numerisch") << "1,2,3" << Versegelungsfeld::Distanz;
        // Over 600 sm the focus stays where it is.
        QTest::newRow("über 600") << "700" << Versegelungsfeld::Keines;
    }
    void fokus()
    {
        QFETCH(QString, distanz);
        QFETCH(Versegelungsfeld, fokus);
        // The latitude holds the mask placeholder '_' in place of a digit. Every row expects
        // exactly one message, so the completed latitude itself raises none.
        const auto r = Versegelung_uebernehmen({"5_°00,0'", "N", "010°00,0'", "E", "0", S(distanz)});
        QCOMPARE(r.meldungen.size(), std::size_t(1));
        QCOMPARE(r.meldungen[0].fokus, fokus);
        QCOMPARE(Q(r.eingaben.breite), QStringLiteral("50°00,0'"));  // completed before it was read
    }
};

// No application object is created; the functions under test run without one.
QTEST_APPLESS_MAIN(TstVersegelung)
#include "tst_versegelung.moc"
