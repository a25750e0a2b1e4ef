// Practice mode on the window frame: a task fills and locks the inputs, hides the results and puts
// answer boxes of the results' kinds beside them; "Prüfen" marks each answer within its tolerance,
// "Lösung" shows results and record, and ending practice (or closing the window) leaves the window
// exactly as it was.

#include "support/Testumgebung.h"
#include "support/Uebungsfenster.h"

#include "core/Uebungsmodus.h"
#include "core/modDatenmodul.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

using namespace pelagrix;
using namespace pelagrix::test;

namespace {

struct Umgebung : Fensterumgebung {
    QPointer<Uebungsrechner> fenster;
    Umgebung()
    {
        bereich.resize(1000, 800);
        bereich.show();
        fenster = new Uebungsrechner(haupt);
        fenster->einbetten(&bereich);
        fenster->rahmen()->show();
        bereich.activateWindow();
        if (!QTest::qWaitForWindowActive(&bereich)) qWarning("Übungsfenster nicht aktiv");
    }
};

// Everything the user sees of a window and may change: texts, letters, switches, enabled and
// hidden states of each widget, the sizes.
QStringList Ansicht(const Werkzeugfenster* f)
{
    QStringList a;
    for (const QWidget* w : f->findChildren<QWidget*>()) {
        QString s = QString::fromLatin1(w->metaObject()->className());
        if (auto* e = qobject_cast<const QLineEdit*>(w)) s += "=" + e->displayText() + (e->isReadOnly() ? " lesen" : "");
        else if (auto* l = qobject_cast<const QLabel*>(w)) s += "=" + l->text();
        else if (auto* b = qobject_cast<const QAbstractButton*>(w)) s += "=" + b->text() + (b->isChecked() ? " an" : "");
        s += w->isEnabled() ? "" : " gesperrt";
        s += w->isHidden() ? " versteckt" : "";
        a << s;
    }
    a << QStringLiteral("Fenster %1x%2").arg(f->width()).arg(f->height());
    if (f->rahmen()) a << QStringLiteral("Rahmen %1x%2").arg(f->rahmen()->width()).arg(f->rahmen()->height());
    return a;
}

// The row of a widget in the grid of its parent frame.
int Gitterzeile(QWidget* w)
{
    QWidget* p = w;
    while (p->parentWidget() && !qobject_cast<QGroupBox*>(p->parentWidget())) p = p->parentWidget();
    auto* g = qobject_cast<QGridLayout*>(p->parentWidget()->layout());
    if (!g || g->indexOf(p) < 0) return -1;
    int z = 0, s = 0, h = 0, b = 0;
    g->getItemPosition(g->indexOf(p), &z, &s, &h, &b);
    return z;
}

}  // namespace

class TstUebungsmodus : public QObject {
    Q_OBJECT

private slots:
    // The task's inputs are locked, every result the computation filled reads "?", and each answered
    // result has a box of its kind in its own row; Enter is "Prüfen", the focus in the first box.
    void aufgabeStellen()
    {
        Umgebung u;
        Uebungsrechner* f = u.fenster;
        auto* uebung = Uebungsmodus::beginnen(f, 4711, Uebungsstufe::Pruefung);
        QVERIFY(uebung);
        QCOMPARE(Uebungsmodus::in(f), uebung);
        QVERIFY(u.dialoge.meldungen.isEmpty());
        QVERIFY2(f->kurs->text() != "10", "the task's course is set");
        for (QWidget* w : std::initializer_list<QWidget*>{f->kurs, f->breite, f->vzPhi, f->fahrt, f->strom,
                                                         f->knopfBerechnen(), f->knopfProtokoll()})
            QVERIFY2(!w->isEnabled(), w->metaObject()->className());
        QVERIFY(f->knopfSchliessen()->isEnabled());
        for (QLabel* l : f->ergebnisse()) QCOMPARE(l->text(), QStringLiteral("?"));

        const auto& a = uebung->antworten();
        QCOMPARE(a.size(), 4);
        QCOMPARE(a[0].name, QStringLiteral("Kurs über Grund KüG"));
        QVERIFY(qobject_cast<Zahlenfeld*>(a[0].box));
        QCOMPARE(static_cast<Zahlenfeld*>(a[0].box)->grenzen().negativ, feld::Kurs.negativ);
        QVERIFY(qobject_cast<Maskenfeld*>(a[1].box));
        QCOMPARE(static_cast<Maskenfeld*>(a[1].box)->maske(), feld::Breite);
        QVERIFY(a[1].buchstabe);
        QVERIFY(!a[0].buchstabe);
        QCOMPARE(static_cast<Maskenfeld*>(a[3].box)->maske(), feld::Uhrzeit);
        for (const auto& x : a) {
            QVERIFY2(x.soll != "?" && x.soll != "---", qPrintable(x.name));
            QCOMPARE(Gitterzeile(x.box), Gitterzeile(x.antwort.ergebnis));
        }
        QCOMPARE(QApplication::focusWidget(), a[0].box);
        QVERIFY(uebung->knopfPruefen()->isDefault());
        QVERIFY(!f->knopfBerechnen()->isDefault());

        // Tab runs from box to box, then to the buttons.
        QTest::keyClick(a[0].box, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), a[1].box);

        QSignalSpy gewertet(uebung, &Uebungsmodus::gewertet);
        QTest::keyClick(a[1].box, Qt::Key_Return);
        QCOMPARE(gewertet.size(), 1);
        QCOMPARE(gewertet.first().at(1).toInt(), 4);  // nothing typed: all wrong
        for (const auto& x : a) QCOMPARE(x.zeichen->text(), QStringLiteral("✗ falsch"));
        // A second check shows the marks again but scores the task only once.
        uebung->pruefen();
        QCOMPARE(gewertet.size(), 1);
    }

    void pruefen_data()
    {
        QTest::addColumn<int>("antwort");
        QTest::addColumn<double>("abstand");  // from the program's figure, in the kind's unit
        QTest::addColumn<bool>("richtig");
        QTest::newRow("Kurs genau") << 0 << 0.0 << true;
        QTest::newRow("Kurs 1° daneben") << 0 << 1.0 << true;
        QTest::newRow("Kurs 2° daneben") << 0 << -2.0 << false;
        QTest::newRow("Breite genau") << 1 << 0.0 << true;
        QTest::newRow("Breite 0,2' daneben") << 1 << -0.2 << true;
        QTest::newRow("Breite 0,3' daneben") << 1 << 0.3 << false;
        QTest::newRow("Distanz 0,1 sm daneben") << 2 << 0.1 << true;
        QTest::newRow("Distanz 0,2 sm daneben") << 2 << -0.2 << false;
        QTest::newRow("Ankunft 1 min daneben") << 3 << 1.0 << true;
        QTest::newRow("Ankunft 2 min daneben") << 3 << 2.0 << false;
    }
    // Each task of both levels: the answer typed as the program shows it is right, one just
    // outside the tolerance wrong (across 000°, south, past midnight as the task falls).
    void pruefen()
    {
        QFETCH(int, antwort);
        QFETCH(double, abstand);
        QFETCH(bool, richtig);
        Umgebung u;
        for (std::uint32_t nummer : {1u, 2u, 3u, 4711u}) {
            for (auto stufe : {Uebungsstufe::Grundlagen, Uebungsstufe::Pruefung}) {
                auto* uebung = Uebungsmodus::beginnen(u.fenster, nummer, stufe);
                QVERIFY(uebung);
                const auto& a = uebung->antworten()[antwort];
                const QString typ = Uebungstext(a, abstand);
                QVERIFY2(!typ.isEmpty(), qPrintable(a.soll));
                if (auto* m = qobject_cast<Maskenfeld*>(a.box)) QVERIFY2(m->setzen(typ.left(m->anzeige().size())), qPrintable(typ));
                else a.box->setText(typ);
                if (a.buchstabe) a.buchstabe->setzen(typ.right(1));
                uebung->pruefen();
                const QString wo = QStringLiteral("Aufgabe %1: soll %2, getippt %3, Zeichen %4")
                                       .arg(nummer).arg(a.soll, typ, a.zeichen->text());
                QVERIFY2(a.zeichen->text() == (richtig ? QStringLiteral("✓ richtig") : QStringLiteral("✗ falsch")), qPrintable(wo));
                uebung->beenden();
            }
        }
    }

    // "Lösung" shows every result and the record's lines; the task counts as not solved.
    void loesung()
    {
        Umgebung u;
        auto* uebung = Uebungsmodus::beginnen(u.fenster, 7, Uebungsstufe::Grundlagen);
        QVERIFY(uebung);
        QSignalSpy gewertet(uebung, &Uebungsmodus::gewertet);
        QVERIFY(!uebung->loesungsfeld()->isVisibleTo(u.fenster));
        uebung->knopfLoesung()->click();
        QVERIFY(uebung->loesungsfeld()->isVisibleTo(u.fenster));
        QVERIFY(uebung->loesungsfeld()->isReadOnly());
        for (const auto& a : uebung->antworten()) QCOMPARE(a.antwort.ergebnis->text(), a.soll);
        QVERIFY(u.fenster->zwischen->text() != "?");
        const QStringList zeilen = uebung->loesungsfeld()->toPlainText().split('\n');
        QCOMPARE(zeilen, u.fenster->uebungsloesung());
        QVERIFY2(zeilen.join('\n').contains(uebung->antworten()[2].soll), qPrintable(zeilen.join('\n')));
        QCOMPARE(gewertet.size(), 1);
        QCOMPARE(gewertet.first(), (QList<QVariant>{0, 4}));
    }

    void wiederherstellen_data()
    {
        QTest::addColumn<bool>("schliessen");
        QTest::addColumn<bool>("ergebnisse");  // the window shows its results when practice begins
        QTest::newRow("Übung beenden") << false << false;
        QTest::newRow("Übung beenden, Ergebnisse standen") << false << true;
        QTest::newRow("Fenster schließen") << true << false;
    }
    // Ending practice leaves the window as the user had it: texts, letters, switches, results,
    // locked and hidden widgets, sizes, the default button. Closing the window during practice
    // stores the user's switch, not the task's.
    void wiederherstellen()
    {
        QFETCH(bool, schliessen);
        QFETCH(bool, ergebnisse);
        Umgebung u;
        Uebungsrechner* f = u.fenster;
        f->kurs->setText("123");
        f->breite->setzen("12°3_,_'");
        f->vzPhi->setzen("S");
        f->knopfBerechnen()->click();
        f->fahrt->setText("7,5");  // results back to "---"
        f->knopfBerechnen()->click();
        QCOMPARE(f->kueg->text(), QStringLiteral("303°"));
        f->fahrt->setText("8");
        if (ergebnisse) f->knopfBerechnen()->click();
        const QStringList vorher = Ansicht(f);
        const QSize rahmen = f->rahmen()->size();

        // Tasks one after the other (each ends the one before) until one draws the current on.
        for (std::uint32_t nummer = 5; nummer < 7 || (!f->strom->isChecked() && nummer < 40); ++nummer) {
            auto* uebung = Uebungsmodus::beginnen(f, nummer, Uebungsstufe::Pruefung);
            QVERIFY(uebung);
            uebung->antworten()[0].box->setText("12");
            uebung->pruefen();
            uebung->loesungZeigen();
            QVERIFY(f->rahmen()->size() != rahmen);
        }
        QVERIFY(f->strom->isChecked());
        QPointer<Uebungsmodus> uebung = Uebungsmodus::in(f);
        QVERIFY(uebung);
        QSignalSpy beendet(uebung.data(), &Uebungsmodus::beendet);
        if (schliessen) {
            QPointer<QMdiSubWindow> r = f->rahmen();
            QVERIFY(f->rahmen()->close());
            QTRY_VERIFY(!r);
            QCOMPARE(Einstellung_lesen("frmUebungsrechner", "Strom"), QStringLiteral("0"));
            return;
        }
        const int rechnungen = f->rechnungen;
        uebung->knopfBeenden()->click();
        QCOMPARE(beendet.size(), 1);
        // Results that stood are computed again from the user's inputs, so that what the window
        // keeps besides its labels is theirs, not the task's.
        QCOMPARE(f->rechnungen - rechnungen, ergebnisse ? 1 : 0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!uebung);
        QVERIFY(!Uebungsmodus::in(f));
        const QStringList nachher = Ansicht(f);
        for (int i = 0; i < std::max(vorher.size(), nachher.size()); ++i)
            QVERIFY2(vorher.value(i) == nachher.value(i), qPrintable(vorher.value(i) + " | " + nachher.value(i)));
        QCOMPARE(f->rahmen()->size(), rahmen);
        QVERIFY(f->knopfBerechnen()->isDefault());
        // The window works as before: Enter computes.
        f->fahrt->setText("8,0");
        QTest::keyClick(f->fahrt, Qt::Key_Return);
        QCOMPARE(f->distanz->text(), QStringLiteral("16,00 sm"));
    }

    // A window without tasks, and a task the window refuses, start no practice and leave the
    // window untouched.
    void keineUebung()
    {
        Umgebung u;
        const QStringList vorher = Ansicht(u.fenster);
        u.fenster->mitUebung = false;
        QVERIFY(!Uebungsmodus::beginnen(u.fenster, 1, Uebungsstufe::Grundlagen));
        u.fenster->mitUebung = true;
        u.fenster->fehler = true;
        QVERIFY(!Uebungsmodus::beginnen(u.fenster, 1, Uebungsstufe::Grundlagen));
        QCOMPARE(u.dialoge.meldungen.size(), 1);
        QCOMPARE(Ansicht(u.fenster), vorher);
        QVERIFY(!Uebungsmodus::in(u.fenster));
    }

    // A window with a layout of its own gets its answer boxes in the practice panel, each under
    // the caption of its result.
    void eigenesLayout()
    {
        Fensterumgebung u;
        u.bereich.resize(800, 600);
        u.bereich.show();
        auto* f = new Uebungsform(u.haupt);
        f->einbetten(&u.bereich);
        f->rahmen()->show();
        const QStringList vorher = Ansicht(f);
        auto* uebung = Uebungsmodus::beginnen(f, 3, Uebungsstufe::Grundlagen);
        QVERIFY(uebung);
        QVERIFY(!f->wert->isEnabled());
        QCOMPARE(f->summe->text(), QStringLiteral("?"));
        const auto& a = uebung->antworten().first();
        QCOMPARE(a.name, QStringLiteral("Summe Σ"));
        bool beschriftet = false;
        for (QLabel* l : uebung->knopfPruefen()->parentWidget()->findChildren<QLabel*>())
            beschriftet |= l->text() == a.name;
        QVERIFY(beschriftet);
        a.box->setText(QString(a.soll).remove(" sm"));
        QTest::keyClick(a.box, Qt::Key_Enter);
        QCOMPARE(a.zeichen->text(), QStringLiteral("✓ richtig"));
        uebung->beenden();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(Ansicht(f), vorher);
    }

private:
    // The answer `abstand` away from the program's figure, typed in the box's format.
    static QString Uebungstext(const Uebungsmodus::Antwortfeld& a, double abstand);
};

QString TstUebungsmodus::Uebungstext(const Uebungsmodus::Antwortfeld& a, double abstand)
{
    const QString s = a.soll;
    switch (a.antwort.art) {
    case Antwortart::Kurs: {
        int k = (s.left(3).toInt() + int(abstand) + 360) % 360;
        return QString::number(k);
    }
    case Antwortart::Winkel: {
        const int grad = s.left(2).toInt();
        double minuten = s.mid(3, 4).replace(',', '.').toDouble() + abstand;
        int g = grad;
        if (minuten < 0) { --g; minuten += 60; }
        if (minuten >= 60) { ++g; minuten -= 60; }
        return QStringLiteral("%1°%2' %3").arg(g, 2, 10, QLatin1Char('0')).arg(Komma(minuten, 1).rightJustified(4, '0'), s.right(1));
    }
    case Antwortart::Zahl: return Komma(QString(s).remove(" sm").replace(',', '.').toDouble() + abstand, 2);
    case Antwortart::Zeit: {
        const int min = (s.left(2).toInt() * 60 + s.mid(3, 2).toInt() + int(abstand) + 1440) % 1440;
        return QStringLiteral("%1:%2").arg(min / 60, 2, 10, QLatin1Char('0')).arg(min % 60, 2, 10, QLatin1Char('0'));
    }
    }
    return {};
}

QTEST_MAIN(TstUebungsmodus)
#include "tst_uebungsmodus.moc"
