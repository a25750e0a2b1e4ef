/*
 * Kursfenster is a base for windows built from rows of numeric course fields, each row of one
 * Zeilenart: Option rows carry a radio button that makes the row the given course, Ablenkung and
 * Missweisung rows carry a checkbox that locks the field while checked, Frei rows start editable
 * and Passiv rows are locked whenever the given course changes. Locking means read-only, no focus,
 * a flat frame in the window colour, and the event filter swallows typing into locked fields.
 * frmKursbeschickung builds the nine-row chain from MgK to KüG, hands all nine texts to
 * Kursbeschickung_Berechnen and writes back the completed fields plus the MgFw and BWS labels. For
 * practice, uebungRechnen computes the task, copies the answers into hidden labels and restores
 * the posed texts.
 */
#include "terrestrial/frmKursbeschickung.h"

#include "core/Hauptfensterdienste.h"
#include "core/Symbole.h"
#include "core/modAllgemein.h"
#include "core/modDatenmodul.h"
#include "core/modFormat.h"
#include "terrestrial/Uebungseingaben.h"
#include "terrestrial/frmTerrestrisch.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>


namespace pelagrix {

namespace {

QString Ohne_Kuerzel(QString text)
{
    return text.remove(QLatin1Char('&'));
}

}  // namespace

// ---------------------------------------------------------------- Kursfenster

Kursfenster::Kursfenster(Hauptfensterdienste& dienste, const QString& name, QWidget* eltern)
    : Rechnerfenster(dienste, name, eltern)
{
    m_loeschen = knopf(QStringLiteral("&Löschen"), QStringLiteral("Löscht alle Eingaben"));
    connect(m_loeschen, &QPushButton::clicked, this, &Kursfenster::cmdLoeschen_Click);
}

Zahlenfeld* Kursfenster::kursfeld(const QString& text, Zeilenart art)
{
    // The row's index is its position in m_kurs, m_arten, m_optionen and m_loesung, which each
    // grow by one entry per call, so the four stay in step.
    const int index = int(m_kurs.size());
    Zahlenfeld* f = zahl(Ohne_Kuerzel(text), QStringLiteral("°"), feld::Kurs);
    f->setAlignment(Qt::AlignRight);
    m_kurs.append(f);
    m_arten.append(art);
    QRadioButton* option = nullptr;
    switch (art) {
    case Zeilenart::Option:
        option = new QRadioButton(text, this);
        option->setAutoExclusive(true);
        // The radio button takes the place of the field's caption; all option buttons share this
        // window as parent and are auto-exclusive, so checking one unchecks the others.
        beschriftungErsetzen(f, option);
        connect(option, &QRadioButton::toggled, this, [this, index](bool an) {
            // Only the button turning on acts; the one turning off sends toggled(false), which is
            // ignored.
            if (an) optKurse_Click(index);
        });
        break;
    case Zeilenart::Ablenkung:
    case Zeilenart::Missweisung: {
        auto* c = new QCheckBox(text, this);
        // Only the last checkbox of each kind is kept; laden and zustaendeAuffrischen dereference
        // both pointers, so such a window needs one row of each kind.
        beschriftungErsetzen(f, c);
        (art == Zeilenart::Ablenkung ? m_chkAbl : m_chkMw) = c;
        connect(c, &QCheckBox::clicked, this, &Kursfenster::zustaendeAuffrischen);
        break;
    }
    case Zeilenart::Frei:
    case Zeilenart::Passiv:
        break;
    }
    // Rows without an option store nullptr so the indices keep lining up.
    m_optionen.append(option);
    // Frei rows start editable and every other kind starts locked until kurseFertig or the
    // checkboxes open it.
    zustandSetzen(index, art == Zeilenart::Frei, false);
    // The practice result of the field, kept out of the layout: its name ("KüG", "Abl") is what
    // the practice panel calls the answer, as the window has no caption for it.
    QString name = Ohne_Kuerzel(text);
    // E.g. "+ &Abl" becomes "Abl", while "KüG" stays as it is.
    if (name.startsWith(QLatin1String("+ "))) name.remove(0, 2);
    auto* loesung = new QLabel(QStringLiteral("---"), this);
    loesung->setObjectName(name);
    loesung->setAccessibleName(name);
    loesung->hide();
    m_loesung.append(loesung);
    return f;
}

void Kursfenster::kurseFertig()
{
    // If the first option was already checked no toggled signal comes, so optKurse_Click is also
    // called directly below.
    for (QRadioButton* o : m_optionen)
        if (o) {
            o->setChecked(true);
            break;
        }
    optKurse_Click(gegeben());
}

bool Kursfenster::aktiv(int i) const
{
    return !m_kurs.at(i)->isReadOnly();
}

int Kursfenster::gegeben() const
{
    for (int i = 0; i < m_optionen.size(); ++i)
        if (m_optionen[i] && m_optionen[i]->isChecked()) return i;
    return 0;
}

void Kursfenster::zustandSetzen(int i, bool an, bool fett)
{
    Zahlenfeld* f = m_kurs[i];
    // Read-only together with NoFocus keeps locked fields out of the tab order while their text
    // stays visible.
    f->setReadOnly(!an);
    f->setFocusPolicy(an ? Qt::StrongFocus : Qt::NoFocus);
    QFont schrift = f->font();
    schrift.setBold(fett);
    f->setFont(schrift);
    // Passive fields lie flat in the window's own colour, so the eye finds the editable ones.
    if (auto* rahmen = qobject_cast<QFrame*>(f->parentWidget())) {
        // Only a field sitting directly in a QFrame gets the frame and colour change; otherwise
        // only read-only, focus and bold change.
        rahmen->setFrameStyle(an ? (QFrame::StyledPanel | QFrame::Sunken) : (QFrame::Panel | QFrame::Plain));
        rahmen->setLineWidth(an ? 1 : 0);
        QPalette pal = rahmen->palette();
        // Editable rows get white and locked ones the window colour, set on both the frame and the
        // field.
        const QColor grund = an ? QColor(Qt::white) : palette().color(QPalette::Window);
        pal.setColor(QPalette::Window, grund);
        rahmen->setPalette(pal);
        QPalette feldpal = f->palette();
        feldpal.setColor(QPalette::Base, grund);
        f->setPalette(feldpal);
    }
}

void Kursfenster::optKurse_Click(int feld)
{
    // Locks every Option and Passiv row, then opens the chosen one in bold; Frei rows keep their
    // state and the check rows are set from their boxes right after.
    for (int i = 0; i < m_kurs.size(); ++i)
        if (m_arten[i] == Zeilenart::Option || m_arten[i] == Zeilenart::Passiv) zustandSetzen(i, false, false);
    zustandSetzen(feld, true, true);
    zustaendeAuffrischen();
    // Before the window is placed, a focus would activate it ahead of the frame's bookkeeping.
    if (isVisible()) m_kurs[feld]->setFocus();
}

void Kursfenster::zustaendeAuffrischen()
{
    for (int i = 0; i < m_kurs.size(); ++i) {
        // A checked box means the value comes from the table or the settings, so the field is
        // locked; unchecked it is editable.
        if (m_arten[i] == Zeilenart::Ablenkung) zustandSetzen(i, !m_chkAbl->isChecked(), false);
        if (m_arten[i] == Zeilenart::Missweisung) zustandSetzen(i, !m_chkMw->isChecked(), false);
    }
}

std::vector<std::string> Kursfenster::texte() const
{
    std::vector<std::string> t;
    for (Zahlenfeld* f : m_kurs) t.push_back(U8(f->text()));
    return t;
}

void Kursfenster::texteSetzen(const std::vector<std::string>& t)
{
    // Texts beyond the number of fields, and fields beyond the number of texts, are left alone.
    for (std::size_t i = 0; i < t.size() && i < std::size_t(m_kurs.size()); ++i) m_kurs[int(i)]->setText(Text(t[i]));
}

void Kursfenster::leeren()
{
    for (Zahlenfeld* f : m_kurs) f->clear();
}

void Kursfenster::cmdLoeschen_Click()
{
    leeren();
    // After clearing, the first option is chosen again and all field states are rebuilt.
    kurseFertig();
}

void Kursfenster::aufgabeSetzen(int gegeben, bool ablenkungAusTabelle, const QStringList& felder)
{
    // Picks the given row through the practice helpers and turns the variation setting off so Mw
    // is typed; felder.value gives an empty string for any missing index.
    uebung::Waehlen(m_optionen.at(gegeben));
    uebung::Schalter_setzen(m_chkAbl, ablenkungAusTabelle);
    uebung::Schalter_setzen(m_chkMw, false);
    for (int i = 0; i < m_kurs.size(); ++i) m_kurs[i]->setText(felder.value(i));
}

bool Kursfenster::uebungRechnen()
{
    // The posed texts are kept so the window can be put back after the base computation fills the
    // fields.
    const std::vector<std::string> gestellt = texte();
    bool gerechnet = Rechnerfenster::uebungRechnen();
    // The computed texts are stored for uebungsloesung before the posed ones are restored.
    m_uebungstexte = texte();
    // A computation that stopped leaves the sought fields as they were: empty.
    for (const std::string& t : m_uebungstexte) gerechnet = gerechnet && !t.empty();
    // Each hidden label gets its computed value with a degree sign, e.g. 123 becomes "123°", or
    // "---" when the computation stopped.
    for (int i = 0; i < m_loesung.size(); ++i)
        m_loesung[i]->setText(gerechnet ? Text(m_uebungstexte[std::size_t(i)]) + QStringLiteral("°") : QStringLiteral("---"));
    // Putting the task back leaves the sought fields empty; the answers live only in the hidden
    // labels.
    texteSetzen(gestellt);
    return gerechnet;
}

void Kursfenster::laden()
{
    const Programmeinstellungen& e = Einstellungen();
    for (int i = 0; i < TABELLENEINTRAEGE; ++i) {
        // Each of the TABELLENEINTRAEGE entries of both tables is parsed from its settings string.
        m_ablenkung[std::size_t(i)] = Tabellenwert_lesen(U8(e.Ablenkungstabelle[std::size_t(i)]));
        m_steuer[std::size_t(i)] = Tabellenwert_lesen(U8(e.Steuertabelle[std::size_t(i)]));
    }
    m_mwWert = U8(e.MwWert);
    // setChecked does not emit clicked, so it is kurseFertig below that brings the locked states
    // in line with these boxes.
    m_chkAbl->setChecked(Schalterzustand(e.AblenkungstabelleVerwenden));
    m_chkMw->setChecked(Schalterzustand(e.MissweisungVerwenden));
    kurseFertig();
}

void Kursfenster::fokusSetzen()
{
    m_kurs[gegeben()]->setFocus(Qt::OtherFocusReason);
}

bool Kursfenster::eventFilter(QObject* objekt, QEvent* ereignis)
{
    // A locked field takes no typing; moving on with the arrows and Enter still work.
    if (ereignis->type() == QEvent::KeyPress) {
        auto* f = qobject_cast<Zahlenfeld*>(objekt);
        const auto* k = static_cast<QKeyEvent*>(ereignis);
        // A first character code of 32 or more counts as typing: Enter gives "\r" (13) and the
        // arrow keys give no text, so both pass, as do Ctrl and Alt shortcuts.
        if (f && f->isReadOnly() && m_kurs.contains(f) && !k->text().isEmpty() && k->text().at(0).unicode() >= 32
            && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            return true;
    }
    return Rechnerfenster::eventFilter(objekt, ereignis);
}

// ---------------------------------------------------------------- frmKursbeschickung

frmKursbeschickung::frmKursbeschickung(Hauptfensterdienste& dienste, QWidget* eltern)
    : Kursfenster(dienste, QStringLiteral("frmKursbeschickung"), eltern)
{
    using Z = Zeilenart;
    // felder() copies these rows into a nine-element array, so the count must stay at nine and the
    // order must match what Kursbeschickung_Berechnen reads.
    kursfeld(QStringLiteral("&MgK"), Z::Option);
    kursfeld(QStringLiteral("+ &Abl"), Z::Ablenkung);
    trennlinie();
    kursfeld(QStringLiteral("m&wK"), Z::Option);
    kursfeld(QStringLiteral("&+ Mw"), Z::Missweisung);
    trennlinie();
    kursfeld(QStringLiteral("rw&K"), Z::Option);
    kursfeld(QStringLiteral("+ BW"), Z::Frei);
    trennlinie();
    kursfeld(QStringLiteral("K&dW"), Z::Option);
    kursfeld(QStringLiteral("+ BS"), Z::Frei);
    m_strom = new QToolButton(this);
    m_strom->setIcon(Piktogramm(Symbolart::Strom));
    m_strom->setIconSize(QSize(16, 16));
    m_strom->setToolTip(QStringLiteral("Stromberechnung aufrufen"));
    m_strom->setFocusPolicy(Qt::NoFocus);
    daneben(m_strom);
    // Opens the window named "frmStrom" through the main-window services; no value is carried
    // over.
    connect(m_strom, &QToolButton::clicked, this, [this] { this->dienste().Fenster_oeffnen(QStringLiteral("frmStrom")); });
    trennlinie();
    kursfeld(QStringLiteral("Kü&G"), Z::Option);

    // The two extra result rows are appended below what the result frame's grid already holds.
    auto* gitter = qobject_cast<QGridLayout*>(ergebnisrahmen()->layout());
    auto zeile = [&](const QString& text) {
        auto* wert = new QLabel(QString::fromUtf8(KURSBESCHICKUNG_LEER), ergebnisrahmen());
        QFont f = wert->font();
        f.setBold(true);
        wert->setFont(f);
        wert->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Wide enough for "-000°" plus 6 pixels, so a value does not change the width of the
        // layout.
        wert->setMinimumWidth(QFontMetrics(f).horizontalAdvance(QStringLiteral("-000°")) + 6);
        wert->setTextInteractionFlags(Qt::TextSelectableByMouse);
        const int r = gitter->rowCount();
        gitter->addWidget(new QLabel(text, ergebnisrahmen()), r, 0);
        gitter->addWidget(wert, r, 1);
        return wert;
    };
    m_mgFw = zeile(QStringLiteral("MgFw"));
    m_bws = zeile(QStringLiteral("BWS"));
    // Called last, once every row exists, so the first option and all field states are set on the
    // complete window.
    kurseFertig();
}

std::array<std::string, 9> frmKursbeschickung::felder() const
{
    std::array<std::string, 9> f;
    const auto t = texte();
    std::copy(t.begin(), t.end(), f.begin());
    return f;
}

void frmKursbeschickung::berechnen()
{
    Kursbeschickung_Eingabe e;
    e.felder = felder();
    // The row index of the checked option is cast to GegebenerKurs, so that enum has to follow the
    // row order.
    e.gegeben = static_cast<GegebenerKurs>(gegeben());
    e.ablenkungAusTabelle = chkAbl()->isChecked();
    e.missweisungAusEinstellung = chkMw()->isChecked();
    e.mwWert = mwWert();
    e.ablenkungstabelle = ablenkungstabelle();
    e.steuertabelle = steuertabelle();
    const Kursbeschickung_Ausgang a = Kursbeschickung_Berechnen(e);
    Meldungen_zeigen(this, a.meldungen, {});
    // When nothing was computed the fields and labels keep their previous text and only the
    // messages show.
    if (!a.berechnet) return;
    // All nine computed texts are written back, the given one included.
    texteSetzen({a.felder.begin(), a.felder.end()});
    m_mgFw->setText(Text(a.mgFw));
    m_bws->setText(Text(a.bws));
}

void frmKursbeschickung::leeren()
{
    Kursfenster::leeren();
    m_mgFw->setText(QString::fromUtf8(KURSBESCHICKUNG_LEER));
    m_bws->setText(QString::fromUtf8(KURSBESCHICKUNG_LEER));
}

bool frmKursbeschickung::protokollBereit() const
{
    Rechenmeldungen m;
    // The report counts as ready when building its lines raised no message.
    Kursbeschickung_Protokollzeilen(felder(), U8(m_mgFw->text()), U8(m_bws->text()), m);
    return m.empty();
}

QString frmKursbeschickung::protokollTitel() const
{
    return QString::fromUtf8(KURSBESCHICKUNG_TITEL);
}

QStringList frmKursbeschickung::protokollZeilen() const
{
    Rechenmeldungen m;
    return Zeilen(Kursbeschickung_Protokollzeilen(felder(), U8(m_mgFw->text()), U8(m_bws->text()), m));
}

}  // namespace pelagrix

namespace pelagrix {

Uebungsbeschreibung frmKursbeschickung::uebung()
{
    using uebung::Kurstext;
    enum { MgK = FELD_MGK, Abl = FELD_ABL, mwK = FELD_MWK, Mw = FELD_MW, rwK = FELD_RWK, BW = FELD_BW,
           KdW = FELD_KDW, BS = FELD_BS, KueG = FELD_KUEG };
    struct Beschickung {
        int abl, mw, bw, bs;
        int summe() const { return abl + mw + bw + bs; }
    };
    // Corrections as met in home waters: a small deviation, easterly variation, some leeway
    // and current; `west` makes deviation and variation westerly. (A braced list is drawn from
    // left to right.)
    auto beschickung = [](Aufgabenzufall& z, bool west) {
        // West: deviation −1 to −8 and variation −1 to −12; otherwise deviation −6 to 6 and
        // variation 0 to 4; leeway ±8 and current ±10 in both cases.
        return west ? Beschickung{-z.ganz(1, 8), -z.ganz(1, 12), z.ganz(-8, 8), z.ganz(-10, 10)}
                    : Beschickung{z.ganz(-6, 6), z.ganz(0, 4), z.ganz(-8, 8), z.ganz(-10, 10)};
    };
    // The task: the given course at its place, the corrections typed (the deviation left empty
    // when it comes from the tables), the rest empty.
    auto setzen = [this](int gegeben, int kurs, const Beschickung& b, bool tabelle) {
        QStringList t(9);
        t[gegeben] = Kurstext(kurs);
        // With the table the deviation is left blank for the computation to look up.
        if (!tabelle) t[Abl] = QString::number(b.abl);
        t[Mw] = QString::number(b.mw);
        t[BW] = QString::number(b.bw);
        t[BS] = QString::number(b.bs);
        aufgabeSetzen(gegeben, tabelle, t);
    };
    // A course far enough from north that the whole chain stays clear of 000°.
    auto offen = [](Aufgabenzufall& z) { return z.ganz(40, 320); };
    auto irgendeiner = [](Aufgabenzufall& z) { return z.eins(std::vector<int>{MgK, mwK, rwK, KdW, KueG}); };
    auto rueckwaerts = [](Aufgabenzufall& z) { return z.eins(std::vector<int>{mwK, rwK, KdW, KueG}); };
    QList<Uebungsantwort> antworten;
    // One answer for each course row, asked only when that row is not the given course.
    for (int i : {MgK, mwK, rwK, KdW, KueG})
        antworten.append({loesung(i), Antwortart::Kurs, 1, {}, feld::Kurs, {}, [this, i] { return gegeben() != i; }});
    // From the tables the deviation is the student's to look up, and with it the compass error.
    auto tabelle = [this] { return chkAbl()->isChecked(); };
    // The deviation and MgFw are asked only while the deviation comes from the table.
    antworten.append({loesung(Abl), Antwortart::Zahl, 1, {}, feld::Kurs, {}, tabelle});
    antworten.append({m_mgFw, Antwortart::Zahl, 1, {}, feld::Kurs, {}, tabelle});
    return {
        {
            // name, Grundlagen, Prüfung, inputs
            {QStringLiteral("Vom Kompasskurs zum Kurs über Grund"), true, true,
             [=, this](Aufgabenzufall& z) {
                 // The widest sums of corrections are −38 (west) and +28 (east), so a start of 040
                 // ends no lower than 002 and 320 no higher than 348.
                 const int kurs = offen(z);
                 setzen(MgK, kurs, beschickung(z, false), false);
             }},
            {QStringLiteral("Vom Kurs über Grund zum Kompasskurs"), true, true,
             [=, this](Aufgabenzufall& z) {
                 const int kurs = offen(z);
                 setzen(KueG, kurs, beschickung(z, false), false);
             }},
            {QStringLiteral("Vom rechtweisenden Kurs nach beiden Seiten"), true, true,
             [=, this](Aufgabenzufall& z) {
                 const int kurs = offen(z);
                 setzen(rwK, kurs, beschickung(z, false), false);
             }},
            {QStringLiteral("Westliche Missweisung und Ablenkung"), false, true,
             [=, this](Aufgabenzufall& z) {
                 const int gegeben = irgendeiner(z);
                 const int kurs = offen(z);
                 setzen(gegeben, kurs, beschickung(z, true), false);
             }},
            // Forward from a compass course just west of north: the chain ends east of it.
            {QStringLiteral("Über 000° vom Kompasskurs"), false, true,
             [=, this](Aufgabenzufall& z) {
                 const Beschickung b{z.ganz(1, 6), z.ganz(1, 4), z.ganz(0, 5), z.ganz(0, 8)};
                 // All corrections are positive, summing 2 to 23; starting 1 to summe degrees
                 // before 360 makes the forward chain reach 000° or pass it: a sum of 10 from 355
                 // gives KüG 005.
                 setzen(MgK, 360 - z.ganz(1, b.summe()), b, false);
             }},
            // Backward from a ground track just east of north: the compass course lies west of it.
            {QStringLiteral("Über 000° vom Kurs über Grund"), false, true,
             [=, this](Aufgabenzufall& z) {
                 const Beschickung b{z.ganz(1, 6), z.ganz(1, 4), z.ganz(0, 5), z.ganz(0, 8)};
                 // A KüG of 0 to summe − 1 makes the backward chain drop below 000°: KüG 003 with
                 // a sum of 10 gives MgK 353.
                 setzen(KueG, z.ganz(0, b.summe() - 1), b, false);
             }},
            {QStringLiteral("Ablenkung aus der Ablenkungstabelle"), false, true,
             [=, this](Aufgabenzufall& z) {
                 const int kurs = z.ganz(0, 359);
                 setzen(MgK, kurs, beschickung(z, false), true);
             }},
            {QStringLiteral("Ablenkung aus der Steuertabelle"), false, true,
             [=, this](Aufgabenzufall& z) {
                 const int gegeben = rueckwaerts(z);
                 const int kurs = z.ganz(0, 359);
                 setzen(gegeben, kurs, beschickung(z, z.ja()), true);
             }},
        },
        antworten};
}

QStringList frmKursbeschickung::uebungsloesung() const
{
    // Without a stored practice result of nine texts, the ordinary report lines are used.
    if (uebungstexte().size() != 9) return protokollZeilen();
    std::array<std::string, 9> f;
    std::copy(uebungstexte().begin(), uebungstexte().end(), f.begin());
    Rechenmeldungen m;
    // Built from the computed texts kept by uebungRechnen, not from the task fields restored on
    // screen.
    return Zeilen(Kursbeschickung_Protokollzeilen(f, U8(m_mgFw->text()), U8(m_bws->text()), m));
}

}  // namespace pelagrix
