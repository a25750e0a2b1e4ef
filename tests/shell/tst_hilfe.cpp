// The help pages (topics, index, full-text search), the help viewer, the info window with its
// splash behaviour and the hand-over of web and mail links.

#include "shell/Fensterkatalog.h"
#include "shell/Hilfe.h"
#include "shell/Hilfethemen.h"
#include "shell/Produktinfo.h"
#include "shell/frmInfo.h"
#include "shell/modShell.h"
#include "support/Testumgebung.h"

#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QStringDecoder>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTextBrowser>
#include <QtTest>

using namespace pelagrix;

namespace {

// Records what would have been handed to the desktop, and restores the desktop afterwards.
struct Oeffnerrekorder {
    // Every target the replaced opener received, in call order; tests compare this list with the
    // exact targets they expect, so an extra or missing hand-over fails.
    QStringList ziele;
    // The opener that was installed before the recorder; Dokumentoeffner_setzen returns it, and
    // the destructor puts it back so later tests see the normal behaviour again.
    Dokumentoeffner vorher;
    Oeffnerrekorder()
    {
        vorher = Dokumentoeffner_setzen([this](const QString& z) {
            ziele << z;
            return true;
        });
    }
    // Restoring in the destructor also covers a test that leaves early through a failed QVERIFY,
    // because the recorder is a local object.
    ~Oeffnerrekorder() { Dokumentoeffner_setzen(vorher); }
};

// Topic numbers of the window pages plus the start page; thema_hat_seite_data adds one row per
// entry, and thema_hat_seite skips both section checks for the start page.
const QList<int> Fensterthemen = {hilfe::Startseite, hilfe::FeuerInDerKimm, hilfe::Hoehenwinkel, hilfe::Hauptfenster,
                                 hilfe::Texteditor, hilfe::Info, hilfe::Protokoll, hilfe::Rechenfenster};

// Scans all top-level widgets and returns the first visible frmInfo, or nullptr; the splash tests
// hold no pointer from Als_Splash_zeigen and find the window this way.
frmInfo* Offenes_Infofenster()
{
    // Only visible windows count, so a splash that is hidden or closed already yields nullptr,
    // which the splash callback uses to tell whether the window is still up.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<frmInfo*>(w); f && f->isVisible()) return f;
    return nullptr;
}

}  // namespace

class TestHilfe : public QObject {
    Q_OBJECT

private slots:
    void thema_hat_seite_data();
    void thema_hat_seite();
    void unbekanntes_thema();
    void verweise_zeigen_auf_vorhandene_seiten();
    void startseite_verweist_auf_jedes_fenster();
    void beispiel_nutzt_mitgelieferte_wegpunkte();
    void schlagwortindex();
    void volltextsuche_data();
    void volltextsuche();
    void wort_nur_im_fliesstext();
    void betrachter_oeffnet_thema();
    void betrachter_reiter_und_verweise();

    void plattformname_data();
    void plattformname();
    void info_modal_mit_ok();
    void splash_ohne_ok_eine_sekunde();
    void splash_fehler_zeigt_meldung_100();
    void verweise_im_infofenster();
    void dokument_oeffnen_nur_web_und_mail_data();
    void dokument_oeffnen_nur_web_und_mail();
    void is_form_loaded();
};

// Rows: the message topics 1 to 17 and 100, then the picture, window, accuracy and plotter topics;
// every number must resolve through Thema_zu or the row fails.
void TestHilfe::thema_hat_seite_data()
{
    QTest::addColumn<int>("nummer");
    // Row names come out as "Meldung 1" to "Meldung 17", so a failing row names its message.
    for (int nr = 1; nr <= 17; ++nr) QTest::addRow("Meldung %d", nr) << nr;
    QTest::addRow("Meldung 100") << 100;
    QTest::addRow("Bild speichern") << hilfe::BildSpeichern;
    for (int nr : Fensterthemen) QTest::addRow("Fenster %d", nr) << nr;
    QTest::addRow("Genauigkeit") << hilfe::Genauigkeit;
    QTest::addRow("Kartenplotter") << hilfe::Plotter;
}

// Follows one topic from number to file to HTML, then checks that title, address, keywords and
// body text agree with the catalogue entry.
void TestHilfe::thema_hat_seite()
{
    QFETCH(int, nummer);
    const auto thema = hilfe::Thema_zu(nummer);
    QVERIFY(thema.has_value());
    const QString html = hilfe::Seite_lesen(thema->datei);
    QVERIFY2(!html.isEmpty(), qPrintable(thema->datei));
    QVERIFY(!thema->titel.isEmpty());
    // The title inside the HTML must equal the catalogue title, so the two cannot drift apart.
    QCOMPARE(hilfe::Seitentitel(html), thema->titel);
    // The address is the resource prefix plus the file name, e.g. a file "meldung_1.html" gives
    // "qrc:/hilfe/meldung_1.html".
    QCOMPARE(hilfe::Seitenadresse(nummer), "qrc:/hilfe/" + thema->datei);
    QVERIFY(!hilfe::Schlagworte(html).isEmpty());
    // A real page, not a stub: a heading and several sentences of text.
    QVERIFY(hilfe::Fliesstext(html).size() > 300);
    // Message pages must have a title starting with their number, e.g. topic 13 gives "Meldung
    // 13:", and all three fixed section headings.
    if (nummer >= 1 && nummer <= 100 && nummer != hilfe::Startseite) {
        QVERIFY(thema->titel.startsWith(QStringLiteral("Meldung %1:").arg(nummer)));
        for (const char* abschnitt : {"Was bedeutet die Meldung?", "Warum erscheint sie?", "Was ist zu tun?"})
            QVERIFY(html.contains(QString::fromUtf8(abschnitt)));
    } else if (nummer != hilfe::Startseite) {
        // Window pages: an example with figures and a common mistake.
        QVERIFY(html.contains(QStringLiteral("<h2>Beispiel")));
        QVERIFY(html.contains(QStringLiteral("Häufiger Fehler")));
    }
}

// Number 18 lies just past the message range 1 to 17 listed in the data rows; a negative number
// gives an empty address and a missing file an empty page, so callers test for emptiness.
void TestHilfe::unbekanntes_thema()
{
    QVERIFY(!hilfe::Thema_zu(18).has_value());
    QVERIFY(hilfe::Seitenadresse(-1).isEmpty());
    QVERIFY(hilfe::Seite_lesen(QStringLiteral("gibt_es_nicht.html")).isEmpty());

    // Collects topic numbers; a number seen twice fails and names itself in the message.
    QSet<int> nummern;
    for (const auto& t : hilfe::Themen()) {
        QVERIFY2(!nummern.contains(t.nummer), qPrintable(QString::number(t.nummer)));
        nummern << t.nummer;
    }
}

void TestHilfe::verweise_zeigen_auf_vorhandene_seiten()
{
    // Captures the link target up to the first quote, '#' or ':', so "seite.html#teil" is checked
    // as "seite.html" and a pure "#teil" link is not matched; a target with a scheme would be
    // checked by the part before its colon, so the pages pass only with relative links.
    static const QRegularExpression href(QStringLiteral("href=\"([^\"#:]+)[^\"]*\""));
    for (const auto& t : hilfe::Themen()) {
        const QString html = hilfe::Seite_lesen(t.datei);
        for (auto it = href.globalMatch(html); it.hasNext();) {
            const QString ziel = it.next().captured(1);
            QVERIFY2(!hilfe::Seite_lesen(ziel).isEmpty(), qPrintable(t.datei + " -> " + ziel));
        }
    }
}

// The start page is the way into the help: every window of the catalogue (and the options) has
// its page linked there.
void TestHilfe::startseite_verweist_auf_jedes_fenster()
{
    // The start page is the file index.html.
    const QString start = hilfe::Seite_lesen(QStringLiteral("index.html"));
    // The options topic is added by hand besides the topics named in the window catalogue.
    QList<int> themen{hilfe::Optionen};
    for (const Katalogeintrag& e : Fensterkatalog()) themen << e.art.hilfethema;
    for (int nr : themen) {
        const auto thema = hilfe::Thema_zu(nr);
        QVERIFY2(thema.has_value(), qPrintable(QString::number(nr)));
        // Only the exact form href="datei" counts; a link with an anchor or other quoting would
        // not satisfy this check.
        QVERIFY2(start.contains("href=\"" + thema->datei + '"'), qPrintable(thema->datei));
    }
}

// The great-circle example can be followed with the shipped waypoint file: the places of its
// protocol record are waypoints of that file, with their positions.
void TestHilfe::beispiel_nutzt_mitgelieferte_wegpunkte()
{
    // QFINDTESTDATA resolves the path relative to the test source and gives an empty string when
    // the file is not there.
    const QString datei = QFINDTESTDATA("../../Daten/WP_Standard.txt");
    QVERIFY(!datei.isEmpty());
    QFile f(datei);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QMap<QString, QString> orte;  // name -> "54°10,8'N 007°53,2'E"
    for (const QByteArray& zeile : f.readAll().split('\n')) {
        // The waypoint file is Windows-1252, so umlauts in place names decode correctly before the
        // names are compared with the UTF-8 help page.
        QStringDecoder cp1252("windows-1252");
        const QString z = QString(cp1252(zeile)).trimmed();
        // Fixed columns: name in characters 0 to 29, latitude in 30 to 38 (9 chars, e.g.
        // "54°10,8'N"), longitude in 40 to 49 (10 chars, e.g. "007°53,2'E"); lines shorter than 50
        // characters, such as blank ones, are skipped.
        if (z.size() >= 50) orte.insert(z.left(30).trimmed(), z.mid(30, 9) + ' ' + z.mid(40, 10));
    }
    // More than ten entries shows that the column split found real waypoints.
    QVERIFY(orte.size() > 10);

    const QString html = hilfe::Seite_lesen(QStringLiteral("grosskreis.html"));
    // Matches a latitude ending in N or S, two spaces and the place name up to the line end, then
    // on the next line the longitude ending in E or W, for the start and the destination place.
    static const QRegularExpression ort(
        QStringLiteral("Breite (?:Start|Ziel)ort +(\\S+[NS])  (.+)\\n.*Länge (?:Start|Ziel)ort +(\\S+[EW])"));
    int gefunden = 0;
    for (auto it = ort.globalMatch(html); it.hasNext(); ++gefunden) {
        const auto m = it.next();
        const QString name = m.captured(2).trimmed();
        QVERIFY2(orte.contains(name), qPrintable(name));
        // The example's position, joined as "latitude longitude", must equal the file's entry
        // character for character.
        QCOMPARE(m.captured(1) + ' ' + m.captured(3), orte.value(name));
        QVERIFY2(html.contains("<b>" + name + "</b>"), qPrintable(name));
    }
    // Exactly two matches: the start place and the destination place of the example.
    QCOMPARE(gefunden, 2);
}

void TestHilfe::schlagwortindex()
{
    const auto index = hilfe::Schlagwortindex();
    // Linear lookups; eintrag returns a pointer into the local index, valid while index lives, and
    // position gives -1 for a missing keyword.
    auto eintrag = [&](const QString& wort) -> const hilfe::Indexeintrag* {
        for (const auto& e : index)
            if (e.schlagwort == wort) return &e;
        return nullptr;
    };
    auto position = [&](const QString& wort) {
        for (int i = 0; i < index.size(); ++i)
            if (index[i].schlagwort == wort) return i;
        return -1;
    };

    QVERIFY(index.size() > 50);
    QVERIFY(eintrag(QStringLiteral("Fußpunkt")));
    // "Fußpunkt" belongs to the elevation-angle page only.
    QCOMPARE(eintrag(QStringLiteral("Fußpunkt"))->themen, QList<int>{hilfe::Hoehenwinkel});
    // One keyword of two pages lists both.
    QVERIFY(eintrag(QStringLiteral("Augeshöhe")));
    QVERIFY(eintrag(QStringLiteral("Augeshöhe"))->themen.contains(hilfe::FeuerInDerKimm));
    QVERIFY(eintrag(QStringLiteral("Augeshöhe"))->themen.contains(hilfe::Hoehenwinkel));
    // Message pages contribute a keyword "Meldung N" that lists just that message.
    QVERIFY(eintrag(QStringLiteral("Meldung 13")));
    QCOMPARE(eintrag(QStringLiteral("Meldung 13"))->themen, QList<int>{13});

    // German order: "Übersicht" among the U words, not behind "Zeitzone" as a code-point sort would put it.
    QVERIFY(position(QStringLiteral("Übersicht")) >= 0);
    QVERIFY(position(QStringLiteral("Übersicht")) < position(QStringLiteral("Version")));
    QVERIFY(position(QStringLiteral("Übersicht")) < position(QStringLiteral("Zeitzone")));

    // The filter of the index page ignores case and accepts umlauts written out.
    QStringList gefiltert;
    // "FUSS" must find "Fußpunkt": the filter folds case and treats "ss" as "ß".
    for (const auto& e : hilfe::Index_filtern(index, QStringLiteral("FUSS"))) gefiltert << e.schlagwort;
    QVERIFY(gefiltert.contains(QStringLiteral("Fußpunkt")));
    gefiltert.clear();
    // "hoehe" finds the "höhe" words while "Fußpunkt" stays out, so the filter is a substring
    // match and not a pass-through.
    for (const auto& e : hilfe::Index_filtern(index, QStringLiteral("hoehe"))) gefiltert << e.schlagwort;
    QVERIFY(gefiltert.contains(QStringLiteral("Objekthöhe")));
    QVERIFY(gefiltert.contains(QStringLiteral("Augeshöhe")));
    QVERIFY(!gefiltert.contains(QStringLiteral("Fußpunkt")));
    // An empty filter keeps every entry.
    QCOMPARE(hilfe::Index_filtern(index, QString()).size(), index.size());
}

// Each row gives a query, topics that must be among the hits and topics that must not.
void TestHilfe::volltextsuche_data()
{
    QTest::addColumn<QString>("anfrage");
    QTest::addColumn<QList<int>>("enthalten");
    QTest::addColumn<QList<int>>("nicht");
    // "4,46 sm" is a figure from the example of the elevation-angle page, which the viewer test
    // also finds in its text.
    QTest::newRow("Zahl aus dem Beispiel") << "4,46 sm" << QList<int>{hilfe::Hoehenwinkel} << QList<int>{hilfe::FeuerInDerKimm};
    QTest::newRow("Umlaut umschrieben") << "Fusspunkt" << QList<int>{hilfe::Hoehenwinkel} << QList<int>{13};
    QTest::newRow("Großschreibung") << "KIMMENTFERNUNG" << QList<int>{hilfe::FeuerInDerKimm} << QList<int>{};
    // Each word alone occurs on pages the pair must not find.
    QTest::newRow("alle Wörter nötig") << "Fußpunkt Kimm" << QList<int>{hilfe::Hoehenwinkel}
                                       << QList<int>{hilfe::FeuerInDerKimm, 100, 2};
    QTest::newRow("Einstellungsdatei") << "Pelagrix.ini" << QList<int>{hilfe::Protokoll} << QList<int>{};
    QTest::newRow("Genauigkeit der Gestirne") << "Nordstern Eigenbewegung" << QList<int>{hilfe::Genauigkeit}
                                              << QList<int>{hilfe::Ephemeriden};
    // A word that occurs nowhere and a query of spaces only both give no hits, not every page.
    QTest::newRow("nirgends") << "Xylophon" << QList<int>{} << QList<int>{hilfe::Startseite};
    QTest::newRow("leer") << "   " << QList<int>{} << QList<int>{hilfe::Startseite};
}

// Every listed topic must be hit and no excluded one; when no topic is listed the result must be
// empty altogether.
void TestHilfe::volltextsuche()
{
    QFETCH(QString, anfrage);
    QFETCH(QList<int>, enthalten);
    QFETCH(QList<int>, nicht);
    const QList<int> treffer = hilfe::Volltextsuche(anfrage);
    for (int nr : enthalten) QVERIFY2(treffer.contains(nr), qPrintable(QString::number(nr)));
    for (int nr : nicht) QVERIFY2(!treffer.contains(nr), qPrintable(QString::number(nr)));
    if (enthalten.isEmpty()) QVERIFY(treffer.isEmpty());
}

void TestHilfe::wort_nur_im_fliesstext()
{
    // "Brückennock" stands in the example of the light-range page only: not in a title, not among
    // the keywords of any page.
    const QString wort = QStringLiteral("Brückennock");
    // Collects the pages whose body text holds the word, to prove it occurs on one page only.
    QList<int> seitenMitWort;
    for (const auto& t : hilfe::Themen()) {
        const QString html = hilfe::Seite_lesen(t.datei);
        // Title and keywords must not contain the word, so a hit for it can only come from body
        // text.
        QVERIFY(!t.titel.contains(wort, Qt::CaseInsensitive));
        for (const QString& s : hilfe::Schlagworte(html)) QVERIFY(!s.contains(wort, Qt::CaseInsensitive));
        if (hilfe::Fliesstext(html).contains(wort)) seitenMitWort << t.nummer;
    }
    QCOMPARE(seitenMitWort, QList<int>{hilfe::FeuerInDerKimm});

    // The search finds the word in body text regardless of case and with "ue" written for "ü".
    QCOMPARE(hilfe::Volltextsuche(wort), QList<int>{hilfe::FeuerInDerKimm});
    QCOMPARE(hilfe::Volltextsuche(QStringLiteral("BRÜCKENNOCK")), QList<int>{hilfe::FeuerInDerKimm});
    QCOMPARE(hilfe::Volltextsuche(QStringLiteral("brueckennock")), QList<int>{hilfe::FeuerInDerKimm});
    // The body text is the text of the page: no tags, no entities.
    const QString text = hilfe::Fliesstext(hilfe::Seite_lesen(QStringLiteral("meldung_1.html")));
    // Body text has its tags removed and its entities resolved.
    QVERIFY(!text.contains(QLatin1Char('<')));
    QVERIFY(!text.contains(QStringLiteral("&nbsp;")));
    QVERIFY(text.contains(QStringLiteral("Bitte prüfen Sie Ihre Eingaben im Feld")));
}

void TestHilfe::betrachter_oeffnet_thema()
{
    // Installing the system as the service lets the free function Hilfe_zeigen reach it; its
    // viewer is created on the first request.
    Hilfesystem system;
    Hilfedienst::setzen(&system);
    Hilfe_zeigen(hilfe::Hoehenwinkel);

    Hilfefenster* f = system.fenster();
    QVERIFY(f);
    QVERIFY(f->isVisible());
    QVERIFY(f->isWindow());
    QCOMPARE(f->windowTitle(), QStringLiteral("Pelagrix - Hilfe"));
    QCOMPARE(f->aktuellesThema(), hilfe::Hoehenwinkel);
    // The browser's document title comes from the page title.
    QCOMPARE(f->browser()->documentTitle(), QStringLiteral("Höhenwinkel"));
    const QString text = f->browser()->toPlainText();
    QVERIFY(text.contains(QStringLiteral("Fußpunkt sichtbar")));  // UTF-8 read as UTF-8
    QVERIFY(text.contains(QStringLiteral("4,46 sm")));
    QVERIFY(text.contains(QStringLiteral("11,11 sm")));

    // The same viewer serves the next request; an unknown topic shows the start page.
    Hilfe_zeigen(7);
    // The same viewer object serves the next topic instead of a new window.
    QCOMPARE(system.fenster(), f);
    QCOMPARE(f->aktuellesThema(), 7);
    // An unknown topic number falls back to the start page rather than failing.
    Hilfe_zeigen(4711);
    QCOMPARE(f->aktuellesThema(), hilfe::Startseite);

    // A closed viewer opens again.
    f->close();
    Hilfe_zeigen(hilfe::FeuerInDerKimm);
    QVERIFY(system.fenster()->isVisible());
    QVERIFY(system.fenster()->browser()->toPlainText().contains(QStringLiteral("12,21 sm")));
}

void TestHilfe::betrachter_reiter_und_verweise()
{
    // The recorder is created before the help system, so the desktop opener is replaced before any
    // link can be clicked.
    Oeffnerrekorder oeffner;
    auto system = std::make_unique<Hilfesystem>();
    Hilfedienst::setzen(system.get());

    // suchen() opens the viewer on the search tab with an empty search field.
    Hilfedienst::instanz()->suchen();
    Hilfefenster* f = system->fenster();
    auto* reiter = f->findChild<QTabWidget*>();
    QCOMPARE(reiter->tabText(reiter->currentIndex()), QStringLiteral("Suchen"));
    auto* suchfeld = f->findChild<QLineEdit*>(QStringLiteral("Suchfeld"));
    QVERIFY(suchfeld->text().isEmpty());
    // Typing in lower case and pressing Return runs the search; hits are listed by page title.
    QTest::keyClicks(suchfeld, QStringLiteral("kimmentfernung"));
    QTest::keyClick(suchfeld, Qt::Key_Return);
    auto* treffer = f->findChild<QListWidget*>(QStringLiteral("Treffer"));
    QVERIFY(treffer->count() >= 1);
    QStringList titel;
    for (int i = 0; i < treffer->count(); ++i) titel << treffer->item(i)->text();
    QVERIFY(titel.contains(QStringLiteral("Feuer in der Kimm")));

    // index() switches to the index tab; "Fußp" narrows the list to one entry, and Return opens
    // its topic.
    Hilfedienst::instanz()->index();
    QCOMPARE(reiter->tabText(reiter->currentIndex()), QStringLiteral("Index"));
    auto* filter = f->findChild<QLineEdit*>(QStringLiteral("Indexfilter"));
    auto* index = f->findChild<QListWidget*>(QStringLiteral("Index"));
    QTest::keyClicks(filter, QStringLiteral("Fußp"));
    QCOMPARE(index->count(), 1);
    QTest::keyClick(filter, Qt::Key_Return);
    QCOMPARE(f->aktuellesThema(), hilfe::Hoehenwinkel);

    // inhalt() switches to the contents tab and shows the start page.
    Hilfedienst::instanz()->inhalt();
    QCOMPARE(reiter->tabText(reiter->currentIndex()), QStringLiteral("Inhalt"));
    QCOMPARE(f->aktuellesThema(), hilfe::Startseite);

    // Links between pages stay in the viewer; web and mail links go to the desktop; nothing else.
    emit f->browser()->anchorClicked(QUrl(QStringLiteral("meldung_12.html")));
    QCOMPARE(f->aktuellesThema(), 12);
    emit f->browser()->anchorClicked(QUrl(QStringLiteral("https://www.example.org/seekarte")));
    // A file URL is neither shown nor handed on, so the recorder holds only the web link and the
    // topic stays 12.
    emit f->browser()->anchorClicked(QUrl(QStringLiteral("file:///etc/passwd")));
    QCOMPARE(oeffner.ziele, QStringList{QStringLiteral("https://www.example.org/seekarte")});
    QCOMPARE(f->aktuellesThema(), 12);

    // The service uninstalls itself when it goes.
    system.reset();
    QVERIFY(!Hilfedienst::instanz());
}

void TestHilfe::plattformname_data()
{
    // Kernel and product strings go in; e.g. kernel "linux" with product "android" gives
    // "Android", and the unknown pair "haiku" gives "Haiku" with a capital first letter.
    QTest::addColumn<QString>("kernel");
    QTest::addColumn<QString>("produkt");
    QTest::addColumn<QString>("name");
    QTest::newRow("Debian") << "linux" << "debian" << "Linux";
    QTest::newRow("Windows") << "winnt" << "windows" << "Windows";
    QTest::newRow("macOS") << "darwin" << "macos" << "macOS";
    QTest::newRow("FreeBSD") << "freebsd" << "freebsd" << "FreeBSD";
    QTest::newRow("Android") << "linux" << "android" << "Android";
    QTest::newRow("unbekannt") << "haiku" << "haiku" << "Haiku";
}

void TestHilfe::plattformname()
{
    QFETCH(QString, kernel);
    QFETCH(QString, produkt);
    QFETCH(QString, name);
    QCOMPARE(produkt::Plattformname(kernel, produkt), name);
}

void TestHilfe::info_modal_mit_ok()
{
    test::Dialogrekorder rekorder;
    bool okSichtbar = false;
    int ergebnis = -1;
    QMap<QString, QString> texte;
    QSize groesse;
    // The recorder calls this instead of running the dialog modally; it reads the labels, clicks
    // OK and returns the dialog result as the modal result.
    rekorder.modalAntwort = [&](QDialog* d) {
        auto* ok = d->findChild<QPushButton*>(QStringLiteral("Command1"));
        // isVisibleTo(d) is used because the dialog itself is not shown yet at this point.
        okSichtbar = ok && ok->isVisibleTo(d);
        for (const char* name : {"lblProductName", "lblPlatform", "lblVersion", "lblMail", "lblSite", "lblWarning", "Label1", "Label3"})
            texte[QLatin1String(name)] = d->findChild<QLabel*>(QLatin1String(name))->text();
        texte[QStringLiteral("Command1")] = ok ? ok->text() : QString();
        groesse = d->size();
        // The dialog is shown so that the mouse click reaches the OK button.
        d->show();
        QTest::mouseClick(ok, Qt::LeftButton);  // "&OK" closes the box
        ergebnis = d->result();
        return ergebnis;
    };
    frmInfo::Info_zeigen(nullptr);

    // Exactly one modal dialog, recorded under the name "frmInfo".
    QCOMPARE(rekorder.modaleDialoge, QStringList{QStringLiteral("frmInfo")});
    QVERIFY(okSichtbar);
    QCOMPARE(ergebnis, int(QDialog::Accepted));
    // The info box has a fixed size in pixels.
    QCOMPARE(groesse, QSize(367, 252));
    QCOMPARE(texte["lblProductName"], QStringLiteral("Pelagrix"));
    QCOMPARE(texte["lblVersion"], QStringLiteral("Version 1.20.124"));
#ifdef Q_OS_LINUX
    // The exact platform text is checked on Linux only; other systems are checked by the prefix
    // alone.
    QCOMPARE(texte["lblPlatform"], QStringLiteral("für Linux"));
#endif
    QVERIFY(texte["lblPlatform"].startsWith(QStringLiteral("für ")));
    QCOMPARE(texte["lblMail"], produkt::Mailadresse);
    QCOMPARE(texte["lblSite"], produkt::Website);
    QCOMPARE(texte["Label1"], QStringLiteral("eMail:"));
    QCOMPARE(texte["Label3"], QStringLiteral("Homepage:"));
    // The warning label stays empty in the normal info box.
    QCOMPARE(texte["lblWarning"], QString());
    QCOMPARE(texte["Command1"], QStringLiteral("&OK"));
}

void TestHilfe::splash_ohne_ok_eine_sekunde()
{
    test::Dialogrekorder rekorder;
    QElapsedTimer uhr;
    qint64 aufgerufenNach = -1;
    bool splashNochOffen = false;
    uhr.start();
    // The callback records when it ran and whether the splash was still visible at that moment.
    frmInfo::Als_Splash_zeigen([&] {
        aufgerufenNach = uhr.elapsed();
        splashNochOffen = Offenes_Infofenster() != nullptr;
    });

    // Non-blocking: we are back at once, the splash is up without its button.
    QVERIFY(uhr.elapsed() < 900);
    QPointer<frmInfo> splash = Offenes_Infofenster();
    QVERIFY(splash);
    auto* ok = splash->findChild<QPushButton*>(QStringLiteral("Command1"));
    // In splash mode the OK button is hidden.
    QVERIFY(!ok->isVisible());
    QCOMPARE(splash->findChild<QLabel*>(QStringLiteral("lblVersion"))->text(), QStringLiteral("Version 1.20.124"));

    // Escape or a close request must not end the splash early: it may be the only window.
    QTest::keyClick(splash, Qt::Key_Escape);
    // close() returns false when the window refuses to close.
    QVERIFY(!splash->close());
    QVERIFY(splash->isVisible());

    QTest::qWait(400);
    // After 400 ms the callback has not run, so it does not fire at once.
    QCOMPARE(aufgerufenNach, -1);
    QTRY_VERIFY_WITH_TIMEOUT(aufgerufenNach >= 0, 3000);
    // The callback runs after about one second; the upper bound leaves room for slow machines.
    QVERIFY2(aufgerufenNach >= 950 && aufgerufenNach < 2500, qPrintable(QString::number(aufgerufenNach)));
    QVERIFY(splashNochOffen);  // the main window comes before the splash goes
    // QPointer turns null once the splash is deleted, so the splash removes itself after the
    // callback.
    QTRY_VERIFY(splash.isNull());
    // A normal splash run shows no message and no modal dialog.
    QVERIFY(rekorder.meldungen.isEmpty());
    QVERIFY(rekorder.modaleDialoge.isEmpty());
}

void TestHilfe::splash_fehler_zeigt_meldung_100()
{
    test::Dialogrekorder rekorder;
    // The callback throws; the recorded message shows that the error is reported instead of
    // propagating.
    frmInfo::Als_Splash_zeigen([] { throw std::runtime_error("Hauptfenster nicht ladbar"); });
    QPointer<frmInfo> splash = Offenes_Infofenster();
    QVERIFY(splash);
    QTRY_VERIFY_WITH_TIMEOUT(!rekorder.meldungen.isEmpty(), 3000);
    QCOMPARE(rekorder.meldungen.size(), 1);
    // The message text ends with error number 100 and the place "Form_Load".
    QVERIFY(rekorder.meldungen.first().text.endsWith(QStringLiteral("Fehlernummer: 100 Form_Load")));
    // The splash goes away after an error too.
    QTRY_VERIFY(splash.isNull());
}

void TestHilfe::verweise_im_infofenster()
{
    Oeffnerrekorder oeffner;
    frmInfo info(true);
    info.show();
    // Waiting for exposure makes sure the mouse clicks below reach the labels.
    QVERIFY(QTest::qWaitForWindowExposed(&info));
    auto* mail = info.findChild<QLabel*>(QStringLiteral("lblMail"));
    auto* site = info.findChild<QLabel*>(QStringLiteral("lblSite"));
    for (QLabel* l : {mail, site}) {
        // Both link labels look clickable: tooltip, hand cursor, italic underlined blue text.
        QCOMPARE(l->toolTip(), QStringLiteral("Hier klicken"));
        QCOMPARE(l->cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(l->font().italic());
        QVERIFY(l->font().underline());
        QCOMPARE(l->palette().color(QPalette::WindowText), QColor(Qt::blue));
    }
    QTest::mouseClick(site, Qt::LeftButton);
    QTest::mouseClick(mail, Qt::LeftButton);
    // Clicking the version label hands nothing on.
    QTest::mouseClick(info.findChild<QLabel*>(QStringLiteral("lblVersion")), Qt::LeftButton);
    // Targets in click order: the website, then the mail address with a "mailto:" prefix.
    QCOMPARE(oeffner.ziele, (QStringList{produkt::Website, QStringLiteral("mailto:") + produkt::Mailadresse}));
    QVERIFY(info.isVisible());  // a link click does not close the box
}

void TestHilfe::dokument_oeffnen_nur_web_und_mail_data()
{
    QTest::addColumn<QString>("ziel");
    QTest::addColumn<bool>("weitergegeben");
    // Only http, https and mailto targets with content are passed on; the scheme is matched
    // without regard to case, and paths, program names, other schemes, a bare scheme and the empty
    // string are refused.
    QTest::newRow("https") << "https://www.pelagrix.de" << true;
    QTest::newRow("http") << "http://www.pelagrix.de/hilfe" << true;
    QTest::newRow("mailto") << "mailto:autor@pelagrix.de" << true;
    QTest::newRow("Schema groß") << "MAILTO:autor@pelagrix.de" << true;
    QTest::newRow("Datei-URL") << "file:///etc/passwd" << false;
    QTest::newRow("Pfad") << "/usr/bin/xterm" << false;
    QTest::newRow("Programmname") << "xterm" << false;
    QTest::newRow("javascript") << "javascript:alert(1)" << false;
    QTest::newRow("nur Schema") << "https://" << false;
    QTest::newRow("leer") << "" << false;
}

void TestHilfe::dokument_oeffnen_nur_web_und_mail()
{
    QFETCH(QString, ziel);
    QFETCH(bool, weitergegeben);
    Oeffnerrekorder oeffner;
    // The return value tells whether the target was passed on, and the recorder sees one call or
    // none to match.
    QCOMPARE(Dokument_oeffnen(ziel), weitergegeben);
    QCOMPARE(oeffner.ziele.size(), weitergegeben ? 1 : 0);
}

void TestHilfe::is_form_loaded()
{
    // A null pointer is not a loaded form.
    QVERIFY(!frmInfo::IsFormLoaded(nullptr));
    auto* info = new frmInfo(true);
    QVERIFY(frmInfo::IsFormLoaded(info));
    // The address is kept as a const QWidget* after deletion, and the test expects false for it.
    const QWidget* weg = info;
    delete info;
    QVERIFY(!frmInfo::IsFormLoaded(weg));
}

// QTEST_MAIN creates the application object and runs every private slot of TestHilfe.
QTEST_MAIN(TestHilfe)
#include "tst_hilfe.moc"
