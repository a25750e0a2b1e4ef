// The practice tasks of every tool: a thousand tasks of each level compute without a message and
// give every answered result, a task number always sets the same inputs, and "Prüfen" accepts the
// program's own result and rejects one just outside the tolerance.

#include "support/Testumgebung.h"
#include "support/Wegpunktdatei.h"

#include "core/Eingabefelder.h"
#include "core/Formfenster.h"
#include "core/Uebungsmodus.h"
#include "core/modAntworttext.h"
#include "shell/Uebungswerkzeuge.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QtTest>

#include <cmath>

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


// The smallest step an answer box takes (its last digit), in the kind's unit: a course box in
// whole degrees 1°, minutes with one decimal 0,1', a time box 1 min (with seconds 1/60 min), a
// number box its last decimal.
double Schritt(const Uebungsantwort& a)
{
    if (a.maske.isEmpty()) return std::pow(10.0, -a.grenzen.dezimalen);
    if (a.maske.contains(QLatin1Char(':'))) return a.maske.count(QLatin1Char(':')) == 2 ? 1.0 / 60 : 1.0;
    const int komma = a.maske.indexOf(QStringLiteral("\\,"));
    // The decimals stand between the comma and the closing sign (' or °).
    return komma < 0 ? 1.0 : std::pow(10.0, -(a.maske.size() - komma - 3));
}

// A value typed into the answer box as the student would: the mask filled completely (degrees
// and minutes, hours and minutes), a number box with its decimals and a comma; the letter for the
// sign where the answer has one. Kurs and Zahl values are figures, Winkel signed degrees, Zeit
// hours.
void Eintippen(const Uebungsmodus::Antwortfeld& feld, double wert)
{
    const Uebungsantwort& a = feld.antwort;
    const QString m = a.maske;
    auto ziffern = [&](int von, QChar bis) {
        int n = 0;
        for (int i = von; i < m.size() && m[i] != bis; ++i) n += m[i] == QLatin1Char('#');
        return n;
    };
    QString text;
    if (m.isEmpty()) {
        if (a.art == Antwortart::Kurs) wert = std::fmod(std::fmod(wert, 360) + 360, 360);
        text = QString::number(wert, 'f', a.grenzen.dezimalen).replace(QLatin1Char('.'), QLatin1Char(','));
    } else if (m.contains(QLatin1Char(':'))) {
        const bool sekunden = m.count(QLatin1Char(':')) == 2;
        long long s = std::llround(std::fmod(std::fmod(wert, 24) + 24, 24) * 3600 / (sekunden ? 1 : 60)) * (sekunden ? 1 : 60);
        s %= 86400;
        text = QStringLiteral("%1:%2").arg(s / 3600, 2, 10, QLatin1Char('0')).arg(s / 60 % 60, 2, 10, QLatin1Char('0'));
        if (sekunden) text += QStringLiteral(":%1").arg(s % 60, 2, 10, QLatin1Char('0'));
    } else {
        // Degrees (and minutes) after the mask: "###°##\,#'".
        const bool minuten = m.contains(QLatin1Char('\''));
        const int gradstellen = ziffern(0, QChar(0x00B0));
        const int komma = m.indexOf(QStringLiteral("\\,"));
        const int dezimalen = komma < 0 ? 0 : int(m.size()) - komma - 3;
        double v = std::fabs(wert);
        if (a.art == Antwortart::Kurs) v = std::fmod(std::fmod(wert, 360) + 360, 360);
        if (minuten) {
            const double teil = std::pow(10.0, dezimalen);
            long long zehntel = std::llround(v * 60 * teil);
            const long long grad = zehntel / (60 * (long long)teil);
            const double min = double(zehntel - grad * 60 * (long long)teil) / teil;
            QString mt = QString::number(min, 'f', dezimalen).replace(QLatin1Char('.'), QLatin1Char(','));
            mt = mt.rightJustified(2 + (dezimalen ? dezimalen + 1 : 0), QLatin1Char('0'));
            text = QStringLiteral("%1°%2'").arg(grad, gradstellen, 10, QLatin1Char('0')).arg(mt);
        } else {
            QString g = QString::number(v, 'f', dezimalen).replace(QLatin1Char('.'), QLatin1Char(','));
            text = g.rightJustified(gradstellen + (dezimalen ? dezimalen + 1 : 0), QLatin1Char('0')) + QStringLiteral("°");
        }
    }
    if (auto* mf = qobject_cast<Maskenfeld*>(feld.box)) mf->setzen(text);
    else feld.box->setText(text);
    if (feld.buchstabe) {
        const QString b = a.buchstaben;
        feld.buchstabe->setzen(wert < 0 ? b.mid(1, 1) : b.left(1));
    }
}

// Whether a result text has the form its kind is read in: a time of day, degrees and minutes,
// or a plain figure (which must not be a time or an angle whose minutes would be lost; a figure in
// minutes of arc, "-4,9'", is one).
bool Liest_sich_als(Antwortart art, const QString& text)
{
    static const QRegularExpression zeit(QStringLiteral("\\d\\d:\\d\\d"));
    static const QRegularExpression winkel(QStringLiteral("\\d+°\\d\\d(,\\d+)?'"));
    switch (art) {
    case Antwortart::Zeit: return zeit.match(text).hasMatch();
    case Antwortart::Winkel: return winkel.match(text).hasMatch();
    case Antwortart::Kurs:
    case Antwortart::Zahl:
        return !zeit.match(text).hasMatch() && !winkel.match(text).hasMatch() && text.contains(QRegularExpression(QStringLiteral("\\d")));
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

    void pruefenToleranz_data() { tausendAufgaben_data(); }
    // For every answered result of twenty tasks: the program's own figure typed into the answer
    // box is right, one that lies just outside the tolerance (by the box's last digit) is wrong.
    void pruefenToleranz()
    {
        QFETCH(QString, fenster);
        QFETCH(int, stufe);
        Fensterumgebung u;
        auto* f = u.oeffnen<Formfenster>(fenster);
        QVERIFY(f);
        QVERIFY2(!f->uebung().leer(), qPrintable(fenster + " hat keine Übungsaufgaben (uebung() fehlt)"));
        for (std::uint32_t nummer = 1; nummer <= 20; ++nummer) {
            Uebungsmodus* uebung = Uebungsmodus::beginnen(f, nummer, Uebungsstufe(stufe));
            QVERIFY2(uebung, qPrintable(QStringLiteral("%1 Aufgabe %2 lässt sich nicht stellen").arg(fenster).arg(nummer)));
            for (const auto& a : uebung->antworten()) {
                const auto soll = Antwort_lesen(a.antwort.art, a.soll.toStdString());
                const QString wo = QStringLiteral("%1 Aufgabe %2, %3 = %4").arg(fenster).arg(nummer).arg(a.name, a.soll);
                QVERIFY2(soll, qPrintable(wo + ": das Ergebnis lässt sich nicht lesen"));
                const double schritt = Schritt(a.antwort);
                // Outside: the figure as the box shows it, moved by the tolerance and one step.
                const double einheit = a.antwort.art == Antwortart::Winkel ? 60.0 : a.antwort.art == Antwortart::Zeit ? 60.0 : 1.0;
                const double gerundet = std::round(*soll * einheit / schritt) * schritt / einheit;
                for (const bool innen : {true, false}) {
                    const double abstand = innen ? 0 : (a.antwort.toleranz + schritt) / einheit;
                    const double wert = innen ? *soll : gerundet + (*soll < 0 && a.antwort.art == Antwortart::Winkel ? -abstand : abstand);
                    Eintippen(a, wert);
                    uebung->pruefen();
                    const QString getippt = a.box->displayText() + (a.buchstabe ? " " + a.buchstabe->buchstabe() : QString());
                    QVERIFY2(a.zeichen->text() == (innen ? QStringLiteral("✓ richtig") : QStringLiteral("✗ falsch")),
                             qPrintable(wo + ", getippt " + getippt + ": " + a.zeichen->text()));
                }
            }
            uebung->beenden();
        }
    }

    void uebungBeenden_data() { tausendAufgaben_data(); }
    // Practice leaves the tool window as it was: inputs, results, locked widgets and size, after a
    // checked task and after one whose solution was shown.
    void uebungBeenden()
    {
        QFETCH(QString, fenster);
        QFETCH(int, stufe);
        Fensterumgebung u;
        auto* f = u.oeffnen<Formfenster>(fenster);
        QVERIFY(f);
        QVERIFY2(!f->uebung().leer(), qPrintable(fenster + " hat keine Übungsaufgaben (uebung() fehlt)"));
        auto ansicht = [f] {
            QStringList a = Eingaben(f);
            for (const QWidget* w : f->findChildren<QWidget*>()) {
                if (auto* l = qobject_cast<const QLabel*>(w)) a << l->text();
                a << QString::number(w->isEnabled()) + QString::number(w->isHidden());
            }
            a << QStringLiteral("%1x%2").arg(f->rahmen()->width()).arg(f->rahmen()->height());
            return a;
        };
        const QStringList vorher = ansicht();
        for (const bool loesung : {false, true}) {
            Uebungsmodus* uebung = Uebungsmodus::beginnen(f, 4711, Uebungsstufe(stufe));
            QVERIFY(uebung);
            if (loesung) uebung->loesungZeigen();
            else uebung->pruefen();
            uebung->beenden();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            const QStringList nachher = ansicht();
            for (int i = 0; i < std::max(vorher.size(), nachher.size()); ++i)
                QVERIFY2(vorher.value(i) == nachher.value(i),
                         qPrintable(QStringLiteral("%1: %2 | %3").arg(fenster, vorher.value(i), nachher.value(i))));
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
