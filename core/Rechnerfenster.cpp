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

#include <QAbstractItemView>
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

const QString KEIN_ERGEBNIS = QStringLiteral("---");

}  // namespace

Rechnerfenster::Rechnerfenster(Hauptfensterdienste& dienste, const QString& abschnitt, QWidget* eltern)
    : Werkzeugfenster(dienste, abschnitt, eltern)
{

    auto* haupt = new QHBoxLayout(this);
    haupt->setContentsMargins(10, 10, 10, 10);
    haupt->setSpacing(14);

    auto* links = new QVBoxLayout;
    links->setSpacing(8);
    m_eingaben = new QGridLayout;
    m_eingaben->setHorizontalSpacing(10);
    m_eingaben->setVerticalSpacing(6);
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
    haupt->addLayout(links, 1);

    auto* knoepfe = new QVBoxLayout;
    knoepfe->setSpacing(6);
    m_berechnen = Befehlsknopf(QStringLiteral("&Berechnen"), this);
    m_berechnen->setDefault(true);
    m_protokoll = Befehlsknopf(QStringLiteral("&Protokoll"), this, QStringLiteral("Protokolleintrag erzeugen"));
    m_schliessen = Befehlsknopf(QStringLiteral("&Schließen"), this);
    for (auto* b : {m_berechnen, m_protokoll, m_schliessen}) knoepfe->addWidget(b);
    knoepfe->addStretch(1);
    auto* hilfe = Hilfeknopf(this);
    knoepfe->addWidget(hilfe, 0, Qt::AlignRight);
    haupt->addLayout(knoepfe);

    connect(m_berechnen, &QPushButton::clicked, this, &Rechnerfenster::cmdBerechnen_Click);
    connect(m_protokoll, &QPushButton::clicked, this, &Rechnerfenster::cmdProtokoll_Click);
    connect(m_schliessen, &QPushButton::clicked, this, [this] {
        if (rahmen()) rahmen()->close();
        else close();
    });
    connect(hilfe, &QToolButton::clicked, this, [this] { Hilfe_zeigen(this->hilfethema()); });
}

void Rechnerfenster::feldAnmelden(QWidget* feld, const QString& text, QWidget* zeilenInhalt)
{
    const int zeile = m_eingaben->rowCount();
    auto* label = new QLabel(text, this);
    label->setBuddy(feld);
    m_eingaben->addWidget(label, zeile, 0);
    m_eingaben->addWidget(zeilenInhalt, zeile, 1);
    m_zeilen.append({feld, text, {label, zeilenInhalt}});
    m_felder.append(feld);
    feld->installEventFilter(this);
}

Zahlenfeld* Rechnerfenster::zahl(const QString& text, const QString& einheit, Filtergrenzen grenzen,
                                 const QString& vorgabe)
{
    auto* feld = new Zahlenfeld(grenzen, this);
    // A click on the frame or on the unit beside the digits acts as one on the box itself.
    auto* rahmen = Eingaberahmen(feld, einheit, this);
    feld->setText(vorgabe);
    const int breite = feld->fontMetrics().horizontalAdvance(QString(grenzen.maxLaenge + 1, '0'));
    feld->setFixedWidth(breite + 8);
    feldAnmelden(feld, text, rahmen);
    connect(feld, &QLineEdit::textChanged, this, &Rechnerfenster::ergebnisseZuruecksetzen);
    return feld;
}

Zahlenfeld* Rechnerfenster::augeshoeheFeld(const QString& text)
{
    return zahl(text, QStringLiteral("m"), feld::Hoehe, Einstellungen().AHWert);
}

Maskenfeld* Rechnerfenster::maske(const QString& text, const QString& maske)
{
    auto* feld = new Maskenfeld(maske, this);
    // A click on the white frame puts the focus into the box with its whole text selected.
    auto* rahmen = Eingaberahmen(feld, {}, this);
    feld->setFixedWidth(feld->fontMetrics().horizontalAdvance(QString(maske.size() + 2, '0')) + 8);
    feldAnmelden(feld, text, rahmen);
    connect(feld, &QLineEdit::textChanged, this, &Rechnerfenster::ergebnisseZuruecksetzen);
    return feld;
}

Hemisphaere* Rechnerfenster::hemisphaere(const QString& erster, const QString& zweiter, const QString& anfang)
{
    auto* h = new Hemisphaere(erster, zweiter, anfang, this);
    const int zeile = m_eingaben->rowCount() - 1;
    m_eingaben->addWidget(h, zeile, 2);
    if (!m_zeilen.isEmpty()) m_zeilen.last().teile.append(h);
    // Letters typed in the box set it.
    if (!m_felder.isEmpty()) m_felder.last()->setProperty("pelagrixHemisphaere", QVariant::fromValue(static_cast<QObject*>(h)));
    connect(h, &Hemisphaere::umgeschaltet, this, &Rechnerfenster::ergebnisseZuruecksetzen);
    return h;
}

QCheckBox* Rechnerfenster::schalter(const QString& text, const QString& schluessel, bool vorgabe)
{
    auto* c = new QCheckBox(text, this);
    c->setChecked(vorgabe);
    m_schalter->addWidget(c);
    if (!schluessel.isEmpty()) m_gespeichert.append({c, schluessel});
    connect(c, &QCheckBox::toggled, this, &Rechnerfenster::ergebnisseZuruecksetzen);
    return c;
}

void Rechnerfenster::rahmenLaden()
{
    if (!dienste().Fenstereinstellungen()) return;
    for (const auto& g : m_gespeichert) {
        const QString vorgabe = g.schalter->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
        double zustand = 0;
        if (!Zahl_lesen(Einstellung_lesen(abschnitt(), g.schluessel, vorgabe).toStdString(), zustand)
            || zustand != Fix(zustand))
            throw std::invalid_argument("gespeicherter Schalter ist keine ganze Zahl");
        g.schalter->setChecked(zustand != 0);
    }
}

void Rechnerfenster::rahmenGeschlossen()
{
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
    wert->setMinimumWidth(QFontMetrics(f).horizontalAdvance(QStringLiteral("0000,00 sm")) + 6);
    wert->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_ergebnisGitter->addWidget(beschr, zeile, 0);
    m_ergebnisGitter->addWidget(wert, zeile, 1);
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
    QLayoutItem* item = m_ergebnisGitter->itemAtPosition(zeile, 0);
    auto* beschr = item ? qobject_cast<QLabel*>(item->widget()) : nullptr;
    if (!beschr) return wert;
    m_ergebnisGitter->removeWidget(beschr);
    auto* paar = new QWidget(m_ergebnisRahmen);
    auto* l = new QHBoxLayout(paar);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(12);
    beschr->setParent(paar);
    l->addWidget(beschr);
    l->addStretch(1);
    l->addWidget(new QLabel(zeichen, paar));
    m_ergebnisGitter->addWidget(paar, zeile, 0);
    return wert;
}

void Rechnerfenster::ergebnislinie()
{
    auto* linie = new QFrame(m_ergebnisRahmen);
    linie->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    m_ergebnisGitter->addWidget(linie, m_ergebnisGitter->rowCount(), 0, 1, 2);
}

void Rechnerfenster::meldungsname(QWidget* feld, const QString& name)
{
    feld->setProperty("pelagrixMeldungsname", name);
}

void Rechnerfenster::beschriftungErsetzen(QWidget* feld, QWidget* schalter)
{
    for (auto& z : m_zeilen) {
        if (z.feld != feld || z.teile.isEmpty()) continue;
        QWidget* alt = z.teile.first();
        int zeile = 0, spalte = 0, hoehe = 0, breite = 0;
        m_eingaben->getItemPosition(m_eingaben->indexOf(alt), &zeile, &spalte, &hoehe, &breite);
        m_eingaben->removeWidget(alt);
        delete alt;
        schalter->setParent(this);
        m_eingaben->addWidget(schalter, zeile, 0);
        z.teile.first() = schalter;
        return;
    }
}

void Rechnerfenster::daneben(QWidget* teil)
{
    teil->setParent(this);
    m_eingaben->addWidget(teil, m_eingaben->rowCount() - 1, 2);
    if (!m_zeilen.isEmpty()) m_zeilen.last().teile.append(teil);
}

void Rechnerfenster::trennlinie()
{
    auto* linie = new QFrame(this);
    linie->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    m_eingaben->addWidget(linie, m_eingaben->rowCount(), 0, 1, 3);
}

QPushButton* Rechnerfenster::knopf(const QString& text, const QString& tipp)
{
    auto* b = Befehlsknopf(text, this, tipp);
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
    Fehlerfalle(QStringLiteral(" cmdBerechnen_Click"), [this] { berechnen(); }, this);
    // The window has a fixed size: a result longer than the room its label was given would be
    // cut, so the window grows to show it whole.
    for (const QLabel* l : findChildren<QLabel*>())
        if (l->isVisibleTo(this) && l->sizeHint().width() > l->width()) {
            groesseAnpassen();
            break;
        }
}

void Rechnerfenster::cmdProtokoll_Click()
{
    Fehlerfalle(QStringLiteral(" cmdProtokoll_Click"), [this] {
        if (!protokollBereit()) {
            Fehlermeldung(2, {}, this);
            return;
        }
        Protokolldatei datei;
        dienste().Protokoll_vorbereiten(Protokoll_Pfadname());
        if (Protokoll_oeffnen(datei) == PFAD_NICHT_GEFUNDEN) return;
        datei.zeile(QString());
        datei.zeile(QString());
        datei.zeile(Protokoll_Titelzeile(Almanachvermerk(protokollTitel(), abschnitt())));
        datei.zeilen(protokollZeilen());
        datei.schliessen();
        dienste().Editor_laden(Protokollpfad());
    }, this);
}

void Rechnerfenster::eingabefehler(QWidget* feld) const
{
    const QVariant name = feld->property("pelagrixMeldungsname");
    Fehlermeldung(1, QStringLiteral(" '") + (name.isValid() ? name.toString() : beschriftung(feld)) + QStringLiteral("'"),
                  const_cast<Rechnerfenster*>(this));
    feld->setFocus();
    throw Abbruch{};
}

double Rechnerfenster::zahlLesen(Zahlenfeld* feld) const
{
    double v = 0.0;
    if (!Zahl_lesen(feld->text().toStdString(), v)) eingabefehler(feld);
    return v;
}

double Rechnerfenster::gradMinutenLesen(Maskenfeld* feld, double grenze, bool nullErlaubt) const
{
    const std::string t = feld->vervollstaendigen().toStdString();
    if (Winkel_lesen(t, "N", grenze) == UNGUELTIGER_WINKEL) eingabefehler(feld);
    double v = 0;
    Zahl_lesen(Maske_bereinigen(std::string(t)), v);
    if (!nullErlaubt && v == 0) eingabefehler(feld);
    return v;
}

double Rechnerfenster::winkelLesen(Maskenfeld* feld, const QString& buchstabe, double grenze, bool nullErlaubt) const
{
    double v = gradMinutenLesen(feld, grenze, nullErlaubt);
    if (buchstabe == QLatin1String("S") || buchstabe == QLatin1String("W")) v = -v;
    return GradMin_zu_Grad(v);
}

void Rechnerfenster::setzen(QLabel* ergebnis, double wert, const QString& formatmaske)
{
    ergebnis->setText(Formatieren(Endlich(wert), formatmaske));
}

void Rechnerfenster::fokusSetzen()
{
    for (QWidget* f : m_felder)
        if (f->isVisibleTo(this) && f->isEnabled()) {
            f->setFocus(Qt::OtherFocusReason);
            return;
        }
    setFocus();
}

bool Rechnerfenster::tasteBefehl(int taste)
{
    if (taste == Qt::Key_Return || taste == Qt::Key_Enter) {
        m_berechnen->click();
        return true;
    }
    if (taste == Qt::Key_Escape) {
        m_schliessen->click();
        return true;
    }
    return false;
}

void Rechnerfenster::keyPressEvent(QKeyEvent* k)
{
    if (!tasteBefehl(k->key())) Werkzeugfenster::keyPressEvent(k);
}

bool Rechnerfenster::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (ereignis->type() == QEvent::KeyPress && m_felder.contains(static_cast<QWidget*>(objekt))) {
        // Enter must reach "&Berechnen" even while a masked box is incomplete.
        if (tasteBefehl(static_cast<QKeyEvent*>(ereignis)->key())) return true;
    }
    return Werkzeugfenster::eventFilter(objekt, ereignis);
}

// ---- waypoint lists and rows of a window's own ----

namespace {

// A key that edits a position box means the position no longer is the chosen waypoint.
class Wahlloescher : public QObject {
public:
    explicit Wahlloescher(QComboBox* liste) : QObject(liste), m_liste(liste) {}

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        if (ereignis->type() == QEvent::KeyPress) {
            const auto* k = static_cast<QKeyEvent*>(ereignis);
            const int t = k->key();
            const bool befehl = t == Qt::Key_Return || t == Qt::Key_Enter || t == Qt::Key_Escape
                || t == Qt::Key_Tab || t == Qt::Key_Backtab;
            if (!befehl && (!k->text().isEmpty() || t == Qt::Key_Delete || t == Qt::Key_Backspace))
                m_liste->setCurrentIndex(-1);
        }
        return QObject::eventFilter(objekt, ereignis);
    }

private:
    QComboBox* m_liste;
};

}  // namespace

void Liste_Breite_anpassen(QComboBox* liste, QWidget* fenster)
{
    if (!liste) return;
    const QFontMetrics fm((fenster ? fenster : liste)->font());
    // Not yet laid out, the list has no width of its own; it will get its size hint.
    const int breite = liste->isVisible() ? liste->width() : liste->sizeHint().width();
    long long w = std::llround(double(breite) * TWIPS_PRO_PIXEL);
    for (int i = 0; i < liste->count(); ++i)
        w = std::max(w, static_cast<long long>(fm.horizontalAdvance(liste->itemText(i))) * TWIPS_PRO_PIXEL);
    liste->view()->setMinimumWidth(static_cast<int>(std::nearbyint(double(w + 10) / 12.7)));
}

void Rechnerfenster::kopfbereich(QWidget* inhalt)
{
    inhalt->setParent(this);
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
        z.teile.append(label);
    }
    m_eingaben->addWidget(inhalt, zeile, 1, 1, 2);
    z.teile.append(inhalt);
    m_zeilen.append(z);
}

QLabel* Rechnerfenster::ergebnisbeschriftung(QLabel* ergebnis, int teil) const
{
    const int i = m_ergebnisGitter->indexOf(ergebnis);
    if (i < 0) return nullptr;
    int zeile = 0, spalte = 0, hoehe = 0, breite = 0;
    m_ergebnisGitter->getItemPosition(i, &zeile, &spalte, &hoehe, &breite);
    QLayoutItem* item = m_ergebnisGitter->itemAtPosition(zeile, 0);
    QWidget* w = item ? item->widget() : nullptr;
    if (auto* l = qobject_cast<QLabel*>(w)) return teil == 0 ? l : nullptr;
    if (!w) return nullptr;
    const auto teile = w->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
    return teil >= 0 && teil < teile.size() ? teile[teil] : nullptr;
}

QComboBox* Rechnerfenster::wegpunktliste(const QString& text, Maskenfeld* breite, Hemisphaere* vzPhi,
                                         Maskenfeld* laenge, Hemisphaere* vzLambda)
{
    auto* liste = new QComboBox(this);
    // Compact in the window; the drop-down is widened to the longest name.
    liste->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    liste->setMinimumContentsLength(14);
    eigeneZeile(text, liste);
    Wegpunktliste_anmelden(liste);
    m_felder.append(liste);
    liste->installEventFilter(this);

    auto* loescher = new Wahlloescher(liste);
    for (QLineEdit* f : {static_cast<QLineEdit*>(breite), static_cast<QLineEdit*>(laenge)})
        if (f) f->installEventFilter(loescher);
    for (Hemisphaere* h : {vzPhi, vzLambda})
        if (h) connect(h, &Hemisphaere::umgeschaltet, liste, [liste] { liste->setCurrentIndex(-1); });

    connect(liste, &QComboBox::currentIndexChanged, this, [=, this](int i) {
        if (i < 0) return;
        Fehlerfalle(QStringLiteral(" cboWegpunkt_Click"), [&] {
            const QStringList satz = liste->itemData(i).toStringList();
            if (satz.size() < 4) return;
            // A letter other than the two of its hemisphere would leave the toggle stuck.
            if (breite) breite->setzen(satz[0]);
            if (vzPhi && (satz[1] == QLatin1String("N") || satz[1] == QLatin1String("S"))) vzPhi->setzen(satz[1]);
            if (laenge) laenge->setzen(satz[2]);
            if (vzLambda && (satz[3] == QLatin1String("E") || satz[3] == QLatin1String("W")))
                vzLambda->setzen(satz[3]);
            ergebnisseZuruecksetzen();
        }, this);
    });
    return liste;
}

void Rechnerfenster::wegpunkteLesen(QComboBox* liste)
{
    {
        const QSignalBlocker sperre(liste);
        liste->clear();
        Wegpunkte_lesen(liste);
        // Each entry keeps its own record: a later read by another window rebuilds the shared list.
        const auto& wp = Wegpunktliste();
        for (int i = 0; i < liste->count() && i < wp.size(); ++i)
            liste->setItemData(i, QStringList{wp[i].Breite, wp[i].VzPhi, wp[i].Laenge, wp[i].VzLambda});
        liste->setCurrentIndex(-1);
    }
    Liste_Breite_anpassen(liste, this);
    Listeneintrag_waehlen(liste, Einstellungen().Wegpunkt);
}

}  // namespace pelagrix
