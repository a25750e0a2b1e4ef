// The star-chart window: a chart computed through the boxes and placed on the picture, the mouse
// read-out and status line, a click on a star, the layers, the checks and messages, the waypoint
// list, the size limits and the painted sky.

#include "support/Testumgebung.h"

#include "almanac/frmSternkarte.h"
#include "core/Eingabefelder.h"
#include "core/modDatenmodul.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QtTest>

#include <cmath>
#include <map>

using namespace pelagrix;
using namespace pelagrix::test;

namespace {

constexpr int NORDSTERN = 12;  // catalogue index of the pole star

struct Eingabe {
    QString datum, uhrzeit, utc, breite, ns, laenge, ew;
};

void Eingeben(frmSternkarte* f, const Eingabe& e)
{
    QVERIFY(f->mskEingabe(0)->setzen(e.datum));
    QVERIFY(f->mskEingabe(1)->setzen(e.uhrzeit));
    f->txtUTC()->setText(e.utc);
    QVERIFY(f->mskEingabe(2)->setzen(e.breite));
    f->txtVzPhi()->setzen(e.ns);
    QVERIFY(f->mskEingabe(3)->setzen(e.laenge));
    f->txtVzLambda()->setzen(e.ew);
}

const Eingabe NORDPOL_SOMMER{"21.06.2024", "22:00:00", "0", "90°00,0'", "N", "000°00,0'", "E"};

frmSternkarte* Oeffnen(Fensterumgebung& u)
{
    u.ordner.datei("WP_Standard.txt", {QStringLiteral("Kiel").leftJustified(30) + "54°19,2'N 010°07,8'E"});
    // Shown, so that the window is laid out as on the screen.
    u.bereich.resize(1200, 800);
    u.bereich.show();
    return u.oeffnen<frmSternkarte>("frmSternkarte");
}

void Maus(QWidget* w, QEvent::Type art, QPointF pos)
{
    const Qt::MouseButton knopf = art == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(art, pos, w->mapToGlobal(pos), knopf, knopf, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

QPointF Pixel(frmSternkarte* f, int index)
{
    const SternkartenEintrag& e = f->karte()->Katalog[std::size_t(index)];
    return f->PicStern()->nachPixel(e.X, e.Y);
}

int Anzahl(const frmSternkarte* f, Kartenebene ebene)
{
    int n = 0;
    for (const Kartenelement& e : f->PicStern()->elemente()) n += e.Ebene == ebene;
    return n;
}

}  // namespace

Q_DECLARE_METATYPE(Eingabe)

class TstFrmSternkarte : public QObject {
    Q_OBJECT

private slots:
    // The boxes as typed reach the computation with their signs and zone; the pole star seen from
    // the pole stands in the zenith, the centre of the picture.
    void karteAusDenFeldern_data()
    {
        QTest::addColumn<Eingabe>("eingabe");
        QTest::addColumn<double>("phi");
        QTest::addColumn<double>("lambda");
        QTest::addColumn<double>("ut1");
        QTest::newRow("Nordpol") << NORDPOL_SOMMER << 90.0 << 0.0 << 22.0;
        QTest::newRow("Süd/West, UTC -5,5")
            << Eingabe{"02.01.2025", "03:30:15", "-5,5", "33°52,5'", "S", "151°12,0'", "W"} << -(33 + 52.5 / 60)
            << -(151 + 12.0 / 60) << (3.5 + 15.0 / 3600 + 5.5);
        QTest::newRow("unvollständige Felder mit 0 ergänzt")
            << Eingabe{"15.03.2024", "1_:__:__", "+12", "5_°__,_'", "N", "0_7°__,_'", "E"} << 50.0 << 7.0
            << (10.0 - 12.0);
    }
    void karteAusDenFeldern()
    {
        QFETCH(Eingabe, eingabe);
        QFETCH(double, phi);
        QFETCH(double, lambda);
        QFETCH(double, ut1);
        Fensterumgebung u;
        auto* f = Oeffnen(u);
        QVERIFY(f);
        Eingeben(f, eingabe);
        f->Command1_Click();
        QVERIFY2(u.dialoge.meldungen.isEmpty(), qPrintable(u.dialoge.meldungen.value(0).text));
        const Sternkarte* k = f->karte();
        QVERIFY(k);
        QVERIFY2(std::fabs(k->Eingabe.phi - phi) < 1e-9, qPrintable(QString::number(k->Eingabe.phi, 'f', 9)));
        QVERIFY2(std::fabs(k->Eingabe.lambda - lambda) < 1e-9, qPrintable(QString::number(k->Eingabe.lambda, 'f', 9)));
        QVERIFY2(std::fabs(k->Zeit.UT1 - ut1) < 1e-9, qPrintable(QString::number(k->Zeit.UT1, 'f', 9)));

        // The drawing is that of the same instant and place computed directly.
        const Sternkarte erwartet = Sternkarte_berechnen(k->Eingabe);
        for (int i : {1, 2, NORDSTERN, 100, 230}) {
            const SternkartenEintrag& a = k->Katalog[std::size_t(i)];
            const SternkartenEintrag& b = erwartet.Katalog[std::size_t(i)];
            QVERIFY2(a.X == b.X && a.Y == b.Y, qPrintable(QString("Eintrag %1: %2/%3").arg(i).arg(a.X).arg(a.Y)));
        }
        if (QTest::currentDataTag() == QLatin1String("Nordpol")) {
            QCOMPARE(f->mskEingabe(1)->text(), QStringLiteral("22:00:00"));
            const QPointF p = Pixel(f, NORDSTERN);
            const double mitte = f->PicStern()->width() / 2.0, grad = f->PicStern()->width() / 182.0;
            QVERIFY2(std::hypot(p.x() - mitte, p.y() - mitte) < 1.5 * grad,
                     qPrintable(QString("%1/%2 statt %3").arg(p.x()).arg(p.y()).arg(mitte)));
        } else if (QTest::currentDataTag() == QLatin1String("unvollständige Felder mit 0 ergänzt")) {
            QCOMPARE(f->mskEingabe(1)->text(), QStringLiteral("10:00:00"));
            QCOMPARE(f->mskEingabe(2)->text(), QStringLiteral("50°00,0'"));
            QCOMPARE(f->mskEingabe(3)->text(), QStringLiteral("007°00,0'"));
        }
    }

    // Pointing: altitude and azimuth in the corner, the star under the mouse in the status line,
    // the crosshair through the mouse point.
    void mausUeberDerKarte()
    {
        Fensterumgebung u;
        auto* f = Oeffnen(u);
        QCOMPARE(u.haupt.statustext, QStringLiteral("Sternkarte"));
        QCOMPARE(f->PicStern()->Label7()->text(), QStringLiteral("Höhe   \nAzimut "));
        Eingeben(f, NORDPOL_SOMMER);
        f->Command1_Click();

        f->chkFadenK()->setChecked(true);
        QVERIFY(f->PicStern()->fadenkreuzSichtbar());
        QCOMPARE(f->PicStern()->fadenkreuz()[0].Y2, 90.0);

        Maus(f->PicStern(), QEvent::MouseMove, Pixel(f, NORDSTERN));
        QCOMPARE(u.haupt.statustext, QStringLiteral("Nordstern (Alpha Ursae Minoris)"));
        QVERIFY2(f->PicStern()->Label7()->text().startsWith(QStringLiteral("Höhe   89°")),
                 qPrintable(f->PicStern()->Label7()->text()));

        // 30° east of north at 60° altitude: x = -sin 30° · 30, y = cos 30° · 30.
        const QPointF p = f->PicStern()->nachPixel(-15.0, 25.980762);
        Maus(f->PicStern(), QEvent::MouseMove, p);
        QVERIFY2(f->PicStern()->Label7()->text().contains(QStringLiteral("Azimut 30,0°")),
                 qPrintable(f->PicStern()->Label7()->text()));
        const QPointF k = f->PicStern()->nachKarte(p);
        QCOMPARE(f->PicStern()->fadenkreuz()[0].X2, k.x());
        QCOMPARE(f->PicStern()->fadenkreuz()[0].Y2, k.y());
        if (u.haupt.statustext != QStringLiteral("Sternkarte"))  // only a star there may name one
            QVERIFY2(!u.haupt.statustext.contains(QStringLiteral("Nordstern")), qPrintable(u.haupt.statustext));

        // Outside the horizon the read-out stays; leaving the chart gives the title back.
        const QString vorher = f->PicStern()->Label7()->text();
        Maus(f->PicStern(), QEvent::MouseMove, f->PicStern()->nachPixel(-90.5, 90.5));
        QCOMPARE(f->PicStern()->Label7()->text(), vorher);
        Maus(f->PicStern(), QEvent::MouseMove, Pixel(f, NORDSTERN));
        QEvent weg(QEvent::Leave);
        QApplication::sendEvent(f->PicStern(), &weg);
        QCOMPARE(u.haupt.statustext, QStringLiteral("Sternkarte"));

        f->chkFadenK()->setChecked(false);
        QVERIFY(!f->PicStern()->fadenkreuzSichtbar());
    }

    // A click shows the star's data and rings it; a click into empty sky removes the rings and
    // leaves the data.
    void klickAufEinenStern()
    {
        Fensterumgebung u;
        auto* f = Oeffnen(u);
        Eingeben(f, NORDPOL_SOMMER);
        f->Command1_Click();
        Maus(f->PicStern(), QEvent::MouseButtonPress, Pixel(f, NORDSTERN));
        QCOMPARE(f->lblInfo(0)->text(), QStringLiteral("Nordstern\nAlpha Ursae Minoris"));
        QCOMPARE(f->lblInfo(1)->text(), QStringLiteral("Kleiner Wagen"));
        QCOMPARE(f->lblInfo(2)->text(), QStringLiteral("2,0 mag"));
        QCOMPARE(f->lblInfo(5)->text(), QStringLiteral("Nummer im NJ: 9"));
        QVERIFY2(f->lblInfo(4)->text().startsWith(QStringLiteral("Höhe = 89°")), qPrintable(f->lblInfo(4)->text()));
        QVERIFY2(f->lblInfo(3)->text().startsWith(QStringLiteral("Azimut =  ")), qPrintable(f->lblInfo(3)->text()));
        QCOMPARE(Anzahl(f, Kartenebene::Markierung), 3);

        // A point in the sky far from any object: 45° up in the south-west, on the grid line.
        const Sternkatalog& k = f->karte()->Katalog;
        QPointF leer;
        for (double x = 10; x < 60 && leer.isNull(); x += 3)
            for (double y = -10; y > -60 && leer.isNull(); y -= 3)
                if (!Objekt_suchen(k, x, y)) leer = f->PicStern()->nachPixel(x, y);
        QVERIFY(!leer.isNull());
        Maus(f->PicStern(), QEvent::MouseButtonPress, leer);
        QCOMPARE(Anzahl(f, Kartenebene::Markierung), 0);
        QCOMPARE(f->lblInfo(1)->text(), QStringLiteral("Kleiner Wagen"));

        // A new display empties the data.
        f->Command1_Click();
        for (int i = 0; i < 6; ++i) QVERIFY2(f->lblInfo(i)->text().isEmpty(), qPrintable(QString::number(i)));
    }

    // Checking a layer draws it on top of the chart; unchecking draws the chart again without it.
    void ebenen()
    {
        Fensterumgebung u;
        auto* f = Oeffnen(u);
        Eingeben(f, NORDPOL_SOMMER);
        f->Command1_Click();
        QCOMPARE(Anzahl(f, Kartenebene::Horizontgitter), 0);

        f->ChkHorizont()->setChecked(true);
        QVERIFY(Anzahl(f, Kartenebene::Horizontgitter) > 0);
        QCOMPARE(f->PicStern()->elemente().back().Ebene, Kartenebene::Horizontgitter);
        f->chkNavi()->setChecked(true);
        QCOMPARE(f->PicStern()->elemente().back().Ebene, Kartenebene::Navigationsnamen);

        // "Sternbilder" always redraws: the layers then lie below the stars.
        f->chkSternB()->setChecked(true);
        QVERIFY(Anzahl(f, Kartenebene::Sternbildlinien) > 0);
        QCOMPARE(f->PicStern()->elemente().back().Ebene, Kartenebene::Objekte);
        QVERIFY(Anzahl(f, Kartenebene::Horizontgitter) > 0);

        f->ChkHorizont()->setChecked(false);
        QCOMPARE(Anzahl(f, Kartenebene::Horizontgitter), 0);
        QVERIFY(Anzahl(f, Kartenebene::Navigationsnamen) > 0);
    }

    // A bad box: message 1 naming it, the focus goes there and the chart stays as it was.
    void pruefungen_data()
    {
        QTest::addColumn<int>("feld");  // 0..3 mskEingabe, 4 txtUTC
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("name");
        QTest::newRow("Datum") << 0 << "31.02.2024" << " 'Datum'";
        QTest::newRow("Datum leer") << 0 << "" << " 'Datum'";
        QTest::newRow("Uhrzeit") << 1 << "24:00:00" << " 'Uhrzeit'";
        QTest::newRow("Breite über 90") << 2 << "90°00,1'" << " 'Breite'";
        QTest::newRow("Minuten 60") << 3 << "010°60,0'" << " 'Länge'";
        QTest::newRow("Länge über 180") << 3 << "180°00,1'" << " 'Länge'";
        QTest::newRow("UTC 12,5") << 4 << "12,5" << " 'UTC'";
        QTest::newRow("UTC leer") << 4 << "" << " 'UTC'";
        QTest::newRow("UTC +12") << 4 << "+12" << "";
        QTest::newRow("UTC -12") << 4 << "-12" << "";
    }
    void pruefungen()
    {
        QFETCH(int, feld);
        QFETCH(QString, text);
        QFETCH(QString, name);
        Fensterumgebung u;
        auto* f = Oeffnen(u);
        Eingeben(f, NORDPOL_SOMMER);
        f->Command1_Click();
        const Sternkarte vorher = *f->karte();
        QVERIFY(f->mskEingabe(1)->setzen(QStringLiteral("23:00:00")));
        QLineEdit* box = feld < 4 ? static_cast<QLineEdit*>(f->mskEingabe(feld)) : f->txtUTC();
        if (feld < 4) {
            box->clear();
            if (!text.isEmpty()) QVERIFY(f->mskEingabe(feld)->setzen(text));
        } else {
            box->setText(text);
        }
        u.dialoge.leeren();
        f->Command1_Click();
        if (name.isEmpty()) {
            QVERIFY2(u.dialoge.meldungen.isEmpty(), qPrintable(u.dialoge.meldungen.value(0).text));
            QCOMPARE(f->karte()->Eingabe.Sekunden, 23.0 * 3600);
            return;
        }
        QCOMPARE(u.dialoge.meldungen.size(), 1);
        QCOMPARE(u.dialoge.meldungen[0].text, "Bitte prüfen Sie Ihre Eingaben im Feld " + name);
        QCOMPARE(u.dialoge.meldungen[0].hilfeThema, 1);
        QCOMPARE(f->focusWidget(), static_cast<QWidget*>(box));
        QCOMPARE(f->karte()->Eingabe.Sekunden, vorher.Eingabe.Sekunden);
    }

    // Outside 1950..2050 message 7, and the chart is drawn all the same.
    void almanachJahre_data()
    {
        QTest::addColumn<QString>("datum");
        QTest::addColumn<bool>("meldung");
        QTest::newRow("1949") << "31.12.1949" << true;
        QTest::newRow("1950") << "01.01.1950" << false;
        QTest::newRow("2050") << "31.12.2050" << false;
        QTest::newRow("2051") << "01.01.2051" << true;
    }
    void almanachJahre()
    {
        QFETCH(QString, datum);
        QFETCH(bool, meldung);
        Fensterumgebung u;
        auto* f = Oeffnen(u);
        Eingabe e = NORDPOL_SOMMER;
        e.datum = datum;
        Eingeben(f, e);
        u.dialoge.leeren();
        f->Command1_Click();
        QCOMPARE(u.dialoge.meldungen.size(), meldung ? 1 : 0);
        if (meldung) QCOMPARE(u.dialoge.meldungen[0].hilfeThema, 7);
        QCOMPARE(f->karte()->Eingabe.Jahr, datum.right(4).toInt());
    }

    // The waypoint of the settings is in the boxes at opening and the first chart is drawn for it;
    // typing into a position box or toggling a letter clears the choice.
    void wegpunkt()
    {
        Fensterumgebung u;
        Einstellung_speichern("Dateien", "Wegpunkt", "0");
        Einstellung_speichern("Allgemein", "Zeitzone", "-3");
        Einstellungen_laden();
        auto* f = Oeffnen(u);
        QCOMPARE(f->cboWegpunkt()->currentText(), QStringLiteral("Kiel"));
        QCOMPARE(f->mskEingabe(2)->text(), QStringLiteral("54°19,2'"));
        QCOMPARE(f->mskEingabe(3)->text(), QStringLiteral("010°07,8'"));
        QVERIFY(f->karte());
        QVERIFY2(std::fabs(f->karte()->Eingabe.phi - (54 + 19.2 / 60)) < 1e-9, qPrintable(QString::number(f->karte()->Eingabe.phi)));
        QCOMPARE(f->txtUTC()->text(), QStringLiteral("-3"));
        QCOMPARE(f->karte()->Eingabe.Zone, -3.0);
        QVERIFY(!f->Label8()->text().isEmpty());

        QTest::keyClick(f->mskEingabe(3), Qt::Key_5);
        QCOMPARE(f->cboWegpunkt()->currentIndex(), -1);
        f->cboWegpunkt()->setCurrentIndex(0);
        f->txtVzPhi()->umschalten();
        QCOMPARE(f->cboWegpunkt()->currentIndex(), -1);
        QCOMPARE(f->txtVzPhi()->buchstabe(), QStringLiteral("S"));
    }

    // The frame can be dragged only within its limits; the chart stays a square in the top left
    // corner with the whole panel beside it.
    void groesse()
    {
        Fensterumgebung u;
        auto* f = Oeffnen(u);
        QMdiSubWindow* r = f->rahmen();
        QVERIFY(r);
        QCOMPARE(r->geometry(), QRect(0, 0, 687, 467));
        QCOMPARE(r->minimumSize(), QSize(687, 465));
        QCOMPARE(r->maximumSize(), QSize(960, 650));
        for (const QSize& wunsch : {QSize(100, 100), QSize(2000, 2000), QSize(800, 600), QSize(687, 650), QSize(960, 480)}) {
            r->resize(wunsch);
            const QSize s = r->size();
            const QString fall = QString("%1x%2 -> %3x%4").arg(wunsch.width()).arg(wunsch.height()).arg(s.width()).arg(s.height());
            QVERIFY2(s.width() >= 687 && s.width() <= 960 && s.height() >= 465 && s.height() <= 650, qPrintable(fall));
            // The chart fills the height unless the panel would lose its room beside it.
            const int seite = std::min(f->width() - f->Frame1()->width(), f->height());
            QVERIFY2(f->PicStern()->geometry() == QRect(0, 0, seite, seite), qPrintable(fall));
            const QRect p = f->Frame1()->geometry();
            QVERIFY2(p.left() >= seite && p.right() < f->width() && p.top() >= 0 && p.bottom() < f->height(),
                     qPrintable(fall + QString(" Panel %1,%2 %3x%4").arg(p.left()).arg(p.top()).arg(p.width()).arg(p.height())));
        }
        QCOMPARE(r->size(), QSize(960, 480));
    }

    // render() paints the sky in the colour of the Sun's altitude, the same for any target size.
    void himmelsfarbe_data()
    {
        QTest::addColumn<QString>("datum");
        QTest::addColumn<QString>("zustand");
        QTest::addColumn<QColor>("farbe");
        // At the pole the Sun stands at its declination all day.
        QTest::newRow("Sommer: Tag") << "21.06.2024" << "Tag" << QColor(128, 128, 255);
        QTest::newRow("Winter: Nacht") << "21.12.2024" << "Nacht" << QColor(0, 0, 0);
        QTest::newRow("Anfang Oktober: bürgerlich") << "29.09.2024" << "Bürgerliche Dämmerung" << QColor(128, 128, 128);
        QTest::newRow("Mitte Oktober: nautisch") << "15.10.2024" << "Nautische Dämmerung" << QColor(64, 64, 64);
    }
    void himmelsfarbe()
    {
        QFETCH(QString, datum);
        QFETCH(QString, zustand);
        QFETCH(QColor, farbe);
        Fensterumgebung u;
        auto* f = Oeffnen(u);
        Eingabe e = NORDPOL_SOMMER;
        e.datum = datum;
        Eingeben(f, e);
        f->Command1_Click();
        QCOMPARE(f->Label8()->text(), zustand);

        for (int seite : {300, 1200}) {
            QImage bild(seite, seite, QImage::Format_RGB32);
            bild.fill(Qt::magenta);
            {
                QPainter p(&bild);
                f->render(p, QRectF(0, 0, seite, seite));
            }
            // The most frequent colour inside the horizon is the sky's.
            std::map<QRgb, int> zaehler;
            const double s = seite / 182.0;
            for (int y = 0; y < seite; y += 3)
                for (int x = 0; x < seite; x += 3)
                    if (std::hypot(x / s - 91, 91 - y / s) < 85) ++zaehler[bild.pixel(x, y)];
            const auto haeufigste = std::max_element(zaehler.begin(), zaehler.end(),
                                                     [](auto& a, auto& b) { return a.second < b.second; });
            QVERIFY2(QColor(haeufigste->first) == farbe,
                     qPrintable(QString("%1: %2 statt %3").arg(seite).arg(QColor(haeufigste->first).name(), farbe.name())));
            // Outside the horizon the picture's ground, the target is filled entirely.
            QVERIFY(bild.pixel(1, 1) != QColor(Qt::magenta).rgb());
        }
    }
};

QTEST_MAIN(TstFrmSternkarte)
#include "tst_frmSternkarte.moc"
