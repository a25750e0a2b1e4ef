// The practice tasks of every tool: a thousand tasks of each level compute without a message and
// give every answered result, and a task number always sets the same inputs.

#include "support/Testumgebung.h"
#include "support/Wegpunktdatei.h"

#include "core/Eingabefelder.h"
#include "core/Formfenster.h"
#include "shell/Uebungswerkzeuge.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QtTest>

using namespace pelagrix;
using namespace pelagrix::test;

namespace {

// Windows with waypoint lists complain on opening without a waypoint file.
const QStringList WEGPUNKTE = {Wegpunktzeile("Kiel", "54°19,2'", "N", "010°07,8'", "E")};

// What the window's inputs hold: texts, letters, option buttons and list entries.
QStringList Eingaben(const QWidget* fenster)
{
    QStringList werte;
    for (const auto* e : fenster->findChildren<QLineEdit*>()) werte << e->objectName() + "=" + e->text();
    for (const auto* h : fenster->findChildren<Hemisphaere*>()) werte << h->buchstabe();
    for (const auto* b : fenster->findChildren<QAbstractButton*>())
        if (b->isCheckable()) werte << b->text() + (b->isChecked() ? "=1" : "=0");
    for (const auto* l : fenster->findChildren<QComboBox*>()) werte << QString::number(l->currentIndex());
    return werte;
}

// Whether a result text has the form its kind is read in: a time of day, degrees and minutes,
// or a plain figure (which must not be a time or an angle whose minutes would be lost).
bool Liest_sich_als(Antwortart art, const QString& text)
{
    static const QRegularExpression zeit(QStringLiteral("\\d\\d:\\d\\d"));
    static const QRegularExpression winkel(QStringLiteral("\\d+°\\d\\d(,\\d+)?'"));
    static const QRegularExpression zahl(QStringLiteral("^[^\\d]*?-?\\d+(,\\d+)?[^\\d:']*$"));
    switch (art) {
    case Antwortart::Zeit: return zeit.match(text).hasMatch();
    case Antwortart::Winkel: return winkel.match(text).hasMatch();
    case Antwortart::Kurs:
    case Antwortart::Zahl: return zahl.match(text).hasMatch();
    }
    return false;
}

}  // namespace

class TstUebungsaufgaben : public QObject {
    Q_OBJECT

private slots:
    void tausendAufgaben_data()
    {
        QTest::addColumn<QString>("fenster");
        QTest::addColumn<int>("stufe");
        for (const QString& name : Uebungswerkzeuge()) {
            QTest::newRow(qPrintable(name + "/Grundlagen")) << name << int(Uebungsstufe::Grundlagen);
            QTest::newRow(qPrintable(name + "/Pruefung")) << name << int(Uebungsstufe::Pruefung);
        }
    }
    // Every task passes the window's checks: no message, every result it asks for filled, in the
    // form its kind is read in.
    void tausendAufgaben()
    {
        QFETCH(QString, fenster);
        QFETCH(int, stufe);
        Fensterumgebung u;
        auto* f = Ueber_Wegpunkten_oeffnen<Formfenster>(u, fenster, WEGPUNKTE);
        QVERIFY(f);
        const Uebungsbeschreibung b = f->uebung();
        QVERIFY2(!b.leer(), qPrintable(fenster + " hat keine Übungsaufgaben"));
        for (std::uint32_t nummer = 1; nummer <= 1000; ++nummer) {
            const Uebungsfall* fall = Aufgabe_stellen(b, nummer, Uebungsstufe(stufe));
            QVERIFY(fall);
            const bool gerechnet = f->uebungRechnen();
            const QString wo = QStringLiteral("%1 Aufgabe %2 (%3): %4")
                                   .arg(fenster).arg(nummer).arg(fall->name, Eingaben(f).join(QLatin1Char(' ')));
            QVERIFY2(u.dialoge.meldungen.isEmpty(), qPrintable(wo + " meldet: " + u.dialoge.meldungen.value(0).text));
            QVERIFY2(gerechnet, qPrintable(wo));
            int gefragt = 0;
            for (const auto& a : b.antworten) {
                if (!Gefragt(a)) continue;
                ++gefragt;
                QVERIFY2(a.ergebnis->text() != QLatin1String("---") && !a.ergebnis->text().isEmpty(),
                         qPrintable(wo + " ohne Ergebnis " + a.ergebnis->objectName()));
                QVERIFY2(Liest_sich_als(a.art, a.ergebnis->text()),
                         qPrintable(wo + " Ergebnis anderer Art: " + a.ergebnis->text()));
            }
            QVERIFY2(gefragt > 0, qPrintable(wo + " fragt nach keinem Ergebnis"));
        }
    }

    void gleicheNummerGleicheAufgabe_data() { tausendAufgaben_data(); }
    // The same number sets the same inputs, after other tasks as on a fresh window; the next
    // number sets another task.
    void gleicheNummerGleicheAufgabe()
    {
        QFETCH(QString, fenster);
        QFETCH(int, stufe);
        const auto s = Uebungsstufe(stufe);
        QStringList erste, wieder, andere;
        {
            Fensterumgebung u;
            auto* f = Ueber_Wegpunkten_oeffnen<Formfenster>(u, fenster, WEGPUNKTE);
            QVERIFY(f);
            Aufgabe_stellen(f->uebung(), 4711, s);
            erste = Eingaben(f);
        }
        {
            Fensterumgebung u;
            auto* f = Ueber_Wegpunkten_oeffnen<Formfenster>(u, fenster, WEGPUNKTE);
            QVERIFY(f);
            const auto b = f->uebung();
            Aufgabe_stellen(b, 12, s);
            Aufgabe_stellen(b, 4711, s);
            wieder = Eingaben(f);
            Aufgabe_stellen(b, 4712, s);
            andere = Eingaben(f);
        }
        QCOMPARE(wieder, erste);
        QVERIFY2(andere != erste, qPrintable(fenster));
    }
};

QTEST_MAIN(TstUebungsaufgaben)
#include "tst_uebungsaufgaben.moc"
