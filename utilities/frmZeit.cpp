/*
 * Converts between zone time and UTC, UTC and local mean time in both directions, or turns a
 * longitude into time, in one window with five mode buttons. The constructor builds the longitude
 * mask, the E/W switch and the time mask through the Rechnerfenster helpers, then looks up the
 * captions and the day label in the result grid so Option_Click can relabel and hide rows per mode
 * from Zeit_Beschriftung. berechnen hands the three box texts to Zeit_berechnen, writes back the
 * completed texts and either shows the results or reports the faulty field and ends the command by
 * throwing. Any edit of an input clears the day label.
 */
#include "utilities/frmZeit.h"

#include "core/Abbruch.h"
#include "core/Dialogdienst.h"
#include "core/modFehlerbehandlung.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <stdexcept>

namespace pelagrix {

namespace {

// The ampersand in a caption marks its keyboard mnemonic.
struct Modusknopf {
    Zeitmodus modus;
    const char* text;
    const char* tipp;
};

const Modusknopf MODI[] = {
    {Zeitmodus::ZZ_nach_UTC, "&ZZ -> UTC", "Von Zonenzeit nach UTC"},
    {Zeitmodus::UTC_nach_ZZ, "&UTC -> ZZ", "Von UTC nach Zonenzeit"},
    {Zeitmodus::LiZ, "&L i Z", "Lambda in Zeit"},
    {Zeitmodus::UTC_nach_MOZ, "UTC -> &MOZ", "Von UTC nach mittlere Ortszeit"},
    {Zeitmodus::MOZ_nach_UTC, "M&OZ -> UTC", "Von mittlere Ortszeit nach UTC"},
};

// The cell before a result value: its caption, and the label between caption and value if the
// row has one.
void Ergebniszellen(QGroupBox* rahmen, QLabel* wert, QLabel*& beschriftung, QLabel** zwischen)
{
    // Without a grid layout, or with the value not in it, the output pointers are left untouched.
    auto* gitter = qobject_cast<QGridLayout*>(rahmen->layout());
    if (!gitter) return;
    const int index = gitter->indexOf(wert);
    if (index < 0) return;
    int zeile = 0, spalte = 0, zeilen = 0, spalten = 0;
    gitter->getItemPosition(index, &zeile, &spalte, &zeilen, &spalten);
    // Column 0 of the value's row is either the caption itself or a container whose first direct
    // label is the caption and whose last one, if there are two or more, sits between caption and
    // value.
    QLayoutItem* zelle = gitter->itemAtPosition(zeile, 0);
    QWidget* w = zelle ? zelle->widget() : nullptr;
    if (!w) return;
    if (auto* l = qobject_cast<QLabel*>(w)) {
        beschriftung = l;
        return;
    }
    const auto labels = w->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
    if (!labels.isEmpty()) beschriftung = labels.first();
    if (zwischen && labels.size() > 1) *zwischen = labels.last();
}

}  // namespace

frmZeit::frmZeit(Hauptfensterdienste& dienste, QWidget* eltern)
    : Rechnerfenster(dienste, QStringLiteral("frmZeit"), eltern)
{
    m_laenge = maske(QStringLiteral("Länge λ"), feld::Laenge);
    m_vz = hemisphaere(QStringLiteral("E"), QStringLiteral("W"), QStringLiteral("E"));
    m_uhrzeit = maske(QStringLiteral("Zonenzeit"), feld::Uhrzeit_s);
    // The label whose buddy is the time box is kept so its caption can follow the mode.
    for (QLabel* l : findChildren<QLabel*>())
        if (l->buddy() == m_uhrzeit) m_uhrzeitLabel = l;

    m_ergebnis0 = ergebnis(QStringLiteral("UTC"), QString());
    m_ergebnis1 = ergebnis(QStringLiteral("Zeitunterschied"));
    // Only the first result row hands back its middle label; that label shows the day offset.
    Ergebniszellen(ergebnisrahmen(), m_ergebnis0, m_label1, &m_tag);
    Ergebniszellen(ergebnisrahmen(), m_ergebnis1, m_label2, nullptr);
    if (m_tag) {
        QFont f = m_tag->font();
        f.setBold(true);
        m_tag->setFont(f);
        // Room for the longest label, so the window does not change its width when it appears.
        m_tag->setMinimumWidth(QFontMetrics(f).horizontalAdvance(QStringLiteral("+ 1 Tag")) + 4);
        m_tag->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }

    auto* rahmen = new QGroupBox(QStringLiteral("Gesucht wird "));
    auto* zeile = new QHBoxLayout(rahmen);
    zeile->setSpacing(4);
    auto* gruppe = new QButtonGroup(rahmen);
    gruppe->setExclusive(true);
    for (const Modusknopf& m : MODI) {
        auto* b = new QPushButton(QString::fromUtf8(m.text), rahmen);
        b->setToolTip(QString::fromUtf8(m.tipp));
        b->setCheckable(true);
        b->setAutoDefault(false);
        gruppe->addButton(b);
        zeile->addWidget(b);
        // Buttons are stored by the mode's numeric value, so Option_Click can check the one that
        // belongs to a mode.
        m_modi[static_cast<int>(m.modus)] = b;
        const Zeitmodus modus = m.modus;
        connect(b, &QPushButton::clicked, this, [this, modus] { Option_Click(modus); });
    }
    m_modi[0]->setChecked(true);
    bereich(rahmen);

    // The window converts; it keeps no record.
    knopfProtokoll()->setEnabled(false);
    knopfProtokoll()->hide();

    // A day label must not stay next to inputs it was not computed from, so every edit or
    // hemisphere switch clears it.
    auto tagLeeren = [this] {
        if (m_tag) m_tag->clear();
    };
    connect(m_laenge, &QLineEdit::textChanged, this, tagLeeren);
    connect(m_uhrzeit, &QLineEdit::textChanged, this, tagLeeren);
    connect(m_vz, &Hemisphaere::umgeschaltet, this, tagLeeren);
}

void frmZeit::Option_Click(Zeitmodus modus)
{
    m_modus = modus;
    m_modi[static_cast<int>(modus)]->setChecked(true);
    const Zeitbeschriftung b = Zeit_Beschriftung(modus);
    // Captions of hidden rows are not changed; the row is hidden below instead.
    if (b.zeitSichtbar && m_uhrzeitLabel) m_uhrzeitLabel->setText(Text(b.zeitLabel));
    if (m_label1) m_label1->setText(Text(b.ergebnis0));
    if (b.ergebnis1Sichtbar && m_label2) m_label2->setText(Text(b.ergebnis1));
    if (m_label2) m_label2->setVisible(b.ergebnis1Sichtbar);
    m_ergebnis1->setVisible(b.ergebnis1Sichtbar);
    zeileZeigen(m_uhrzeit, b.zeitSichtbar);  // refits the window
    // Old results belong to the previous mode and are cleared.
    ergebnisseZuruecksetzen();
    if (m_tag) m_tag->clear();
    m_laenge->setFocus(Qt::OtherFocusReason);
}

void frmZeit::berechnen()
{
    ZeitEingabe e;
    e.modus = m_modus;
    e.uhrzeit = U8(m_uhrzeit->anzeige());
    e.laenge = U8(m_laenge->anzeige());
    e.buchstabe = U8(m_vz->buchstabe());
    const ZeitErgebnis r = Zeit_berechnen(e);

    // The user sees the completed texts that were read.
    if (Text(r.uhrzeit) != m_uhrzeit->anzeige()) m_uhrzeit->setzen(Text(r.uhrzeit));
    if (Text(r.laenge) != m_laenge->anzeige()) m_laenge->setzen(Text(r.laenge));

    // The error is reported with message 1 and the field's name.
    if (r.fehlerfeld != Zeitfeld::Keins) {
        Fehlermeldung(1, Text(r.feldname), this);
        QWidget* feld = r.fehlerfeld == Zeitfeld::Uhrzeit ? static_cast<QWidget*>(m_uhrzeit) : m_laenge;
        // A hidden box cannot take the focus; the command fails in its trap.
        if (r.fehlerfalle || !feld->isVisibleTo(this))
            throw std::runtime_error("Eingabefeld ist verborgen und kann den Fokus nicht erhalten");
        // After the focus is moved, Abbruch ends the command without further messages.
        feld->setFocus();
        throw Abbruch{};
    }

    m_ergebnis0->setText(Text(r.ergebnis0));
    m_ergebnis1->setText(Text(r.ergebnis1));
    // Zeit_berechnen asks for a day label only in the modes that move a time across midnight.
    if (r.tageslabelSetzen && m_tag) m_tag->setText(Text(r.tageslabel));
}

bool frmZeit::eventFilter(QObject* objekt, QEvent* ereignis)
{
    // A masked box takes digits only; any other character is refused with a beep, as in the
    // numeric boxes.
    if (ereignis->type() == QEvent::KeyPress && (objekt == m_laenge || objekt == m_uhrzeit)) {
        const auto* k = static_cast<QKeyEvent*>(ereignis);
        const QString t = k->text();
        // Control characters, DEL and Ctrl or Alt combinations are left alone; the beep does not
        // consume the key, which still goes on to the base filter.
        if (t.size() == 1 && t.at(0).unicode() >= 32 && t.at(0) != QChar(127) && !t.at(0).isDigit()
            && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            Dialogdienst::instanz().piep();
    }
    return Rechnerfenster::eventFilter(objekt, ereignis);
}

}  // namespace pelagrix
