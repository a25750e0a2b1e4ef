// The practice tasks of the celestial and time tools are the tasks their cases promise: bodies a
// sextant takes, noon sights on the right side of the meridian, fixes near the position the sights
// were taken at, and times that go onto another day exactly where the case says so.

#include "support/Testumgebung.h"

#include "celestial/frmHr_und_AZ.h"
#include "celestial/frmBVGrafik.h"
#include "celestial/frmMittagsbreite.h"
#include "celestial/frmOrt_2H.h"
#include "celestial/frmSextanten.h"
#include "core/Eingabefelder.h"
#include "utilities/frmZeit.h"

#include <QLabel>
#include <QRegularExpression>
#include <QtTest>

#include <functional>

using namespace pelagrix;
using namespace pelagrix::test;

namespace {

// Degrees of a text "48°56,7'" (the first such angle in it), NaN without one.
double Grad(const QString& text)
{
    static const QRegularExpression muster(QStringLiteral("(-?)(\\d+)°(\\d+),(\\d)'"));
    const auto m = muster.match(text);
    if (!m.hasMatch()) return qQNaN();
    const double g = m.captured(2).toDouble() + (m.captured(3).toDouble() + m.captured(4).toDouble() / 10) / 60;
    return m.captured(1).isEmpty() ? g : -g;
}

// The first figure of a text ("12,3 sm, 045,0°" is 12.3).
double Zahl(const QString& text)
{
    static const QRegularExpression muster(QStringLiteral("-?\\d+(,\\d+)?"));
    const auto m = muster.match(text);
    return m.hasMatch() ? QString(m.captured(0)).replace(QLatin1Char(','), QLatin1Char('.')).toDouble() : qQNaN();
}

// What one computed task must show; an empty text when it does, else what is wrong.
using Pruefung = std::function<QString(Formfenster*, const QString& fall)>;

QString Hoehe_pruefen(double h, double von, double bis, const QString& was)
{
    return h >= von && h <= bis ? QString() : QStringLiteral("%1 %2° nicht in %3°..%4°").arg(was).arg(h).arg(von).arg(bis);
}

}  // namespace

class TstUebungsgestirne : public QObject {
    Q_OBJECT

private slots:
    void aufgabenWieVersprochen_data()
    {
        QTest::addColumn<QString>("fenster");
        QTest::addColumn<Pruefung>("pruefung");

        QTest::newRow("Höhe und Azimut: Gestirn zwischen 10° und 80°")
            << QStringLiteral("frmHr_und_AZ") << Pruefung([](Formfenster* f, const QString&) {
                   return Hoehe_pruefen(Grad(static_cast<frmHr_und_AZ*>(f)->hr()->text()), 10, 80, "hr");
               });
        QTest::newRow("Sextant: beobachtete Höhe, die ein Sextant nimmt")
            << QStringLiteral("frmSextanten") << Pruefung([](Formfenster* f, const QString&) {
                   const auto* s = static_cast<frmSextanten*>(f);
                   const double ah = Zahl(s->augeshoehe()->text());
                   if (!(ah >= 1 && ah <= 30)) return QStringLiteral("Augeshöhe %1 m").arg(ah);
                   return Hoehe_pruefen(Grad(s->sextant()->text()), 10, 80, "Ablesung")
                          + Hoehe_pruefen(Grad(s->ergebnisse().last()->text()), 9, 82, "hb");
               });
        // A noon sight on the wrong side of the meridian puts the latitude twice the zenith
        // distance off, beyond every case's range.
        QTest::newRow("Mittagsbreite: Breite auf der richtigen Seite der Sonne")
            << QStringLiteral("frmMittagsbreite") << Pruefung([](Formfenster* f, const QString&) {
                   const auto* m = static_cast<frmMittagsbreite*>(f);
                   const QString breite = m->ergebnisse().last()->text();
                   const double phi = Grad(breite) * (breite.endsWith(QLatin1Char('S')) ? -1 : 1);
                   return Hoehe_pruefen(Grad(m->hoehe()->text()), 10, 88, "h0")
                          + (std::fabs(phi) <= 60.05 ? QString() : QStringLiteral("Breite %1").arg(breite));
               });
        // The readings are what the sextant shows at a true position at most 20 sm from the DR:
        // the lines meet there, with bodies well up and a good cut.
        QTest::newRow("Ort: Standlinien treffen sich nahe dem wahren Ort")
            << QStringLiteral("frmOrt_2H") << Pruefung([](Formfenster* f, const QString&) {
                   const auto* o = static_cast<frmOrt_2H*>(f);
                   QString fehler;
                   for (int i = 0; i < o->linien(); ++i)
                       fehler += Hoehe_pruefen(Grad(o->linie(i).ergebnis[4]->text()), 14, 76,
                                               QStringLiteral("hr Linie %1").arg(i + 1));
                   if (!(Zahl(o->positionBV()->text()) <= 21)) fehler += " BV " + o->positionBV()->text();
                   if (o->statuszeile().contains(QStringLiteral("Schleifend"))) fehler += " " + o->statuszeile();
                   for (int i = 0; i < 3; ++i)
                       if (o->linie(i).datum->anzeige().contains(QLatin1Char('_')))
                           fehler += QStringLiteral(" Linie %1 ohne Datum").arg(i + 1);
                   return fehler;
               });
        QTest::newRow("Zeit: anderer Tag genau in den Fällen, die ihn üben")
            << QStringLiteral("frmZeit") << Pruefung([](Formfenster* f, const QString& fall) {
                   const auto* z = static_cast<frmZeit*>(f);
                   const QString tag = z->tageslabel()->text();
                   if (z->modus() == Zeitmodus::LiZ) return QString();
                   const bool soll = fall.contains(QStringLiteral("anderer Tag"));
                   return soll == !tag.isEmpty() ? QString() : QStringLiteral("Tageslabel '%1'").arg(tag);
               });
    }
    // Every task of both levels, computed, shows what its case promises.
    void aufgabenWieVersprochen()
    {
        QFETCH(QString, fenster);
        QFETCH(Pruefung, pruefung);
        Fensterumgebung u;
        auto* f = u.oeffnen<Formfenster>(fenster);
        QVERIFY(f);
        const Uebungsbeschreibung b = f->uebung();
        for (const auto stufe : {Uebungsstufe::Grundlagen, Uebungsstufe::Pruefung})
            for (std::uint32_t nummer = 1; nummer <= 300; ++nummer) {
                const Uebungsfall* fall = Aufgabe_stellen(b, nummer, stufe);
                QVERIFY(fall);
                QVERIFY2(f->uebungRechnen(), qPrintable(QStringLiteral("Aufgabe %1 (%2)").arg(nummer).arg(fall->name)));
                const QString fehler = pruefung(f, fall->name);
                QVERIFY2(fehler.isEmpty(), qPrintable(QStringLiteral("Aufgabe %1 (%2): %3").arg(nummer).arg(fall->name, fehler)));
            }
    }

    // The worked solution of a fix is its protocol record: the lines, their results and the fix.
    void ortLoesungIstDasProtokoll()
    {
        Fensterumgebung u;
        auto* o = u.oeffnen<frmOrt_2H>(QStringLiteral("frmOrt_2H"));
        QVERIFY(o);
        Aufgabe_stellen(o->uebung(), 2, Uebungsstufe::Grundlagen);  // three stars
        QCOMPARE(o->linien(), 3);
        QVERIFY(o->uebungRechnen());
        const QString loesung = o->uebungsloesung().join(QLatin1Char('\n'));
        for (const QLabel* l : {o->linie(0).ergebnis[5], o->linie(1).ergebnis[6], o->linie(2).ergebnis[5],
                                o->positionBreite(), o->positionLaenge()})
            QVERIFY2(loesung.contains(l->text()), qPrintable(l->text() + " fehlt in\n" + loesung));
    }
};

QTEST_MAIN(TstUebungsgestirne)
#include "tst_uebungsgestirne.moc"
