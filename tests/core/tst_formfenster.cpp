// The form frame of the windows with a layout of their own: Enter and Escape from the boxes and the
// window, a default button that moves, the change rules of every kind of field, the error trap,
// the protocol record and a waypoint list bound to a position.

#include "support/Testumgebung.h"

#include "core/Eingabefelder.h"
#include "core/Feldarten.h"
#include "core/Formfenster.h"
#include "core/modProtokoll.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QGridLayout>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

#include <stdexcept>

using namespace pelagrix;
using namespace pelagrix::test;

namespace {

// A window with one field of each kind, two buttons that may be the default, a command that
// fails and a waypoint list bound to its position.
class Probeform : public Formfenster {
public:
    explicit Probeform(Hauptfensterdienste& d) : Formfenster(d, QStringLiteral("frmProbeform"))
    {
        auto* g = new QGridLayout(this);
        breite = new Maskenfeld(feld::Breite, this);
        vzPhi = new Hemisphaere(QStringLiteral("N"), QStringLiteral("S"), QStringLiteral("N"), this);
        laenge = new Maskenfeld(feld::Laenge, this);
        vzLambda = new Hemisphaere(QStringLiteral("E"), QStringLiteral("W"), QStringLiteral("E"), this);
        datum = new Maskenfeld(feld::Datum, this);
        zahl = new Zahlenfeld(feld::Hoehe, this);
        buchstabe = new Hemisphaere(QStringLiteral("N"), QStringLiteral("S"), QStringLiteral("N"), this);
        liste = new QComboBox(this);
        liste->addItems({QStringLiteral("Sonne"), QStringLiteral("Mond")});
        schalter = new QCheckBox(QStringLiteral("Schalter"), this);
        wegpunkte = new QComboBox(this);
        const QList<QWidget*> felder = {breite, laenge, datum, zahl, buchstabe, liste, schalter};
        for (int i = 0; i < felder.size(); ++i) {
            g->addWidget(felder[i], i, 0);
            feldAnmelden(felder[i], [this] { ++aenderungen; });
        }
        g->addWidget(vzPhi, 0, 1);
        g->addWidget(vzLambda, 1, 1);
        g->addWidget(wegpunkte, int(felder.size()), 0);
        wegpunkteBinden(wegpunkte, breite, vzPhi, laenge, vzLambda, [this] { ++gewaehlt; });
        wahlLoeschenBeiEingabe(datum, wegpunkte);

        eins = befehlsknopf(QStringLiteral("&Eins"), {}, [this] { ++gedrueckt[0]; });
        zwei = befehlsknopf(QStringLiteral("&Zwei"), {}, [this] { ++gedrueckt[1]; });
        kaputt = befehlsknopf(QStringLiteral("&Kaputt"), {}, [this] {
            ergebnis = falle(QStringLiteral(" cmdKaputt_Click"), [] { throw std::runtime_error("kaputt"); });
        });
        standardknopfSetzen(eins);
        int z = 0;
        for (QWidget* b : std::initializer_list<QWidget*>{eins, zwei, kaputt, schliessenknopf(), hilfeknopf()})
            g->addWidget(b, z++, 2);
    }
    using Formfenster::protokollSchreiben;
    using Formfenster::standardknopfSetzen;

    Maskenfeld *breite, *laenge, *datum;
    Hemisphaere *vzPhi, *vzLambda, *buchstabe;
    Zahlenfeld* zahl;
    QComboBox *liste, *wegpunkte;
    QCheckBox* schalter;
    QPushButton *eins, *zwei, *kaputt;
    int gedrueckt[2] = {0, 0};
    int aenderungen = 0;
    int gewaehlt = 0;
    bool ergebnis = true;
};

struct Umgebung : Fensterumgebung {
    QPointer<Probeform> fenster;
    Umgebung()
    {
        bereich.resize(900, 700);
        fenster = new Probeform(haupt);
        fenster->einbetten(&bereich);
    }
};

QWidget* Ziel(Probeform* f, const QString& name)
{
    if (name == "breite") return f->breite;
    if (name == "zahl") return f->zahl;
    if (name == "schalter") return f->schalter;
    return f;
}

}  // namespace

class TstFormfenster : public QObject {
    Q_OBJECT
private slots:
    // Enter presses the button that is the default now, from a box (a masked one incomplete as
    // well), a switch or the window; Escape presses the closing button.
    void befehlstasten_data()
    {
        QTest::addColumn<QString>("feld");
        QTest::addColumn<int>("standard");
        QTest::addColumn<int>("taste");
        QTest::addColumn<int>("erwartet");  // 1 "&Eins", 2 "&Zwei", 0 the window closes
        QTest::newRow("Enter im unvollständigen Maskenfeld") << "breite" << 1 << int(Qt::Key_Return) << 1;
        QTest::newRow("Enter im Zahlenfeld, Standard gewechselt") << "zahl" << 2 << int(Qt::Key_Enter) << 2;
        QTest::newRow("Enter auf dem Schalter") << "schalter" << 2 << int(Qt::Key_Return) << 2;
        QTest::newRow("Enter im Fenster") << "fenster" << 1 << int(Qt::Key_Return) << 1;
        QTest::newRow("Escape im Maskenfeld") << "breite" << 1 << int(Qt::Key_Escape) << 0;
        QTest::newRow("Escape im Fenster") << "fenster" << 2 << int(Qt::Key_Escape) << 0;
    }
    void befehlstasten()
    {
        QFETCH(QString, feld);
        QFETCH(int, standard);
        QFETCH(int, taste);
        QFETCH(int, erwartet);
        Umgebung u;
        Probeform* f = u.fenster;
        if (standard == 2) f->standardknopfSetzen(f->zwei);
        QVERIFY2(f->eins->isDefault() == (standard == 1) && f->zwei->isDefault() == (standard == 2),
                 "nur der Standardknopf ist als solcher gezeichnet");
        QTest::keyClick(Ziel(f, feld), Qt::Key(taste));
        if (erwartet == 0) {
            QTRY_VERIFY2(!u.fenster, "Escape schließt das Fenster nicht");
            return;
        }
        QVERIFY2(f->gedrueckt[erwartet - 1] == 1 && f->gedrueckt[2 - erwartet] == 0,
                 qPrintable(QStringLiteral("Eins %1×, Zwei %2×").arg(f->gedrueckt[0]).arg(f->gedrueckt[1])));
        QVERIFY(u.fenster);
        QCOMPARE(f->breite->anzeige(), QStringLiteral("__°__,_'"));  // Enter completes nothing
    }

    // A change to a registered field runs its rule, whatever the kind of field.
    void aenderungsregel_data()
    {
        QTest::addColumn<QString>("art");
        for (const char* art : {"Zahlenfeld getippt", "Maskenfeld getippt", "Buchstabe umgeschaltet",
                                "Listeneintrag gewählt", "Schalter gesetzt"})
            QTest::newRow(art) << QString::fromUtf8(art);
    }
    void aenderungsregel()
    {
        QFETCH(QString, art);
        Umgebung u;
        Probeform* f = u.fenster;
        QCOMPARE(f->aenderungen, 0);
        if (art == "Zahlenfeld getippt") QTest::keyClicks(f->zahl, "12");
        else if (art == "Maskenfeld getippt") QTest::keyClick(f->datum, Qt::Key_1);
        else if (art == "Buchstabe umgeschaltet") f->buchstabe->umschalten();
        else if (art == "Listeneintrag gewählt") f->liste->setCurrentIndex(1);
        else f->schalter->click();
        QVERIFY2(f->aenderungen > 0, qPrintable(art));
    }

    // A command that throws ends with message 100 naming its handler; the window stays open.
    void falleMeldetHandler()
    {
        Umgebung u;
        u.fenster->kaputt->click();
        QVERIFY(!u.fenster->ergebnis);
        QCOMPARE(u.dialoge.meldungen.size(), 1);
        QCOMPARE(u.dialoge.meldungen[0].hilfeThema, 100);
        QVERIFY2(u.dialoge.meldungen[0].text.endsWith(QStringLiteral("Fehlernummer: 100 cmdKaputt_Click")),
                 qPrintable(u.dialoge.meldungen[0].text));
        QCoreApplication::processEvents();
        QVERIFY(u.fenster && u.fenster->rahmen());
    }

    // A record is two empty lines, the title line with the time and the lines; the editor shows
    // the protocol after.
    void protokollsatz()
    {
        Umgebung u;
        const QString vorher = Protokoll_Titelzeile(QStringLiteral("Probe"));
        u.fenster->protokollSchreiben(QStringLiteral("Probe"), {QStringLiteral("Eingaben:      Höhe   2,5 m"),
                                                                 QStringLiteral("Ergebnis:      Kimm   3,3 sm")});
        const QString nachher = Protokoll_Titelzeile(QStringLiteral("Probe"));
        QCOMPARE(u.haupt.geladen, QStringList{Protokollpfad()});
        const QStringList zeilen = QString::fromLatin1(u.ordner.lesen(Protokollpfad())).split(QStringLiteral("\r\n"));
        QVERIFY2(zeilen.size() >= 6, qPrintable(zeilen.join('|')));
        const QStringList satz = zeilen.mid(zeilen.size() - 6);
        QCOMPARE(satz[0], QString());
        QCOMPARE(satz[1], QString());
        QVERIFY2(satz[2] == vorher || satz[2] == nachher, qPrintable(satz[2]));
        QCOMPARE(satz[3], QString::fromLatin1("Eingaben:      H\xf6he   2,5 m"));
        QCOMPARE(satz[4], QStringLiteral("Ergebnis:      Kimm   3,3 sm"));
        QCOMPARE(satz[5], QString());  // the last line ends with CR LF
    }

    // Choosing a waypoint copies its texts into the boxes, a letter only where it is one of the
    // hemisphere's, and runs the window's rule; an entry without a position leaves the boxes.
    void wegpunktWaehlen_data()
    {
        QTest::addColumn<QStringList>("satz");
        QTest::addColumn<QString>("breite");
        QTest::addColumn<QString>("vzPhi");
        QTest::addColumn<QString>("laenge");
        QTest::addColumn<QString>("vzLambda");
        QTest::addColumn<int>("gewaehlt");
        QTest::newRow("Position") << QStringList{"54°19,2'", "S", "010°07,8'", "W"} << "54°19,2'" << "S"
                                  << "010°07,8'" << "W" << 1;
        QTest::newRow("fremde Buchstaben") << QStringList{"12°00,0'", "E", "020°00,0'", "N"} << "12°00,0'" << "N"
                                           << "020°00,0'" << "E" << 1;
        QTest::newRow("ohne Position") << QStringList{} << "__°__,_'" << "N" << "___°__,_'" << "E" << 0;
    }
    void wegpunktWaehlen()
    {
        QFETCH(QStringList, satz);
        Umgebung u;
        Probeform* f = u.fenster;
        f->wegpunkte->addItem(QStringLiteral("Ziel"), satz);
        f->wegpunkte->setCurrentIndex(0);
        QTEST(f->breite->anzeige(), "breite");
        QTEST(f->vzPhi->buchstabe(), "vzPhi");
        QTEST(f->laenge->anzeige(), "laenge");
        QTEST(f->vzLambda->buchstabe(), "vzLambda");
        QTEST(f->gewaehlt, "gewaehlt");
        QVERIFY(u.dialoge.meldungen.isEmpty());
    }

    // Typing in a bound box or toggling a letter clears the choice; moving on does not.
    void wegpunktwahlLoeschen_data()
    {
        QTest::addColumn<QString>("wie");
        QTest::addColumn<bool>("geloescht");
        QTest::newRow("Breite getippt") << "breite" << true;
        QTest::newRow("Länge gelöscht") << "laenge" << true;
        QTest::newRow("Datum getippt") << "datum" << true;
        QTest::newRow("Buchstabe umgeschaltet") << "vzLambda" << true;
        QTest::newRow("Tab in der Breite") << "tab" << false;
        QTest::newRow("fremdes Feld getippt") << "zahl" << false;
    }
    void wegpunktwahlLoeschen()
    {
        QFETCH(QString, wie);
        QFETCH(bool, geloescht);
        Umgebung u;
        Probeform* f = u.fenster;
        f->wegpunkte->addItem(QStringLiteral("Ziel"), QStringList{"54°19,2'", "N", "010°07,8'", "E"});
        f->wegpunkte->setCurrentIndex(0);
        if (wie == "breite") QTest::keyClick(f->breite, Qt::Key_1);
        else if (wie == "laenge") QTest::keyClick(f->laenge, Qt::Key_Backspace);
        else if (wie == "datum") QTest::keyClick(f->datum, Qt::Key_2);
        else if (wie == "vzLambda") f->vzLambda->umschalten();
        else if (wie == "tab") QTest::keyClick(f->breite, Qt::Key_Tab);
        else QTest::keyClick(f->zahl, Qt::Key_3);
        QVERIFY2((f->wegpunkte->currentIndex() == -1) == geloescht,
                 qPrintable(wie + ": Index " + QString::number(f->wegpunkte->currentIndex())));
    }
};

QTEST_MAIN(TstFormfenster)
#include "tst_formfenster.moc"
