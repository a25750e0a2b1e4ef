/*
 * Holds the shared machinery of form windows. Befehlstasten maps Enter and Escape to the default
 * and cancel buttons, and Formfenster filters key presses on each registered field so that those
 * keys reach the buttons first. Each waypoint list entry carries a record of latitude, letter,
 * longitude and letter, written by wegpunkteLesen and read back by wegpunkteBinden's handler.
 * Editing a bound box or toggling a letter resets the list to no choice.
 */
#include "core/Formfenster.h"

#include "core/Dialogdienst.h"
#include "core/Eingabefelder.h"
#include "core/Hauptfensterdienste.h"
#include "core/Symbole.h"
#include "core/modDaten.h"
#include "core/modDateien.h"
#include "core/modAlmanachvermerk.h"
#include "core/modDatenmodul.h"
#include "core/modFehlerbehandlung.h"
#include "core/modProtokoll.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace pelagrix {

namespace {

// A key that edits a position box means the position no longer is the chosen waypoint.
class Wahlloescher : public QObject {
public:
    // The filter is parented to the list, so it is deleted with the list rather than with the box
    // it watches.
    explicit Wahlloescher(QComboBox* liste) : QObject(liste), m_liste(liste) {}

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        if (ereignis->type() == QEvent::KeyPress) {
            const auto* k = static_cast<QKeyEvent*>(ereignis);
            const int t = k->key();
            // Enter, Escape and the Tab keys command or move rather than edit, so they leave the
            // choice standing even though Enter carries text.
            const bool befehl = t == Qt::Key_Return || t == Qt::Key_Enter || t == Qt::Key_Escape
                || t == Qt::Key_Tab || t == Qt::Key_Backtab;
            // A key that produces text, or Delete or Backspace, counts as an edit; an arrow key
            // has empty text and keeps the choice. The event is passed on, never consumed.
            if (!befehl && (!k->text().isEmpty() || t == Qt::Key_Delete || t == Qt::Key_Backspace))
                m_liste->setCurrentIndex(-1);
        }
        return QObject::eventFilter(objekt, ereignis);
    }

private:
    QComboBox* m_liste;
};

// An open drop-down list keeps Enter and Escape: they choose or drop its entry.
bool Liste_offen(QObject* objekt)
{
    auto* liste = qobject_cast<QComboBox*>(objekt);
    // The popup view is visible only while the list is dropped down; an object that is not a list
    // gives false.
    return liste && liste->view() && liste->view()->isVisible();
}

}  // namespace

// ---- Befehlstasten ----

void Befehlstasten::standardknopfSetzen(QPushButton* knopf)
{
    if (m_standard && m_standard != knopf) m_standard->setDefault(false);
    m_standard = knopf;
    if (knopf) knopf->setDefault(true);
}

bool Befehlstasten::druecken(int taste) const
{
    // Return and keypad Enter both press the default; without a matching button the key stays
    // unhandled.
    if ((taste == Qt::Key_Return || taste == Qt::Key_Enter) && m_standard) {
        m_standard->click();
        return true;
    }
    if (taste == Qt::Key_Escape && m_abbruch) {
        m_abbruch->click();
        return true;
    }
    return false;
}

// ---- Formfenster ----

Formfenster::Formfenster(Hauptfensterdienste& dienste, const QString& abschnitt, QWidget* eltern)
    : Werkzeugfenster(dienste, abschnitt, eltern)
{
}

QPushButton* Formfenster::befehlsknopf(const QString& text, const QString& tipp, const std::function<void()>& befehl,
                                       QWidget* eltern)
{
    // Without a given parent the button belongs to the window; an empty befehl connects nothing.
    auto* b = Befehlsknopf(text, eltern ? eltern : this, tipp);
    if (befehl) connect(b, &QPushButton::clicked, this, [befehl] { befehl(); });
    return b;
}

QPushButton* Formfenster::schliessenknopf(const QString& text, QWidget* eltern)
{
    return schliessenknopf(Befehlsknopf(text, eltern ? eltern : this));
}

QPushButton* Formfenster::schliessenknopf(QPushButton* knopf)
{
    // When the window sits in a frame, the frame is closed instead of the window alone.
    connect(knopf, &QPushButton::clicked, this, [this] {
        if (rahmen()) rahmen()->close();
        else close();
    });
    m_tasten.abbruchknopfSetzen(knopf);
    return knopf;
}

QToolButton* Formfenster::hilfeknopf(QWidget* eltern)
{
    auto* hilfe = Hilfeknopf(eltern ? eltern : this);
    connect(hilfe, &QToolButton::clicked, this, [this] { Hilfe_zeigen(hilfethema()); });
    return hilfe;
}

bool Formfenster::falle(const QString& handler, const std::function<void()>& befehl)
{
    return Fehlerfalle(handler, befehl, this);
}

void Formfenster::Protokoll_schreiben(Hauptfensterdienste& dienste, const QString& titel, const QStringList& zeilen)
{
    Protokolldatei datei;
    // The editor is prepared before the file is opened; a missing protocol path ends the call with
    // nothing written or shown.
    dienste.Protokoll_vorbereiten(Protokoll_Pfadname());
    if (Protokoll_oeffnen(datei) == PFAD_NICHT_GEFUNDEN) return;
    datei.zeile(QString());
    datei.zeile(QString());
    datei.zeile(Protokoll_Titelzeile(titel));
    datei.zeilen(zeilen);
    datei.schliessen();
    dienste.Editor_laden(Protokollpfad());
}

void Formfenster::protokollSchreiben(const QString& titel, const QStringList& zeilen)
{
    // A record computed with the precise almanac says so in its title line.
    Protokoll_schreiben(dienste(), Almanachvermerk(titel, abschnitt()), zeilen);
}

void Formfenster::feldAnmelden(QWidget* feld, const std::function<void()>& geaendert)
{
    m_felder.append(feld);
    feld->installEventFilter(this);
    if (!geaendert) return;
    auto regel = [geaendert] { geaendert(); };
    // The types are tried in this order and only the first match is connected; a widget of none of
    // these types gets the key filter but no change rule.
    if (auto* box = qobject_cast<QLineEdit*>(feld)) connect(box, &QLineEdit::textChanged, this, regel);
    else if (auto* h = qobject_cast<Hemisphaere*>(feld)) connect(h, &Hemisphaere::umgeschaltet, this, regel);
    else if (auto* liste = qobject_cast<QComboBox*>(feld)) connect(liste, &QComboBox::currentIndexChanged, this, regel);
    else if (auto* schalter = qobject_cast<QAbstractButton*>(feld)) connect(schalter, &QAbstractButton::toggled, this, regel);
}

void Formfenster::fokusSetzen()
{
    // Registration order decides: the first field that is visible within the window and enabled
    // takes the focus.
    for (QWidget* f : m_felder)
        if (f->isVisibleTo(this) && f->isEnabled()) {
            f->setFocus(Qt::OtherFocusReason);
            return;
        }
    setFocus();
}

void Formfenster::keyPressEvent(QKeyEvent* k)
{
    if (!befehlstaste(k->key())) Werkzeugfenster::keyPressEvent(k);
}

bool Formfenster::eventFilter(QObject* objekt, QEvent* ereignis)
{
    // Enter must reach the default button even while a masked box is incomplete.
    if (ereignis->type() == QEvent::KeyPress && m_felder.contains(static_cast<QWidget*>(objekt)) && !Liste_offen(objekt)
        && befehlstaste(static_cast<QKeyEvent*>(ereignis)->key()))
        return true;
    return Werkzeugfenster::eventFilter(objekt, ereignis);
}

// ---- waypoint lists ----

void Formfenster::wegpunkteBinden(QComboBox* liste, Maskenfeld* breite, Hemisphaere* vzPhi, Maskenfeld* laenge,
                                  Hemisphaere* vzLambda, const std::function<void()>& nachWahl)
{
    // A null box or letter is skipped, so a list can be bound without letters or to one coordinate
    // only.
    for (Maskenfeld* f : {breite, laenge})
        if (f) wahlLoeschenBeiEingabe(f, liste);
    for (Hemisphaere* h : {vzPhi, vzLambda})
        if (h) connect(h, &Hemisphaere::umgeschaltet, liste, [liste] { liste->setCurrentIndex(-1); });

    // Index -1 is the cleared choice, set by typing or by wegpunkteLesen; it fills nothing.
    connect(liste, &QComboBox::currentIndexChanged, this, [=, this](int i) {
        if (i < 0) return;
        falle(QStringLiteral(" cboWegpunkt_Click"), [&] {
            // The record holds the four texts stored by wegpunkteLesen; an entry with fewer than
            // four changes nothing.
            const QStringList satz = liste->itemData(i).toStringList();
            if (satz.size() < 4) return;
            // A letter other than the two of its hemisphere would leave the toggle stuck.
            if (breite) breite->setzen(satz[0]);
            if (vzPhi && (satz[1] == QLatin1String("N") || satz[1] == QLatin1String("S"))) vzPhi->setzen(satz[1]);
            if (laenge) laenge->setzen(satz[2]);
            if (vzLambda && (satz[3] == QLatin1String("E") || satz[3] == QLatin1String("W")))
                vzLambda->setzen(satz[3]);
            if (nachWahl) nachWahl();
        });
    });
}

void Formfenster::wahlLoeschenBeiEingabe(QLineEdit* feld, QComboBox* liste)
{
    // The list owns the filter, so each call adds one more filter that lives as long as the list.
    feld->installEventFilter(new Wahlloescher(liste));
}

void Formfenster::wegpunkteLesen(QComboBox* liste)
{
    {
        // Signals stay blocked while the list is cleared, refilled and unselected, so the bound
        // handler never runs on a half-built list.
        const QSignalBlocker sperre(liste);
        liste->clear();
        Wegpunkte_lesen(liste);
        // Each entry keeps its own record: a later read by another window rebuilds the shared list.
        const auto& wp = Wegpunktliste();
        // The loop is bounded by both counts, so entries beyond the shared list's length get no
        // record and later fill nothing.
        for (int i = 0; i < liste->count() && i < wp.size(); ++i)
            liste->setItemData(i, QStringList{wp[i].Breite, wp[i].VzPhi, wp[i].Laenge, wp[i].VzLambda});
        liste->setCurrentIndex(-1);
    }
    Liste_Breite_anpassen(liste, this);
    // This runs after the blocker has ended, so the choice fires currentIndexChanged and fills the
    // position through wegpunkteBinden's handler.
    Listeneintrag_waehlen(liste, Einstellungen().Wegpunkt);
}

void Liste_Breite_anpassen(QComboBox* liste, QWidget* fenster)
{
    if (!liste) return;
    const QFontMetrics fm((fenster ? fenster : liste)->font());
    // Not yet laid out, the list has no width of its own; it will get its size hint.
    const int breite = liste->isVisible() ? liste->width() : liste->sizeHint().width();
    // w starts at the list's width scaled by TWIPS_PRO_PIXEL and grows to the widest entry text
    // scaled the same way.
    long long w = std::llround(double(breite) * TWIPS_PRO_PIXEL);
    for (int i = 0; i < liste->count(); ++i)
        w = std::max(w, static_cast<long long>(fm.horizontalAdvance(liste->itemText(i))) * TWIPS_PRO_PIXEL);
    liste->view()->setMinimumWidth(static_cast<int>(std::nearbyint(double(w + 10) / 12.7)));
}

}  // namespace pelagrix
