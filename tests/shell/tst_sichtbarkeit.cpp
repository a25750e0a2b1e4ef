// Every window of the catalogue, after a computation with a worked example (and before one),
// shows every label and read-only box with its whole text: nothing cut by the window's size.

#include "support/Sichtpruefung.h"
#include "support/Testumgebung.h"

#include "almanac/frmAlterGezeit.h"
#include "almanac/frmMondphasen.h"
#include "almanac/frmSonnenaufgang.h"
#include "almanac/frmSternauswahl.h"
#include "almanac/frmSternkarte.h"
#include "celestial/frmEphemeriden.h"
#include "celestial/frmHr_und_AZ.h"
#include "celestial/frmIndex.h"
#include "celestial/frmMittagsbreite.h"
#include "celestial/frmBVGrafik.h"
#include "celestial/frmOrt_2H.h"
#include "celestial/frmSextanten.h"
#include "shell/Fensterkatalog.h"
#include "shell/frmOptionen.h"
#include "terrestrial/frmBesteck.h"
#include "terrestrial/frmDistanz.h"
#include "terrestrial/frmFidK.h"
#include "terrestrial/frmGrenzkurs.h"
#include "terrestrial/frmGrosskreis.h"
#include "terrestrial/frmHoehenwinkel.h"
#include "terrestrial/frmKursbeschickung.h"
#include "terrestrial/frmPeilung.h"
#include "terrestrial/frmRelingslog.h"
#include "terrestrial/frmStrom.h"
#include "utilities/frmSkarvelRechner.h"
#include "utilities/frmZeit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QtTest>

#include <functional>

using namespace pelagrix;
using namespace pelagrix::test;

namespace {

// Fills a window with a worked example and runs its command.
using Beispiel = std::function<void(Werkzeugfenster*)>;

// Turns a typed example into the generic Beispiel. It casts the opened window to T, so a catalogue
// name that opens a different type fails its row instead of running the wrong example.
template <class T>
Beispiel Mit(std::function<void(T*)> f)
{
    return [f](Werkzeugfenster* w) {
        auto* t = qobject_cast<T*>(w);
        // QVERIFY inside the lambda returns only from the lambda, so f is never called with a null
        // window. The failure is still recorded for the row.
        QVERIFY(t);
        f(t);
    };
}

// Clicks option `gegeben`, fills course boxes 0 to n-1 in list order, then computes. For example,
// frmPeilung with {"45", "35"} fills kurs(0) with 45 and kurs(1) with 35.
void Kurse(Kursfenster* f, int gegeben, const QStringList& texte)
{
    f->option(gegeben)->click();
    for (int i = 0; i < texte.size(); ++i) f->kurs(i)->setText(texte[i]);
    f->cmdBerechnen_Click();
}

void Linie_rechnen(frmOrt_2H* f, int i, const QString& zeit, const QString& ablesung)
{
    const auto& l = f->linie(i);
    if (i == 0) {
        l.datum->setzen("21.06.2024");
        l.breite->setzen("54°20,0'");
        l.laenge->setzen("010°00,0'");
        l.augeshoehe->setText("2");
        l.index->setText("0");
    } else {
        while (f->linien() <= i) f->cmdWeiter_Click();
        for (int a = 0; a < 3; ++a) f->lblDaten_Click(10 * (i - 1) + a);
    }
    l.uhrzeit->setzen(zeit);
    // Each line uses the first entry of the body list. Only time and sextant reading differ
    // between the lines.
    l.gestirn->setCurrentIndex(0);
    l.sextant->setzen(ablesung);
    // Each line is computed on its own before the next one is added.
    l.rechne->click();
}

}  // namespace

// Lets the std::function type travel through QTest data columns. addColumn<Beispiel> and QFETCH
// need it registered as a metatype.
Q_DECLARE_METATYPE(Beispiel)

class TstSichtbarkeit : public QObject {
    Q_OBJECT

    static QStringList Befunde(QMdiArea& bereich)
    {
        // Collects the cut texts of every visible subwindow that has a widget. Drawings opened by
        // a Grafik button as extra subwindows are therefore checked as well, not only the window
        // under test.
        QStringList b;
        for (QMdiSubWindow* s : bereich.subWindowList())
            if (s->isVisible() && s->widget()) b << Verdeckte_Texte(s);
        return b;
    }

private slots:
    void katalogfenster_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Beispiel>("beispiel");
        QStringList namen;
        // Records each name, so the catalogue check at the end can find entries without a row. One
        // name may have several rows: frmEphemeriden has two and frmSonnenaufgang three.
        auto zeile = [&namen](const char* titel, const QString& name, Beispiel b) {
            QTest::newRow(titel) << name << b;
            namen << name;
        };
        zeile("Feuer in der Kimm", "frmFidK", Mit<frmFidK>([](frmFidK* f) {
                  f->augeshoehe()->setText("2");
                  f->feuerhoehe()->setText("20");
                  f->cmdBerechnen_Click();
              }));
        zeile("Höhenwinkel", "frmHoehenwinkel", Mit<frmHoehenwinkel>([](frmHoehenwinkel* f) {
                  f->winkel()->setzen("00°05,0'");
                  f->objekthoehe()->setText("50");
                  f->augeshoehe()->setText("2");
                  // Clicked only while checked, since a click toggles. The example therefore
                  // always runs with the foot point off, whatever the start state is.
                  if (f->fusspunkt()->isChecked()) f->fusspunkt()->click();
                  f->cmdBerechnen_Click();
              }));
        // Both names go through Mit<frmDistanz>, so each must open a frmDistanz, or the cast in
        // Mit fails the row.
        for (const char* name : {"frmDistanz", "frmDistanz2"})
            zeile(name, name, Mit<frmDistanz>([](frmDistanz* f) {
                      f->Option(3)->click();  // time span with ETA
                      f->txtEingabe(0)->setText("15");
                      f->txtEingabe(1)->setText("6");
                      // Clicked only when unchecked, so the ETA fields are shown and filled
                      // whatever the box's start state is.
                      if (!f->chkETA()->isChecked()) f->chkETA()->click();
                      f->mskEingabe(1)->setzen("01.05.2024");
                      f->mskEingabe(2)->setzen("22:00:00");
                      f->cmdBerechnen_Click();
                  }));
        zeile("Kursbeschickung", "frmKursbeschickung", Mit<frmKursbeschickung>([](frmKursbeschickung* f) {
                  // Both boxes are switched on before the course, so the result shows every
                  // correction line that this window can show.
                  if (!f->chkAbl()->isChecked()) f->chkAbl()->click();
                  if (!f->chkMw()->isChecked()) f->chkMw()->click();
                  Kurse(f, 0, {"35"});
              }));
        zeile("Peilungsbeschickung", "frmPeilung", Mit<frmPeilung>([](frmPeilung* f) {
                  Kurse(f, 0, {"45", "35"});
              }));
        zeile("Stromberechnungen mit Grafik", "frmStrom", Mit<frmStrom>([](frmStrom* f) {
                  f->option(1)->click();
                  const QStringList e{"0", "5", "90", "5"};
                  for (int i = 0; i < 4; ++i) f->eingabe(i)->setText(e[i]);
                  f->cmdBerechnen_Click();
                  // The drawing opens only after a result. Befunde then checks it alongside the
                  // input window.
                  f->knopfGrafik()->click();
              }));
        zeile("Großkreisnavigation", "frmGrosskreis", Mit<frmGrosskreis>([](frmGrosskreis* f) {
                  f->mskEingabe(0)->setzen("53°32,5'");
                  f->txtVz(0)->setzen("N");
                  f->mskEingabe(1)->setzen("009°58,3'");
                  f->txtVz(1)->setzen("E");
                  f->mskEingabe(2)->setzen("40°42,0'");
                  f->txtVz(2)->setzen("N");
                  f->mskEingabe(3)->setzen("074°00,0'");
                  f->txtVz(3)->setzen("W");
                  f->cmdBerechnen_Click();
              }));
        zeile("Besteckrechnung", "frmBesteck", Mit<frmBesteck>([](frmBesteck* f) {
                  f->Option(1)->click();
                  f->mskEingabe(0)->setzen("54°00,0'");
                  f->mskEingabe(1)->setzen("010°00,0'");
                  f->txtEingabe(0)->setText("45");
                  f->txtEingabe(1)->setText("100");
                  f->cmdBerechnen_Click();
              }));
        zeile("Ephemeriden Mond", "frmEphemeriden", Mit<frmEphemeriden>([](frmEphemeriden* f) {
                  f->koerperKnopf(Ephemeridenkoerper::Mond)->click();
                  f->datum()->setzen("21.06.2024");
                  f->uhrzeit()->setzen("12:00:00");
                  f->cmdBerechnen_Click();
              }));
        zeile("Ephemeriden Stern mit t", "frmEphemeriden", Mit<frmEphemeriden>([](frmEphemeriden* f) {
                  f->koerperKnopf(Ephemeridenkoerper::Fixsterne)->click();
                  f->sternliste()->setCurrentIndex(28);
                  f->datum()->setzen("21.06.2024");
                  f->uhrzeit()->setzen("12:00:00");
                  if (!f->tBerechnen()->isChecked()) f->tBerechnen()->click();
                  f->laenge()->setzen("010°00,0'");
                  f->laengeVz()->setzen("W");
                  f->cmdBerechnen_Click();
              }));
        zeile("Sextantenbeschickung", "frmSextanten", Mit<frmSextanten>([](frmSextanten* f) {
                  f->unterrand()->click();
                  f->datum()->setzen("15.06.2024");
                  f->augeshoehe()->setText("2");
                  f->index()->setText("2,1");
                  f->sextant()->setzen("35°12,3'");
                  f->cmdBerechnen_Click();
              }));
        zeile("Höhe und Azimut", "frmHr_und_AZ", Mit<frmHr_und_AZ>([](frmHr_und_AZ* f) {
                  f->breite()->setzen("54°20,0'");
                  f->deklination()->setzen("20°10,0'");
                  f->stundenwinkel()->setzen("030°00,0'");
                  f->cmdBerechnen_Click();
              }));
        zeile("Indexberichtigung", "frmIndex", Mit<frmIndex>([](frmIndex* f) {
                  f->vorbogen()->setText("33,5");
                  f->hauptbogen()->setText("30,1");
                  f->datum()->setzen("15.06.2024");
                  f->cmdBerechnen_Click();
              }));
        zeile("Mittagsbreite", "frmMittagsbreite", Mit<frmMittagsbreite>([](frmMittagsbreite* f) {
                  f->datum()->setzen("01.11.2024");
                  // A longitude of 179° E, placing the example at the edge of the day.
                  f->laenge()->setzen("179°00,0'");
                  f->laengeVz()->setzen("E");
                  f->hoehe()->setzen("30°00,0'");
                  f->suedmeridian()->click();
                  f->cmdBerechnen_Click();
              }));
        zeile("Ort aus 3 Höhen mit Grafik", "frmOrt_2H", Mit<frmOrt_2H>([](frmOrt_2H* f) {
                  Linie_rechnen(f, 0, "09:00:00", "49°11,0'");
                  Linie_rechnen(f, 1, "14:00:00", "47°07,0'");
                  Linie_rechnen(f, 2, "11:00:00", "58°38,0'");
                  f->knopfPosition3()->click();
                  f->knopfGrafik()->click();
              }));
        // Three rows, k = 0, 1 and 2, each choosing a different Auswahl button on the same date
        // and place. Their titles end in the number k.
        for (int k = 0; k < 3; ++k)
            zeile(qPrintable(QStringLiteral("Auf- und Untergänge %1").arg(k)), "frmSonnenaufgang",
                  Mit<frmSonnenaufgang>([k](frmSonnenaufgang* f) {
                      f->mskEingabe(0)->setzen("21.06.2024");
                      f->mskEingabe(1)->setzen("54°19,2'");
                      f->mskEingabe(2)->setzen("010°07,8'");
                      f->Auswahl(k)->click();
                      f->cmdBerechnen_Click();
                  }));
        zeile("Sternkarte", "frmSternkarte", Mit<frmSternkarte>([](frmSternkarte* f) {
                  f->mskEingabe(0)->setzen("21.06.2024");
                  f->mskEingabe(1)->setzen("22:00:00");
                  f->txtUTC()->setText("2");
                  f->mskEingabe(2)->setzen("54°19,2'");
                  f->mskEingabe(3)->setzen("010°07,8'");
                  f->knopfAnzeige()->click();
              }));
        // A long list with the longest star names, and the choice under it.
        zeile("Sternauswahl", "frmSternauswahl", Mit<frmSternauswahl>([](frmSternauswahl* f) {
                  f->mskEingabe(0)->setzen("21.06.2024");
                  f->mskEingabe(1)->setzen("23:05:00");
                  f->txtUTC()->setText("2");
                  f->mskEingabe(2)->setzen("54°19,2'");
                  f->mskEingabe(3)->setzen("010°07,8'");
                  f->cmdBerechnen_Click();
              }));
        zeile("Mondphasen", "frmMondphasen", Mit<frmMondphasen>([](frmMondphasen* f) {
                  f->mskEingabe()->setzen("21.06.2024");
                  f->txtUTC()->setText("2");
                  f->cmdBerechnen_Click();
              }));
        zeile("SkarvelRechner", "frmSkarvelRechner", Mit<frmSkarvelRechner>([](frmSkarvelRechner* f) {
                  // Digits are clicked by their value, while "+" is knopf(14) and "=" is
                  // knopf(16). "3500000" therefore clicks 3, 5 and then 0 five times.
                  for (const char* folge : {"3500000", "+", "0200000", "="}) {
                      const QString s = QString::fromLatin1(folge);
                      if (s == "+") f->knopf(14)->click();
                      else if (s == "=") f->knopf(16)->click();
                      else
                          for (QChar c : s) f->knopf(c.digitValue())->click();
                  }
              }));
        zeile("Zeitumrechnungen", "frmZeit", Mit<frmZeit>([](frmZeit* f) {
                  f->modusknopf(Zeitmodus::ZZ_nach_UTC)->click();
                  f->laenge()->setzen("010°00,0'");
                  f->uhrzeit()->setzen("00:30:00");
                  f->cmdBerechnen_Click();
              }));
        zeile("Relingslog", "frmRelingslog", Mit<frmRelingslog>([](frmRelingslog* f) {
                  f->laenge()->setText("1852");
                  f->dauer()->setText("3600");
                  f->cmdBerechnen_Click();
              }));
        zeile("Grenzkursberechnung", "frmGrenzkurs", Mit<frmGrenzkurs>([](frmGrenzkurs* f) {
                  f->peilung()->setText("45");
                  f->sektor(Sektorenlicht::RotHecklicht)->click();
                  f->cmdBerechnen_Click();
              }));
        zeile("Alter der Gezeit", "frmAlterGezeit", Mit<frmAlterGezeit>([](frmAlterGezeit* f) {
                  f->mskEingabe(0)->setzen("21.06.2024");
                  f->mskEingabe(1)->setzen("12:00");
                  f->txtUTC()->setText("2");
                  f->txtSpring(0)->setText("1");
                  f->txtSpring(1)->setText("12");
                  f->cmdBerechnen_Click();
              }));
        // The two drawings opened on their own, without a computation behind them.
        for (const char* name : {"frmStromGrafik", "frmBVGrafik"}) zeile(name, name, [](Werkzeugfenster*) {});
        // Runs after all rows are added. Every catalogue entry with erzeugen set must have at
        // least one row, while entries without erzeugen need none. A failure here fails the data
        // function.
        for (const Katalogeintrag& k : Fensterkatalog())
            QVERIFY2(!k.erzeugen || namen.contains(k.art.name), qPrintable(k.art.name + " ohne Beispiel"));
    }

    // Before and after the example: no label or read-only box cut.
    void katalogfenster()
    {
        QFETCH(QString, name);
        QFETCH(Beispiel, beispiel);
        Fensterumgebung u;
        // The shipped files' longest names.
        u.ordner.datei("WP_Standard.txt", {QStringLiteral("Kiel").leftJustified(30) + "54°19,2'N 010°07,8'E",
                                           QStringLiteral("Warnemünde").leftJustified(30) + "54°10,9'N 012°05,3'E"});
        // Both shipped lists are written with their longest names, padded to the column width, so
        // lists fed from these files show their widest entries.
        u.ordner.datei("BO_Europa.txt", {QStringLiteral("Borkum Fischerbalje").leftJustified(29) + "2   1",
                                         QStringLiteral("Wilhelmshaven").leftJustified(29) + "2   6"});
        // The area and the main window's client rectangle are both set to 1200×800, so every
        // window opens at the size it would get in that space.
        u.bereich.resize(1200, 800);
        u.haupt.client = QRect(0, 0, 1200, 800);
        u.bereich.show();
        Werkzeugfenster* f = u.oeffnen(name);
        QVERIFY2(f, qPrintable(name));
        // Lets layouts and show events settle before any text is measured.
        QCoreApplication::processEvents();
        QStringList vorher = Befunde(u.bereich);
        // Even an empty window must show every text in full before any computation.
        QVERIFY2(vorher.isEmpty(), qPrintable(vorher.join('\n')));
        beispiel(f);
        QCoreApplication::processEvents();
        // The example must have run through: no message on the way.
        for (const Meldung& m : u.dialoge.meldungen) QVERIFY2(false, qPrintable(name + ": " + m.text));
        const QStringList befunde = Befunde(u.bereich);
        // Checked again after the example, when result labels hold their longest texts.
        QVERIFY2(befunde.isEmpty(), qPrintable(befunde.join('\n')));
    }

    // The option dialog is not an MDI subwindow, so it is shown on its own and its texts are
    // checked directly.
    void optionen()
    {
        Fensterumgebung u;
        frmOptionen d(u.haupt);
        d.show();
        QCoreApplication::processEvents();
        const QStringList befunde = Verdeckte_Texte(&d);
        QVERIFY2(befunde.isEmpty(), qPrintable(befunde.join('\n')));
    }
};

QTEST_MAIN(TstSichtbarkeit)
#include "tst_sichtbarkeit.moc"
