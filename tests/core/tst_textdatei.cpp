// Writing text files: a device that runs full fails the save (no success reported over a
// truncated file), every byte that loads saves back unchanged, and a refused save names the
// characters readably with their code point and place.

#include "core/Textdatei.h"
#include "support/Testumgebung.h"

#include <QFile>
#include <QTest>

using namespace pelagrix;
using namespace pelagrix::test;

// Each pair of slots feeds rows from its _data slot into the test slot of the same name, which
// reads them with QFETCH.
class TestTextdatei : public QObject {
    Q_OBJECT

private slots:
    void vollesGeraet_data();
    void vollesGeraet();
    void jedesGeladeneByteZurueck();
    void verweigerung_data();
    void verweigerung();
};

// Rows pair a device with a text length and the expected result: /dev/full refuses every write for
// lack of space, while /dev/null takes everything. The 10-character row checks that a failure met
// only at the flush still fails the save. The 200000-character row checks the same for a failure
// during the write itself.
void TestTextdatei::vollesGeraet_data()
{
    QTest::addColumn<QString>("geraet");
    QTest::addColumn<int>("laenge");
    QTest::addColumn<bool>("gelingt");
    // A short text sits in the write buffer: only the flush meets the full device.
    QTest::newRow("kurz, voll beim Leeren des Puffers") << "/dev/full" << 10 << false;
    QTest::newRow("lang, voll schon beim Schreiben") << "/dev/full" << 200000 << false;
    QTest::newRow("Geraet mit Platz") << "/dev/null" << 200000 << true;
}

void TestTextdatei::vollesGeraet()
{
    QFETCH(QString, geraet);
    QFETCH(int, laenge);
    QFETCH(bool, gelingt);
    // Skips where the platform has no such device file.
    if (!QFile::exists(geraet)) QSKIP("Gerätedatei fehlt");
    QFile f(geraet);
    QVERIFY2(f.open(QIODevice::WriteOnly), qPrintable(f.errorString()));
    QString grund;
    QCOMPARE(Textdatei_schreiben(f, QString(laenge, QChar('x')), &grund), gelingt);
    QCOMPARE(grund, gelingt ? QString() : QStringLiteral("Kein Platz mehr auf dem Datenträger."));
}

void TestTextdatei::jedesGeladeneByteZurueck()
{
    Testordner ordner;
    QByteArray bytes;
    // CR and LF are left out, so the first line holds the other 254 byte values and those two
    // bytes occur only as the CR LF line ends.
    for (int b = 0; b < 256; ++b)
        if (b != '\r' && b != '\n') bytes.append(char(b));
    bytes += "\r\nzweite Zeile\r\n";
    const QString quelle = ordner.daten() + "alle.txt", ziel = ordner.daten() + "zurueck.txt";
    {
        QFile f(quelle);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QString text, grund;
    QVERIFY(Textdatei_lesen(quelle, text));
    // The loaded text must contain no unstorable characters; otherwise the message lists the ones
    // found.
    QVERIFY2(Nicht_darstellbare_Zeichen(text).isEmpty(), qPrintable(Nicht_darstellbare_Zeichen(text)));
    QVERIFY2(Textdatei_schreiben(ziel, text, &grund), qPrintable(grund));
    QCOMPARE(ordner.lesen(ziel), bytes);
}

void TestTextdatei::verweigerung_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("genannt");
    QTest::newRow("ein Zeichen") << QStringLiteral("Kurs\r\nWiderstand 5 Ω") << QStringLiteral("„Ω“ (U+03A9, Zeile 2, Spalte 14)");
    QTest::newRow("mehrere, je einmal genannt")
        << QStringLiteral("→ a\nb → Ω") << QStringLiteral("„→“ (U+2192, Zeile 1, Spalte 1), „Ω“ (U+03A9, Zeile 2, Spalte 5)");
    // Invisible characters and ones beyond the basic plane are named by their code point.
    QTest::newRow("unsichtbar") << QStringLiteral("a\u200Bb") << QStringLiteral("„“ (U+200B, Zeile 1, Spalte 2)");
    QTest::newRow("ausserhalb der Grundebene")
        << QStringLiteral("x😀y") << QStringLiteral("„😀“ (U+1F600, Zeile 1, Spalte 2)");
    QTest::newRow("CR als Zeilenende") << QStringLiteral("a\rb\r\nΩ") << QStringLiteral("„Ω“ (U+03A9, Zeile 3, Spalte 1)");
    // Twelve refused letters: the first ten are named with their place, and the other two are only
    // counted.
    QTest::newRow("mehr als zehn")
        << QStringLiteral("αβγδεζηθικλμ")
        << QStringLiteral("„α“ (U+03B1, Zeile 1, Spalte 1), „β“ (U+03B2, Zeile 1, Spalte 2), „γ“ (U+03B3, Zeile 1, Spalte 3), "
                          "„δ“ (U+03B4, Zeile 1, Spalte 4), „ε“ (U+03B5, Zeile 1, Spalte 5), „ζ“ (U+03B6, Zeile 1, Spalte 6), "
                          "„η“ (U+03B7, Zeile 1, Spalte 7), „θ“ (U+03B8, Zeile 1, Spalte 8), „ι“ (U+03B9, Zeile 1, Spalte 9), "
                          "„κ“ (U+03BA, Zeile 1, Spalte 10) und 2 weitere");
}

void TestTextdatei::verweigerung()
{
    QFETCH(QString, text);
    QFETCH(QString, genannt);
    Testordner ordner;
    const QString pfad = ordner.daten() + "A.txt";
    QString grund;
    QVERIFY(!Textdatei_schreiben(pfad, text, &grund));
    QCOMPARE(grund, QStringLiteral("Der Text enthält Zeichen, die nicht gespeichert werden können: ") + genannt);
    // A refused save leaves no file behind.
    QVERIFY(!QFile::exists(pfad));
}

QTEST_MAIN(TestTextdatei)
#include "tst_textdatei.moc"
