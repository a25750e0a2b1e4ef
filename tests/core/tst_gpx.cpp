// GPX out and in: what the program writes, gpsbabel reads with the same coordinates and names;
// what gpsbabel writes, the import appends to the waypoint file at its precision; files that are
// no GPX, have no points or a position out of range change nothing; names fit the file's columns;
// and the lists of open windows take the new entries.

#include "support/Gpsbabel.h"
#include "support/Testumgebung.h"
#include "support/Wegpunktdatei.h"

#include "core/Gpx.h"
#include "core/Textdatei.h"
#include "core/Wegpunktablage.h"
#include "core/modDateien.h"
#include "shell/GpxBefehle.h"
#include "terrestrial/frmGrosskreis.h"

#include <QComboBox>
#include <QFile>
#include <QtTest>

#include <cmath>

using namespace pelagrix;
using namespace pelagrix::test;

namespace {

// Names a plotter shows, with what the file format makes hard: umlauts, degrees, quotes, commas.
const QList<GpxPunkt> PUNKTE = {
    {QStringLiteral("Helgoland Südhafen"), 54.18, 7.8866666667},
    {QStringLiteral("Kap Hoorn \"Süd\", 56°S"), -55.9833333333, -67.2666666667},
    {QStringLiteral("Datumsgrenze"), -16.5, 180.0},
    {QStringLiteral("Datumsgrenze West"), 0.0, -180.0},
    {QStringLiteral("Nordpol"), 90.0, 0.0},
    {QStringLiteral("Südpol"), -90.0, -0.0000001},
    {QStringLiteral("Greenwich & <Themse>"), 51.4769, -0.0005},
};

// Returns an empty string on success, so QCOMPARE against QString() shows the reason whenever the
// write fails.
QString Schreiben(const QString& pfad, const QByteArray& bytes)
{
    QFile f(pfad);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) return QStringLiteral("nicht schreibbar");
    return {};
}

// Lists each point as name, latitude and longitude to seven decimals, joined by "; ", for failure
// messages.
QString Beschreibung(const QList<Fremdpunkt>& punkte)
{
    QStringList t;
    for (const Fremdpunkt& p : punkte) t << QStringLiteral("%1 %2 %3").arg(p.name).arg(p.breite, 0, 'f', 7).arg(p.laenge, 0, 'f', 7);
    return t.join(QStringLiteral("; "));
}

// gpsbabel gives back every point, in order, to 1e-6° and with its name.
void Gleich_pruefen(const QList<Fremdpunkt>& gelesen, const QList<GpxPunkt>& erwartet)
{
    // Compares the count first; the loop below indexes `gelesen` by the positions of `erwartet`.
    QVERIFY2(gelesen.size() == erwartet.size(), qPrintable(Beschreibung(gelesen)));
    for (qsizetype i = 0; i < erwartet.size(); ++i) {
        const QString was = QStringLiteral("Punkt %1 (%2): %3").arg(i).arg(erwartet[i].name, Beschreibung({gelesen[i]}));
        // 1e-6 degrees allows for the rounding in the numbers that gpsbabel reports.
        QVERIFY2(std::fabs(gelesen[i].breite - erwartet[i].breite) <= 1e-6, qPrintable(was));
        QVERIFY2(std::fabs(gelesen[i].laenge - erwartet[i].laenge) <= 1e-6, qPrintable(was));
        QVERIFY2(gelesen[i].name == erwartet[i].name, qPrintable(was));
    }
}

// The decimal degrees of a waypoint line as the program reads it.
QPair<double, double> Position(const QString& zeile)
{
    const WegpunktSatz s = Wegpunkt_zerlegen(zeile);
    // The hemisphere letters are appended to the degree texts, e.g. "53°52,4'" + "N"; an
    // unreadable line gives 999, so every tolerance check on it fails.
    return Position_aus({s.Breite + s.VzPhi, s.Laenge + s.VzLambda}).value_or(qMakePair(999.0, 999.0));
}

QStringList Zeilen_der_Datei(const Testordner& o)
{
    // Decodes the file as Windows-1252 and splits it into lines.
    return Zeilen_trennen(Cp1252_dekodieren(o.lesen(QStringLiteral("WP_Standard.txt"))));
}

// The second existing line has the same name as a point later imported, so the import must make
// that name unique.
const QStringList VORHANDEN = {
    Wegpunktzeile("Cuxhaven Alte Liebe", "53°52,4'", "N", "008°42,5'", "E"),
    Wegpunktzeile("Helgoland Südhafen", "54°10,8'", "N", "007°53,2'", "E"),
};

}  // namespace

class TestGpx : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Every GPX test below checks its output with gpsbabel, so the whole case stops when it is
        // not found.
        QVERIFY2(!Gpsbabel().isEmpty(), "gpsbabel fehlt (scripts/install-deps.sh installiert es)");
    }

    void gpsbabelLiestWasDasProgrammSchreibt_data()
    {
        QTest::addColumn<bool>("route");
        QTest::newRow("Wegpunkte") << false;
        QTest::newRow("Route") << true;
    }
    void gpsbabelLiestWasDasProgrammSchreibt()
    {
        QFETCH(bool, route);
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath(QStringLiteral("aus.gpx"));
        // The same points are written as a route once and as waypoints once; a route takes a name
        // of its own.
        const QByteArray bytes = route ? Gpx_route(QStringLiteral("Großkreis Start - Ziel"), PUNKTE) : Gpx_wegpunkte(PUNKTE);
        QVERIFY(bytes.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
        QVERIFY(bytes.contains("version=\"1.1\"") && bytes.contains(GPX_NAMENSRAUM));
        QCOMPARE(Schreiben(pfad, bytes), QString());
        QList<Fremdpunkt> gelesen;
        QString bericht;
        QVERIFY2(Gpsbabel_lesen(pfad, route, gelesen, bericht), qPrintable(bericht));
        Gleich_pruefen(gelesen, PUNKTE);
        // The other kind is not in the file.
        QVERIFY2(Gpsbabel_lesen(pfad, !route, gelesen, bericht), qPrintable(bericht));
        QVERIFY2(gelesen.isEmpty(), qPrintable(Beschreibung(gelesen)));
    }

    void gpsbabelGpxWirdImportiert_data()
    {
        QTest::addColumn<QString>("version");
        QTest::newRow("GPX 1.0") << "1.0";
        QTest::newRow("GPX 1.1") << "1.1";
    }
    void gpsbabelGpxWirdImportiert()
    {
        QFETCH(QString, version);
        Fensterumgebung u;
        u.ordner.datei(QStringLiteral("WP_Standard.txt"), VORHANDEN);
        // Bering: 65.99999° is 65°59.9994', which rounds to 60,0' and so becomes 66°00,0';
        // -179.999999 becomes 180°00,0'W.
        const QList<Fremdpunkt> csv = {
            {QStringLiteral("Helgoland Südhafen"), 54.1801, 7.8866},  // taken already: made unique
            {QStringLiteral("Ein Name, der weit länger ist als dreißig Zeichen"), 54.123456, 10.999999},
            {QStringLiteral("Kapstadt"), -33.916667, 18.416667},
            {QStringLiteral("Bering"), 65.99999, -179.999999},  // 59,99994' carries into the degree
        };
        const QString gpx = u.ordner.programm() + QStringLiteral("von_gpsbabel.gpx");
        QString bericht;
        // gpsbabel writes the GPX in the requested version, so the import is checked on both 1.0
        // and 1.1.
        QVERIFY2(Gpsbabel_gpx_schreiben(csv, version, gpx, bericht), qPrintable(bericht));

        QVERIFY(Wegpunkte_aus_Gpx_lesen(nullptr, gpx));
        QCOMPARE(u.dialoge.meldungen.size(), 1);
        QVERIFY2(u.dialoge.meldungen[0].text.contains(QStringLiteral("4 Punkte gefunden (4 Wegpunkte, 0 Routenpunkte)")),
                 qPrintable(u.dialoge.meldungen[0].text));

        const QStringList zeilen = Zeilen_der_Datei(u.ordner);
        // The two existing lines plus the four imported points.
        QCOMPARE(zeilen.size(), 6);
        QCOMPARE(zeilen.mid(0, 2), VORHANDEN);  // the file's own lines stay as they were
        // A taken name gets " (2)" and a long name is shortened to the name column, here to its
        // first 29 characters.
        const QStringList namen = {"Helgoland Südhafen (2)", "Ein Name, der weit länger ist", "Kapstadt", "Bering"};
        for (int i = 0; i < 4; ++i) {
            const QString& z = zeilen[i + 2];
            QCOMPARE(Wegpunkt_zerlegen(z).Name, namen[i]);
            const auto p = Position(z);
            // The same positions at the file's precision: a tenth of a minute.
            QVERIFY2(std::fabs(p.first - csv[i].breite) <= 1.0 / 1200 + 1e-9, qPrintable(z));
            // std::remainder wraps the difference to ±180°, so 180°W read back as -180 still
            // matches -179.999999.
            const double dl = std::remainder(p.second - csv[i].laenge, 360.0);
            QVERIFY2(std::fabs(dl) <= 1.0 / 1200 + 1e-9, qPrintable(z));
        }
        // -33.916667 is 33°55.00002', which prints as 33°55,0'S; 18.416667 likewise gives
        // 018°25,0'E.
        QCOMPARE(zeilen[4], Wegpunktzeile("Kapstadt", "33°55,0'", "S", "018°25,0'", "E"));
        QCOMPARE(zeilen[5], Wegpunktzeile("Bering", "66°00,0'", "N", "180°00,0'", "W"));
        // Appended lines end with CR LF like the file's own lines.
        QVERIFY(u.ordner.lesen(QStringLiteral("WP_Standard.txt")).endsWith("\r\n"));
    }

    void verworfeneDateiAendertNichts_data()
    {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<QString>("meldung");
        const QByteArray kopf = "<?xml version=\"1.0\"?>\n<gpx version=\"1.1\" xmlns=\"http://www.topografix.com/GPX/1/1\">\n";
        QTest::newRow("leer") << QByteArray() << "keine GPX-Datei";
        QTest::newRow("Text") << QByteArray("lat,lon,name\n54.1,10.2,Kiel\n") << "keine lesbare GPX-Datei";
        QTest::newRow("HTML") << QByteArray("<html><body><p>54.1 10.2</p></body></html>") << "keine GPX-Datei";
        QTest::newRow("fremder Namensraum")
            << QByteArray("<gpx xmlns=\"urn:anders\"><wpt lat=\"1\" lon=\"2\"/></gpx>") << "keine GPX-Datei";
        QTest::newRow("XML abgebrochen") << kopf + "<wpt lat=\"54.1\" lon=\"10.2\"><name>Kiel</name></wpt>\n<wpt lat="
                                         << "in Zeile 4 fehlerhaft";
        QTest::newRow("keine Punkte") << kopf + "<metadata><name>leer</name></metadata>\n</gpx>\n"
                                      << "keine Wegpunkte und keine Routenpunkte.";
        QTest::newRow("nur Track") << kopf + "<trk><trkseg><trkpt lat=\"54\" lon=\"10\"/></trkseg></trk></gpx>"
                                   << "keine Wegpunkte und keine Routenpunkte (nur Trackpunkte";
        // The first point is valid; a single point out of range still rejects the whole file.
        QTest::newRow("Breite über 90") << kopf + "<wpt lat=\"54\" lon=\"10\"/>\n<wpt lat=\"90.0001\" lon=\"10\"/>\n</gpx>"
                                        << "Zeile 4: Die Breite 90.0001 liegt außerhalb von ±90°.";
        QTest::newRow("Länge unter -180") << kopf + "<rte>\n<rtept lat=\"0\" lon=\"-180.5\"/></rte></gpx>"
                                          << "Zeile 4: Die Länge -180.5 liegt außerhalb von ±180°.";
        QTest::newRow("Länge fehlt") << kopf + "<wpt lat=\"54\"/></gpx>" << "Zeile 3: Dem Punkt fehlt die Länge (lon).";
        // A decimal comma is not read as a number.
        QTest::newRow("keine Zahl") << kopf + "<wpt lat=\"54,5\" lon=\"10\"/></gpx>" << "Zeile 3: „54,5“ ist keine Breite.";
        QTest::newRow("unendlich") << kopf + "<wpt lat=\"1\" lon=\"inf\"/></gpx>" << "Zeile 3: „inf“ ist keine Länge.";
    }
    void verworfeneDateiAendertNichts()
    {
        QFETCH(QByteArray, inhalt);
        QFETCH(QString, meldung);
        Fensterumgebung u;
        u.ordner.datei(QStringLiteral("WP_Standard.txt"), VORHANDEN);
        const QByteArray vorher = u.ordner.lesen(QStringLiteral("WP_Standard.txt"));
        const QString gpx = u.ordner.programm() + QStringLiteral("fremd.gpx");
        QCOMPARE(Schreiben(gpx, inhalt), QString());

        // A rejected file returns false before any question, so the single message is the warning.
        QVERIFY(!Wegpunkte_aus_Gpx_lesen(nullptr, gpx));
        QCOMPARE(u.dialoge.meldungen.size(), 1);  // no question: nothing to append
        const Meldung& m = u.dialoge.meldungen[0];
        QCOMPARE(m.symbol, Symbol::Warnung);
        QVERIFY2(m.text.contains(meldung), qPrintable(m.text));
        QVERIFY2(m.text.contains(QStringLiteral("„fremd.gpx“")), qPrintable(m.text));
        // The waypoint file keeps every byte it had.
        QCOMPARE(u.ordner.lesen(QStringLiteral("WP_Standard.txt")), vorher);
    }

    void punkteDerDatei_data()
    {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<QStringList>("namen");
        QTest::addColumn<int>("wegpunkte");
        QTest::addColumn<int>("routenpunkte");
        QTest::addColumn<int>("trackpunkte");
        // Points come in file order with waypoints and route points mixed; an unnamed route point
        // gives an empty name, a track point is counted but not listed, and " C \n  D " collapses
        // to "C D".
        QTest::newRow("GPX 1.0, Reihenfolge der Datei")
            << QByteArray("<gpx version=\"1.0\" xmlns=\"http://www.topografix.com/GPX/1/0\">"
                          "<wpt lat=\"1\" lon=\"1\"><name>A</name></wpt>"
                          "<rte><name>R</name><rtept lat=\"2\" lon=\"2\"><name>B</name></rtept>"
                          "<rtept lat=\"3\" lon=\"3\"/></rte>"
                          "<trk><name>T</name><trkseg><trkpt lat=\"4\" lon=\"4\"><name>X</name></trkpt></trkseg></trk>"
                          "<wpt lat=\"5\" lon=\"5\"><name> C \n  D </name></wpt></gpx>")
            << QStringList{"A", "B", "", "C D"} << 2 << 2 << 1;
        // Only elements in the GPX namespace count: x:name is ignored, the point inside extensions
        // is skipped, and x:wpt with lon 999 is neither read nor rejected.
        QTest::newRow("ohne Namensraum, Erweiterungen übergangen")
            << QByteArray("<gpx xmlns:x=\"urn:x\"><wpt lat=\"1\" lon=\"1\"><x:name>fremd</x:name>"
                          "<extensions><wpt lat=\"9\" lon=\"9\"><name>innen</name></wpt></extensions>"
                          "<name>eigen</name></wpt><x:wpt lat=\"99\" lon=\"999\"/></gpx>")
            << QStringList{"eigen"} << 1 << 0 << 0;
    }
    void punkteDerDatei()
    {
        QFETCH(QByteArray, inhalt);
        QFETCH(QStringList, namen);
        QFETCH(int, wegpunkte);
        QFETCH(int, routenpunkte);
        QFETCH(int, trackpunkte);
        const GpxLesung l = Gpx_lesen(inhalt);
        QVERIFY2(l.fehler.isEmpty(), qPrintable(l.fehler));
        QStringList ist;
        for (const GpxPunkt& p : l.punkte) ist << p.name;
        QCOMPARE(ist, namen);
        QCOMPARE(l.wegpunkte, wegpunkte);
        QCOMPARE(l.routenpunkte, routenpunkte);
        QCOMPARE(l.trackpunkte, trackpunkte);
    }

    void positionstext_data()
    {
        QTest::addColumn<double>("breite");
        QTest::addColumn<double>("laenge");
        QTest::addColumn<QString>("text");
        // 7.8866667° is 7°53.200002', shown as 007°53,2'E; the degree field takes two digits for
        // latitude and three for longitude.
        QTest::newRow("Helgoland") << 54.18 << 7.8866667 << "54°10,8'N 007°53,2'E";
        QTest::newRow("Süd und West") << -33.5 << -179.8333333 << "33°30,0'S 179°50,0'W";
        // 0.99934° is 59.9604', which rounds to 60,0', so the minute carries into 54°; -9.99999
        // likewise gives 010°00,0'W.
        QTest::newRow("59,96' trägt über") << 53.99934 << -9.99999 << "54°00,0'N 010°00,0'W";
        // A value that rounds to zero minutes is shown as N and E, not S and W.
        QTest::newRow("fast null hat kein Vorzeichen") << -0.0000001 << -0.0000001 << "00°00,0'N 000°00,0'E";
        QTest::newRow("Pol und Datumsgrenze") << -90.0 << 180.0 << "90°00,0'S 180°00,0'E";
    }
    void positionstext()
    {
        QFETCH(double, breite);
        QFETCH(double, laenge);
        QFETCH(QString, text);
        const Positionstext p = Positionstext_aus(breite, laenge);
        QCOMPARE(p.breite + QLatin1Char(' ') + p.laenge, text);
        // It reads back within half a tenth of a minute.
        const auto zurueck = Position_aus(p);
        QVERIFY(zurueck.has_value());
        QVERIFY(std::fabs(zurueck->first - breite) <= 1.0 / 1200 + 1e-12);
        // Longitude is compared across the date line, as in the import test.
        QVERIFY(std::fabs(std::remainder(zurueck->second - laenge, 360.0)) <= 1.0 / 1200 + 1e-12);
    }

    void namen_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("vorhanden");
        QTest::addColumn<QString>("ergebnis");
        QTest::newRow("passt") << "Kiel Leuchtturm" << QStringList{"Kiel"} << "Kiel Leuchtturm";
        QTest::newRow("zu lang") << "Leuchtturm Kiel, Einfahrt zur Förde" << QStringList{} << "Leuchtturm Kiel, Einfahrt zur";
        QTest::newRow("Steuerzeichen und Leerraum") << "  Anker\tplatz\r\n Süd " << QStringList{} << "Anker platz Süd";
        // Letters with marks outside the file's code page lose their mark where possible; others,
        // like Ł and the emoji, become "?".
        QTest::newRow("fremde Buchstaben") << "Łeba Świnoujście Gdańsk 🚢" << QStringList{} << "?eba Swinoujscie Gdansk ?";
        // The comparison ignores case, and "KIEL (2)" is taken already, so the next free number is
        // 3.
        QTest::newRow("schon vorhanden, Groß und klein") << "kiel" << QStringList{"Kiel", "KIEL (2)"} << "kiel (3)";
        // The name is shortened further so that the suffix still fits: "Leuchtturm Kiel, Einfahrt"
        // plus " (2)".
        QTest::newRow("vorhanden und lang")
            << "Leuchtturm Kiel, Einfahrt zur" << QStringList{"leuchtturm kiel, einfahrt zur"}
            << "Leuchtturm Kiel, Einfahrt (2)";
    }
    void namen()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, vorhanden);
        QFETCH(QString, ergebnis);
        // The name is cleaned first and only then made unique against the existing names.
        const QString n = Wegpunktname_eindeutig(Wegpunktname_bereinigen(name), vorhanden);
        QCOMPARE(n, ergebnis);
        QVERIFY(n.size() <= WEGPUNKTNAME_LAENGE);
        QVERIFY(Nicht_darstellbare_Zeichen(n).isEmpty());
    }

    void volleDateiNimmtNichtsAuf_data()
    {
        QTest::addColumn<int>("vorhanden");
        QTest::addColumn<int>("neu");
        QTest::addColumn<bool>("angehaengt");
        // 250 + 5 = 255 lines fit; 250 + 6 = 256 is one too many, and then nothing at all is
        // appended.
        QTest::newRow("bis 255") << 250 << 5 << true;
        QTest::newRow("256 wären zu viel") << 250 << 6 << false;
    }
    void volleDateiNimmtNichtsAuf()
    {
        QFETCH(int, vorhanden);
        QFETCH(int, neu);
        QFETCH(bool, angehaengt);
        Fensterumgebung u;
        QStringList zeilen;
        // Each existing line has a valid position, so only the count decides.
        for (int i = 0; i < vorhanden; ++i) zeilen << Wegpunktzeile(QStringLiteral("WP %1").arg(i), "54°00,0'", "N", "010°00,0'", "E");
        u.ordner.datei(QStringLiteral("WP_Standard.txt"), zeilen);
        const QByteArray vorher = u.ordner.lesen(QStringLiteral("WP_Standard.txt"));
        QList<GpxPunkt> punkte;
        for (int i = 0; i < neu; ++i) punkte << GpxPunkt{QStringLiteral("Neu %1").arg(i), 55.0, 11.0};
        const QString gpx = u.ordner.programm() + QStringLiteral("neu.gpx");
        QCOMPARE(Schreiben(gpx, Gpx_wegpunkte(punkte)), QString());

        QCOMPARE(Wegpunkte_aus_Gpx_lesen(nullptr, gpx), angehaengt);
        QCOMPARE(Zeilen_der_Datei(u.ordner).size(), angehaengt ? vorhanden + neu : vorhanden);
        if (!angehaengt) {
            QCOMPARE(u.ordner.lesen(QStringLiteral("WP_Standard.txt")), vorher);
            QVERIFY2(u.dialoge.meldungen.last().text.contains(QStringLiteral("nur 255 aufnehmen")),
                     qPrintable(u.dialoge.meldungen.last().text));
        }
        // Whatever happened, the file still reads without message 12.
        u.dialoge.leeren();
        Wegpunkte_lesen(nullptr);
        QVERIFY(u.dialoge.meldungen.isEmpty());
    }

    void exportLaesstUngueltigeAus()
    {
        Fensterumgebung u;
        u.ordner.datei(QStringLiteral("WP_Standard.txt"),
                       {VORHANDEN[0], "", Wegpunktzeile("Ohne Minuten", "54°", "N", "010°00,0'", "E"),
                        Wegpunktzeile("Zu weit", "91°00,0'", "N", "010°00,0'", "E"), VORHANDEN[1],
                        Wegpunktzeile("Kapstadt", "33°55,0'", "S", "018°25,0'", "E")});
        const QString gpx = u.ordner.programm() + QStringLiteral("WP_Standard.gpx");
        QVERIFY(Wegpunkte_als_Gpx_schreiben(nullptr, gpx));
        QCOMPARE(u.dialoge.meldungen.size(), 1);
        QVERIFY2(u.dialoge.meldungen[0].text.contains(QStringLiteral("3 Wegpunkte wurden nach „WP_Standard.gpx“ exportiert"))
                     && u.dialoge.meldungen[0].text.contains(QStringLiteral("Zeile 2, 3, 4 der Wegpunktdatei")),
                 qPrintable(u.dialoge.meldungen[0].text));

        QList<Fremdpunkt> gelesen;
        QString bericht;
        QVERIFY2(Gpsbabel_lesen(gpx, false, gelesen, bericht), qPrintable(bericht));
        // The expected decimal degrees come from degrees plus minutes/60, negative for the
        // southern hemisphere.
        Gleich_pruefen(gelesen, {{"Cuxhaven Alte Liebe", 53 + 52.4 / 60, 8 + 42.5 / 60},
                                 {"Helgoland Südhafen", 54.18, 7 + 53.2 / 60},
                                 {"Kapstadt", -(33 + 55.0 / 60), 18 + 25.0 / 60}});
    }

    void exportOhneGueltigeSchreibtNichts()
    {
        Fensterumgebung u;
        // Neither line has a position, so the export has nothing to write.
        u.ordner.datei(QStringLiteral("WP_Standard.txt"), {"", "Nur ein Name"});
        const QString gpx = u.ordner.programm() + QStringLiteral("leer.gpx");
        QVERIFY(!Wegpunkte_als_Gpx_schreiben(nullptr, gpx));
        // No GPX file is created when nothing is valid.
        QVERIFY(!QFile::exists(gpx));
        QCOMPARE(u.dialoge.meldungen.size(), 1);
        QVERIFY(u.dialoge.meldungen[0].text.contains(QStringLiteral("keinen Wegpunkt mit gültiger Position")));
    }

    void schreibfehlerLaesstAlteDatei()
    {
        // A folder in the file's place: the save fails and says why.
        Fensterumgebung u;
        u.ordner.datei(QStringLiteral("WP_Standard.txt"), VORHANDEN);
        const QString gpx = u.ordner.programm() + QStringLiteral("ordner.gpx");
        // A folder with the target's name makes the write fail.
        QVERIFY(QDir().mkpath(gpx));
        QVERIFY(!Wegpunkte_als_Gpx_schreiben(nullptr, gpx));
        QCOMPARE(u.dialoge.meldungen.size(), 1);
        QVERIFY2(u.dialoge.meldungen[0].text.contains(QStringLiteral("konnte nicht gespeichert werden. Grund: ")),
                 qPrintable(u.dialoge.meldungen[0].text));
        // The failed save leaves the folder in place.
        QVERIFY(QFileInfo(gpx).isDir());
    }

    void offeneListenNehmenNeueEintraegeAuf()
    {
        Fensterumgebung u;
        u.ordner.datei(QStringLiteral("WP_Standard.txt"), VORHANDEN);
        auto* f = u.oeffnen<frmGrosskreis>(QStringLiteral("frmGrosskreis"));
        QVERIFY(f);
        // Index 1 is the Helgoland line, whose latitude fills the first box.
        f->cboWegpunkt(0)->setCurrentIndex(1);
        QCOMPARE(f->mskEingabe(0)->anzeige(), QStringLiteral("54°10,8'"));
        // After the user's own text, choosing the same entry again does not overwrite it.
        f->mskEingabe(0)->setzen(QStringLiteral("54°11,0'"));  // the user's own text stays
        f->cboWegpunkt(0)->setCurrentIndex(1);
        const QString typed = f->mskEingabe(0)->anzeige();

        const QString gpx = u.ordner.programm() + QStringLiteral("neu.gpx");
        QCOMPARE(Schreiben(gpx, Gpx_wegpunkte({{QStringLiteral("Kapstadt"), -33.916667, 18.416667}})), QString());
        QVERIFY(Wegpunkte_aus_Gpx_lesen(nullptr, gpx));

        for (int s = 0; s < 2; ++s) {
            QComboBox* c = f->cboWegpunkt(s);
            // Both lists gain the imported point after their two existing entries.
            QCOMPARE(c->count(), 3);
            QCOMPARE(c->itemText(2), QStringLiteral("Kapstadt"));
        }
        QCOMPARE(f->cboWegpunkt(0)->currentIndex(), 1);
        // The second list had no choice before the import and still has none.
        QCOMPARE(f->cboWegpunkt(1)->currentIndex(), -1);
        QCOMPARE(f->mskEingabe(0)->anzeige(), typed);
        // The new entry chooses like any other.
        f->cboWegpunkt(1)->setCurrentIndex(2);
        QCOMPARE(f->mskEingabe(2)->anzeige(), QStringLiteral("33°55,0'"));
        QCOMPARE(f->txtVz(2)->buchstabe(), QStringLiteral("S"));
    }
};

QTEST_MAIN(TestGpx)
#include "tst_gpx.moc"
