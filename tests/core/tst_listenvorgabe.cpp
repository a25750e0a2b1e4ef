// The default entry of the waypoint and reference-place lists: after a window fills its lists,
// the entry whose index is the setting "Wegpunkt" or "Bezugsort" is chosen and fills the boxes as
// a click on it would; an index outside the list chooses nothing and leaves the boxes alone.

#include "support/Testumgebung.h"
#include "support/Wegpunktdatei.h"

#include "core/Eingabefelder.h"
#include "core/Werkzeugfenster.h"
#include "core/modDatenmodul.h"

#include <QComboBox>
#include <QtTest>

using namespace pelagrix;
using namespace pelagrix::test;

namespace {

// South and west, so that filled letters differ from the windows' starting "N" and "E".
const QStringList WEGPUNKTE = {
    Wegpunktzeile("Kapstadt", "33°54,5'", "S", "018°25,0'", "E"),
    Wegpunktzeile("Rio de Janeiro", "22°54,0'", "S", "043°10,5'", "W"),
    Wegpunktzeile("Valparaíso", "33°02,0'", "S", "071°37,5'", "W"),
};

QString Bezugsortzeile(const QString& name, const QString& tage, const QString& stunden)
{
    return name.leftJustified(28) + tage.rightJustified(2) + "  " + stunden.rightJustified(2);
}

const QStringList BEZUGSORTE = {
    Bezugsortzeile("Helgoland", "1", "12"),
    Bezugsortzeile("Cuxhaven", "3", "7"),
    Bezugsortzeile("Dover", "2", "5"),
};

// The lists a window filled from one of the two files: every combo box holding exactly its names.
QList<QComboBox*> Listen(QWidget* fenster, const QStringList& namen)
{
    QList<QComboBox*> l;
    for (QComboBox* c : fenster->findChildren<QComboBox*>()) {
        QStringList eintraege;
        for (int i = 0; i < c->count(); ++i) eintraege << c->itemText(i);
        if (eintraege == namen) l << c;
    }
    return l;
}

template <class T, class F>
int Anzahl(QWidget* fenster, F passt)
{
    int n = 0;
    for (T* w : fenster->findChildren<T*>())
        if (passt(w)) ++n;
    return n;
}

}  // namespace

class TstListenvorgabe : public QObject {
    Q_OBJECT

private slots:
    void vorgabe_data()
    {
        QTest::addColumn<QString>("fenster");
        QTest::addColumn<int>("listen");      // lists of the window
        QTest::addColumn<bool>("bezugsort");  // a reference-place list, else waypoints
        QTest::addColumn<QString>("index");   // the setting
        QTest::addColumn<int>("gewaehlt");    // -1: nothing chosen
        const struct {
            const char* fenster;
            int listen;
            bool bezugsort;
        } fenster[] = {
            {"frmGrosskreis", 2, false}, {"frmBesteck", 2, false},   {"frmSonnenaufgang", 1, false},
            {"frmSternkarte", 1, false}, {"frmSternauswahl", 1, false}, {"frmAlterGezeit", 1, true},
        };
        const struct {
            const char* name;
            const char* index;
            int gewaehlt;
        } indizes[] = {{"0", "0", 0}, {"2", "2", 2}, {"zu groß", "3", -1}, {"keiner", "-1", -1}, {"kein Index", "x", -1}};
        for (const auto& f : fenster)
            for (const auto& i : indizes)
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(f.fenster, i.name)))
                    << f.fenster << f.listen << f.bezugsort << i.index << i.gewaehlt;
    }
    void vorgabe()
    {
        QFETCH(QString, fenster);
        QFETCH(int, listen);
        QFETCH(bool, bezugsort);
        QFETCH(QString, index);
        QFETCH(int, gewaehlt);
        Fensterumgebung u;
        u.ordner.datei(QStringLiteral("WP_Standard.txt"), WEGPUNKTE);
        u.ordner.datei(QStringLiteral("BO_Europa.txt"), BEZUGSORTE);
        Einstellung_speichern(QStringLiteral("Dateien"), QStringLiteral("Wegpunkt"), bezugsort ? "0" : index);
        Einstellung_speichern(QStringLiteral("Dateien"), QStringLiteral("Bezugsort"), bezugsort ? index : "0");
        Einstellungen_laden();

        Werkzeugfenster* f = u.oeffnen(fenster);
        QVERIFY(f);
        QVERIFY2(u.dialoge.meldungen.isEmpty(), qPrintable(u.dialoge.meldungen.value(0).text));

        QStringList namen;
        for (const QString& z : bezugsort ? BEZUGSORTE : WEGPUNKTE) namen << z.left(bezugsort ? 28 : 30).trimmed();
        const QList<QComboBox*> l = Listen(f, namen);
        QCOMPARE(l.size(), listen);
        for (QComboBox* c : l) QCOMPARE(c->currentIndex(), gewaehlt);

        // The choice filled the boxes of each list, as a click on the entry does.
        const int gefuellt = gewaehlt < 0 ? 0 : listen;
        if (bezugsort) {
            const QString z = gewaehlt < 0 ? QString() : BEZUGSORTE[gewaehlt];
            auto zahl = [&](int von, int laenge) {
                const QString soll = z.mid(von, laenge).trimmed();
                return Anzahl<Zahlenfeld>(f, [&](Zahlenfeld* b) { return !soll.isEmpty() && b->text() == soll; });
            };
            QCOMPARE(zahl(28, 2), gefuellt);  // days
            QCOMPARE(zahl(32, 2), gefuellt);  // hours
        } else {
            const QString z = gewaehlt < 0 ? QString() : WEGPUNKTE[gewaehlt];
            auto box = [&](int von, int laenge) {
                const QString soll = z.mid(von, laenge);
                return Anzahl<Maskenfeld>(f, [&](Maskenfeld* b) { return !soll.isEmpty() && b->anzeige() == soll; });
            };
            QCOMPARE(box(30, 8), gefuellt);  // latitude
            QCOMPARE(box(40, 9), gefuellt);  // longitude
            const int sued = Anzahl<Hemisphaere>(f, [](Hemisphaere* h) { return h->buchstabe() == "S"; });
            QCOMPARE(sued, gefuellt);
        }
    }
};

QTEST_MAIN(TstListenvorgabe)
#include "tst_listenvorgabe.moc"
