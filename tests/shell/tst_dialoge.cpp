// The program's real dialogs and the window that asked: a window cannot be closed or deleted
// under its own open message; the message stays modal to the main window only, so that its
// help is readable beside it; German texts, dates and sizes in the standard dialogs whatever the
// system's language; no minimise or maximise buttons on messages and on the info window.
//
// The real dialogs are driven by a timer that acts on the dialog once it is open and always
// ends it, so no test waits on a dialog.

#include "core/Dialogdienst.h"
#include "core/modFehlerbehandlung.h"
#include "shell/Hilfe.h"
#include "shell/Sprache.h"
#include "shell/frmInfo.h"
#include "support/Testumgebung.h"
#include "terrestrial/frmFidK.h"

#include <QAbstractProxyModel>
#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QTreeView>

#include <functional>

using namespace pelagrix;
using namespace pelagrix::test;

namespace {

// Runs `schritt` on the modal dialog of type D as soon as it is open, then ends the dialog should
// the step have left it open. A dialog that never opens stops the wait after ten seconds.
template <class D>
void Beim_Oeffnen(std::function<void(D*)> schritt)
{
    auto* takt = new QTimer;
    auto uhr = std::make_shared<QElapsedTimer>();
    uhr->start();
    QObject::connect(takt, &QTimer::timeout, [takt, uhr, schritt] {
        QPointer<D> d = qobject_cast<D*>(QApplication::activeModalWidget());
        if (!d || !d->isVisible()) {
            if (uhr->elapsed() > 10000) takt->deleteLater();
            return;
        }
        takt->stop();
        takt->deleteLater();
        schritt(d);
        if (d && d->isVisible()) d->reject();
    });
    takt->start(10);
}

bool Ohne_MinMax(Qt::WindowFlags f)
{
    return (f & Qt::CustomizeWindowHint) && !(f & Qt::WindowMinimizeButtonHint) && !(f & Qt::WindowMaximizeButtonHint);
}

// A tool window in an MDI area with a fake main window.
struct Werkzeugumgebung {
    Testordner ordner;
    Hauptfensterattrappe haupt;
    QMdiArea bereich;
    QPointer<frmFidK> fenster;

    Werkzeugumgebung()
    {
        bereich.resize(haupt.client.size());
        bereich.show();
        fenster = new frmFidK(haupt);
        fenster->einbetten(&bereich);
    }
    // Message 1: an empty eye height.
    void meldungAusloesen() const
    {
        fenster->augeshoehe()->clear();
        fenster->cmdBerechnen_Click();
    }
};

// Answers like the recorder and runs `waehrend` while the message counts as open.
class Handelnder_Rekorder : public Dialogrekorder {
public:
    int meldung(QWidget* eltern, const Meldung& m) override
    {
        if (waehrend) waehrend();
        return Dialogrekorder::meldung(eltern, m);
    }
    std::function<void()> waehrend;
};

}  // namespace

class TestDialoge : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void schliessenUnterOffenerMeldung();
    void meldungUeberlebtGeloeschtesFenster();
    void hilfeNebenOffenerMeldung();
    void dateidialogDeutsch();
    void infofensterOhneMinMax();
};

void TestDialoge::initTestCase()
{
    // The program loads them at start; a machine without them shows English buttons.
    QVERIFY2(Qt_Uebersetzungen_laden(), "qtbase_de fehlt (Paket qt6-translations-l10n)");
}

void TestDialoge::schliessenUnterOffenerMeldung()
{
    Handelnder_Rekorder dialoge;
    Werkzeugumgebung u;
    int offen = -1;
    bool ueberlebt = false;
    dialoge.waehrend = [&] {
        offen = Dialogdienst::offen();
        // The delayed mnemonic click on "&Schließen", then the deferred delete that would follow.
        u.fenster->knopfSchliessen()->click();
        u.fenster->rahmen()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ueberlebt = !u.fenster.isNull() && u.fenster->rahmen()->isVisible();
    };
    u.meldungAusloesen();
    QCOMPARE(dialoge.meldungen.size(), 1);
    QCOMPARE(offen, 1);
    QVERIFY(ueberlebt);
    QCOMPARE(Dialogdienst::offen(), 0);

    // Once the message is answered the window closes as ever.
    dialoge.waehrend = nullptr;
    u.fenster->knopfSchliessen()->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(u.fenster.isNull());
    QVERIFY(u.bereich.subWindowList().isEmpty());
}

void TestDialoge::meldungUeberlebtGeloeschtesFenster()
{
    Werkzeugumgebung u;
    Meldung frage;
    frage.titel = QStringLiteral("Pelagrix");
    frage.text = QStringLiteral("Soll die aktuelle Datei gespeichert werden?");
    frage.knoepfe = Ja | Nein;
    QString jaText;
    bool boxLebt = false;
    Beim_Oeffnen<QMessageBox>([&](QMessageBox* box) {
        jaText = box->button(QMessageBox::Yes)->text();
        QPointer<QMessageBox> wache(box);
        // The asking window goes while its question is open.
        delete u.fenster->rahmen();
        boxLebt = !wache.isNull();
        if (wache) wache->button(QMessageBox::No)->click();
    });
    const int antwort = Dialogdienst::instanz().meldung(u.fenster, frage);
    QVERIFY(u.fenster.isNull());
    QVERIFY(boxLebt);
    QCOMPARE(antwort, int(Nein));
    QCOMPARE(jaText, QStringLiteral("&Ja"));
    QCOMPARE(Dialogdienst::offen(), 0);
}

void TestDialoge::hilfeNebenOffenerMeldung()
{
    Testordner ordner;
    QWidget haupt;
    haupt.resize(800, 600);
    auto* kind = new QWidget(&haupt);
    haupt.show();
    QVERIFY(QTest::qWaitForWindowExposed(&haupt));
    Hilfesystem hilfe(&haupt);
    Hilfedienst::setzen(&hilfe);

    Qt::WindowModality modalitaet = Qt::NonModal;
    QWidget* boxEltern = nullptr;
    Qt::WindowFlags rahmen;
    bool boxOffenNachHilfe = false, hilfeSichtbar = false;
    int thema = -1, rollweg = 0;
    Beim_Oeffnen<QMessageBox>([&](QMessageBox* box) {
        modalitaet = box->windowModality();
        boxEltern = box->parentWidget();
        rahmen = box->windowFlags();
        box->button(QMessageBox::Help)->click();
        QCoreApplication::processEvents();
        boxOffenNachHilfe = box->isVisible();
        Hilfefenster* f = hilfe.fenster();
        if (f) {
            hilfeSichtbar = f->isVisible();
            thema = f->aktuellesThema();
            // Small enough that the page must scroll; the key goes the way a user's would, through
            // the window system, which drops it for a window blocked by the box.
            f->resize(320, 160);
            f->browser()->setFocus();
            QCoreApplication::processEvents();
            QTest::keyClick(f->windowHandle(), Qt::Key_End);
            rollweg = f->browser()->verticalScrollBar()->value();
        }
        box->button(QMessageBox::Ok)->click();
    });
    Fehlermeldung(1, QStringLiteral(" 'Breite'"), kind);
    Hilfedienst::setzen(nullptr);

    QCOMPARE(modalitaet, Qt::WindowModal);
    QCOMPARE(boxEltern, &haupt);
    QVERIFY2(Ohne_MinMax(rahmen), qPrintable(QString::number(int(rahmen), 16)));
    QVERIFY(boxOffenNachHilfe);
    QVERIFY(hilfeSichtbar);
    QCOMPARE(thema, 1);
    QVERIFY2(rollweg > 0, "die Hilfe nimmt neben der offenen Meldung keine Taste an");
}

void TestDialoge::dateidialogDeutsch()
{
    Testordner ordner;
    ordner.datei("A.txt", QStringList(500, QStringLiteral("Kurs 270°")));
    const QString pfad = ordner.daten() + "A.txt";
    const QFileInfo info(pfad);
    const QLocale deutsch(QLocale::German, QLocale::Germany);
    QWidget haupt;
    haupt.show();
    Dateiauswahl a;
    a.titel = QStringLiteral("Öffnen");
    a.ordner = ordner.daten();
    a.filter = QStringList{QStringLiteral("Textdateien (*.txt)")};

    QLocale sprache;
    QString kopf, groesse, datum;
    Beim_Oeffnen<QFileDialog>([&](QFileDialog* d) {
        sprache = d->locale();
        auto* liste = d->findChild<QTreeView*>(QStringLiteral("treeView"));
        auto* quelle = d->findChild<QFileSystemModel*>();
        if (!liste || !quelle) return;
        kopf = liste->model()->headerData(3, Qt::Horizontal).toString();
        auto* proxy = qobject_cast<QAbstractProxyModel*>(liste->model());
        auto zelle = [&](int spalte) {
            const QModelIndex i = quelle->index(pfad, spalte);
            return (proxy ? proxy->mapFromSource(i) : i).data().toString();
        };
        // The list fills in the background.
        if (!QTest::qWaitFor([&] { return !zelle(3).isEmpty(); }, 5000)) return;
        groesse = zelle(1);
        datum = zelle(3);
    });
    QCOMPARE(Dialogdienst::instanz().dateiOeffnen(&haupt, a), QString());
    QCOMPARE(sprache.language(), QLocale::German);
    QCOMPARE(kopf, QStringLiteral("Änderungsdatum"));
    QCOMPARE(datum, deutsch.toString(info.lastModified(), QStringLiteral("dd.MM.yyyy HH:mm")));
    QCOMPARE(groesse, deutsch.formattedDataSize(info.size()));
    QVERIFY2(groesse.contains(','), qPrintable(groesse));
}

void TestDialoge::infofensterOhneMinMax()
{
    frmInfo info(true);
    QVERIFY2(Ohne_MinMax(info.windowFlags()), qPrintable(QString::number(int(info.windowFlags()), 16)));
    QVERIFY(!(info.windowFlags() & Qt::WindowCloseButtonHint));
}

QTEST_MAIN(TestDialoge)
#include "tst_dialoge.moc"
