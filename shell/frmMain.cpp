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
