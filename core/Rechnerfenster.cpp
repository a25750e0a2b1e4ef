/*
 * Builds the calculator frame and keeps the bookkeeping its declaration helpers share. The
 * constructor sets up a left column (input grid, switch column, result box) beside a button
 * column, and the helpers, called from a subclass constructor, append to these in call order. Each
 * input row is recorded in m_zeilen by its field, so that zeileZeigen, beschriftung and
 * beschriftungErsetzen can find it later. Every declared box, letter and switch resets the results
 * to "---" when it changes. The buttons run berechnen() and the protocol record under traps, and
 * keyed switches are read in rahmenLaden and written in rahmenGeschlossen.
 */
#include "core/Rechnerfenster.h"

#include "core/modAlmanachvermerk.h"

#include "core/Abbruch.h"
#include "core/Dialogdienst.h"
#include "core/Einheitklick.h"
#include "core/Formatierung.h"
#include "core/Hauptfensterdienste.h"
#include "core/Symbole.h"
#include "core/Wegpunktlisten.h"
#include "core/modDaten.h"
#include "core/modDateien.h"
#include "core/modDatenmodul.h"
#include "core/modAllgemein.h"
#include "core/modFehlerbehandlung.h"
#include "core/modFormat.h"
#include "core/modProtokoll.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace pelagrix {

namespace {

// The marker of a missing result: protokollBereit compares labels against it, and uebungRechnen
// compares against the same text written as a literal, so the two must match.
const QString KEIN_ERGEBNIS = QStringLiteral("---");

}  // namespace

Rechnerfenster::Rechnerfenster(Hauptfensterdienste& dienste, const QString& abschnitt, QWidget* eltern)
    : Formfenster(dienste, abschnitt, eltern)
{

    auto* haupt = new QHBoxLayout(this);
    haupt->setContentsMargins(10, 10, 10, 10);
    haupt->setSpacing(14);

    auto* links = new QVBoxLayout;
    links->setSpacing(8);
    m_eingaben = new QGridLayout;
    m_eingaben->setHorizontalSpacing(10);
    m_eingaben->setVerticalSpacing(6);
    // Columns 0 to 2 hold caption, box and letter or sign; the empty column 3 takes any extra
    // width so the fixed-width boxes do not stretch.
    m_eingaben->setColumnStretch(3, 1);
    links->addLayout(m_eingaben);

    m_schalter = new QVBoxLayout;
    links->addLayout(m_schalter);

    m_ergebnisRahmen = new QGroupBox(QStringLiteral(" Ergebnisse: "), this);
    m_ergebnisGitter = new QGridLayout(m_ergebnisRahmen);
    m_ergebnisGitter->setHorizontalSpacing(12);
    m_ergebnisGitter->setColumnStretch(1, 1);
    links->addWidget(m_ergebnisRahmen);
    links->addStretch(1);
    // Stretch 1 on the left column keeps the button column at its natural width.
    haupt->addLayout(links, 1);

    auto* knoepfe = new QVBoxLayout;
    knoepfe->setSpacing(6);
    m_berechnen = befehlsknopf(QStringLiteral("&Berechnen"), {}, [this] { cmdBerechnen_Click(); });
    standardknopfSetzen(m_berechnen);
    m_protokoll = befehlsknopf(QStringLiteral("&Protokoll"), QStringLiteral("Protokolleintrag erzeugen"),
                               [this] { cmdProtokoll_Click(); });
    m_schliessen = schliessenknopf();
    // knopf() later finds this column by looking for m_schliessen and inserts its buttons above
    // it.
    for (auto* b : {m_berechnen, m_protokoll, m_schliessen}) knoepfe->addWidget(b);
    knoepfe->addStretch(1);
    knoepfe->addWidget(hilfeknopf(), 0, Qt::AlignRight);
    // The button column must stay the last item of haupt, because seitenbereich inserts at count()
    // - 1 to land before it.
    haupt->addLayout(knoepfe);
}

void Rechnerfenster::zeileAnmelden(QWidget* feld, const QString& text, QWidget* zeilenInhalt)
{
    const int zeile = m_eingaben->rowCount();
    auto* label = new QLabel(text, this);
    label->setBuddy(feld);
    m_eingaben->addWidget(label, zeile, 0);
    m_eingaben->addWidget(zeilenInhalt, zeile, 1);
    // teile starts with the caption label, which beschriftungErsetzen relies on; zeileZeigen shows
    // or hides every entry of teile.
    m_zeilen.append({feld, text, {label, zeilenInhalt}});
}

Zahlenfeld* Rechnerfenster::zahl(const QString& text, const QString& einheit, Filtergrenzen grenzen,
                                 const QString& vorgabe)
{
    auto* feld = new Zahlenfeld(grenzen, this);
    feld->setText(vorgabe);
    // The box is as wide as maxLaenge + 1 zeros plus 8 pixels; for maxLaenge 5 that is the width
    // of "000000" + 8.
    const int breite = feld->fontMetrics().horizontalAdvance(QString(grenzen.maxLaenge + 1, '0'));
    feld->setFixedWidth(breite + 8);
    // A click on the frame or on the unit beside the digits acts as one on the box itself.
    zeileAnmelden(feld, text, Eingaberahmen(feld, einheit, this));
    feldAnmelden(feld, [this] { ergebnisseZuruecksetzen(); });
    return feld;
}

Zahlenfeld* Rechnerfenster::augeshoeheFeld(const QString& text)
{
    return zahl(text, QStringLiteral("m"), feld::Hoehe, Einstellungen().AHWert);
}

Maskenfeld* Rechnerfenster::maske(const QString& text, const QString& maske)
{
    auto* feld = new Maskenfeld(maske, this);
    // Sized from the mask's length plus two characters: the 8-character mask "__°__,_'" gets the
    // width of ten zeros + 8.
    feld->setFixedWidth(feld->fontMetrics().horizontalAdvance(QString(maske.size() + 2, '0')) + 8);
    zeileAnmelden(feld, text, Eingaberahmen(feld, {}, this));
    feldAnmelden(feld, [this] { ergebnisseZuruecksetzen(); });
    return feld;
}

Hemisphaere* Rechnerfenster::hemisphaere(const QString& erster, const QString& zweiter, const QString& anfang)
{
    auto* h = new Hemisphaere(erster, zweiter, anfang, this);
    // The letter goes into column 2 of the last grid row, so hemisphaere() must follow directly
    // after the field it belongs to.
    const int zeile = m_eingaben->rowCount() - 1;
    m_eingaben->addWidget(h, zeile, 2);
    if (!m_zeilen.isEmpty()) m_zeilen.last().teile.append(h);
    // Letters typed in the box set it.
    if (!felder().isEmpty()) felder().last()->setProperty("pelagrixHemisphaere", QVariant::fromValue(static_cast<QObject*>(h)));
    connect(h, &Hemisphaere::umgeschaltet, this, &Rechnerfenster::ergebnisseZuruecksetzen);
    return h;
}

QCheckBox* Rechnerfenster::schalter(const QString& text, const QString& schluessel, bool vorgabe)
{
    auto* c = new QCheckBox(text, this);
    c->setChecked(vorgabe);
    m_schalter->addWidget(c);
    // Only a switch with a key is persisted; one without keeps its vorgabe each time the window
    // opens.
    if (!schluessel.isEmpty()) m_gespeichert.append({c, schluessel});
    connect(c, &QCheckBox::toggled, this, &Rechnerfenster::ergebnisseZuruecksetzen);
    return c;
}

void Rechnerfenster::rahmenLaden()
{
    if (!dienste().Fenstereinstellungen()) return;
    for (const auto& g : m_gespeichert) {
        // The current state serves as the default, so a key that was never stored leaves the
        // declared vorgabe in place.
        const QString vorgabe = g.schalter->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
        g.schalter->setChecked(Schalterzustand(Einstellung_lesen(abschnitt(), g.schluessel, vorgabe)));
    }
}

bool Rechnerfenster::Schalterzustand(const QString& text)
{
    double zustand = 0;
    // Fix compares the value with its whole part: "1.5" throws, "0" gives false, and any other
    // whole number such as "2" or "-1" gives true.
    if (!Zahl_lesen(text.toStdString(), zustand) || zustand != Fix(zustand))
        throw std::invalid_argument("gespeicherter Schalter ist keine ganze Zahl");
    return zustand != 0;
}

void Rechnerfenster::rahmenGeschlossen()
{
    // Written on every close, whatever the setting Fenstereinstellungen says; only the reading
    // depends on it.
    for (const auto& g : m_gespeichert)
        Einstellung_speichern(abschnitt(), g.schluessel,
                              g.schalter->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}

QLabel* Rechnerfenster::ergebnis(const QString& text)
{
    const int zeile = m_ergebnisGitter->rowCount();
    auto* beschr = new QLabel(text, m_ergebnisRahmen);
    auto* wert = new QLabel(KEIN_ERGEBNIS, m_ergebnisRahmen);
    QFont f = wert->font();
    f.setBold(true);
    wert->setFont(f);
    wert->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Wide enough for "0000,00 sm" plus 6 pixels, so that usual results fit without the window
    // re-fitting.
    wert->setMinimumWidth(QFontMetrics(f).horizontalAdvance(QStringLiteral("0000,00 sm")) + 6);
    wert->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_ergebnisGitter->addWidget(beschr, zeile, 0);
    m_ergebnisGitter->addWidget(wert, zeile, 1);
    // Results keep their declaration order; the default protokollPruefung checks only the first.
    m_ergebnisse.append(wert);
    return wert;
}

void Rechnerfenster::zeileZeigen(QWidget* feld, bool sichtbar)
{
    for (const auto& z : m_zeilen)
        if (z.feld == feld)
            for (QWidget* t : z.teile) t->setVisible(sichtbar);
    groesseAnpassen();
}

void Rechnerfenster::groesseAnpassen()
{
    if (!rahmen()) return;  // einbetten() fits the window when it is placed
    adjustSize();
    // The frame is fixed to its size hint, so it shrinks as well as grows when rows hide or
    // appear.
    rahmen()->setFixedSize(rahmen()->sizeHint());
}

QString Rechnerfenster::beschriftung(QWidget* feld) const
{
    for (const auto& z : m_zeilen)
        if (z.feld == feld) return z.beschriftung;
    return {};
}

void Rechnerfenster::ergebnisseZuruecksetzen()
{
    for (QLabel* l : m_ergebnisse) l->setText(KEIN_ERGEBNIS);
}

QList<QLabel*> Rechnerfenster::protokollPruefung() const
{
    // With no result labels the list is empty, and protokollBereit then allows the record.
    return m_ergebnisse.isEmpty() ? QList<QLabel*>{} : QList<QLabel*>{m_ergebnisse.first()};
}

bool Rechnerfenster::protokollBereit() const
{
    for (QLabel* l : protokollPruefung())
        if (l->text() == KEIN_ERGEBNIS) return false;
    return true;
}

void Rechnerfenster::bereich(QWidget* inhalt)
{
    inhalt->setParent(this);
    m_schalter->addWidget(inhalt);
}

QLabel* Rechnerfenster::ergebnis(const QString& text, const QString& zeichen)
{
    QLabel* wert = ergebnis(text);
    // Caption and sign share the caption column, the sign flush right before the value.
    const int zeile = m_ergebnisGitter->rowCount() - 1;
    // The caption that ergebnis(text) just placed in column 0 of the last row.
    QLayoutItem* item = m_ergebnisGitter->itemAtPosition(zeile, 0);
    auto* beschr = item ? qobject_cast<QLabel*>(item->widget()) : nullptr;
    // When no caption label is found, the row stays as a plain result row without the sign.
    if (!beschr) return wert;
    m_ergebnisGitter->removeWidget(beschr);
    auto* paar = new QWidget(m_ergebnisRahmen);
    auto* l = new QHBoxLayout(paar);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(12);
    beschr->setParent(paar);
    l->addWidget(beschr);
    l->addStretch(1);
    // The sign becomes the second direct child label of paar, which ergebnisbeschriftung reads as
    // teil 1.
    l->addWidget(new QLabel(zeichen, paar));
    m_ergebnisGitter->addWidget(paar, zeile, 0);
    return wert;
}

void Rechnerfenster::ergebnislinie()
{
    auto* linie = new QFrame(m_ergebnisRahmen);
    linie->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    // The line takes a grid row of its own spanning caption and value, so the next ergebnis() goes
    // below it.
    m_ergebnisGitter->addWidget(linie, m_ergebnisGitter->rowCount(), 0, 1, 2);
}

void Rechnerfenster::meldungsname(QWidget* feld, const QString& name)
{
    // eingabefehler uses this property in preference to the row's caption.
    feld->setProperty("pelagrixMeldungsname", name);
}

void Rechnerfenster::beschriftungErsetzen(QWidget* feld, QWidget* schalter)
{
    for (auto& z : m_zeilen) {
        if (z.feld != feld || z.teile.isEmpty()) continue;
        QWidget* alt = z.teile.first();
        int zeile = 0, spalte = 0, hoehe = 0, breite = 0;
        // The switch takes over the cell of the caption it replaces.
        m_eingaben->getItemPosition(m_eingaben->indexOf(alt), &zeile, &spalte, &hoehe, &breite);
        m_eingaben->removeWidget(alt);
        // The caption text is still kept in z.beschriftung, so message 1 still names the field by
        // it.
        delete alt;
        schalter->setParent(this);
        m_eingaben->addWidget(schalter, zeile, 0);
        // Recorded in teile so that zeileZeigen hides the switch together with the row.
        z.teile.first() = schalter;
        return;
    }
}

void Rechnerfenster::daneben(QWidget* teil)
{
    teil->setParent(this);
    // Column 2 of the last row, like hemisphaere(): call it right after the field it belongs to.
    m_eingaben->addWidget(teil, m_eingaben->rowCount() - 1, 2);
    if (!m_zeilen.isEmpty()) m_zeilen.last().teile.append(teil);
}

void Rechnerfenster::trennlinie()
{
    auto* linie = new QFrame(this);
    linie->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    // Spans all three used columns, on a row of its own.
    m_eingaben->addWidget(linie, m_eingaben->rowCount(), 0, 1, 3);
}

QPushButton* Rechnerfenster::knopf(const QString& text, const QString& tipp)
{
    auto* b = Befehlsknopf(text, this, tipp);
    // Looks among the main layout's sub-layouts for the column holding m_schliessen; if none is
    // found the button is returned as a child of the window without being placed.
    if (auto* s = layout())
        for (int i = 0; i < s->count(); ++i)
            if (auto* spalte = qobject_cast<QVBoxLayout*>(s->itemAt(i)->layout());
                spalte && spalte->indexOf(m_schliessen) >= 0) {
                spalte->insertWidget(spalte->indexOf(m_schliessen), b);
                break;
            }
    return b;
}

void Rechnerfenster::seitenbereich(QWidget* inhalt)
{
    inhalt->setParent(this);
    if (auto* haupt = qobject_cast<QHBoxLayout*>(layout())) haupt->insertWidget(haupt->count() - 1, inhalt);
}

void Rechnerfenster::cmdBerechnen_Click()
{
    falle(QStringLiteral(" cmdBerechnen_Click"), [this] { berechnen(); });
    // The window has a fixed size: a result longer than the room its label was given would be
    // cut, so the window grows to show it whole.
    for (const QLabel* l : findChildren<QLabel*>())
        if (l->isVisibleTo(this) && l->sizeHint().width() > l->width()) {
            groesseAnpassen();
            break;
        }
}

bool Rechnerfenster::uebungRechnen()
{
    // Runs under the same trap title as the button; a false from the trap means the calculation
    // threw and there is no solution.
    if (!falle(QStringLiteral(" cmdBerechnen_Click"), [this] { berechnen(); })) return false;
    for (const QLabel* l : protokollPruefung())
        if (l->text() == QLatin1String("---")) return false;
    return true;
}

QStringList Rechnerfenster::uebungsloesung() const
{
    return protokollZeilen();
}

void Rechnerfenster::cmdProtokoll_Click()
{
    falle(QStringLiteral(" cmdProtokoll_Click"), [this] {
        if (!protokollBereit()) {
            // Message 2 stands for a missing result; nothing is written.
            Fehlermeldung(2, {}, this);
            return;
        }
        protokollSchreiben(protokollTitel(), protokollZeilen());
    });
}

void Rechnerfenster::eingabefehler(QWidget* feld) const
{
    const QVariant name = feld->property("pelagrixMeldungsname");
    // Message 1 gets the name in quotes, for example " 'Breite'", from the property when one is
    // set, else from the row's caption.
    Fehlermeldung(1, QStringLiteral(" '") + (name.isValid() ? name.toString() : beschriftung(feld)) + QStringLiteral("'"),
                  const_cast<Rechnerfenster*>(this));
    feld->setFocus();
    // Throwing unwinds berechnen() at once, so no result is set from an invalid input.
    throw Abbruch{};
}

double Rechnerfenster::zahlLesen(Zahlenfeld* feld) const
{
    double v = 0.0;
    // eingabefehler never returns, so v is only returned after a successful parse.
    if (!Zahl_lesen(feld->text().toStdString(), v)) eingabefehler(feld);
    return v;
}

double Rechnerfenster::gradMinutenLesen(Maskenfeld* feld, double grenze, bool nullErlaubt) const
{
    const std::string t = feld->vervollstaendigen().toStdString();
    // The letter "N" is passed only for the range check; the sign is applied later in winkelLesen.
    if (Winkel_lesen(t, "N", grenze) == UNGUELTIGER_WINKEL) eingabefehler(feld);
    double v = 0;
    // Its result is ignored because Winkel_lesen has already accepted the text.
    Zahl_lesen(Maske_bereinigen(std::string(t)), v);
    // A box reading 00°00,0' gives 0 and is refused unless nullErlaubt is true.
    if (!nullErlaubt && v == 0) eingabefehler(feld);
    return v;
}

double Rechnerfenster::winkelLesen(Maskenfeld* feld, const QString& buchstabe, double grenze, bool nullErlaubt) const
{
    double v = gradMinutenLesen(feld, grenze, nullErlaubt);
    // The sign goes onto the degree-minute number before conversion: 54°30,5' with "S" becomes
    // -54.305.
    if (buchstabe == QLatin1String("S") || buchstabe == QLatin1String("W")) v = -v;
    return GradMin_zu_Grad(v);
}

void Rechnerfenster::setzen(QLabel* ergebnis, double wert, const QString& formatmaske)
{
    ergebnis->setText(Formatieren(Endlich(wert), formatmaske));
}

// ---- rows of a window's own and waypoint lists ----

void Rechnerfenster::kopfbereich(QWidget* inhalt)
{
    inhalt->setParent(this);
    // m_eingaben's parent is the left column; index 0 puts the widget above the input grid.
    if (auto* links = qobject_cast<QBoxLayout*>(m_eingaben->parent())) links->insertWidget(0, inhalt);
}

void Rechnerfenster::eigeneZeile(const QString& text, QWidget* inhalt)
{
    const int zeile = m_eingaben->rowCount();
    inhalt->setParent(this);
    Zeile z{inhalt, text, {}};
    if (!text.isEmpty()) {
        auto* label = new QLabel(text, this);
        label->setBuddy(inhalt);
        m_eingaben->addWidget(label, zeile, 0);
        // The caption label is created and listed in teile only when a text is given.
        z.teile.append(label);
    }
    // The widget spans columns 1 and 2, leaving no cell for a letter or a sign.
    m_eingaben->addWidget(inhalt, zeile, 1, 1, 2);
    z.teile.append(inhalt);
    m_zeilen.append(z);
}

QLabel* Rechnerfenster::ergebnisbeschriftung(QLabel* ergebnis, int teil) const
{
    // A label that is not in the result grid gives -1 and so nullptr.
    const int i = m_ergebnisGitter->indexOf(ergebnis);
    if (i < 0) return nullptr;
    int zeile = 0, spalte = 0, hoehe = 0, breite = 0;
    m_ergebnisGitter->getItemPosition(i, &zeile, &spalte, &hoehe, &breite);
    QLayoutItem* item = m_ergebnisGitter->itemAtPosition(zeile, 0);
    QWidget* w = item ? item->widget() : nullptr;
    // A plain caption row has only teil 0.
    if (auto* l = qobject_cast<QLabel*>(w)) return teil == 0 ? l : nullptr;
    if (!w) return nullptr;
    // A paired row's direct child labels are, in order, the caption and the sign.
    const auto teile = w->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
    return teil >= 0 && teil < teile.size() ? teile[teil] : nullptr;
}

QComboBox* Rechnerfenster::wegpunktliste(const QString& text, Maskenfeld* breite, Hemisphaere* vzPhi,
                                         Maskenfeld* laenge, Hemisphaere* vzLambda)
{
    auto* liste = new QComboBox(this);
    // Compact in the window; the drop-down is widened to the longest name.
    liste->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // At least 14 characters wide in the window.
    liste->setMinimumContentsLength(14);
    eigeneZeile(text, liste);
    Wegpunktliste_anmelden(liste);
    // Registered without a reset callback; wegpunkteBinden supplies the reset for a chosen entry.
    feldAnmelden(liste);
    wegpunkteBinden(liste, breite, vzPhi, laenge, vzLambda, [this] { ergebnisseZuruecksetzen(); });
    return liste;
}

}  // namespace pelagrix
