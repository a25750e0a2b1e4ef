/*
 * Turns a sextant reading into the observed altitude, in a calculator window. The constructor
 * builds the input rows, four checkable body buttons in one button group, and a limb choice, then
 * the result labels. Checking the first button at the end runs koerperWaehlen, which clears the
 * results and shows only the rows the chosen body needs. berechnen reads and checks the inputs,
 * passes them with the body and limb to Sextant_berechnen, and writes its parts into the labels.
 * The protocol methods read those labels back, so they show the last calculation.
 */
#include "celestial/frmSextanten.h"

#include "core/modDatenmodul.h"
#include "core/modAllgemein.h"
#include "core/modFormat.h"

#include <QButtonGroup>
#include <QDate>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace pelagrix {

frmSextanten::frmSextanten(Hauptfensterdienste& dienste, QWidget* eltern)
    : Rechnerfenster(dienste, QStringLiteral("frmSextanten"), eltern)
{
    m_augeshoehe = augeshoeheFeld();
    // The index correction starts from the value stored in Einstellungen().IbWert, not from an
    // empty box.
    m_index = zahl(QStringLiteral("Indexberichtigung"), QStringLiteral("'"), feld::Hoehe_vz, Einstellungen().IbWert);
    m_sextant = maske(QStringLiteral("Sextantenablesung"), feld::Breite);
    // The reading's message names the window, as the sight forms do.
    meldungsname(m_sextant, QStringLiteral("Sextantenbeschickung"));
    m_parallaxe = zahl(QStringLiteral("Horizontalparallaxe"), QStringLiteral("'"), feld::Strom);
    m_datum = maske(QStringLiteral("Datum"), feld::Datum);
    // The date row starts at today, in the same dd.MM.yyyy form that berechnen parses back with
    // QDate::fromString.
    m_datum->setzen(QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));

    auto* wahl = new QWidget;
    auto* zeile = new QHBoxLayout(wahl);
    zeile->setContentsMargins(0, 0, 0, 0);
    auto* gestirn = new QGroupBox(QStringLiteral(" Gestirn "), wahl);
    auto* gl = new QHBoxLayout(gestirn);
    gl->setSpacing(4);
    // A QButtonGroup of checkable buttons is exclusive by default, so checking one body unchecks
    // the others; each button's id is its index, which the lambda below casts to Sextantkoerper.
    auto* gruppe = new QButtonGroup(this);
    const QString texte[] = {QStringLiteral("S&onne"), QStringLiteral("&Mond"), QStringLiteral("P&laneten"),
                             QStringLiteral("F&ixsterne")};
    for (int i = 0; i < 4; ++i) {
        auto* b = new QPushButton(texte[i], gestirn);
        b->setCheckable(true);
        gruppe->addButton(b, i);
        gl->addWidget(b);
        m_koerperKnoepfe << b;
        // toggled fires both for the button losing the check and for the one gaining it; only the
        // gaining one (an true) selects a body, so koerperWaehlen runs once per change.
        connect(b, &QPushButton::toggled, this, [this, i](bool an) {
            if (an) koerperWaehlen(static_cast<Sextantkoerper>(i));
        });
    }
    zeile->addWidget(gestirn);
    m_raender = new QGroupBox(QStringLiteral(" Rand "), wahl);
    auto* rl = new QHBoxLayout(m_raender);
    m_unterrand = new QRadioButton(QStringLiteral("Unte&rrand"), m_raender);
    m_oberrand = new QRadioButton(QStringLiteral("Ob&errand"), m_raender);
    // The lower limb is the default; berechnen and protokollZeilen read only m_oberrand's state.
    m_unterrand->setChecked(true);
    rl->addWidget(m_unterrand);
    rl->addWidget(m_oberrand);
    zeile->addWidget(m_raender);
    // Results of the other limb would otherwise go into the record under this one's name.
    connect(m_unterrand, &QRadioButton::toggled, this, &frmSextanten::ergebnisseZuruecksetzen);
    zeile->addStretch(1);
    bereich(wahl);

    m_lblSextant = ergebnis(QStringLiteral("Sextantenablesung"));
    m_lblIndex = ergebnis(QStringLiteral("Indexberichtigung"), QStringLiteral("Ib"));
    ergebnislinie();
    m_lblKimm = ergebnis(QStringLiteral("Kimmabstand"), QStringLiteral("Ka"));
    m_lblGb = ergebnis(QStringLiteral("Gesamtbeschickung"), QStringLiteral("Gb"));
    ergebnislinie();
    m_lblHb = ergebnis(QStringLiteral("<b>beobachtete Höhe</b>"), QStringLiteral("<b>hb</b>"));

    // Checking the first button (Sonne) fires toggled and so koerperWaehlen, which sets the first
    // row visibility and the result frame title; it must run after every row and label exists.
    m_koerperKnoepfe.first()->setChecked(true);
}

QAbstractButton* frmSextanten::koerperKnopf(Sextantkoerper k) const
{
    // The list holds the buttons in the order the constructor added them, so the body's value cast
    // to int is its index.
    return m_koerperKnoepfe.at(static_cast<int>(k));
}

void frmSextanten::Felder_loeschen()
{
    ergebnisseZuruecksetzen();
    m_parallaxe->clear();
    // Both optional rows are hidden and the limb box shown here; koerperWaehlen then shows only
    // what the chosen body needs.
    zeileZeigen(m_parallaxe, false);
    zeileZeigen(m_datum, false);
    m_raender->setVisible(true);
    // While the window is being built there is nothing to focus yet.
    if (isVisible()) m_sextant->setFocus();
}

void frmSextanten::koerperWaehlen(Sextantkoerper k)
{
    // Clearing first means a change of body never keeps results or a parallax entered for the
    // previous body.
    Felder_loeschen();
    m_koerper = k;
    // Sun: date row and limb; Moon: parallax and limb; planets: parallax without limb; stars:
    // neither row and no limb.
    switch (k) {
    case Sextantkoerper::Sonne: zeileZeigen(m_datum, true); break;
    case Sextantkoerper::Mond: zeileZeigen(m_parallaxe, true); break;
    case Sextantkoerper::Planeten:
        zeileZeigen(m_parallaxe, true);
        m_raender->setVisible(false);
        break;
    case Sextantkoerper::Fixsterne: m_raender->setVisible(false); break;
    }
    ergebnisrahmen()->setTitle(Text(Sextant_Rahmentitel(k)));
    // Rows have appeared or vanished, so the window's size is adapted.
    groesseAnpassen();
}

void frmSextanten::berechnen()
{
    const double Ah = zahlLesen(m_augeshoehe);
    // The box starts with the "AH Wert" of the options, which may hold a height below the water.
    if (Ah < 0) eingabefehler(m_augeshoehe);
    double Ib = zahlLesen(m_index);
    // The index box is rewritten in the form Indexberichtigung_Boxtext gives and then read again,
    // so Ib is exactly the value the box now shows.
    m_index->setText(Text(Indexberichtigung_Boxtext(Ib)));
    Ib = zahlLesen(m_index);

    // The completed mask text is both parsed here and shown later in the Sextantenablesung result
    // label.
    const std::string ablesung = U8(m_sextant->vervollstaendigen());
    double v = 0;
    // The reading must parse as a number once the mask is stripped and must pass Ablesung_gueltig
    // before GradMin_zu_Grad turns it into Hs.
    if (!Zahl_lesen(Maske_bereinigen(std::string(ablesung)), v) || !Ablesung_gueltig(v)) eingabefehler(m_sextant);
    const double Hs = GradMin_zu_Grad(v);

    // Day, month and hp keep these defaults for bodies that need none of them: only the Sun reads
    // the date and only Moon and planets read the parallax, as koerperWaehlen shows those rows.
    int tag = 1, monat = 1;
    double hp = 0;
    if (m_koerper == Sextantkoerper::Sonne) {
        const QDate d = QDate::fromString(m_datum->anzeige(), QStringLiteral("dd.MM.yyyy"));
        if (!d.isValid()) eingabefehler(m_datum);
        tag = d.day();
        monat = d.month();
    } else if (m_koerper == Sextantkoerper::Mond || m_koerper == Sextantkoerper::Planeten) {
        hp = zahlLesen(m_parallaxe);
    }

    // The upper-limb flag is passed for every body, including stars and planets whose limb box is
    // hidden.
    const SextantErgebnis r = Sextant_berechnen(m_koerper, m_oberrand->isChecked(), Hs, Ib, Ah, hp, tag, monat);
    m_lblSextant->setText(Text(ablesung));
    m_lblIndex->setText(Text(r.index));
    m_lblKimm->setText(Text(r.kimm));
    m_lblGb->setText(Text(r.gb));
    m_lblHb->setText(Text(r.hb));
}

QList<QLabel*> frmSextanten::protokollPruefung() const
{
    // Of the results, only the observed altitude is checked for the protocol.
    return {m_lblHb};
}

QString frmSextanten::protokollTitel() const
{
    return Text(SEXTANT_PROTOKOLLTITEL);
}

QStringList frmSextanten::protokollZeilen() const
{
    // The protocol takes the texts of every input box, including rows hidden for the current body,
    // and the result labels as the last berechnen left them.
    SextantTexte t;
    t.koerper = m_koerper;
    t.oberrand = m_oberrand->isChecked();
    t.augeshoehe = U8(m_augeshoehe->text());
    t.horizontalparallaxe = U8(m_parallaxe->text());
    t.datum = U8(m_datum->anzeige());
    t.sextant = U8(m_lblSextant->text());
    t.index = U8(m_lblIndex->text());
    t.kimm = U8(m_lblKimm->text());
    t.gb = U8(m_lblGb->text());
    t.hb = U8(m_lblHb->text());
    return Zeilen(Sextant_Protokoll(t));
}

}  // namespace pelagrix
