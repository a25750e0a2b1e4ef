// The position-line file: written then read gives the same inputs; a damaged file is refused
// whole with message 16.

#include "celestial/modStandlinienDatei.h"

#include <QtTest>

using namespace pelagrix;

namespace {
// Converts through UTF-8, so box texts with ° compare correctly as QStrings.
QString Q(const std::string& s) { return QString::fromStdString(s); }

StandlinienEingaben Linie(int gestirn, const char* uhrzeit, const char* sextant)
{
    StandlinienEingaben e;
    e.gestirn = gestirn;
    e.datum = "21.06.2024";
    e.uhrzeit = uhrzeit;
    e.breite = "54°20,0'";
    e.breiteVz = "N";
    e.laenge = "010°00,0'";
    e.laengeVz = "E";
    e.sextant = sextant;
    e.augeshoehe = "2";
    // The index is given in completed form, so the file holds exactly what these inputs carry.
    e.index = "0,0";
    return e;
}

// Two lines: the Sun's lower limb at 09:00 and body 1 at 14:00.
Standliniendatei Zwei()
{
    return {{Linie(0, "09:00:00", "49°11,0'"), Linie(1, "14:00:00", "47°07,0'")}};
}

// The bytes of a file from its lines, every line ended by CR LF.
std::string Datei(const std::vector<std::string>& zeilen)
{
    std::string s;
    // Each line gets CR LF, including the last one.
    for (const auto& z : zeilen) s += z + "\r\n";
    std::string bytes, fehlend;
    // The test bytes must be in code page 1252 like a written file. A character that cannot be
    // encoded aborts the whole test run.
    if (!Utf8_zu_Cp1252(s, bytes, fehlend)) qFatal("Testdatei nicht in Codepage 1252");
    return bytes;
}
}  // namespace

class TstStandlinienDatei : public QObject {
    Q_OBJECT

private slots:
    void aufbau()
    {
        const auto s = Standlinien_speichern(Zwei());
        QVERIFY2(s.ok, s.fehler.c_str());
        // The expected bytes: the count of lines, then ten lines per position line. These are the
        // body number with a blank on each side, date, time, latitude, N/S, longitude, E/W,
        // sextant reading, height of eye and index. ° is byte 0xB0. The literal is split after
        // \xB0 so that the digits after it are not read as further hex digits. That makes 21
        // lines, indices 0–20.
        const std::string erwartet = "2\r\n 0 \r\n21.06.2024\r\n09:00:00\r\n54\xB0"
                                     "20,0'\r\nN\r\n010\xB0"
                                     "00,0'\r\nE\r\n49\xB0"
                                     "11,0'\r\n2\r\n0,0\r\n"
                                     " 1 \r\n21.06.2024\r\n14:00:00\r\n54\xB0"
                                     "20,0'\r\nN\r\n010\xB0"
                                     "00,0'\r\nE\r\n47\xB0"
                                     "07,0'\r\n2\r\n0,0\r\n";
        QCOMPARE(QByteArray::fromStdString(s.bytes), QByteArray::fromStdString(erwartet));
    }

    void hinUndZurueck_data()
    {
        QTest::addColumn<int>("linien");
        QTest::addColumn<bool>("sonderfaelle");
        QTest::newRow("eine Linie") << 1 << false;
        QTest::newRow("zwei Linien") << 2 << false;
        QTest::newRow("drei Linien") << 3 << false;
        QTest::newRow("leere und halbe Boxen, kein Gestirn") << 3 << true;
    }
    void hinUndZurueck()
    {
        QFETCH(int, linien);
        QFETCH(bool, sonderfaelle);
        Standliniendatei d;
        const char* zeiten[3] = {"09:00:00", "14:00:00", "11:00:00"};
        // The third line takes body 87, the last in the list.
        for (int k = 0; k < linien; ++k) d.linien.push_back(Linie(k == 2 ? 87 : k, zeiten[k], "49°11,0'"));
        if (sonderfaelle) {
            // What "&Löschen" leaves, and what a line half typed holds.
            d.linien[0] = StandlinienEingaben{-1, "__.__.____", "__:__:__", "__°__,_'", "N", "___°__,_'", "W",
                                              "__°__,_'", "", ""};
            d.linien[1].datum = "21.0_.20__";
            // The file stores box texts as typed, so values the reduction would refuse still make
            // the round trip.
            d.linien[1].breite = "54°60,0'";  // a value Rechne refuses, not a damaged file
            d.linien[1].augeshoehe = "-12,5";
            d.linien[1].index = "abc";     // a setting typed as text
            d.linien[2].augeshoehe = "+1234";
            d.linien[2].breiteVz = "S";
        }
        const auto s = Standlinien_speichern(d);
        QVERIFY2(s.ok, s.fehler.c_str());
        const auto r = Standlinien_lesen_bytes(s.bytes);
        QCOMPARE(r.meldung, 0);
        // The read-back file must equal the written one box for box.
        QVERIFY(r.datei == d);
    }

    // A file is read whole or not at all.
    void beschaedigt_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // The 21 text lines of the two-line file. mit swaps one of them and ohne keeps only the
        // first few, so every row below damages one spot.
        const auto zeilen = Standlinien_Zeilen(Zwei());
        auto mit = [&](std::size_t i, const std::string& ersatz) {
            auto z = zeilen;
            z[i] = ersatz;
            return QByteArray::fromStdString(Datei(z));
        };
        auto ohne = [&](std::size_t letzte) {
            return QByteArray::fromStdString(Datei({zeilen.begin(), zeilen.begin() + letzte}));
        };
        const QByteArray ganz = QByteArray::fromStdString(Datei(zeilen));

        QTest::newRow("leer") << QByteArray();
        QTest::newRow("nur die Anzahl") << ohne(1);
        // Keeping 15 lines ends the file in the middle of the second position line, whose lines
        // run from 11 to 20.
        QTest::newRow("abgeschnitten in Linie 2") << ohne(15);
        QTest::newRow("letzte Zeile fehlt") << ohne(20);
        // Cutting 30 bytes ends the file partway through a line, not at a line end.
        QTest::newRow("mitten in der Zeile abgeschnitten") << ganz.left(ganz.size() - 30);
        QTest::newRow("3 angekündigt, 2 vorhanden") << mit(0, "3");
        QTest::newRow("1 angekündigt, 2 vorhanden") << mit(0, "1");
        // An extra empty line after the last index is refused: the count must match exactly.
        QTest::newRow("Zeile zu viel") << ganz + "\r\n";
        QTest::newRow("Anzahl 0") << mit(0, "0");
        QTest::newRow("Anzahl 4") << mit(0, "4");
        QTest::newRow("Anzahl als Text") << mit(0, "zwei");
        QTest::newRow("Anzahl mit Komma") << mit(0, "2,0");
        QTest::newRow("Gestirn als Text") << mit(11, "Sonne");
        QTest::newRow("Gestirn leer") << mit(1, "");
        // Body numbers outside the list are refused, while -1 (no body) passes, as hinUndZurueck
        // shows.
        QTest::newRow("Gestirn 88") << mit(1, " 88 ");
        QTest::newRow("Gestirn -2") << mit(1, "-2 ");
        QTest::newRow("Datum zu lang") << mit(2, "21.06.20245");
        QTest::newRow("Datum mit Buchstaben") << mit(2, "21.Jun.2024");
        QTest::newRow("Uhrzeit ohne Doppelpunkte") << mit(3, "09 00 00");
        QTest::newRow("Breite ohne Gradzeichen") << mit(4, "54 20,0'");
        QTest::newRow("Breite mit Buchstabe E") << mit(5, "E");
        QTest::newRow("Länge mit Buchstabe N") << mit(7, "N");
        QTest::newRow("Buchstabe klein") << mit(5, "n");
        // Longitude needs three degree digits, so 10° without its leading zero is refused.
        QTest::newRow("Länge zu kurz") << mit(6, "10°00,0'");
        // Eight characters is too long for the height of eye, though five (as in "+1234") pass.
        QTest::newRow("Augeshöhe zu lang") << mit(9, "12345678");
        QTest::newRow("Index zu lang") << mit(20, std::string(5000, '1'));
        QTest::newRow("Steuerzeichen") << mit(9, std::string("2\t5"));
        // The explicit length of 20 keeps the embedded NUL bytes in the QByteArray.
        QTest::newRow("binär") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\x01\0", 20);
        // mid(3) skips the intact "2\r\n", so only the count line carries the NUL.
        QTest::newRow("NUL in der Anzahl") << QByteArray("2\0\r\n", 4) + ganz.mid(3);
        // A UTF-8 byte-order mark in front of otherwise intact lines is refused.
        QTest::newRow("UTF-8 mit BOM") << "\xEF\xBB\xBF" + ganz;
    }
    void beschaedigt()
    {
        QFETCH(QByteArray, bytes);
        const auto r = Standlinien_lesen_bytes(bytes.toStdString());
        // Any damage gives message 16 and leaves no line at all.
        QCOMPARE(r.meldung, 16);
        QVERIFY(r.datei.linien.empty());
    }

    void lesen()
    {
        // Line ends of any kind; blanks around the numbers; a file ending without its line end.
        std::string lf = Datei(Standlinien_Zeilen(Zwei()));
        std::string nurLf, nurCr;
        for (std::size_t i = 0; i < lf.size(); ++i) {
            // nurLf drops every CR, and nurCr then turns each LF into a CR, so both
            // single-character line ends are tried.
            if (lf[i] == '\r') continue;
            nurLf += lf[i];
            nurCr += lf[i] == '\n' ? '\r' : lf[i];
        }
        QVERIFY(Standlinien_lesen_bytes(nurLf).datei == Zwei());
        QVERIFY(Standlinien_lesen_bytes(nurCr).datei == Zwei());
        auto z = Standlinien_Zeilen(Zwei());
        // Standlinien_lesen takes the lines directly. Blanks around the count are accepted, and so
        // is a body number written without its blanks.
        z[0] = " 2 ";
        z[1] = "0";
        QVERIFY(Standlinien_lesen(z).datei == Zwei());
        std::string ohneEnde = Datei(Standlinien_Zeilen(Zwei()));
        // Removes the final CR LF.
        ohneEnde.resize(ohneEnde.size() - 2);
        QVERIFY(Standlinien_lesen_bytes(ohneEnde).datei == Zwei());
        // An empty last text needs its line end: without it the line is missing.
        Standliniendatei leer = Zwei();
        leer.linien[1].index = "";
        std::string b = Standlinien_speichern(leer).bytes;
        QVERIFY(Standlinien_lesen_bytes(b).datei == leer);
        // With an empty last box, the final CR LF is the only thing that makes the 21st line
        // exist. Without it one line is missing, and the file is refused.
        b.resize(b.size() - 2);
        QCOMPARE(Standlinien_lesen_bytes(b).meldung, 16);
    }

    void speichernVerweigert_data()
    {
        QTest::addColumn<QString>("augeshoehe");
        QTest::addColumn<QString>("fehler");
        // Ω has no code page 1252 byte. The error names the character and its code point.
        QTest::newRow("Zeichen außerhalb der Codepage") << QStringLiteral("2Ω") << QStringLiteral("„Ω“ (U+03A9)");
        QTest::newRow("zu lang") << QStringLiteral("12345678") << QStringLiteral("Augeshöhe");
        // A line end inside a box would shift every following line, so saving refuses it.
        QTest::newRow("Zeilenende im Text") << QStringLiteral("2\n5") << QStringLiteral("Steuerzeichen");
    }
    void speichernVerweigert()
    {
        QFETCH(QString, augeshoehe);
        QFETCH(QString, fehler);
        Standliniendatei d = Zwei();
        d.linien[1].augeshoehe = augeshoehe.toStdString();
        const auto s = Standlinien_speichern(d);
        QVERIFY(!s.ok);
        QVERIFY(s.bytes.empty());
        QVERIFY2(Q(s.fehler).contains(fehler), s.fehler.c_str());
        // Nor is a state without lines or with more than three written.
        QVERIFY(!Standlinien_speichern(Standliniendatei{}).ok);
    }

    void codepage()
    {
        std::string alle;
        // All 256 byte values go to UTF-8 and back unchanged.
        for (int b = 0; b < 256; ++b) alle += static_cast<char>(b);
        std::string zurueck, fehlend;
        QVERIFY(Utf8_zu_Cp1252(Cp1252_zu_Utf8(alle), zurueck, fehlend));
        QCOMPARE(QByteArray::fromStdString(zurueck), QByteArray::fromStdString(alle));
        // 0x80, 0xB0 and 0xE4 decode to €, ° and ä.
        QCOMPARE(Q(Cp1252_zu_Utf8("\x80\xB0\xE4")), QStringLiteral("€°ä"));
        // A lone 0xC3 lead byte is an incomplete UTF-8 sequence, so the conversion fails.
        QVERIFY(!Utf8_zu_Cp1252("\xC3", zurueck, fehlend));  // cut UTF-8
    }

    void namen()
    {
        // The suggested file name is the date as yyyymmdd. A date with gaps, or an impossible one
        // such as 31.04, gives an empty name.
        QCOMPARE(Q(Standlinien_Dateivorschlag("21.06.2024")), QStringLiteral("20240621"));
        QCOMPARE(Q(Standlinien_Dateivorschlag("__.__.____")), QString());
        QCOMPARE(Q(Standlinien_Dateivorschlag("31.04.2024")), QString());
        QCOMPARE(Q(Standlinien_Fenstertitel("/home/a/Daten/20240621.o2h")),
                 QStringLiteral("Ort aus 2 oder 3 Höhen - 20240621.o2h"));
        QCOMPARE(Q(Standlinien_Fenstertitel("C:\\Daten\\x.o2h")), QStringLiteral("Ort aus 2 oder 3 Höhen - x.o2h"));
    }
};

QTEST_APPLESS_MAIN(TstStandlinienDatei)
#include "tst_standliniendatei.moc"
