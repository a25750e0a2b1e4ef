#include "shell/frmMain.h"

#include "shell/Almanachoption.h"

#include "shell/Kachelung.h"
#include "core/Sanduhr.h"

#include "core/Formatierung.h"

#include "core/Dateimenue.h"
#include "core/Dialogdienst.h"
#include "core/Werkzeugfenster.h"
#include "core/Zeichenbild.h"
#include "core/modDaten.h"
#include "core/modDatenmodul.h"
#include "core/modDatenordner.h"
#include "core/modFehlerbehandlung.h"
#include "core/modProtokoll.h"
#include "shell/BackPic.h"
#include "shell/Editor.h"
#include "shell/Fensterkatalog.h"
#include "shell/GpxBefehle.h"
#include "shell/Hilfe.h"
#include "shell/Produktinfo.h"
#include "core/Symbole.h"
#include "shell/frmInfo.h"
#include "shell/frmOptionen.h"
#include "shell/modShell.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPrinter>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>

#include <algorithm>

namespace pelagrix {

namespace {

const QString EINSTELLUNGEN = QStringLiteral("Einstellungen");
const QString SYMBOLLEISTE = QStringLiteral("SymbolleisteMain");
const QString FENSTEREINSTELLUNGEN = QStringLiteral("Fenstereinstellungen");
const QString HAUPTFENSTER = QStringLiteral("frmMain");

// Design size of the frame in twips; used when no placement is restored and the window is not
// maximised.
constexpr int DESIGNBREITE = 11715, DESIGNHOEHE = 8310;
constexpr int HILFETHEMA_HAUPTFENSTER = 701;

QString Uhrzeittext(const QDateTime& dt) { return Formatieren(dt, QStringLiteral("dd.mm.yyyy hh:mm:ss")); }

}  // namespace

frmMain::frmMain(QWidget* eltern) : QMainWindow(eltern)
{
    setObjectName(HAUPTFENSTER);
    setWindowTitle(QStringLiteral("Pelagrix"));
    setWindowIcon(Piktogramm(Symbolart::Kurs));

    m_mdi = new QMdiArea(this);
    m_mdi->setObjectName(QStringLiteral("mdiBereich"));
    m_mdi->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdi->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(m_mdi);
    m_hintergrund = new BackPic(m_mdi, BackPic::Gekachelt, BackPic::Seekachel(), QColor(128, 128, 128));

    // The help file of the program: one viewer window, owned here.
    m_hilfe = std::make_unique<Hilfesystem>(this);
    Hilfedienst::setzen(m_hilfe.get());

    menuesBauen();
    // F10 reaches the menu whatever letters the active window claims for itself.
    auto* menuetaste = new QShortcut(QKeySequence(Qt::Key_F10), this);
    menuetaste->setContext(Qt::WindowShortcut);
    connect(menuetaste, &QShortcut::activated, this, [this] {
        const auto menues = menuBar()->actions();
        if (!menues.isEmpty()) menuBar()->setActiveAction(menues.first());
    });
    statusleisteBauen();
    Statustext_setzen(QStringLiteral("Willkommen bei den Pelagrix"));
    Einstellungen_laden();
    einstellungenAnwenden();
    Almanach_anwenden();

    m_jetzt = [] { return QDateTime::currentDateTimeUtc(); };
    m_uhr.setInterval(1000);
    connect(&m_uhr, &QTimer::timeout, this, &frmMain::Timer1_Timer);
    Timer1_Timer();
    m_uhr.start();
}

frmMain::~frmMain()
{
    m_uhr.stop();
    // The children go while the frame is still whole: the base class would hide them later and
    // their activation handlers would call into a half-destroyed frame. Being destroyed is not
    // closing, so no child saves anything here.
    QObject::disconnect(m_mdi, nullptr, nullptr, nullptr);
    delete m_mdi;
    m_mdi = nullptr;
    if (Hilfedienst::instanz() == m_hilfe.get()) Hilfedienst::setzen(nullptr);
}

// ---------------------------------------------------------------- building

QMenu* frmMain::menueBauen(const QString& titel, const QString& objektname, const QList<Eintrag>& eintraege)
{
    QMenu* menue = menuBar()->addMenu(titel);
    menue->setObjectName(objektname);
    for (const Eintrag& e : eintraege) {
        if (e.text == QLatin1String("-")) {
            menue->addSeparator();
            continue;
        }
        QAction* a = menue->addAction(e.text);
        a->setObjectName(e.name);
        if (!e.tipp.isEmpty()) a->setToolTip(e.tipp);
        if (e.symbol >= 0) a->setIcon(Piktogramm(Symbolart(e.symbol)));
        if (e.befehl) connect(a, &QAction::triggered, this, e.befehl);
        else a->setEnabled(false);
    }
    return menue;
}

QToolBar* frmMain::leisteBauen(const QString& objektname, const QList<QAction*>& aktionen)
{
    auto* leiste = new QToolBar(objektname, this);
    leiste->setObjectName(objektname);
    leiste->setIconSize(QSize(24, 24));
    leiste->setMovable(false);
    leiste->setFloatable(false);
    // The same actions as the menu, separators included: button i is entry i.
    leiste->addActions(aktionen);
    addToolBar(Qt::TopToolBarArea, leiste);
    m_leisten << leiste;
    return leiste;
}

QList<frmMain::Eintrag> frmMain::werkzeugeintraege(Menuegruppe menue)
{
    QList<Eintrag> eintraege;
    for (const Katalogeintrag& k : Fensterkatalog()) {
        if (k.menue != menue) continue;
        if (k.trennerDavor) eintraege << Eintrag{QStringLiteral("-"), {}, {}, -1, {}};
        Eintrag e{k.menuetext, k.tipp, QStringLiteral("mnu") + k.art.name.mid(3), int(k.symbol), {}};
        const QString name = k.art.name;
        bool vorhanden = bool(k.erzeugen);
        if (k.ziel) {
            // Both windows the entry may open must exist.
            vorhanden = true;
            for (const Katalogeintrag& z : Fensterkatalog())
                if (z.art.name == QStringLiteral("frmDistanz") || z.art.name == QStringLiteral("frmDistanz2"))
                    vorhanden = vorhanden && bool(z.erzeugen);
        }
        if (vorhanden) e.befehl = [this, name] {
            if (const Katalogeintrag* z = Katalogeintrag_zu(name)) Werkzeug_oeffnen(Menueziel(*z));
        };
        eintraege << e;
    }
    return eintraege;
}

void frmMain::menuesBauen()
{
    const Eintrag strich{QStringLiteral("-"), {}, {}, -1, {}};
    auto sym = [](Symbolart s) { return int(s); };

    QMenu* datei = menueBauen(QStringLiteral("&Datei"), QStringLiteral("mnuDatei"), {
        {QStringLiteral("Ö&ffnen..."), {}, QStringLiteral("mnuOeffnen"), -1, [this] { MenuDatei_Click(1); }},
        {QStringLiteral("&Speichern"), {}, QStringLiteral("mnuSpeichern"), -1, [this] { MenuDatei_Click(2); }},
        {QStringLiteral("Speichern &unter..."), {}, QStringLiteral("mnuSpeichernUnter"), -1, [this] { MenuDatei_Click(3); }},
        strich,
        {QStringLiteral("&Drucken..."), {}, QStringLiteral("mnuDrucken"), -1, [this] { MenuDatei_Click(5); }},
        strich,
        {QStringLiteral("&Beenden"), {}, QStringLiteral("mnuBeenden"), -1, [this] { MenuDatei_Click(7); }},
    });
    m_oeffnen = datei->actions().at(0);
    m_speichern = datei->actions().at(1);
    m_speichernUnter = datei->actions().at(2);
    // The active child's own entries ("Route als GPX speichern...") follow "Speichern unter".
    Dateimenue_verbinden(m_mdi, datei, datei->actions().at(3));
    Dateimenue_setzen(QString(), false, false, false);
    // "Als Bild speichern..." stands above "Drucken..." only while a drawing window is active.
    m_dateimenue = datei;
    m_alsBild = new QAction(QStringLiteral("Als Bild speichern..."), this);
    m_alsBild->setObjectName(QStringLiteral("mnuAlsBildSpeichern"));
    connect(m_alsBild, &QAction::triggered, this, [this] {
        if (Zeichenbild* b = Zeichenbild_in(aktivesKind() ? aktivesKind()->widget() : nullptr)) b->Als_Bild_speichern();
    });
    connect(m_mdi, &QMdiArea::subWindowActivated, this, &frmMain::bildeintragAnpassen);

    QMenu* terrestrisch = menueBauen(QStringLiteral("&Terrestrisch"), QStringLiteral("mnuTerrestrisch"),
                                     werkzeugeintraege(Menuegruppe::Terrestrisch));
    QMenu* astro = menueBauen(QStringLiteral("Astro&navigation"), QStringLiteral("mnuAstronavigation"),
                              werkzeugeintraege(Menuegruppe::Astronavigation));
    QMenu* sonstiges = menueBauen(QStringLiteral("S&onstiges"), QStringLiteral("mnuSonstiges"),
                                  werkzeugeintraege(Menuegruppe::Sonstiges));

    QMenu* extras = menueBauen(QStringLiteral("E&xtras"), QStringLiteral("mnuExtras"), {
        {QStringLiteral("&Editor"), QStringLiteral("Editor"), QStringLiteral("mnuEditor"), sym(Symbolart::Editor),
         [this] { Editor_zeigen(); }},
        {QStringLiteral("&Protokolldatei"), QStringLiteral("Protokolldatei aufrufen"), QStringLiteral("mnuProtokolldatei"),
         sym(Symbolart::Protokoll), [this] { Protokolldatei_zeigen(); }},
        {QStringLiteral("&Wegpunkte editieren"), QStringLiteral("Wegpunkte editieren"), QStringLiteral("mnuWegpunkte"),
         sym(Symbolart::Wegpunkte), [this] { Editor_laden(Datenordner() + Einstellungen().Wegpunktdatei); }},
        {QStringLiteral("&Bezugsorte editieren"), QStringLiteral("Bezugsorte editieren"), QStringLiteral("mnuBezugsorte"),
         sym(Symbolart::Bezugsorte), [this] { Editor_laden(Datenordner() + Einstellungen().Bezugsortdatei); }},
        strich,
        {QStringLiteral("&Optionen"), QStringLiteral("Optionen"), QStringLiteral("mnuOptionen"), sym(Symbolart::Optionen),
         [this] {
             frmOptionen dialog(*this, this);
             Dialogdienst::instanz().modal(&dialog);
         }},
        {QStringLiteral("Einstellungen &speichern"), {}, QStringLiteral("mnuEinstellungenSpeichern"), -1,
         [this] { Einstellungen_speichern_Click(); }},
        strich,
        {QStringLiteral("Symbol&leiste"), {}, QStringLiteral("mnuSymbolleiste"), -1, [this] { Symbolleiste_Click(); }},
        strich,
        {QStringLiteral("Wegpunkte als GPX exportieren..."), {}, QStringLiteral("mnuGpxExport"), -1,
         [this] { Wegpunkte_als_Gpx_exportieren(this); }},
        {QStringLiteral("Wegpunkte aus GPX importieren..."), {}, QStringLiteral("mnuGpxImport"), -1,
         [this] { Wegpunkte_aus_Gpx_importieren(this); }},
    });
    m_fenstereinstellungen = Aktion(QStringLiteral("mnuEinstellungenSpeichern"));
    m_fenstereinstellungen->setCheckable(true);
    m_symbolleiste = Aktion(QStringLiteral("mnuSymbolleiste"));
    m_symbolleiste->setCheckable(true);

    m_fenstermenue = menueBauen(QStringLiteral("&Fenster"), QStringLiteral("mnuFenster"), {
        {QStringLiteral("Ü&berlappend"), {}, QStringLiteral("mnuUeberlappend"), -1, [this] { Ueberlappend(); }},
        {QStringLiteral("&Untereinander"), {}, QStringLiteral("mnuUntereinander"), -1, [this] { Untereinander(); }},
        {QStringLiteral("&Nebeneinander"), {}, QStringLiteral("mnuNebeneinander"), -1, [this] { Nebeneinander(); }},
    });
    connect(m_fenstermenue, &QMenu::aboutToShow, this, &frmMain::fenstermenueFuellen);

    QMenu* hilfe = menueBauen(QStringLiteral("&?"), QStringLiteral("mnuHilfe"), {
        {QStringLiteral("&Inhalt..."), QStringLiteral("Hilfe"), QStringLiteral("mnuHilfeInhalt"), sym(Symbolart::Hilfe),
         [] {
             Sanduhr s;
             if (auto* h = Hilfedienst::instanz()) h->inhalt();
         }},
        {QStringLiteral("In&dex..."), {}, QStringLiteral("mnuHilfeIndex"), -1,
         [] {
             Sanduhr s;
             if (auto* h = Hilfedienst::instanz()) h->index();
         }},
        {QStringLiteral("&Suchen..."), {}, QStringLiteral("mnuHilfeSuchen"), -1,
         [] {
             Sanduhr s;
             if (auto* h = Hilfedienst::instanz()) h->suchen();
         }},
        strich,
        {QStringLiteral("In&fo..."), {}, QStringLiteral("mnuInfo"), -1, [this] { frmInfo::Info_zeigen(this); }},
        {QStringLiteral("Website aufrufen"), {}, QStringLiteral("mnuWebsite"), -1, [] { Dokument_oeffnen(produkt::Website); }},
        {QStringLiteral("eMail an den Autor"), {}, QStringLiteral("mnuMail"), -1,
         [] { Dokument_oeffnen(QStringLiteral("mailto:") + produkt::Mailadresse); }},
        strich,
        {QStringLiteral("&Zeitzoneninformation"), {}, QStringLiteral("mnuZeitzone"), -1, [this] { Zeitzoneninformation_zeigen(); }},
    });

    // The band of four toolbars in two rows, so that every button shows at the design width.
    leisteBauen(QStringLiteral("Toolbar1"), terrestrisch->actions());
    leisteBauen(QStringLiteral("Toolbar2"), astro->actions());
    addToolBarBreak(Qt::TopToolBarArea);
    leisteBauen(QStringLiteral("Toolbar3"), sonstiges->actions());
    QList<QAction*> vier = extras->actions().mid(0, 6);
    auto* trenner = new QAction(this);
    trenner->setSeparator(true);
    vier << trenner << hilfe->actions().at(0);
    leisteBauen(QStringLiteral("Toolbar4"), vier);
}

void frmMain::statusleisteBauen()
{
    const char* namen[3] = {"Status", "UTC", "Systemzeit"};
    for (int i = 0; i < 3; ++i) {
        m_status[i] = new QLabel(this);
        m_status[i]->setObjectName(QString::fromLatin1(namen[i]));
        m_status[i]->setContentsMargins(4, 0, 4, 0);
    }
    // The clocks keep their width while the seconds tick.
    const int breite = m_status[1]->fontMetrics().horizontalAdvance(QStringLiteral(" UTC 00.00.0000 00:00:00 ")) + 12;
    m_status[1]->setMinimumWidth(breite);
    m_status[2]->setMinimumWidth(breite);
    statusBar()->addWidget(m_status[0], 1);
    statusBar()->addPermanentWidget(m_status[1]);
    statusBar()->addPermanentWidget(m_status[2]);
}

void frmMain::einstellungenAnwenden()
{
    const bool leiste = Wahrheitswert(Einstellung_lesen(EINSTELLUNGEN, SYMBOLLEISTE, Wahrheitstext(true)), true);
    m_symbolleiste->setChecked(leiste);
    for (QToolBar* t : m_leisten) t->setVisible(leiste);

    const bool merken =
        Wahrheitswert(Einstellung_lesen(EINSTELLUNGEN, FENSTEREINSTELLUNGEN, Wahrheitstext(false)), false);
    m_fenstereinstellungen->setChecked(merken);

    // Without a restored placement: design size centred on the screen, maximised.
    resize(DESIGNBREITE / TWIPS_PRO_PIXEL, DESIGNHOEHE / TWIPS_PRO_PIXEL);
    if (const QScreen* s = screen()) {
        QRect r = geometry();
        r.moveCenter(s->availableGeometry().center());
        move(r.topLeft());
    }
    if (!merken) {
        setWindowState(Qt::WindowMaximized);
    } else {
        // The rectangle first, in normal state, so that the correction sees it; then the state.
        Fenster_laden(this, HAUPTFENSTER, false);
        // A frame saved partly above the screen would hide its title bar; one saved beside or
        // below it (another screen, a smaller resolution) would be out of reach.
        if (const QScreen* s = screen()) {
            const QRect flaeche = s->availableGeometry();
            const int links = std::clamp(x(), flaeche.left(), qMax(flaeche.left(), flaeche.right() + 1 - width()));
            const int oben = std::clamp(y(), flaeche.top(), qMax(flaeche.top(), flaeche.bottom() + 1 - height()));
            if (links != x() || oben != y()) move(links, oben);
        }
        switch (Einstellung_lesen(HAUPTFENSTER, QStringLiteral("WindowState"), QStringLiteral("0")).toInt()) {
        case 1: setWindowState(Qt::WindowMinimized); break;
        case 2: setWindowState(Qt::WindowMaximized); break;
        default: break;
        }
    }
}

// ---------------------------------------------------------------- services for the children

void frmMain::Statustext_setzen(const QString& text) { m_status[0]->setText(text); }

void frmMain::Editor_laden(const QString& pfad)
{
    Editor* e = Editor_zeigen();
    if (!e) return;
    e->Datei_laden(pfad);
    e->textfeld()->setFocus();
}

void frmMain::Protokoll_vorbereiten(const QString& pfad)
{
    if (m_editor) m_editor->Protokoll_vorbereiten(pfad);
}

bool frmMain::Fenstereinstellungen() const { return m_fenstereinstellungen->isChecked(); }

QRect frmMain::Clientbereich() const { return QRect(QPoint(0, 0), m_mdi->viewport()->size()); }

void frmMain::Dateimenue_setzen(const QString& tag, bool oeffnen, bool speichern, bool speichernUnter)
{
    m_tag = tag;
    m_oeffnen->setEnabled(oeffnen);
    m_speichern->setEnabled(speichern);
    m_speichernUnter->setEnabled(speichernUnter);
}

// ---------------------------------------------------------------- child windows

bool frmMain::Werkzeug_vorhanden(const QString& fenstername)
{
    const Katalogeintrag* e = Katalogeintrag_zu(fenstername);
    return e && e->erzeugen;
}

Werkzeugfenster* frmMain::Fenster_oeffnen(const QString& fenstername) { return Werkzeug_oeffnen(fenstername); }

Werkzeugfenster* frmMain::Werkzeug(const QString& fenstername) const { return m_fenster.value(fenstername); }

Editor* frmMain::editor() const { return m_editor; }

Werkzeugfenster* frmMain::Werkzeug_oeffnen(const QString& fenstername)
{
    if (Werkzeugfenster* offen = Werkzeug(fenstername); offen && offen->rahmen()) {
        QMdiSubWindow* r = offen->rahmen();
        if (r->isMinimized()) r->showNormal();
        m_mdi->setActiveSubWindow(r);
        r->raise();
        return offen;
    }
    if (!Werkzeug_vorhanden(fenstername)) return nullptr;
    Sanduhr s;
    Werkzeugfenster* neu = nullptr;
    Fehlerfalle(QStringLiteral(" Form_Load"), [&] {
        neu = Fenster_erzeugen(fenstername, *this);
        neu->einbetten(m_mdi);
    }, this);
    if (neu && !neu->rahmen()) {
        // Failed before it reached the area: nothing half-built stays behind.
        delete neu;
        neu = nullptr;
    }
    if (neu) m_fenster.insert(fenstername, neu);
    return neu;
}

Editor* frmMain::Editor_zeigen()
{
    if (!m_editor || !m_editor->rahmen()) {
        Sanduhr s;
        Fehlerfalle(QStringLiteral(" Form_Load"), [&] {
            auto* e = new Editor(*this);
            m_editor = e;
            e->einbetten(m_mdi);
        }, this);
        if (m_editor && !m_editor->rahmen()) delete m_editor;
        if (!m_editor) return nullptr;
    } else {
        QMdiSubWindow* r = m_editor->rahmen();
        if (r->isMinimized()) r->showNormal();
        m_mdi->setActiveSubWindow(r);
        r->raise();
    }
    m_editor->textfeld()->setFocus();
    return m_editor;
}

QMdiSubWindow* frmMain::aktivesKind() const
{
    // The current child also when the frame itself is not the application's active window.
    if (QMdiSubWindow* a = m_mdi->activeSubWindow()) return a;
    return m_mdi->currentSubWindow();
}

// ---------------------------------------------------------------- "&Datei"

void frmMain::MenuDatei_Click(int eintrag)
{
    switch (eintrag) {
    case 1:
    case 2:
    case 3:
        if (m_tag == QLatin1String("Editor") && m_editor) {
            m_editor->MenuDatei_Click(eintrag);
        } else if (m_tag == QLatin1String("Ort") && eintrag != 2) {
            // The position window's own file dialog (open or save as) with the entry number.
            if (QMdiSubWindow* k = aktivesKind())
                if (auto* w = qobject_cast<Werkzeugfenster*>(k->widget())) w->MenuDatei_Click(eintrag);
        }
        break;
    case 5:
        drucken();
        break;
    case 7:
        // Ends at once: no window's closing steps run, so no placement is saved.
        m_sofortEnde = true;
        m_uhr.stop();
        QCoreApplication::exit(0);
        break;
    default:
        break;
    }
}

void frmMain::drucken()
{
    if (m_tag == QLatin1String("Editor") && m_editor) {
        m_editor->MenuDatei_Click(5);
        return;
    }
    QMdiSubWindow* kind = aktivesKind();
    if (!kind || !kind->widget()) return;
    // A drawing prints as its picture's page, not as a screenshot of its window.
    if (Zeichenbild* bild = Zeichenbild_in(kind->widget())) {
        bild->Drucken();
        return;
    }
    Fehlerfalle(QStringLiteral(" mnuDrucken_Click"), [&] {
        const QPixmap bild = kind->widget()->grab();
        QPrinter drucker(QPrinter::HighResolution);
        drucker.setDocName(kind->windowTitle());
        if (!Dialogdienst::instanz().drucker(this, drucker)) return;  // cancelled: nothing printed
        QPainter p;
        if (!p.begin(&drucker)) throw std::runtime_error("Drucker nicht bereit");
        p.setFont(QFont(QStringLiteral("Liberation Mono"), 10));
        // The client area at its size on screen (96 dpi), made smaller only when the page is.
        const QRectF seite = drucker.pageLayout().paintRectPixels(drucker.resolution());
        const QSizeF logisch = QSizeF(bild.size()) / bild.devicePixelRatio();
        qreal massstab = drucker.resolution() / 96.0;
        massstab = qMin(massstab, qMin(seite.width() / logisch.width(), seite.height() / logisch.height()));
        p.drawPixmap(QRectF(QPointF(0, 0), logisch * massstab), bild, QRectF(bild.rect()));
        p.end();
    }, this);
}

void frmMain::bildeintragAnpassen()
{
    const bool zeichnung = Zeichenbild_in(aktivesKind() ? aktivesKind()->widget() : nullptr) != nullptr;
    const bool da = m_dateimenue->actions().contains(m_alsBild);
    if (zeichnung && !da) {
        const QList<QAction*> eintraege = m_dateimenue->actions();
        const auto drucken = std::find_if(eintraege.begin(), eintraege.end(), [](QAction* a) {
            return a->objectName() == QLatin1String("mnuDrucken");
        });
        m_dateimenue->insertAction(drucken != eintraege.end() ? *drucken : nullptr, m_alsBild);
    } else if (!zeichnung && da) {
        m_dateimenue->removeAction(m_alsBild);
    }
}

// ---------------------------------------------------------------- "E&xtras"

void frmMain::Protokolldatei_zeigen()
{
    Fehlerfalle(QStringLiteral(" mnuProtokolldatei_Click"), [&] {
        Protokolldatei datei;
        if (Protokoll_oeffnen(datei) == PFAD_NICHT_GEFUNDEN) return;
        datei.schliessen();
        Editor_laden(Protokollpfad());
    }, this);
}

void frmMain::Einstellungen_speichern_Click()
{
    // The action has flipped its check mark already.
    Einstellung_speichern(EINSTELLUNGEN, FENSTEREINSTELLUNGEN, Wahrheitstext(m_fenstereinstellungen->isChecked()));
}

void frmMain::Symbolleiste_Click()
{
    const bool an = m_symbolleiste->isChecked();
    for (QToolBar* t : m_leisten) t->setVisible(an);
    m_hintergrund->Aktualisieren();
    Einstellung_speichern(EINSTELLUNGEN, SYMBOLLEISTE, Wahrheitstext(an));
}

// ---------------------------------------------------------------- "&Fenster"

void frmMain::Ueberlappend()
{
    // Each window one title bar further down and right, so that every title stays visible. A
    // resizable window gives up what would reach beyond the area, but never below its usable
    // minimum; a window that cannot fit starts the cascade again at the top left corner.
    QList<QMdiSubWindow*> fenster;
    for (QMdiSubWindow* f : m_mdi->subWindowList(QMdiArea::ActivationHistoryOrder))
        if (f->isVisible() && !f->isMinimized()) fenster << f;
    if (fenster.isEmpty()) return;
    const QRect flaeche = Clientbereich();
    const int schritt = fenster.first()->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, fenster.first()) + 4;
    QPoint ecke(0, 0);
    for (QMdiSubWindow* f : fenster) {
        if (f->isMaximized()) f->showNormal();
        const QSize mindestens = f->minimumSize().expandedTo(f->minimumSizeHint()).boundedTo(flaeche.size());
        auto passend = [&](QPoint p) {
            return f->size().boundedTo(flaeche.size() - QSize(p.x(), p.y())).expandedTo(mindestens);
        };
        QSize groesse = passend(ecke);
        if (ecke.x() + groesse.width() > flaeche.width() || ecke.y() + groesse.height() > flaeche.height()) {
            ecke = QPoint(0, 0);
            groesse = passend(ecke);
        }
        f->setGeometry(QRect(ecke, groesse));
        f->raise();
        ecke += QPoint(schritt, schritt);
    }
    m_mdi->setActiveSubWindow(fenster.last());
}
void frmMain::Untereinander() { anordnen(true); }
void frmMain::Nebeneinander() { anordnen(false); }

void frmMain::anordnen(bool untereinander)
{
    // The active window first, then the others as they were last active.
    QList<QMdiSubWindow*> fenster;
    const auto verlauf = m_mdi->subWindowList(QMdiArea::ActivationHistoryOrder);
    for (auto it = verlauf.crbegin(); it != verlauf.crend(); ++it)
        if ((*it)->isVisible() && !(*it)->isMinimized()) fenster << *it;
    const int n = int(fenster.size());
    if (n == 0) return;
    for (QMdiSubWindow* f : fenster)
        if (f->isMaximized()) f->showNormal();

    // Fixed tool windows keep their size, the resizable ones (editor, drawings) share the rest;
    // what does not fit beside the others wraps into a further row or column.
    QList<Kachel> kacheln;
    for (QMdiSubWindow* f : fenster) {
        Kachel k;
        k.groesse = f->size();
        k.minimum = f->minimumSize().expandedTo(f->minimumSizeHint());
        k.maximum = f->maximumSize();
        k.fest = f->minimumSize() == f->maximumSize();
        // The editor is for reading and writing: a third of the area, or what it has if less.
        if (qobject_cast<Editor*>(f->widget()))
            k.brauchbar = f->size().boundedTo(Clientbereich().size() / 3).expandedTo(k.minimum);
        kacheln << k;
    }
    const QList<QRect> plaetze = Kacheln_anordnen(kacheln, Clientbereich(), untereinander);
    for (int i = 0; i < n; ++i) fenster[i]->setGeometry(plaetze[i]);
}

void frmMain::fenstermenueFuellen()
{
    qDeleteAll(m_fensterliste);
    m_fensterliste.clear();
    const auto liste = m_mdi->subWindowList();
    if (liste.isEmpty()) return;
    m_fensterliste << m_fenstermenue->addSeparator();
    QMdiSubWindow* aktiv = aktivesKind();
    int nummer = 0;
    for (QMdiSubWindow* f : liste) {
        ++nummer;
        QString titel = f->windowTitle();
        titel.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction* a = m_fenstermenue->addAction(nummer < 10 ? QStringLiteral("&%1 %2").arg(nummer).arg(titel) : titel);
        a->setCheckable(true);
        a->setChecked(f == aktiv);
        QPointer<QMdiSubWindow> ziel(f);
        connect(a, &QAction::triggered, this, [this, ziel] {
            if (!ziel) return;
            if (ziel->isMinimized()) ziel->showNormal();
            m_mdi->setActiveSubWindow(ziel);
        });
        m_fensterliste << a;
    }
}

// ---------------------------------------------------------------- "&?" and the clock

void frmMain::Zeitzoneninformation_zeigen()
{
    const Zeitzoneninfo z = Zeitzone_ermitteln(aktuelleZone(), m_jetzt());
    Meldung m;
    m.titel = QStringLiteral("Zeitzoneninformation");
    m.text = z.Zeitzonen_Text;
    m.symbol = Symbol::Information;
    m.knoepfe = Ok;
    Dialogdienst::instanz().meldung(this, m);
}

void frmMain::Uhr_setzen(const QTimeZone& zone, std::function<QDateTime()> jetzt)
{
    m_zone = zone;
    m_jetzt = jetzt ? std::move(jetzt) : [] { return QDateTime::currentDateTimeUtc(); };
    Timer1_Timer();
}

QTimeZone frmMain::aktuelleZone() const
{
    // The machine's zone is asked anew each time, so a change of zone shows at the next tick.
    return m_zone.isValid() ? m_zone : QTimeZone::systemTimeZone();
}

void frmMain::Timer1_Timer()
{
    const Zeitzoneninfo z = Zeitzone_ermitteln(aktuelleZone(), m_jetzt());
    m_status[2]->setText(QStringLiteral(" ZZ ") + Uhrzeittext(z.Lokale_Zeit));
    m_status[1]->setText(QStringLiteral(" UTC ") + Uhrzeittext(z.UTC_Jetzt));
}

QLabel* frmMain::Statusfeld(int nummer) const
{
    return nummer >= 1 && nummer <= 3 ? m_status[nummer - 1] : nullptr;
}

QAction* frmMain::Aktion(const QString& objektname) const { return findChild<QAction*>(objektname); }

QMenu* frmMain::Menue(const QString& objektname) const { return findChild<QMenu*>(objektname); }

// ---------------------------------------------------------------- closing

void frmMain::keyPressEvent(QKeyEvent* ereignis)
{
    if (ereignis->key() == Qt::Key_F1) {
        Hilfe_zeigen(HILFETHEMA_HAUPTFENSTER);
        return;
    }
    QMainWindow::keyPressEvent(ereignis);
}

void frmMain::closeEvent(QCloseEvent* ereignis)
{
    if (m_sofortEnde) {
        ereignis->accept();
        return;
    }
    // Every child closes first and saves its own placement; one that refuses (the editor with
    // unsaved text and "Abbrechen") keeps the frame open.
    for (QMdiSubWindow* f : m_mdi->subWindowList()) {
        if (!f->close()) {
            ereignis->ignore();
            return;
        }
    }
    Fenster_speichern(this, HAUPTFENSTER);
    m_uhr.stop();
    ereignis->accept();
}

}  // namespace pelagrix
