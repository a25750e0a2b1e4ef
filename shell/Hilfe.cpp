/*
 * Builds the help viewer window and the service that opens it. Hilfefenster shows a side panel
 * with contents, keyword index and full-text search beside a QTextBrowser. Every list item carries
 * a topic number under RolleThema, and opening an item goes through Thema_zeigen, which sets the
 * browser source. The browser's sourceChanged signal leads to Seite_gewechselt, which keeps the
 * contents selection in step with the page shown, including pages reached by links or history.
 * Hilfesystem creates the window on its first request, holds it through a QPointer, and each of
 * its four requests brings it to the front before switching page or tab.
 */
#include "shell/Hilfe.h"
#include "core/Sanduhr.h"

#include "shell/modShell.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBrowser>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace pelagrix {

namespace {

// The item data role that holds a topic number; -1 marks a chapter heading in the contents tree,
// which opens nothing.
constexpr int RolleThema = Qt::UserRole;

QToolButton* Werkzeugknopf(const QString& text, const QString& tipp, QWidget* eltern)
{
    auto* k = new QToolButton(eltern);
    k->setText(text);
    k->setToolTip(tipp);
    k->setAutoRaise(true);
    return k;
}

// Maps a page URL back to its topic by file name alone, e.g. "qrc:/hilfe/strom.html" yields the
// Strom number. A file outside the table, or an empty URL, yields -1. Themen() reads every page to
// fill in the titles.
int Thema_aus_Adresse(const QUrl& adresse)
{
    const QString datei = adresse.fileName();
    for (const auto& t : hilfe::Themen())
        if (t.datei == datei) return t.nummer;
    return -1;
}

}  // namespace

Hilfefenster::Hilfefenster(QWidget* eltern) : QWidget(eltern, Qt::Window)
{
    setObjectName(QStringLiteral("Hilfefenster"));
    setWindowTitle(QStringLiteral("Pelagrix - Hilfe"));
    resize(960, 660);

    m_reiter = new QTabWidget;

    m_inhalt = new QTreeWidget;
    m_inhalt->setObjectName(QStringLiteral("Inhalt"));
    m_inhalt->setHeaderHidden(true);
    m_reiter->addTab(m_inhalt, QStringLiteral("Inhalt"));

    auto* indexSeite = new QWidget;
    m_indexFilter = new QLineEdit;
    m_indexFilter->setObjectName(QStringLiteral("Indexfilter"));
    m_indexFilter->setPlaceholderText(QStringLiteral("Stichwort eingeben"));
    m_indexFilter->setClearButtonEnabled(true);
    m_index = new QListWidget;
    m_index->setObjectName(QStringLiteral("Index"));
    auto* indexLayout = new QVBoxLayout(indexSeite);
    indexLayout->addWidget(new QLabel(QStringLiteral("Gesuchtes Stichwort:")));
    indexLayout->addWidget(m_indexFilter);
    indexLayout->addWidget(m_index, 1);
    m_reiter->addTab(indexSeite, QStringLiteral("Index"));

    auto* suchSeite = new QWidget;
    m_suchfeld = new QLineEdit;
    m_suchfeld->setObjectName(QStringLiteral("Suchfeld"));
    m_suchfeld->setPlaceholderText(QStringLiteral("Suchbegriffe"));
    m_suchfeld->setClearButtonEnabled(true);
    auto* suchKnopf = new QPushButton(QStringLiteral("&Suchen"));
    m_treffer = new QListWidget;
    m_treffer->setObjectName(QStringLiteral("Treffer"));
    auto* trefferzahl = new QLabel;
    trefferzahl->setObjectName(QStringLiteral("Trefferzahl"));
    auto* suchZeile = new QHBoxLayout;
    suchZeile->addWidget(m_suchfeld, 1);
    suchZeile->addWidget(suchKnopf);
    auto* suchLayout = new QVBoxLayout(suchSeite);
    suchLayout->addWidget(new QLabel(QStringLiteral("Zu suchende Wörter:")));
    suchLayout->addLayout(suchZeile);
    suchLayout->addWidget(trefferzahl);
    suchLayout->addWidget(m_treffer, 1);
    m_reiter->addTab(suchSeite, QStringLiteral("Suchen"));

    m_browser = new QTextBrowser;
    m_browser->setObjectName(QStringLiteral("Seite"));
    m_browser->setOpenLinks(false);  // links are followed below: own pages here, web and mail outside

    auto* zurueck = Werkzeugknopf(QStringLiteral("◀ Zurück"), QStringLiteral("Vorherige Seite"), this);
    auto* vor = Werkzeugknopf(QStringLiteral("Vorwärts ▶"), QStringLiteral("Nächste Seite"), this);
    auto* start = Werkzeugknopf(QStringLiteral("Startseite"), QStringLiteral("Zur Startseite der Hilfe"), this);
    // Both buttons start disabled; the backwardAvailable and forwardAvailable connections below
    // enable them once the browser has history.
    zurueck->setEnabled(false);
    vor->setEnabled(false);
    auto* leiste = new QHBoxLayout;
    leiste->setContentsMargins(0, 0, 0, 0);
    leiste->addWidget(zurueck);
    leiste->addWidget(vor);
    leiste->addWidget(start);
    leiste->addStretch(1);

    auto* rechts = new QWidget;
    auto* rechtsLayout = new QVBoxLayout(rechts);
    rechtsLayout->setContentsMargins(0, 0, 0, 0);
    rechtsLayout->addLayout(leiste);
    rechtsLayout->addWidget(m_browser, 1);

    auto* teiler = new QSplitter(Qt::Horizontal);
    teiler->addWidget(m_reiter);
    teiler->addWidget(rechts);
    teiler->setStretchFactor(0, 0);
    teiler->setStretchFactor(1, 1);
    // The panel starts 300 px wide and the page 620 px; only the page grows when the window is
    // resized.
    teiler->setSizes({300, 620});

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(teiler);

    connect(zurueck, &QToolButton::clicked, m_browser, &QTextBrowser::backward);
    connect(vor, &QToolButton::clicked, m_browser, &QTextBrowser::forward);
    connect(start, &QToolButton::clicked, this, [this] { Thema_zeigen(hilfe::Startseite); });
    connect(m_browser, &QTextBrowser::backwardAvailable, zurueck, &QToolButton::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, vor, &QToolButton::setEnabled);
    connect(m_browser, &QTextBrowser::anchorClicked, this, &Hilfefenster::Verweis_folgen);
    connect(m_browser, &QTextBrowser::sourceChanged, this, &Hilfefenster::Seite_gewechselt);

    // Chapter headings carry -1 and are ignored here.
    connect(m_inhalt, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* e) {
        const int nr = e->data(0, RolleThema).toInt();
        if (nr >= 0) Thema_zeigen(nr);
    });
    // itemActivated covers keyboard activation, so Enter reaches the same page as a click.
    connect(m_inhalt, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* e) {
        const int nr = e->data(0, RolleThema).toInt();
        if (nr >= 0) Thema_zeigen(nr);
    });

    // Every keystroke rebuilds the list from m_schlagworte, which is built only once, in the
    // constructor.
    connect(m_indexFilter, &QLineEdit::textChanged, this, &Hilfefenster::Index_fuellen);
    // Enter opens the first row left by the filter, which is always a keyword row and not one of
    // its indented page rows.
    connect(m_indexFilter, &QLineEdit::returnPressed, this, [this] {
        if (m_index->count() > 0) Indexeintrag_oeffnen(m_index->item(0));
    });
    connect(m_index, &QListWidget::itemClicked, this, &Hilfefenster::Indexeintrag_oeffnen);
    connect(m_index, &QListWidget::itemActivated, this, &Hilfefenster::Indexeintrag_oeffnen);

    // Shared by Enter and the button. The label stays empty for a blank query and is otherwise
    // worded by the number of hits, e.g. 3 hits give "3 Themen gefunden:".
    auto suche = [this, trefferzahl] {
        Suche_ausfuehren(m_suchfeld->text());
        const int n = m_treffer->count();
        trefferzahl->setText(m_suchfeld->text().trimmed().isEmpty() ? QString()
                             : n == 0                              ? QStringLiteral("Keine Themen gefunden.")
                             : n == 1                              ? QStringLiteral("1 Thema gefunden:")
                                                                   : QStringLiteral("%1 Themen gefunden:").arg(n));
    };
    connect(m_suchfeld, &QLineEdit::returnPressed, this, suche);
    connect(suchKnopf, &QPushButton::clicked, this, suche);
    auto trefferOeffnen = [this](QListWidgetItem* e) { Thema_zeigen(e->data(RolleThema).toInt()); };
    connect(m_treffer, &QListWidget::itemClicked, this, trefferOeffnen);
    connect(m_treffer, &QListWidget::itemActivated, this, trefferOeffnen);

    Inhalt_fuellen();
    // m_schlagworte must be filled before Index_fuellen filters it; with an empty filter,
    // Index_filtern returns the whole index. No page is loaded here, because that waits for the
    // first Thema_zeigen.
    m_schlagworte = hilfe::Schlagwortindex();
    Index_fuellen(QString());
}

// A topic with a group goes under a bold, expanded chapter item, and a new chapter starts whenever
// the group differs from the previous topic's. The table order therefore decides grouping: two
// separate runs of one group would give two chapters. A topic without a group stands at top level
// and ends the current chapter.
void Hilfefenster::Inhalt_fuellen()
{
    m_inhalt->clear();
    QTreeWidgetItem* kapitel = nullptr;
    for (const auto& t : hilfe::Themen()) {
        QTreeWidgetItem* eintrag = nullptr;
        if (t.gruppe.isEmpty()) {
            eintrag = new QTreeWidgetItem(m_inhalt);
            kapitel = nullptr;
        } else {
            if (!kapitel || kapitel->text(0) != t.gruppe) {
                kapitel = new QTreeWidgetItem(m_inhalt);
                kapitel->setText(0, t.gruppe);
                kapitel->setData(0, RolleThema, -1);
                QFont f = kapitel->font(0);
                f.setBold(true);
                kapitel->setFont(0, f);
                kapitel->setExpanded(true);
            }
            eintrag = new QTreeWidgetItem(kapitel);
        }
        eintrag->setText(0, t.titel);
        eintrag->setData(0, RolleThema, t.nummer);
    }
}

// A keyword with one page is a single row. A keyword with several pages gets a row that opens its
// first page plus one indented row per page, e.g. a keyword on two topics gives three rows.
void Hilfefenster::Index_fuellen(const QString& filter)
{
    m_index->clear();
    for (const auto& e : hilfe::Index_filtern(m_schlagworte, filter)) {
        auto* wort = new QListWidgetItem(e.schlagwort, m_index);
        // The start page is used only for a keyword that lists no page.
        wort->setData(RolleThema, e.themen.value(0, hilfe::Startseite));
        // A keyword of several pages lists the pages below it, as a printed index would.
        if (e.themen.size() > 1)
            for (int nr : e.themen) {
                const auto t = hilfe::Thema_zu(nr);
                auto* unter = new QListWidgetItem(QStringLiteral("      ") + (t ? t->titel : QString()), m_index);
                unter->setData(RolleThema, nr);
            }
    }
}

void Hilfefenster::Indexeintrag_oeffnen(QListWidgetItem* eintrag)
{
    // A null item opens nothing.
    if (eintrag) Thema_zeigen(eintrag->data(RolleThema).toInt());
}

void Hilfefenster::Suche_ausfuehren(const QString& anfrage)
{
    // The field is set only when it differs, so a call from outside shows its query, while a call
    // from the field itself leaves the cursor where it is.
    if (m_suchfeld->text() != anfrage) m_suchfeld->setText(anfrage);
    m_treffer->clear();
    for (int nr : hilfe::Volltextsuche(anfrage)) {
        const auto t = hilfe::Thema_zu(nr);
        // A hit with no topic entry is listed by its number.
        auto* e = new QListWidgetItem(t ? t->titel : QString::number(nr), m_treffer);
        e->setData(RolleThema, nr);
    }
}

void Hilfefenster::Thema_zeigen(int nummer)
{
    QString adresse = hilfe::Seitenadresse(nummer);
    if (adresse.isEmpty()) adresse = hilfe::Seitenadresse(hilfe::Startseite);
    // A new source emits sourceChanged, which runs Seite_gewechselt to select the topic in the
    // contents.
    m_browser->setSource(QUrl(adresse));
}

void Hilfefenster::Inhalt_zeigen()
{
    // Unlike Index_zeigen and Suchen_zeigen, this always goes to the start page, even when another
    // page is already shown.
    m_reiter->setCurrentIndex(ReiterInhalt);
    Thema_zeigen(hilfe::Startseite);
    m_inhalt->setFocus();
}

void Hilfefenster::Index_zeigen()
{
    m_reiter->setCurrentIndex(ReiterIndex);
    // The page shown stays as it is; the start page only fills an empty browser, such as on the
    // first request.
    if (m_browser->source().isEmpty()) Thema_zeigen(hilfe::Startseite);
    m_indexFilter->setFocus();
    m_indexFilter->selectAll();
}

void Hilfefenster::Suchen_zeigen()
{
    m_reiter->setCurrentIndex(ReiterSuchen);
    if (m_browser->source().isEmpty()) Thema_zeigen(hilfe::Startseite);
    // The search page opens with an empty query.
    m_suchfeld->clear();
    m_treffer->clear();
    m_suchfeld->setFocus();
}

int Hilfefenster::aktuellesThema() const { return Thema_aus_Adresse(m_browser->source()); }

void Hilfefenster::Verweis_folgen(const QUrl& ziel)
{
    // Lower-cased so that "HTTP:" and "Mailto:" links are handled the same way.
    const QString schema = ziel.scheme().toLower();
    if (schema == QLatin1String("http") || schema == QLatin1String("https") || schema == QLatin1String("mailto")) {
        // The full address is handed to Dokument_oeffnen as text, and the help page stays where it
        // was.
        Dokument_oeffnen(ziel.toString());
        return;
    }
    // Relative links and "qrc:" links stay inside the help; anything else is not ours to open.
    if (!schema.isEmpty() && schema != QLatin1String("qrc")) return;
    // Resolving against the current page keeps a relative link such as "strom.html" inside
    // qrc:/hilfe/.
    m_browser->setSource(m_browser->source().resolved(ziel));
}

void Hilfefenster::Seite_gewechselt(const QUrl& adresse)
{
    // A page outside the table gives -1, which leaves the current selection unchanged. The nr >= 0
    // test also keeps chapter items, which carry -1, from matching. The blocker silences
    // m_inhalt's signals while the selection changes.
    const int nr = Thema_aus_Adresse(adresse);
    QTreeWidgetItemIterator it(m_inhalt);
    for (; *it; ++it)
        if ((*it)->data(0, RolleThema).toInt() == nr && nr >= 0) {
            const QSignalBlocker sperre(m_inhalt);
            m_inhalt->setCurrentItem(*it);
            m_inhalt->scrollToItem(*it);
            return;
        }
}

Hilfesystem::Hilfesystem(QWidget* hauptfenster) : m_hauptfenster(hauptfenster) {}

Hilfesystem::~Hilfesystem()
{
    // Uninstalls itself only while it is still the installed service, so a Hilfedienst installed
    // later is left in place.
    if (Hilfedienst::instanz() == this) Hilfedienst::setzen(nullptr);
    // The window has no parent, so nothing else deletes it here; if it has already gone with the
    // main window, the QPointer is null and the delete does nothing.
    delete m_fenster.data();
}

Hilfefenster& Hilfesystem::bereitstellen()
{
    if (!m_fenster) {
        // Without a parent: a message box is modal to the main window and everything hanging on
        // it, and the help opened from that box must stay readable and scrollable beside it.
        m_fenster = new Hilfefenster;
        // With this attribute off, an open help window does not count as a last window, so closing
        // the main window can still end the program.
        m_fenster->setAttribute(Qt::WA_QuitOnClose, false);
        if (m_hauptfenster)
            QObject::connect(m_hauptfenster, &QObject::destroyed, m_fenster, &QObject::deleteLater);
        // First opening: over the middle of the main window (or of the screen), inside the screen.
        QScreen* bildschirm = m_hauptfenster ? m_hauptfenster->screen() : QGuiApplication::primaryScreen();
        if (bildschirm) {
            const QRect flaeche = bildschirm->availableGeometry();
            const QPoint mitte = m_hauptfenster ? m_hauptfenster->frameGeometry().center() : flaeche.center();
            // The size is capped to the available area, then centred and pushed back inside. E.g.
            // a 960 px window centred at x 100 on a screen starting at 0 would start at -380, and
            // is moved to 0.
            QRect ziel(QPoint(0, 0), m_fenster->size().boundedTo(flaeche.size()));
            ziel.moveCenter(mitte);
            // The +1 is needed because QRect::right() is left + width - 1.
            ziel.moveLeft(qBound(flaeche.left(), ziel.left(), flaeche.right() - ziel.width() + 1));
            ziel.moveTop(qBound(flaeche.top(), ziel.top(), flaeche.bottom() - ziel.height() + 1));
            m_fenster->setGeometry(ziel);
        }
    }
    // Clears only the minimized flag and keeps a maximized state, so a minimized viewer comes back
    // as it was.
    m_fenster->setWindowState(m_fenster->windowState() & ~Qt::WindowMinimized);
    m_fenster->show();
    m_fenster->raise();
    m_fenster->activateWindow();
    return *m_fenster;
}

void Hilfesystem::thema(int nummer)
{
    // The hourglass lasts for the whole call. The first call builds the window, which reads every
    // page for titles and again for keywords.
    const Sanduhr sanduhr;
    bereitstellen().Thema_zeigen(nummer);
}

void Hilfesystem::inhalt()
{
    const Sanduhr sanduhr;
    bereitstellen().Inhalt_zeigen();
}

void Hilfesystem::index()
{
    const Sanduhr sanduhr;
    bereitstellen().Index_zeigen();
}

void Hilfesystem::suchen()
{
    const Sanduhr sanduhr;
    bereitstellen().Suchen_zeigen();
}

}  // namespace pelagrix
