// Reading and writing an editor's lines a block at a time: line ends of every form, also where a
// CR LF pair is split between two blocks, come back as the same lines, and the lines save as
// CR LF without a line end added or lost.

#include "core/Textdatei.h"
#include "support/Testumgebung.h"

#include <QFile>
#include <QTest>

using namespace pelagrix;
using namespace pelagrix::test;

namespace {

// The reader's block size; the cases below put line ends on and around its edge.
constexpr qsizetype BLOCK = 4 << 20;

QString Schreiben(const Testordner& ordner, const QString& name, const QByteArray& bytes)
{
    const QString pfad = ordner.daten() + name;
    QFile f(pfad);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) qFatal("Testdatei nicht geschrieben");
    return pfad;
}

}  // namespace

class TestTextdateiBloecke : public QObject {
    Q_OBJECT

private slots:
    void lesen_data();
    void lesen();
    void schreibenUndWiederLesen();
    void fortschritt();
};

void TestTextdateiBloecke::lesen_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("zeilen");
    const QByteArray lang(BLOCK - 1, 'a');
    const QString langText(BLOCK - 1, QLatin1Char('a'));
    QTest::newRow("leer") << QByteArray() << QStringList{QString()};
    QTest::newRow("CR LF, Ende mit Zeilenende") << QByteArray("a\r\nb\r\n") << QStringList{"a", "b", ""};
    QTest::newRow("LF und CR gemischt") << QByteArray("a\nb\rc\r\n\rd") << QStringList{"a", "b", "c", "", "d"};
    QTest::newRow("CR am Dateiende") << QByteArray("a\r") << QStringList{"a", ""};
    QTest::newRow("Code-Page-1252") << QByteArray("\x80 \xB0 \xE4\x81") << QStringList{QStringLiteral("€ ° ä\u0081")};
    QTest::newRow("CR LF auf der Blockgrenze") << lang + "\r\nb" << QStringList{langText, "b"};
    QTest::newRow("CR am Blockende, dann Text") << lang + "\rb" << QStringList{langText, "b"};
    QTest::newRow("Zeile ueber die Blockgrenze") << QByteArray(BLOCK + 10, 'a') + "\r\n"
                                                 << QStringList{QString(BLOCK + 10, QLatin1Char('a')), ""};
}

void TestTextdateiBloecke::lesen()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, zeilen);
    Testordner ordner;
    const QString pfad = Schreiben(ordner, QStringLiteral("t.txt"), bytes);
    QList<QString> gelesen;
    QString grund;
    QVERIFY2(Textdatei_editorzeilen(pfad, gelesen, &grund), qPrintable(grund));
    QCOMPARE(gelesen.size(), zeilen.size());
    for (qsizetype i = 0; i < zeilen.size(); ++i) QVERIFY2(gelesen[i] == zeilen[i], qPrintable(QString::number(i)));
    // The whole-text reader and the block reader agree.
    QString text;
    QVERIFY(Textdatei_lesen(pfad, text));
    QCOMPARE(Editorzeilen_trennen(text), gelesen);
}

void TestTextdateiBloecke::schreibenUndWiederLesen()
{
    Testordner ordner;
    QByteArray bytes;
    for (int i = 0; bytes.size() < 3 * BLOCK; ++i) bytes += "Zeile " + QByteArray::number(i) + " \xB0\xE4\xDF\r\n";
    const QString pfad = Schreiben(ordner, QStringLiteral("gross.txt"), bytes);
    QList<QString> zeilen;
    QVERIFY(Textdatei_editorzeilen(pfad, zeilen));
    const QString ziel = ordner.daten() + QStringLiteral("kopie.txt");
    QString grund;
    QVERIFY2(Textdatei_schreiben(ziel, zeilen, &grund), qPrintable(grund));
    QVERIFY(ordner.lesen(ziel) == bytes);
}

void TestTextdateiBloecke::fortschritt()
{
    Testordner ordner;
    const QByteArray bytes(2 * BLOCK + 5, 'x');
    const QString pfad = Schreiben(ordner, QStringLiteral("x.txt"), bytes);
    QList<qint64> gemeldet;
    QList<QString> zeilen;
    QVERIFY(Textdatei_editorzeilen(pfad, zeilen, nullptr, [&](qint64 erledigt, qint64 gesamt) {
        QCOMPARE(gesamt, bytes.size());
        gemeldet << erledigt;
    }));
    QCOMPARE(gemeldet, (QList<qint64>{BLOCK, 2 * BLOCK, 2 * BLOCK + 5}));
}

QTEST_MAIN(TestTextdateiBloecke)
#include "tst_textdatei_bloecke.moc"
