// Drawings leave the program: every drawing window saves its picture as PNG, SVG or PDF with a
// caption line, prints the PDF's page, and offers both in its context menu; the main window's
// "&Datei" menu offers the picture while a drawing window is active.

#include "support/Testumgebung.h"
#include "support/Wegpunktdatei.h"

#include "almanac/frmSternkarte.h"
#include "celestial/frmBVGrafik.h"
#include "core/Eingabefelder.h"
#include "core/Zeichenbild.h"
#include "core/modDatenmodul.h"
#include "shell/frmMain.h"
#include "terrestrial/frmGrenzkurs.h"
#include "terrestrial/frmStromGrafik.h"

#include <QContextMenuEvent>
#include <QDir>
#include <QImage>
#include <QMenu>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QtTest>

using namespace pelagrix;
using namespace pelagrix::test;

namespace {

const QString ZEITPUNKT = QStringLiteral("\\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d:\\d\\d");

// The caption as it must read: title, date and time, and the key values when there are any.
QString Unterschrift(const QString& titel, const QString& werte)
{
    QString muster = QRegularExpression::escape(titel) + QStringLiteral(" – ") + ZEITPUNKT;
    if (!werte.isEmpty()) muster += QStringLiteral(" – ") + QRegularExpression::escape(werte);
    return muster;
}

// The star chart offers the waypoints of the data folder; without them it complains on opening.
const QStringList WEGPUNKTE = {Wegpunktzeile("Kiel", "54°19,2'", "N", "010°07,8'", "E")};

// A drawing window in a shown area large enough for every one of them.
Werkzeugfenster* Zeichnung_oeffnen(Fensterumgebung& u, const QString& name)
{
    u.bereich.resize(1200, 800);
    u.bereich.show();
    return Ueber_Wegpunkten_oeffnen<Werkzeugfenster>(u, name, WEGPUNKTE);
}

// Feeds the window a drawing as its calculating window would.
void Fuellen(Werkzeugfenster* w)
{
    if (auto* g = qobject_cast<frmBVGrafik*>(w)) {
        BVZeichnung z;
        z.R = 10;
        z.linie({-10, 0}, {10, 0});
        z.linie({0, -10}, {0, 10});
        BVElement t;
        t.art = BVElement::Art::Text;
        t.von = {2, 2};
        t.text = "Fix";
        z.elemente.push_back(t);
        z.kennwerte = "Ort 54°12,3'N 010°05,0'E, BV 2,5 sm, 045,0°";
        g->zeichnen(z);
    } else if (auto* s = qobject_cast<frmStromGrafik*>(w)) {
        s->Strom1(6, 45, 120, 2, 52, 7.1);
    } else if (auto* k = qobject_cast<frmGrenzkurs*>(w)) {
        k->sektor(Sektorenlicht::Rot)->click();
        k->peilung()->setText(QStringLiteral("45"));
        k->cmdBerechnen_Click();
    } else if (auto* c = qobject_cast<frmSternkarte*>(w)) {
        QVERIFY(c->mskEingabe(0)->setzen(QStringLiteral("21.06.2024")));
        QVERIFY(c->mskEingabe(1)->setzen(QStringLiteral("22:00:00")));
        c->txtUTC()->setText(QStringLiteral("2"));
        QVERIFY(c->mskEingabe(2)->setzen(QStringLiteral("54°19,2'")));
        c->txtVzPhi()->setzen(QStringLiteral("N"));
        QVERIFY(c->mskEingabe(3)->setzen(QStringLiteral("010°07,8'")));
        c->txtVzLambda()->setzen(QStringLiteral("E"));
        c->Command1_Click();
    }
}

void Fenstertabelle(bool mitWerten)
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("titel");
    QTest::addColumn<QString>("werte");
    auto w = [&](const char* t) { return mitWerten ? QString::fromUtf8(t) : QString(); };
    QTest::newRow("Plot") << "frmBVGrafik" << "Grafik zur berechneten Position"
                          << w("Ort 54°12,3'N 010°05,0'E, BV 2,5 sm, 045,0°");
    QTest::newRow("Stromdreieck") << "frmStromGrafik" << "Stromdreieck"
                                  << w("KdW 045°, FdW 6,0 kn, Strom 120° 2,0 kn, KüG 052°, FüG 7,1 kn");
    QTest::newRow("Grenzkurse") << "frmGrenzkurs" << "Grenzkursberechnung"
                                << w("rwP zum Gegner 45°, Seitenlicht rot, 1. Grenzkurs 228,0 °, 2. Grenzkurs 332,5 °");
    QTest::newRow("Sternkarte") << "frmSternkarte" << "Sternkarte"
                                << w("54°19,2'N 010°07,8'E, 21.06.2024 22:00:00 (UTC+2)");
}

QString Ausfuehren(const QString& programm, const QStringList& argumente)
{
    QProcess p;
    p.start(programm, argumente);
    if (!p.waitForFinished(30000)) return QStringLiteral("<%1 lief nicht>").arg(programm);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Pages and page size of a PDF, and its text with the line breaks as blanks and the font's
// ligatures ("ﬁ") as their letters.
struct Pdf {
    QString info, text;
    explicit Pdf(const QString& pfad)
        : info(Ausfuehren(QStringLiteral("pdfinfo"), {pfad})),
          text(Ausfuehren(QStringLiteral("pdftotext"), {pfad, QStringLiteral("-")})
                   .normalized(QString::NormalizationForm_KC)
                   .simplified())
    {
    }
    bool eineSeiteA4() const
    {
        return info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n")))
            && info.contains(QRegularExpression(QStringLiteral("Page size:\\s+595(\\.\\d+)? x 84[12](\\.\\d+)? pts")));
    }
};

// The texts of an SVG's text elements in their order, joined by blanks (a wrapped line is one
// element per line).
QString Svgtext(const QString& pfad)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QXmlStreamReader xml(&f);
    QStringList texte;
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("text"))
            texte << xml.readElementText(QXmlStreamReader::IncludeChildElements).simplified();
    return texte.join(QLatin1Char(' '));
}

// Dark pixels (text, lines) in a band of an image.
int Dunkle_Punkte(const QImage& bild, const QRect& band)
{
    int n = 0;
    for (int y = band.top(); y <= band.bottom(); ++y)
        for (int x = band.left(); x <= band.right(); ++x)
            if (qGray(bild.pixel(x, y)) < 100) ++n;
    return n;
}

QStringList Eintraege(const QMenu* m)
{
    QStringList s;
    for (QAction* a : m->actions()) s << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return s;
}

// A main window on a private program folder, with recorded dialogs.
struct Hauptumgebung {
    Testordner ordner;
    Dialogrekorder dialoge;
    frmMain haupt;
    Hauptumgebung()
    {
        ordner.datei(QStringLiteral("WP_Standard.txt"), WEGPUNKTE);
        haupt.show();
    }
    void ausloesen(const QString& aktion)
    {
        QAction* a = haupt.Aktion(aktion);
        QVERIFY2(a, qPrintable(aktion));
        a->trigger();
    }
};

}  // namespace

class TstBildausgabe : public QObject {
    Q_OBJECT

private slots:
    // PNG, SVG and PDF of each drawing window, read back: the PNG at twice the size on screen
    // with drawing and caption on it, the caption as text in the SVG, one A4 page in the PDF.
    // The dialog offers the three kinds and starts in the folder of the last picture.
    void dreiFormate_data() { Fenstertabelle(true); }
    void dreiFormate()
    {
        QFETCH(QString, name);
        QFETCH(QString, titel);
        QFETCH(QString, werte);
        Fensterumgebung u;
        Werkzeugfenster* w = Zeichnung_oeffnen(u, name);
        QVERIFY(w);
        Fuellen(w);
        QVERIFY2(u.dialoge.meldungen.isEmpty(), qPrintable(u.dialoge.meldungen.value(0).text));
        Zeichenbild* b = Zeichenbild_in(w);
        QVERIFY(b);
        const QString soll = Unterschrift(titel, werte);
        QVERIFY2(QRegularExpression(QRegularExpression::anchoredPattern(soll)).match(b->bildunterschrift()).hasMatch(),
                 qPrintable(b->bildunterschrift()));

        const QString ordner = u.ordner.programm() + QStringLiteral("Bilder/");
        QVERIFY(QDir().mkpath(ordner));
        for (const char* endung : {"png", "svg", "pdf"}) {
            u.dialoge.dateiantworten << ordner + QStringLiteral("bild.") + QLatin1String(endung);
            b->speichernAktion()->trigger();
        }
        QVERIFY2(u.dialoge.meldungen.isEmpty(), qPrintable(u.dialoge.meldungen.value(0).text));
        QCOMPARE(u.dialoge.dateidialoge.size(), 3);
        const Dateiauswahl& erster = u.dialoge.dateidialoge.first();
        QVERIFY2(erster.filter.size() == 3 && erster.filter[0].contains("(*.png)") && erster.filter[1].contains("(*.svg)")
                     && erster.filter[2].contains("(*.pdf)"),
                 qPrintable(erster.filter.join('|')));
        QVERIFY2(QDir(erster.ordner) != QDir(ordner), qPrintable(erster.ordner));
        QCOMPARE(QDir(u.dialoge.dateidialoge.last().ordner), QDir(ordner));

        const QImage png(ordner + QStringLiteral("bild.png"));
        const QSize bildschirm = b->bildgroesse().toSize();
        QCOMPARE(png.size(), bildschirm * 2);
        const int band = png.height() / 12;
        QVERIFY2(Dunkle_Punkte(png, QRect(0, png.height() - band, png.width(), band)) > 50, "keine Bildunterschrift");
        QVERIFY2(Dunkle_Punkte(png, QRect(0, 0, png.width(), png.height() - band)) > 50, "keine Zeichnung");

        const QString svg = Svgtext(ordner + QStringLiteral("bild.svg"));
        QVERIFY2(svg.contains(QRegularExpression(soll)), qPrintable(svg));

        const Pdf pdf(ordner + QStringLiteral("bild.pdf"));
        QVERIFY2(pdf.eineSeiteA4(), qPrintable(pdf.info));
        QVERIFY2(pdf.text.contains(titel) && pdf.text.contains(werte), qPrintable(pdf.text));
    }

    // "Drucken..." of the main menu prints a drawing window's PDF page (not a screenshot), and
    // "Als Bild speichern..." stands above it only while a drawing window is active.
    void druckenUndDateimenue_data() { Fenstertabelle(false); }
    void druckenUndDateimenue()
    {
        QFETCH(QString, name);
        QFETCH(QString, titel);
        Hauptumgebung u;
        QMenu* datei = u.haupt.Menue(QStringLiteral("mnuDatei"));
        QVERIFY(datei);
        const QStringList ohne = Eintraege(datei);
        QVERIFY(!ohne.contains(QStringLiteral("Als Bild speichern...")));

        QVERIFY(u.haupt.Werkzeug_oeffnen(name));
        QStringList mit = ohne;
        mit.insert(ohne.indexOf(QStringLiteral("&Drucken...")), QStringLiteral("Als Bild speichern..."));
        QCOMPARE(Eintraege(datei), mit);

        const QString ordner = u.ordner.programm();
        u.dialoge.druckPdf = ordner + QStringLiteral("druck.pdf");
        u.ausloesen(QStringLiteral("mnuDrucken"));
        u.dialoge.dateiantworten << ordner + QStringLiteral("export.pdf");
        u.ausloesen(QStringLiteral("mnuAlsBildSpeichern"));
        QVERIFY2(u.dialoge.meldungen.isEmpty(), qPrintable(u.dialoge.meldungen.value(0).text));
        QCOMPARE(u.dialoge.druckdialoge, 1);
        QCOMPARE(u.dialoge.dateidialoge.size(), 1);

        const Pdf druck(u.dialoge.druckPdf), export_(ordner + QStringLiteral("export.pdf"));
        QVERIFY2(druck.eineSeiteA4(), qPrintable(druck.info));
        QVERIFY2(druck.text.contains(titel), qPrintable(druck.text));
        QFile roh(u.dialoge.druckPdf);
        QVERIFY(roh.open(QIODevice::ReadOnly));
        QVERIFY2(!roh.readAll().contains("/Subtype /Image"), "ein Bildschirmfoto statt der Zeichnung");
        const QRegularExpression zeit(ZEITPUNKT);
        QCOMPARE(QString(druck.text).remove(zeit), QString(export_.text).remove(zeit));

        // Another window active: the entry goes.
        QVERIFY(u.haupt.Werkzeug_oeffnen(QStringLiteral("frmHoehenwinkel")));
        QCOMPARE(Eintraege(datei), ohne);
    }

    // The context menu of the drawing (and, for a window that is only a drawing, of the room
    // beside it): the window's own entries, then saving and printing, which act at once.
    void kontextmenue_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("nebenDerZeichnung");
        QTest::addColumn<QStringList>("eintraege");
        const QStringList gemeinsam{"Als Bild speichern...", "Drucken..."};
        QTest::newRow("Plot") << "frmBVGrafik" << false << (QStringList{"Details", "-"} + gemeinsam);
        QTest::newRow("Plot, Rand") << "frmBVGrafik" << true << (QStringList{"Details", "-"} + gemeinsam);
        QTest::newRow("Stromdreieck, Rand") << "frmStromGrafik" << true << gemeinsam;
        QTest::newRow("Grenzkurse") << "frmGrenzkurs" << false << gemeinsam;
        QTest::newRow("Sternkarte") << "frmSternkarte" << false << gemeinsam;
    }
    void kontextmenue()
    {
        QFETCH(QString, name);
        QFETCH(bool, nebenDerZeichnung);
        QFETCH(QStringList, eintraege);
        Fensterumgebung u;
        Werkzeugfenster* w = Zeichnung_oeffnen(u, name);
        QVERIFY(w);
        Zeichenbild* b = Zeichenbild_in(w);
        QVERIFY(b);
        // Wider than high: the room beside the square drawing is at the left and right.
        if (nebenDerZeichnung) w->rahmen()->resize(500, 300);
        QWidget* ziel = nebenDerZeichnung ? static_cast<QWidget*>(w) : b;
        const QPoint stelle = nebenDerZeichnung ? QPoint(2, w->height() / 2) : b->rect().center();
        QVERIFY2(!nebenDerZeichnung || !b->geometry().contains(stelle), "kein Rand neben der Zeichnung");
        QContextMenuEvent e(QContextMenuEvent::Mouse, stelle, ziel->mapToGlobal(stelle));
        QApplication::sendEvent(ziel, &e);
        auto* menue = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menue);
        QCOMPARE(Eintraege(menue), eintraege);

        u.dialoge.druckPdf = u.ordner.programm() + QStringLiteral("kontext.pdf");
        for (QAction* a : menue->actions())
            if (a->text() == QStringLiteral("Drucken...")) a->trigger();
        menue->close();
        QCOMPARE(u.dialoge.druckdialoge, 1);
        QVERIFY(Pdf(u.dialoge.druckPdf).eineSeiteA4());
    }

    // A picture that cannot be written says why and leaves nothing behind; the folder is not
    // remembered. A cancelled dialog writes nothing; a name without a known ending becomes a PNG.
    void schreibfehlerUndAbbruch()
    {
        Fensterumgebung u;
        auto* w = u.oeffnen<frmStromGrafik>(QStringLiteral("frmStromGrafik"));
        QVERIFY(w);
        Zeichenbild* b = Zeichenbild_in(w);
        const QString fehlt = u.ordner.programm() + QStringLiteral("fehlt/bild.png");
        u.dialoge.dateiantworten << fehlt;
        b->Als_Bild_speichern();
        QCOMPARE(u.dialoge.meldungen.size(), 1);
        QVERIFY2(u.dialoge.meldungen[0].text.startsWith(QStringLiteral("Das Bild konnte nicht gespeichert werden."))
                     && u.dialoge.meldungen[0].text.contains(QStringLiteral("nicht gefunden")),
                 qPrintable(u.dialoge.meldungen[0].text));
        QVERIFY(!QFile::exists(fehlt));
        QVERIFY(Einstellung_lesen(Zeichenbild::ordnerAbschnitt(), Zeichenbild::ordnerSchluessel()).isEmpty());

        b->Als_Bild_speichern();  // cancelled
        QCOMPARE(u.dialoge.dateidialoge.size(), 2);
        QCOMPARE(u.dialoge.meldungen.size(), 1);

        u.dialoge.dateiantworten << u.ordner.programm() + QStringLiteral("bild.jpg");
        b->Als_Bild_speichern();
        QCOMPARE(QImage(u.ordner.programm() + QStringLiteral("bild.jpg.png")).size(), b->bildgroesse().toSize() * 2);
    }
};

QTEST_MAIN(TstBildausgabe)
#include "tst_bildausgabe.moc"
