// "Untereinander" and "Nebeneinander" as geometry: no two windows overlap, fixed windows keep
// their size, everything stays inside the area when it can, and the editor is not squeezed.

#include "shell/Kachelung.h"

#include <QtTest>

using namespace pelagrix;

namespace {

Kachel Fest(int b, int h)
{
    return {QSize(b, h), QSize(b, h), QSize(b, h), true, {}};
}

Kachel Frei(int b, int h, int minB = 100, int minH = 60, int maxB = QWIDGETSIZE_MAX, int maxH = QWIDGETSIZE_MAX)
{
    return {QSize(b, h), QSize(minB, minH), QSize(maxB, maxH), false, {}};
}

// The editor as the main window describes it: usable at a third of the area or its present size.
Kachel Editor(int b, int h, QSize flaeche)
{
    Kachel k = Frei(b, h, 150, 100);
    k.brauchbar = QSize(b, h).boundedTo(flaeche / 3).expandedTo(k.minimum);
    return k;
}

QString Text(const QRect& r)
{
    return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

}  // namespace

Q_DECLARE_METATYPE(QList<Kachel>)

class TstKachelung : public QObject {
    Q_OBJECT

private slots:
    void anordnen_data()
    {
        QTest::addColumn<QList<Kachel>>("fenster");
        QTest::addColumn<QSize>("flaeche");
        QTest::addColumn<bool>("untereinander");
        QTest::addColumn<bool>("passt");  // the windows fit into the area together
        const QList<Kachel> vierUndEditor{Fest(420, 300), Editor(900, 600, {1280, 700}), Fest(380, 250),
                                          Fest(450, 330), Fest(400, 280)};
        for (bool u : {false, true}) {
            const char* art = u ? "untereinander" : "nebeneinander";
            QTest::newRow(qPrintable(QStringLiteral("vier Werkzeuge und Editor, %1").arg(art)))
                << vierUndEditor << QSize(1280, 700) << u << true;
            QTest::newRow(qPrintable(QStringLiteral("drei feste passen, %1").arg(art)))
                << QList<Kachel>{Fest(300, 200), Fest(300, 200), Fest(300, 200)} << QSize(1000, 700) << u << true;
            QTest::newRow(qPrintable(QStringLiteral("zu viele feste: weitere Reihen, %1").arg(art)))
                << QList<Kachel>(5, Fest(400, 300)) << QSize(1000, 700) << u << false;
            QTest::newRow(qPrintable(QStringLiteral("Editor allein, %1").arg(art)))
                << QList<Kachel>{Editor(300, 200, {1000, 700})} << QSize(1000, 700) << u << true;
            QTest::newRow(qPrintable(QStringLiteral("Zeichnung mit Höchstmaß und Editor, %1").arg(art)))
                << QList<Kachel>{Frei(377, 396, 131, 150, 631, 650), Frei(800, 500), Fest(500, 400)} << QSize(1280, 700)
                << u << true;
            // In the given order the rows would reach below the area; grouped by height they fit.
            QTest::newRow(qPrintable(QStringLiteral("Editor, Zeichnung und drei Rechner, %1").arg(art)))
                << QList<Kachel>{Editor(900, 600, {1280, 665}), Fest(422, 250), Fest(600, 350),
                                 Frei(630, 650, 131, 150, 631, 650), Fest(540, 260)}
                << QSize(1280, 665) << u << true;
            // Rows alone cannot hold these: the low windows must fill the gap beside the tall one.
            QTest::newRow(qPrintable(QStringLiteral("ein hohes und vier niedrige Fenster, %1").arg(art)))
                << QList<Kachel>{Fest(400, 250), Fest(300, 600), Fest(400, 250), Fest(400, 250), Fest(400, 250),
                                 Frei(200, 200, 131, 150, 631, 650)}
                << QSize(1280, 665) << u << true;
            // Too much for the area in any arrangement: still nothing overlaps.
            QTest::newRow(qPrintable(QStringLiteral("fünf Rechner und Editor, %1").arg(art)))
                << QList<Kachel>{Fest(340, 415), Fest(600, 350), Fest(540, 260), Fest(420, 260), Fest(370, 185),
                                 Editor(420, 665, {1280, 665})}
                << QSize(1280, 665) << u << false;
            QTest::newRow(qPrintable(QStringLiteral("Fenster größer als die Fläche, %1").arg(art)))
                << QList<Kachel>{Fest(1100, 800), Frei(500, 400)} << QSize(1000, 700) << u << false;
        }
        QTest::newRow("Editor zwischen breiten Werkzeugen")
            << QList<Kachel>{Fest(600, 400), Editor(1000, 600, {1280, 760}), Fest(600, 300)} << QSize(1280, 760) << false
            << true;
    }

    void anordnen()
    {
        QFETCH(QList<Kachel>, fenster);
        QFETCH(QSize, flaeche);
        QFETCH(bool, untereinander);
        QFETCH(bool, passt);
        const QRect bereich(QPoint(0, 0), flaeche);
        const QList<QRect> r = Kacheln_anordnen(fenster, bereich, untereinander);
        QCOMPARE(r.size(), fenster.size());
        QString alle;
        for (const QRect& q : r) alle += Text(q) + ' ';
        for (int i = 0; i < r.size(); ++i) {
            const Kachel& k = fenster[i];
            const QString wo = QStringLiteral("Fenster %1 %2 in %3").arg(i).arg(Text(r[i]), alle);
            for (int j = i + 1; j < r.size(); ++j)
                QVERIFY2(!r[i].intersects(r[j]), qPrintable(wo + QStringLiteral(" schneidet Fenster %1").arg(j)));
            if (k.fest) QVERIFY2(r[i].size() == k.groesse, qPrintable(wo));
            QVERIFY2(r[i].width() >= k.minimum.width() && r[i].height() >= k.minimum.height(), qPrintable(wo));
            QVERIFY2(r[i].width() <= k.maximum.width() && r[i].height() <= k.maximum.height(), qPrintable(wo));
            if (passt) QVERIFY2(bereich.contains(r[i]), qPrintable(wo));
            if (k.brauchbar.isValid()) {
                // The editor keeps its usable size, also where not everything fits (these rows
                // fit without squeezing it).
                const int laenge = untereinander ? r[i].height() : r[i].width();
                QVERIFY2(laenge >= (untereinander ? k.brauchbar.height() : k.brauchbar.width()), qPrintable(wo));
            }
        }
    }
};

QTEST_MAIN(TstKachelung)
#include "tst_kachelung.moc"
