/*
 * Builds the dead-reckoning window and describes practice tasks for it. The window collects its
 * boxes into BesteckEingaben for Besteck_Berechnen, writes back the inputs the calculation
 * actually used, shows its messages and then the two results. The two task buttons and the two
 * method radio buttons decide, through aufgabe() and verfahren(), which rows are visible, how the
 * result rows are captioned and how the result frame is titled. aufgabeAnwenden and
 * verfahrenAnwenden must run after every change of those buttons: a click runs them through the
 * connections, and other code calls them explicitly. The protocol reuses the same inputs together
 * with the waypoint names and the result label texts.
 */
#include "terrestrial/frmBesteck.h"

#include "core/Alswegpunkt.h"
#include "core/modFehlerbehandlung.h"
#include "terrestrial/Uebungseingaben.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace pelagrix {

frmBesteck::frmBesteck(Hauptfensterdienste& dienste, QWidget* eltern)
    : Rechnerfenster(dienste, QStringLiteral("frmBesteck"), eltern)
{
    // Header row holding the task group and the method group, without margins so it lines up with
    // the rows below.
    auto* kopf = new QWidget;
    auto* zeile = new QHBoxLayout(kopf);
    zeile->setContentsMargins(0, 0, 0, 0);
    auto* gesucht = new QGroupBox(QStringLiteral("Gesucht wird "), kopf);
    auto* g = new QHBoxLayout(gesucht);
    // The two task buttons are checkable and auto-exclusive, so checking one unchecks the other.
    // m_option[0] is task 1 and m_option[1] is task 2; Option(i) reaches them counting from 1.
    for (int i = 0; i < 2; ++i) {
        auto* b = new QPushButton(i == 0 ? QStringLiteral("&1. Aufgabe") : QStringLiteral("&2. Aufgabe"), gesucht);
        b->setCheckable(true);
        b->setAutoExclusive(true);
        g->addWidget(b);
        m_option[i] = b;
    }
    auto* verfahren = new QGroupBox(QStringLiteral(" Verfahren auswählen: "), kopf);
    auto* v = new QVBoxLayout(verfahren);
    v->setSpacing(2);
    // Both radio buttons sit in the same group box, which makes them exclusive. m_option[2] is mid
    // latitude and m_option[3] is enlarged latitude.
    m_option[2] = new QRadioButton(QStringLiteral("&Mittelbreite"), verfahren);
    m_option[3] = new QRadioButton(QStringLiteral("&vergrößerte Breite"), verfahren);
    v->addWidget(m_option[2]);
    v->addWidget(m_option[3]);
    zeile->addWidget(gesucht);
    zeile->addWidget(verfahren, 1);
    kopfbereich(kopf);

    // Start position: masks 0 and 1 with letters 0 and 1, which default to N and E. The first
    // waypoint list receives these four widgets.
    m_msk[0] = maske(QStringLiteral("Breite Startort"), feld::Breite);
    m_vz[0] = hemisphaere(QStringLiteral("N"), QStringLiteral("S"), QStringLiteral("N"));
    m_msk[1] = maske(QStringLiteral("Länge Startort"), feld::Laenge);
    m_vz[1] = hemisphaere(QStringLiteral("E"), QStringLiteral("W"), QStringLiteral("E"));
    m_wegpunkt[0] = wegpunktliste(QStringLiteral("Wegpunkt"), m_msk[0], m_vz[0], m_msk[1], m_vz[1]);
    trennlinie();
    m_txt[0] = zahl(QStringLiteral("Kurs"), QStringLiteral("°"), feld::Besteck);
    m_txt[1] = zahl(QStringLiteral("Distanz"), QStringLiteral("sm"), feld::Besteck);
    // The destination masks 2 and 3 with their own waypoint list are shown only in task 2 (see
    // aufgabeAnwenden).
    m_msk[2] = maske(QStringLiteral("Breite Zielort"), feld::Breite);
    m_vz[2] = hemisphaere(QStringLiteral("N"), QStringLiteral("S"), QStringLiteral("N"));
    m_msk[3] = maske(QStringLiteral("Länge Zielort"), feld::Laenge);
    m_vz[3] = hemisphaere(QStringLiteral("E"), QStringLiteral("W"), QStringLiteral("E"));
    m_wegpunkt[1] = wegpunktliste(QStringLiteral("Wegpunkt"), m_msk[2], m_vz[2], m_msk[3], m_vz[3]);

    // Wide enough for every caption the two tasks give the rows.
    ergebnis(QStringLiteral("Kurs über Grund"), QStringLiteral("KüG"));
    ergebnis(QStringLiteral("Länge Zielort"), QStringLiteral("d"));

    // Only clicked is connected, so setChecked from code does not run these handlers. A task
    // change re-lays the rows, clears old results and puts the cursor into the start latitude.
    for (int i = 0; i < 2; ++i)
        connect(m_option[i], &QAbstractButton::clicked, this, [this] {
            aufgabeAnwenden();
            ergebnisseZuruecksetzen();
            mskEingabe(0)->setFocus();
        });
    // A method change only retitles the result frame; the rows stay as they are.
    for (int i = 2; i < 4; ++i)
        connect(m_option[i], &QAbstractButton::clicked, this, [this] {
            verfahrenAnwenden();
            ergebnisseZuruecksetzen();
            mskEingabe(0)->setFocus();
        });

    // Task 1 shows a position: the destination may become a waypoint.
    Als_Wegpunkt_anbieten(ergebnisrahmen(), lblErgebnis(0), lblErgebnis(1));

    // setChecked emits no clicked, so the two explicit calls give the rows and the frame title
    // their first state.
    m_option[0]->setChecked(true);
    m_option[2]->setChecked(true);
    aufgabeAnwenden();
    verfahrenAnwenden();
}

// Task 2 only while its button is checked; with neither button checked the window counts as task
// 1.
Besteckaufgabe frmBesteck::aufgabe() const
{
    return m_option[1]->isChecked() ? Besteckaufgabe::KursUndDistanz : Besteckaufgabe::Zielort;
}

// Enlarged latitude only while its button is checked; otherwise the method is mid latitude.
Besteckverfahren frmBesteck::verfahren() const
{
    return m_option[3]->isChecked() ? Besteckverfahren::VergroesserteBreite : Besteckverfahren::Mittelbreite;
}

void frmBesteck::laden()
{
    // Both waypoint lists are refilled on every load.
    for (QComboBox* c : m_wegpunkt) wegpunkteLesen(c);
    // The window always opens with task 1 by mid latitude, whatever was left before.
    m_option[0]->setChecked(true);
    m_option[2]->setChecked(true);
    aufgabeAnwenden();
    verfahrenAnwenden();
}

void frmBesteck::aufgabeAnwenden()
{
    // Task 1 shows the course and distance inputs and hides the destination masks and the second
    // waypoint list; task 2 does the reverse.
    const bool zielort = aufgabe() == Besteckaufgabe::Zielort;
    Als_Wegpunkt_zeigen(ergebnisrahmen(), zielort);
    for (QWidget* w : {static_cast<QWidget*>(m_txt[0]), static_cast<QWidget*>(m_txt[1])}) zeileZeigen(w, zielort);
    for (QWidget* w : {static_cast<QWidget*>(m_msk[2]), static_cast<QWidget*>(m_msk[3]),
                       static_cast<QWidget*>(m_wegpunkt[1])})
        zeileZeigen(w, !zielort);
    // The first index is the task (0 for task 1, 1 for task 2) and the second is the result row.
    // For example, task 2 gives row 0 "Kurs über Grund" with the symbol "KüG".
    const QString text[2][2] = {{QStringLiteral("Breite Zielort"), QStringLiteral("Länge Zielort")},
                                {QStringLiteral("Kurs über Grund"), QStringLiteral("Distanz")}};
    const QString zeichen[2][2] = {{QStringLiteral("φ"), QStringLiteral("λ")},
                                   {QStringLiteral("KüG"), QStringLiteral("d")}};
    for (int i = 0; i < 2; ++i) {
        // A caption label that is not found is skipped, and the other caption is still set.
        if (QLabel* l = ergebnisbeschriftung(lblErgebnis(i), 0)) l->setText(text[zielort ? 0 : 1][i]);
        if (QLabel* l = ergebnisbeschriftung(lblErgebnis(i), 1)) l->setText(zeichen[zielort ? 0 : 1][i]);
    }
}

void frmBesteck::verfahrenAnwenden()
{
    // The frame title names the method, so it changes only with the method buttons.
    ergebnisrahmen()->setTitle(verfahren() == Besteckverfahren::Mittelbreite
                                   ? QStringLiteral(" Ergebnisse nach Mittelbreite: ")
                                   : QStringLiteral(" Ergebnisse nach vergrößerter Breite: "));
}

BesteckEingaben frmBesteck::eingaben() const
{
    BesteckEingaben e;
    e.aufgabe = aufgabe();
    e.verfahren = verfahren();
    // All four masks and letters are passed whatever the task, including the hidden destination
    // boxes in task 1. Texts go over as UTF-8 via U8.
    for (std::size_t i = 0; i < 4; ++i) {
        e.orte.masken[i] = U8(m_msk[i]->anzeige());
        e.orte.buchstaben[i] = U8(m_vz[i]->buchstabe());
    }
    e.kurs = U8(m_txt[0]->text());
    e.distanz = U8(m_txt[1]->text());
    return e;
}

QWidget* frmBesteck::steuerelement(const std::string& name) const
{
    // Turns the focus name of a message, such as "mskEingabe(2)", into its box. An unknown name
    // gives nullptr, and the focus stays where it is.
    for (int i = 0; i < 4; ++i)
        if (name == "mskEingabe(" + std::to_string(i) + ")") return mskEingabe(i);
    for (int i = 0; i < 2; ++i)
        if (name == "txtEingabe(" + std::to_string(i) + ")") return txtEingabe(i);
    return nullptr;
}

void frmBesteck::berechnen()
{
    // Computed once from the current boxes; everything below reads only r.
    const BesteckAusgang r = Besteck_Berechnen(eingaben());
    // The boxes read show what was used: completed masks, the course reduced into 0 … 360.
    for (std::size_t i = 0; i < 4; ++i)
        if (U8(m_msk[i]->anzeige()) != r.eingaben.orte.masken[i]) m_msk[i]->setzen(Text(r.eingaben.orte.masken[i]));
    if (U8(m_txt[0]->text()) != r.eingaben.kurs) m_txt[0]->setText(Text(r.eingaben.kurs));
    // The note on high latitudes comes before the result appears.
    for (const Rechenmeldung& m : r.meldungen) {
        Fehlermeldung(m.nummer, Text(m.text), this);
        if (QWidget* w = steuerelement(m.fokus)) w->setFocus();
    }
    // When nothing was computed, the two result labels keep their previous texts.
    if (r.berechnet) {
        lblErgebnis(0)->setText(Text(r.ergebnis0));
        lblErgebnis(1)->setText(Text(r.ergebnis1));
    }
}

Uebungsbeschreibung frmBesteck::uebung()
{
    using uebung::Zahltext;
    using V = Besteckverfahren;
    // Positions on the grid of the boxes: tenths of a minute.
    auto grad = [](Aufgabenzufall& z, double von, double bis) { return z.ganz(int(von * 600), int(bis * 600)) / 600.0; };
    auto vorzeichen = [](Aufgabenzufall& z) { return z.ja() ? 1.0 : -1.0; };
    // North or south, east or west: the side drawn first, then the amount.
    auto beiderseits = [=, this](Aufgabenzufall& z, double von, double bis) {
        // The side is stored first because the operands of * are unsequenced; this fixes which
        // draw comes first.
        const double seite = vorzeichen(z);
        return seite * grad(z, von, bis);
    };
    // click() runs the connected handlers, so captions, rows and frame title follow and old
    // results are cleared. Options 1 and 2 are the tasks, 3 and 4 the methods.
    auto aufgabeWaehlen = [this](Besteckaufgabe a, V v) {
        uebung::Waehlen(Option(a == Besteckaufgabe::Zielort ? 1 : 2));
        uebung::Waehlen(Option(v == V::Mittelbreite ? 3 : 4));
    };
    // Position i fills mask i with the latitude (two degree places) and mask i + 1 with the
    // longitude (three degree places), each with its letter.
    auto ort = [this](int i, double phi, double lambda) {
        uebung::Ort_setzen(m_msk[std::size_t(i)], m_vz[std::size_t(i)], phi, false);
        uebung::Ort_setzen(m_msk[std::size_t(i + 1)], m_vz[std::size_t(i + 1)], lambda, true);
    };
    // Task 1: the destination boxes of the other task left empty, so a task reads the same
    // whatever came before it.
    auto koppeln = [=, this](V v, double phi, double lambda, int kurs, double distanz) {
        aufgabeWaehlen(Besteckaufgabe::Zielort, v);
        ort(0, phi, lambda);
        // ort(2, 0, 0) sets the destination letters to N and E, since 0 is not negative. The next
        // two lines then replace the masks with empty ones.
        ort(2, 0, 0);
        m_msk[2]->setzen(QStringLiteral("__°__,_'"));
        m_msk[3]->setzen(QStringLiteral("___°__,_'"));
        // The course goes in as a plain integer, such as "5" rather than "005". The distance keeps
        // at most one decimal, with a comma.
        m_txt[0]->setText(QString::number(kurs));
        m_txt[1]->setText(Zahltext(distanz, 1));
    };
    auto kursUndDistanz = [=, this](V v, double phi1, double lambda1, double phi2, double lambda2) {
        aufgabeWaehlen(Besteckaufgabe::KursUndDistanz, v);
        ort(0, phi1, lambda1);
        ort(2, phi2, lambda2);
        // Course and distance are cleared, so no values from an earlier task remain in the hidden
        // boxes.
        m_txt[0]->clear();
        m_txt[1]->clear();
    };
    // Longitudes brought into -180 ... 180 across the date line.
    auto laenge = [](double lambda) { return lambda > 180 ? lambda - 360 : (lambda <= -180 ? lambda + 360 : lambda); };
    // The common waters, the region of the shipped waypoints: open sea areas of the North Sea and
    // the Baltic (south, north, west, east edges in degrees).
    struct Seegebiet {
        double sued, nord, west, ost;
    };
    // Each row is a box of south, north, west and east edges. The table is static and built once.
    static const std::vector<Seegebiet> heimische_gewaesser = {
        {52.5, 53.4, 2.5, 4.3},     // Hoofden
        {53.9, 55.2, 6.0, 8.2},     // Deutsche Bucht
        {54.5, 57.5, 2.0, 6.5},     // Mittlere Nordsee
        {57.5, 59.5, 0.5, 4.0},     // Nördliche Nordsee
        {56.3, 57.3, 11.2, 11.9},   // Kattegat
        {54.35, 54.75, 10.2, 11.0}, // Kieler Bucht
        {54.1, 54.5, 11.0, 11.8},   // Mecklenburger Bucht
        {54.8, 55.2, 13.0, 14.3},   // Arkonasee
        {55.0, 56.5, 17.3, 19.5},   // Östliche Ostsee
    };
    // Latitude and longitude are drawn independently inside the box, each on the tenth-minute
    // grid.
    auto imGebiet = [=](Aufgabenzufall& z, const Seegebiet& g, double& phi, double& lambda) {
        phi = grad(z, g.sued, g.nord);
        lambda = grad(z, g.west, g.ost);
    };
    auto heimisch = [=](Aufgabenzufall& z, double& phi, double& lambda) {
        imGebiet(z, z.eins(heimische_gewaesser), phi, lambda);
    };
    // Two positions in one sea area: by mid latitude well below its 600 sm and 60°.
    auto zweiOrte = [=](Aufgabenzufall& z, double& phi1, double& lambda1, double& phi2, double& lambda2) {
        // Both points come from the same area; the second is redrawn while it equals the first, so
        // the two positions always differ.
        const Seegebiet& g = z.eins(heimische_gewaesser);
        imGebiet(z, g, phi1, lambda1);
        do imGebiet(z, g, phi2, lambda2);
        while (phi2 == phi1 && lambda2 == lambda1);
    };
    // A second position a day's run or two from the first (outside home waters).
    auto nachbar = [=](Aufgabenzufall& z, double phi1, double lambda1, double& phi2, double& lambda2) {
        // The second point lies within ±3° of latitude and ±4° of longitude, with the longitude
        // wrapped across 180°. It is redrawn while it equals the first.
        do {
            phi2 = phi1 + grad(z, -3, 3);
            lambda2 = laenge(lambda1 + grad(z, -4, 4));
        } while (phi2 == phi1 && lambda2 == lambda1);
    };
    // Outside home waters the method is drawn at random.
    auto verfahren = [](Aufgabenzufall& z) { return z.ja() ? V::Mittelbreite : V::VergroesserteBreite; };
    // The task list is paired with four answer specs. Latitude and longitude are asked only while
    // task 1 is set, and course and distance only in task 2; each condition reads the task button
    // at checking time.
    return {
        {
            // name, Grundlagen, Prüfung, inputs
            {QStringLiteral("Koppelort nach Mittelbreite"), true, true,
             [=, this](Aufgabenzufall& z) {
                 double phi, lambda;
                 heimisch(z, phi, lambda);
                 const int kurs = z.ganz(0, 359);
                 koppeln(V::Mittelbreite, phi, lambda, kurs, z.zahl(10, 150, 0.5));
             }},
            {QStringLiteral("Kurs und Distanz nach Mittelbreite"), true, true,
             [=, this](Aufgabenzufall& z) {
                 double phi1, lambda1, phi2, lambda2;
                 zweiOrte(z, phi1, lambda1, phi2, lambda2);
                 kursUndDistanz(V::Mittelbreite, phi1, lambda1, phi2, lambda2);
             }},
            {QStringLiteral("Koppelort nach vergrößerter Breite"), true, true,
             [=, this](Aufgabenzufall& z) {
                 double phi, lambda;
                 heimisch(z, phi, lambda);
                 const int kurs = z.ganz(0, 359);
                 koppeln(V::VergroesserteBreite, phi, lambda, kurs, z.zahl(10, 150, 0.5));
             }},
            {QStringLiteral("Kurs und Distanz nach vergrößerter Breite"), true, true,
             [=, this](Aufgabenzufall& z) {
                 double phi1, lambda1, phi2, lambda2;
                 zweiOrte(z, phi1, lambda1, phi2, lambda2);
                 kursUndDistanz(V::VergroesserteBreite, phi1, lambda1, phi2, lambda2);
             }},
            {QStringLiteral("Koppelort auf Süd- und Westbreite"), false, true,
             [=, this](Aufgabenzufall& z) {
                 // Both values are negative, so Ort_setzen sets the letters S and W.
                 const double phi = -grad(z, 5, 55), lambda = -grad(z, 5, 80);
                 const int kurs = z.ganz(0, 359);
                 const double distanz = z.zahl(10, 500, 0.1);
                 koppeln(verfahren(z), phi, lambda, kurs, distanz);
             }},
            {QStringLiteral("Kurs und Distanz auf Süd- und Westbreite"), false, true,
             [=, this](Aufgabenzufall& z) {
                 const double phi1 = -grad(z, 5, 55), lambda1 = -grad(z, 5, 80);
                 double phi2, lambda2;
                 nachbar(z, phi1, lambda1, phi2, lambda2);
                 kursUndDistanz(verfahren(z), phi1, lambda1, phi2, lambda2);
             }},
            // Started within two degrees of the equator, heading across it far enough to pass it.
            {QStringLiteral("Koppeln über den Äquator"), false, true,
             [=, this](Aufgabenzufall& z) {
                 const double seite = vorzeichen(z);
                 // The start lies 0.1° to 2° from the equator on the drawn side: north when seite
                 // is +1, south when it is -1.
                 const double phi = seite * grad(z, 0.1, 2);
                 const double lambda = beiderseits(z, 0, 170);
                 // From the north the course is 120° to 240°. From the south a draw from -60 to 60
                 // is taken modulo 360; for example, -45 becomes 315.
                 const int kurs = seite > 0 ? z.ganz(120, 240) : (z.ganz(-60, 60) + 360) % 360;
                 // Each course stays within 60° of due south or north, so at least half the
                 // distance goes across the latitudes. For example, φ = 1.5° gives at least 200
                 // sm, which is more than 100 sm (1.67°) of southing.
                 const double distanz = z.zahl(std::ceil(std::fabs(phi) * 120) + 20, 500, 0.1);
                 koppeln(verfahren(z), phi, lambda, kurs, distanz);
             }},
            // Within two degrees of 180°, heading east from the eastern side or west from the western.
            {QStringLiteral("Koppeln über die Datumsgrenze"), false, true,
             [=, this](Aufgabenzufall& z) {
                 const double seite = vorzeichen(z);
                 const double phi = beiderseits(z, 0, 40);
                 // A start at 178° to 179.9° on the drawn side. The east side steers 030° to 150°,
                 // the west side 210° to 330°, so both head toward 180°.
                 const double lambda = seite * grad(z, 178, 179.9);
                 const int kurs = seite > 0 ? z.ganz(30, 150) : z.ganz(210, 330);
                 const double distanz = z.zahl(260, 550, 0.1);
                 koppeln(verfahren(z), phi, lambda, kurs, distanz);
             }},
            {QStringLiteral("Kurs und Distanz über die Datumsgrenze"), false, true,
             [=, this](Aufgabenzufall& z) {
                 const double phi1 = beiderseits(z, 0, 50);
                 const double lambda1 = beiderseits(z, 177, 179.9);
                 const double phi2 = phi1 + grad(z, -3, 3);
                 // The destination longitude takes the opposite sign of the start, so the track
                 // crosses 180°.
                 const double lambda2 = (lambda1 > 0 ? -1 : 1) * grad(z, 177, 179.9);
                 kursUndDistanz(verfahren(z), phi1, lambda1, phi2, lambda2);
             }},
            // The destination nearly due north or south: the course lies either side of 000° or 180°.
            {QStringLiteral("Kurs um Nord oder Süd"), false, true,
             [=, this](Aufgabenzufall& z) {
                 const double phi1 = beiderseits(z, 0, 55);
                 const double lambda1 = beiderseits(z, 0, 175);
                 // The latitude moves 1° to 4° north or south and is clamped to ±58°.
                 const double phi2 = std::clamp(phi1 + beiderseits(z, 1, 4), -58.0, 58.0);
                 // Only 0.1° to 0.5° of longitude changes, far less than the latitude, so the
                 // course lies close to 000° or 180°.
                 const double lambda2 = lambda1 + beiderseits(z, 0.1, 0.5);
                 kursUndDistanz(verfahren(z), phi1, lambda1, phi2, lambda2);
             }},
            {QStringLiteral("Lange Distanz nach vergrößerter Breite"), false, true,
             [=, this](Aufgabenzufall& z) {
                 const double phi = beiderseits(z, 0, 50);
                 const double lambda = beiderseits(z, 0, 179);
                 const int kurs = z.ganz(0, 359);
                 koppeln(V::VergroesserteBreite, phi, lambda, kurs, z.zahl(600, 1500, 0.1));
             }},
            // Due east or west the latitude stays: the other formula of the method.
            {QStringLiteral("Genau Ost oder West nach vergrößerter Breite"), false, true,
             [=, this](Aufgabenzufall& z) {
                 const double phi = beiderseits(z, 0, 60);
                 const double lambda = beiderseits(z, 0, 170);
                 // The course is exactly 090° or 270°.
                 const int kurs = z.ja() ? 90 : 270;
                 koppeln(V::VergroesserteBreite, phi, lambda, kurs, z.zahl(10, 400, 0.1));
             }},
        },
        {
            // result, kind, tolerance, answer box, letters, asked in the task set
            {lblErgebnis(0), Antwortart::Winkel, 0.2, feld::Breite, {}, QStringLiteral("NS"),
             [this] { return aufgabe() == Besteckaufgabe::Zielort; }},
            {lblErgebnis(1), Antwortart::Winkel, 0.2, feld::Laenge, {}, QStringLiteral("EW"),
             [this] { return aufgabe() == Besteckaufgabe::Zielort; }},
            {lblErgebnis(0), Antwortart::Kurs, 1, {}, feld::Besteck, {},
             [this] { return aufgabe() == Besteckaufgabe::KursUndDistanz; }},
            {lblErgebnis(1), Antwortart::Zahl, 0.1, {}, feld::Besteck, {},
             [this] { return aufgabe() == Besteckaufgabe::KursUndDistanz; }},
        }};
}

QString frmBesteck::protokollTitel() const
{
    // The protocol title follows the method currently selected.
    return Text(Besteck_Protokolltitel(verfahren()));
}

QStringList frmBesteck::protokollZeilen() const
{
    // The protocol is built from the boxes and result labels as they stand, not from a new
    // calculation. Its messages are collected into a local list and dropped.
    BesteckAnzeige a;
    a.eingaben = eingaben();
    a.wegpunktStart = U8(m_wegpunkt[0]->currentText());
    a.wegpunktZiel = U8(m_wegpunkt[1]->currentText());
    a.ergebnis0 = U8(lblErgebnis(0)->text());
    a.ergebnis1 = U8(lblErgebnis(1)->text());
    Rechenmeldungen meldungen;
    return Zeilen(Besteck_Protokollzeilen(a, meldungen));
}

}  // namespace pelagrix
