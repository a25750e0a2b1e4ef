/*
 * Runs practice mode inside a form window. beginnen ends any practice already running there, reads
 * the window's declaration and lets aufbauen do the setup: set the task, have the window compute,
 * take every label the computation filled as a result, lock the window's inputs, hide the results
 * behind "?" and add a panel with answer rows, buttons and a hidden record box. pruefen compares
 * each answer with the computed text, loesungZeigen puts the hidden texts back, and werten reports
 * the score once per object. beenden removes everything practice added and restores the saved
 * window state. The event filter turns Enter into a check and ends practice when the window's
 * frame closes.
 */
#include "core/Uebungsmodus.h"

#include "core/Dialogdienst.h"
#include "core/Eingabefelder.h"
#include "core/Formfenster.h"
#include "core/Rechnerfenster.h"
#include "core/modAntworttext.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace pelagrix {

namespace {

// VERDECKT is what every hidden result shows; the mark label in each answer row is sized to the
// wider of RICHTIG and FALSCH so that marking does not shift the row.
const QString VERDECKT = QStringLiteral("?");
const QString RICHTIG = QStringLiteral("✓ richtig");
const QString FALSCH = QStringLiteral("✗ falsch");

// The record shown as it would be written: read-only, and nothing pasted into it.
class Loesungsfeld : public QPlainTextEdit {
public:
    // No wrap and a monospaced font keep the record's columns aligned; the minimum width is that
    // of 60 digits.
    explicit Loesungsfeld(QWidget* eltern) : QPlainTextEdit(eltern)
    {
        setReadOnly(true);
        QFont f(QStringLiteral("Liberation Mono"));
        f.setStyleHint(QFont::Monospace);
        setFont(f);
        setLineWrapMode(QPlainTextEdit::NoWrap);
        setMinimumWidth(fontMetrics().horizontalAdvance(QString(60, QLatin1Char('0'))));
    }

protected:
    // Both overrides reject dropped or pasted data.
    bool canInsertFromMimeData(const QMimeData*) const override { return false; }
    void insertFromMimeData(const QMimeData*) override {}
};

// Removes everything between angle brackets, then collapses whitespace: "<i>hb</i>  (°)" becomes
// "hb (°)".
QString Ohne_Markup(QString text)
{
    text.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    return text.simplified();
}

// The layout (at any depth under `wurzel`) that holds the widget directly.
QLayout* Layout_mit(QLayout* wurzel, QWidget* w)
{
    // Searches depth-first through nested layouts only, not through layouts owned by child
    // widgets, so callers pass the layout of the widget's parent; nullptr for a null root or when
    // nothing holds the widget.
    if (!wurzel) return nullptr;
    if (wurzel->indexOf(w) >= 0) return wurzel;
    for (int i = 0; i < wurzel->count(); ++i)
        if (QLayout* innen = wurzel->itemAt(i)->layout())
            if (QLayout* l = Layout_mit(innen, w)) return l;
    return nullptr;
}

// The answer box of a result: a masked box of the declared mask, else a number box.
QLineEdit* Antwortbox(const Uebungsantwort& a, QWidget* eltern)
{
    // The width fits the text plus spare room: a mask of 8 characters gets the width of 10 zeros
    // plus 8 pixels, and a number box gets maxLaenge + 1 zeros plus 8.
    if (!a.maske.isEmpty()) {
        auto* m = new Maskenfeld(a.maske, eltern);
        m->setFixedWidth(m->fontMetrics().horizontalAdvance(QString(a.maske.size() + 2, QLatin1Char('0'))) + 8);
        return m;
    }
    auto* z = new Zahlenfeld(a.grenzen, eltern);
    z->setFixedWidth(z->fontMetrics().horizontalAdvance(QString(a.grenzen.maxLaenge + 1, QLatin1Char('0'))) + 8);
    return z;
}

// Only key presses of Return or the keypad Enter count; releases and other events are false.
bool Eingabetaste(QEvent* e)
{
    if (e->type() != QEvent::KeyPress) return false;
    const int t = static_cast<QKeyEvent*>(e)->key();
    return t == Qt::Key_Return || t == Qt::Key_Enter;
}

}  // namespace

// "" or "---" to "12.3" is a result; "Höhe" to "Höhe (m)" is not, nor is any change to an empty
// text.
bool Ergebnis_gefuellt(const QString& vorher, const QString& nachher)
{
    // A caption that a computation rewords is no result.
    return vorher != nachher && !nachher.isEmpty() && (vorher.isEmpty() || vorher == QLatin1String("---"));
}

// The name comes from the first source that gives one: the label's own "pelagrixUebungsname"
// property, then the texts left of it in its grid row, then its object name, then "Ergebnis".
QString Ergebnisname(const QLabel* ergebnis)
{
    // A window with several rows of the same captions (the lines of the position-line window)
    // names each answered result itself.
    const QString eigener = ergebnis->property("pelagrixUebungsname").toString();
    if (!eigener.isEmpty()) return eigener;
    QWidget* eltern = ergebnis->parentWidget();
    auto* gitter = eltern ? qobject_cast<QGridLayout*>(Layout_mit(eltern->layout(), const_cast<QLabel*>(ergebnis))) : nullptr;
    if (gitter) {
        int zeile = 0, spalte = 0, h = 0, b = 0;
        gitter->getItemPosition(gitter->indexOf(const_cast<QLabel*>(ergebnis)), &zeile, &spalte, &h, &b);
        QStringList teile;
        QList<QWidget*> gesehen;
        // A widget spanning several columns is counted once via gesehen, and hidden widgets are
        // skipped. A widget that is not a label contributes its visible direct child labels, such
        // as a caption and a unit in one frame.
        for (int s = 0; s < spalte; ++s) {
            QLayoutItem* item = gitter->itemAtPosition(zeile, s);
            QWidget* w = item ? item->widget() : nullptr;
            if (!w || gesehen.contains(w) || w->isHidden()) continue;
            gesehen << w;
            if (auto* l = qobject_cast<QLabel*>(w)) teile << Ohne_Markup(l->text());
            else
                for (const QLabel* l : w->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
                    if (!l->isHidden()) teile << Ohne_Markup(l->text());
        }
        // Empty texts are dropped before joining: the cells "beobachtete Höhe", "" and "hb" give
        // "beobachtete Höhe hb".
        teile.removeAll(QString());
        if (!teile.isEmpty()) return teile.join(QLatin1Char(' '));
    }
    return ergebnis->objectName().isEmpty() ? QStringLiteral("Ergebnis") : ergebnis->objectName();
}

// A masked box without a single digit counts as unanswered. Otherwise each unfilled "_" reads as
// 0. The hemisphere letter is appended after a space, and Antwort_lesen parses the text according
// to the answer kind.
std::optional<double> Antwortwert(Antwortart art, const QLineEdit* box, const Hemisphaere* buchstabe)
{
    QString text;
    if (auto* m = qobject_cast<const Maskenfeld*>(box)) {
        text = m->anzeige();
        if (!text.contains(QRegularExpression(QStringLiteral("[0-9]")))) return std::nullopt;
        text.replace(QLatin1Char('_'), QLatin1Char('0'));
    } else {
        text = box->text().trimmed();
    }
    if (buchstabe) text += QLatin1Char(' ') + buchstabe->buchstabe();
    return Antwort_lesen(art, text.toStdString());
}

// ---- Uebungsmodus ----

Uebungsmodus::Uebungsmodus(Formfenster* fenster, std::uint32_t nummer, Uebungsstufe stufe)
    : QObject(fenster), m_fenster(fenster), m_zustand(std::make_unique<Fensterzustand>(fenster)), m_nummer(nummer),
      m_stufe(stufe)
{
}

Uebungsmodus::~Uebungsmodus() = default;

// Only direct children of the window are searched. An ended practice whose deletion is still
// pending is skipped because of m_beendet.
Uebungsmodus* Uebungsmodus::in(const QWidget* fenster)
{
    if (!fenster) return nullptr;
    for (Uebungsmodus* u : fenster->findChildren<Uebungsmodus*>(Qt::FindDirectChildrenOnly))
        if (!u->m_beendet) return u;
    return nullptr;
}

// Every failure in aufbauen happens before it locks or adds anything, so restoring the state
// captured by the constructor and deleting at once returns the window exactly as before.
Uebungsmodus* Uebungsmodus::beginnen(Formfenster* fenster, std::uint32_t nummer, Uebungsstufe stufe)
{
    if (!fenster) return nullptr;
    if (Uebungsmodus* alt = in(fenster)) alt->beenden();
    const Uebungsbeschreibung b = fenster->uebung();
    if (b.leer()) return nullptr;
    auto* u = new Uebungsmodus(fenster, nummer, stufe);
    if (!u->aufbauen(b)) {
        u->m_zustand->wiederherstellen();
        u->m_beendet = true;
        delete u;
        return nullptr;
    }
    return u;
}

bool Uebungsmodus::aufbauen(const Uebungsbeschreibung& b)
{
    Formfenster* f = m_fenster;
    // The flag stays true only if every declared result label already showed a text other than
    // empty or "---"; beenden then recomputes the window from the user's own inputs.
    m_ergebnisseStanden = true;
    for (const Uebungsantwort& a : b.antworten)
        if (a.ergebnis && (a.ergebnis->text().isEmpty() || a.ergebnis->text() == QLatin1String("---")))
            m_ergebnisseStanden = false;
    // This overwrites the user's inputs; their values survive in m_zustand, which the constructor
    // captured.
    const Uebungsfall* fall = Aufgabe_stellen(b, m_nummer, m_stufe);
    if (!fall) return false;
    m_fall = fall->name;
    // Captions are taken before computing so that Ergebnis_gefuellt can tell which labels the
    // computation filled.
    const auto vorher = Fensterzustand::Beschriftungen(f);
    if (!f->uebungRechnen()) return false;
    // The results are the labels the computation filled, and the answered ones in any case.
    for (QLabel* l : f->findChildren<QLabel*>())
        if (Ergebnis_gefuellt(vorher.value(l), l->text())) m_ergebnisse << l;
    for (const Uebungsantwort& a : b.antworten) {
        // A result the task at hand does not ask for gets no box (it may read "---").
        if (!a.ergebnis || !Gefragt(a)) continue;
        // An answered result is hidden even when its text did not change from empty or "---".
        if (!m_ergebnisse.contains(a.ergebnis)) m_ergebnisse << a.ergebnis;
        Antwortfeld feld;
        feld.antwort = a;
        feld.name = Ergebnisname(a.ergebnis);
        // The expected value is kept as text and parsed anew at every check.
        feld.soll = a.ergebnis->text();
        m_antworten << feld;
    }
    if (m_antworten.isEmpty()) return false;
    // m_ergebnistexte is index-aligned with m_ergebnisse; loesungZeigen restores the texts by
    // index.
    for (QLabel* l : m_ergebnisse) m_ergebnistexte << l->text();
    m_loesungszeilen = f->uebungsloesung();
    if (m_loesungszeilen.isEmpty())
        for (const Antwortfeld& a : m_antworten) m_loesungszeilen << a.name + QStringLiteral(": ") + a.soll;

    // Locking happens before the panel is built, so the panel's boxes and buttons, which are
    // created later, stay enabled.
    sperren();
    for (QLabel* l : m_ergebnisse) l->setText(VERDECKT);

    // The panel: the task, the answer rows of a window without a result grid, the buttons, the
    // solution.
    m_rahmen = new QGroupBox(QStringLiteral(" Übung: "), f);
    m_eigene << m_rahmen;
    auto* spalte = new QVBoxLayout(m_rahmen);
    auto* titel = new QLabel(QStringLiteral("Aufgabe %1 (%2): %3")
                                 .arg(m_nummer)
                                 .arg(m_stufe == Uebungsstufe::Pruefung ? QStringLiteral("Prüfung") : QStringLiteral("Grundlagen"),
                                      m_fall),
                             m_rahmen);
    spalte->addWidget(titel);

    // Answer boxes go into the result grid itself only in a calculator window; other windows get
    // answer rows in the panel.
    const bool rechner = qobject_cast<Rechnerfenster*>(f) != nullptr;
    auto* eigeneZeilen = new QGridLayout;
    eigeneZeilen->setHorizontalSpacing(10);
    QHash<QGridLayout*, int> ersteSpalte;
    int eigene = 0;
    for (Antwortfeld& a : m_antworten) {
        QWidget* e = a.antwort.ergebnis->parentWidget();
        auto* gitter = rechner && e ? qobject_cast<QGridLayout*>(Layout_mit(e->layout(), a.antwort.ergebnis)) : nullptr;
        if (gitter) {
            // Beside the result in its own row of the result grid.
            if (!ersteSpalte.contains(gitter)) ersteSpalte.insert(gitter, gitter->columnCount());
            int zeile = 0, s = 0, h = 0, w = 0;
            gitter->getItemPosition(gitter->indexOf(a.antwort.ergebnis), &zeile, &s, &h, &w);
            QWidget* teil = antwortzeile(a, e);
            gitter->addWidget(teil, zeile, ersteSpalte.value(gitter));
            m_eigene << teil;
        } else {
            // Two answers a row, so that a window of many lines stays within the screen.
            const int zeile = eigene / 2, spalte = eigene % 2 * 2;
            ++eigene;
            eigeneZeilen->addWidget(new QLabel(a.name, m_rahmen), zeile, spalte);
            eigeneZeilen->addWidget(antwortzeile(a, m_rahmen), zeile, spalte + 1);
        }
    }
    spalte->addLayout(eigeneZeilen);

    auto* knoepfe = new QHBoxLayout;
    m_pruefen = new QPushButton(QStringLiteral("P&rüfen"), m_rahmen);
    m_loesung = new QPushButton(QStringLiteral("Lös&ung"), m_rahmen);
    m_beenden = new QPushButton(QStringLiteral("Übung b&eenden"), m_rahmen);
    for (QPushButton* k : {m_pruefen, m_loesung, m_beenden}) {
        knoepfe->addWidget(k);
        k->installEventFilter(this);
    }
    knoepfe->addStretch(1);
    spalte->addLayout(knoepfe);
    connect(m_pruefen, &QPushButton::clicked, this, [this] { pruefen(); });
    connect(m_loesung, &QPushButton::clicked, this, [this] { loesungZeigen(); });
    connect(m_beenden, &QPushButton::clicked, this, [this] { beenden(); });
    m_loesungsfeld = new Loesungsfeld(m_rahmen);
    m_loesungsfeld->setVisible(false);
    spalte->addWidget(m_loesungsfeld);

    // The panel goes below the frame that holds the first answered result.
    QWidget* anker = m_antworten.first().antwort.ergebnis;
    while (anker->parentWidget() && anker->parentWidget() != f) anker = anker->parentWidget();
    QLayout* ort = Layout_mit(f->layout(), anker);
    // In a vertical box the panel follows the anchor directly; in a grid it takes a new bottom row
    // spanning all columns; otherwise it is appended to the window's layout.
    if (auto* box = qobject_cast<QBoxLayout*>(ort); box && box->direction() == QBoxLayout::TopToBottom) {
        box->insertWidget(box->indexOf(anker) + 1, m_rahmen);
    } else if (auto* g = qobject_cast<QGridLayout*>(ort)) {
        int zeile = 0, s = 0, h = 0, w = 0;
        g->getItemPosition(g->indexOf(anker), &zeile, &s, &h, &w);
        g->addWidget(m_rahmen, g->rowCount(), 0, 1, g->columnCount());
    } else if (auto* box2 = qobject_cast<QBoxLayout*>(f->layout())) {
        box2->addWidget(m_rahmen);
    } else if (f->layout()) {
        f->layout()->addWidget(m_rahmen);
    }

    // Enter checks; Tab runs through the answer boxes to the buttons.
    if (QPushButton* alt = f->standardknopf()) alt->setDefault(false);
    // Prüfen becomes the default button; beenden gives the window's own default button back its
    // role.
    m_pruefen->setDefault(true);
    // The frame is watched for its Close event; Enter reaches the filter through the window, the
    // answer boxes and the buttons.
    f->installEventFilter(this);
    if (QMdiSubWindow* r = f->rahmen()) r->installEventFilter(this);
    QWidget* davor = nullptr;
    for (const Antwortfeld& a : m_antworten) {
        // Tab order: the answer boxes in declaration order, then Prüfen, Lösung and Beenden.
        if (davor) QWidget::setTabOrder(davor, a.box);
        davor = a.box;
    }
    for (QPushButton* k : {m_pruefen, m_loesung, m_beenden}) {
        QWidget::setTabOrder(davor, k);
        davor = k;
    }
    // Widgets added to a window that is already shown stay hidden until they are shown explicitly.
    for (QPointer<QWidget>& w : m_eigene)
        if (w) w->show();
    groesseAnpassen();
    m_antworten.first().box->setFocus(Qt::OtherFocusReason);
    return true;
}

// Builds a row holding the answer box, an optional hemisphere switch and the mark label. The
// switch appears only for exactly two letters: "NS" gives a switch between N and S that starts at
// N.
QWidget* Uebungsmodus::antwortzeile(Antwortfeld& a, QWidget* eltern)
{
    auto* zeile = new QWidget(eltern);
    auto* l = new QHBoxLayout(zeile);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(6);
    a.box = Antwortbox(a.antwort, zeile);
    a.box->setToolTip(QStringLiteral("Ihre Antwort: ") + a.name);
    a.box->installEventFilter(this);
    l->addWidget(a.box);
    if (a.antwort.buchstaben.size() == 2) {
        const QString erster = a.antwort.buchstaben.left(1), zweiter = a.antwort.buchstaben.mid(1, 1);
        a.buchstabe = new Hemisphaere(erster, zweiter, erster, zeile);
        l->addWidget(a.buchstabe);
        // A letter typed in the box sets it, as in the window's own boxes.
        a.box->setProperty("pelagrixHemisphaere", QVariant::fromValue(static_cast<QObject*>(a.buchstabe)));
    }
    a.zeichen = new QLabel(zeile);
    QFont fett = a.zeichen->font();
    fett.setBold(true);
    a.zeichen->setFont(fett);
    const QFontMetrics fm(fett);
    a.zeichen->setMinimumWidth(std::max(fm.horizontalAdvance(FALSCH), fm.horizontalAdvance(RICHTIG)) + 6);
    l->addWidget(a.zeichen);
    l->addStretch(1);
    QLabel* zeichen = a.zeichen;
    // A changed answer is no longer the one that was marked.
    connect(a.box, &QLineEdit::textChanged, zeichen, [zeichen] { zeichen->clear(); });
    if (a.buchstabe) connect(a.buchstabe, &Hemisphaere::umgeschaltet, zeichen, [zeichen] { zeichen->clear(); });
    return zeile;
}

// Disables every input and button of the window except its close button and the help tool button,
// identified by its tooltip.
void Uebungsmodus::sperren()
{
    Formfenster* f = m_fenster;
    QWidget* schliessen = f->abbruchknopf();
    for (QWidget* w : f->findChildren<QWidget*>()) {
        const bool eingabe = qobject_cast<QLineEdit*>(w) || qobject_cast<Hemisphaere*>(w) || qobject_cast<QComboBox*>(w);
        auto* knopf = qobject_cast<QAbstractButton*>(w);
        // Closing and help stay: closing ends practice, help is for the student too.
        const bool bleibt = w == schliessen || (qobject_cast<QToolButton*>(w) && w->toolTip() == QStringLiteral("Hilfe anzeigen"));
        if ((eingabe || knopf) && !bleibt) w->setEnabled(false);
    }
}

// Lifting the size limits lets adjustSize grow or shrink the window to the changed layout. A frame
// whose minimum size equaled its maximum is fixed again at its new size hint.
void Uebungsmodus::groesseAnpassen()
{
    Formfenster* f = m_fenster;
    if (f->layout()) f->layout()->activate();
    f->setMinimumSize(0, 0);
    f->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    f->adjustSize();
    if (QMdiSubWindow* r = f->rahmen()) {
        const bool fest = r->minimumSize() == r->maximumSize();
        r->setMinimumSize(0, 0);
        r->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        r->adjustSize();
        if (fest) r->setFixedSize(r->sizeHint());
    }
}

// An answer counts as wrong when either the computed text or the answer cannot be parsed. Only the
// first check of the task is reported through werten.
int Uebungsmodus::pruefen()
{
    int richtig = 0;
    for (Antwortfeld& a : m_antworten) {
        const auto soll = Antwort_lesen(a.antwort.art, a.soll.toStdString());
        const auto ist = Antwortwert(a.antwort.art, a.box, a.buchstabe);
        const bool ok = soll && ist && Antwort_richtig(a.antwort.art, *soll, *ist, a.antwort.toleranz);
        const QSignalBlocker sperre(a.box);
        a.zeichen->setText(ok ? RICHTIG : FALSCH);
        a.zeichen->setStyleSheet(ok ? QStringLiteral("color: #006400;") : QStringLiteral("color: #b00000;"));
        if (ok) ++richtig;
    }
    werten(richtig, int(m_antworten.size()) - richtig);
    return richtig;
}

void Uebungsmodus::loesungZeigen()
{
    // Showing the solution before any check scores every answer wrong; after a check werten does
    // nothing.
    werten(0, int(m_antworten.size()));
    for (int i = 0; i < m_ergebnisse.size(); ++i) m_ergebnisse[i]->setText(m_ergebnistexte.value(i));
    m_loesungsfeld->setPlainText(m_loesungszeilen.join(QLatin1Char('\n')));
    // The box shows at most 16 lines plus one spare: 5 lines give 6 line spacings plus 12 pixels,
    // 40 lines give 17.
    const int zeilen = std::min<int>(int(m_loesungszeilen.size()), 16) + 1;
    m_loesungsfeld->setFixedHeight(m_loesungsfeld->fontMetrics().lineSpacing() * zeilen + 12);
    m_loesungsfeld->setVisible(true);
    groesseAnpassen();
}

void Uebungsmodus::werten(int richtig, int falsch)
{
    // The score is emitted once per object.
    if (m_gewertet) return;
    m_gewertet = true;
    emit gewertet(richtig, falsch);
}

// Can be called again without effect. The order is: drop the filters; hide, detach and schedule
// deletion of the added widgets (the panel takes its children with it); restore the state;
// recompute and restore again when results stood before; give the default back; emit beendet;
// delete this object later.
void Uebungsmodus::beenden()
{
    if (m_beendet) return;
    m_beendet = true;
    Formfenster* f = m_fenster;
    if (f) {
        f->removeEventFilter(this);
        if (QMdiSubWindow* r = f->rahmen()) r->removeEventFilter(this);
        for (QPointer<QWidget>& w : m_eigene) {
            if (!w) continue;
            w->hide();
            if (QWidget* e = w->parentWidget())
                if (QLayout* l = Layout_mit(e->layout(), w)) l->removeWidget(w);
            w->deleteLater();
        }
        m_pruefen->setDefault(false);
        m_zustand->wiederherstellen();
        if (m_ergebnisseStanden) {
            // What the window keeps besides its widgets (figures for a later step) is the task's
            // now: computed again from the user's inputs, which gave these results before.
            f->uebungRechnen();
            m_zustand->wiederherstellen();
        }
        if (QPushButton* alt = f->standardknopf()) alt->setDefault(true);
    }
    emit beendet();
    deleteLater();
}

bool Uebungsmodus::eventFilter(QObject* objekt, QEvent* ereignis)
{
    // After the end every event passes through untouched.
    if (m_beendet) return false;
    // Practice ends only when no dialog is open. The Close event still passes on, so the window's
    // own closing goes ahead.
    if (ereignis->type() == QEvent::Close && m_fenster && objekt == m_fenster->rahmen()) {
        // The window is put back before it saves what it keeps, unless it refuses to close now.
        if (Dialogdienst::offen() == 0) beenden();
        return false;
    }
    // Enter is consumed after the check, so no default button fires as well.
    if (Eingabetaste(ereignis)) {
        pruefen();
        return true;
    }
    return QObject::eventFilter(objekt, ereignis);
}

}  // namespace pelagrix
