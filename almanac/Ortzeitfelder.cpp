/*
 * Builds the place-and-time rows shared by several windows and reads them back through the star
 * chart's reader. Ortzeitfelder_anlegen appends five rows to a caller's grid: date, time with UTC
 * offset, latitude, longitude and waypoint list. It keeps the boxes in an Ortzeitfelder and hands
 * each one to an optional callback. Ortzeitfelder_lesen reads the displayed texts of those same
 * boxes, so it needs a struct that Ortzeitfelder_anlegen filled. When asked to report, it writes
 * the completed values back and sends the focus to the box that failed.
 */
#include "almanac/Ortzeitfelder.h"

#include "core/Eingabefelder.h"
#include "core/Einheitklick.h"
#include "core/Feldarten.h"
#include "core/Formatierung.h"
#include "core/modFehlerbehandlung.h"
#include "core/Wegpunktlisten.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

#include <initializer_list>

namespace pelagrix {

Ortzeitfelder Ortzeitfelder_anlegen(QGridLayout* gitter, QWidget* eltern, const std::function<void(QWidget*)>& eingabe)
{
    Ortzeitfelder f;
    // Each row takes the grid's current row count as its index, so it lands below whatever the
    // grid already holds. The label goes into column 0 as the box's buddy. The box and any extra
    // widgets share a horizontal layout in column 1, and a trailing stretch keeps them packed to
    // the left.
    auto zeile = [&](const QString& text, QWidget* feld, std::initializer_list<QWidget*> zusaetze = {}) {
        const int z = gitter->rowCount();
        auto* l = new QLabel(text, eltern);
        l->setBuddy(feld);
        gitter->addWidget(l, z, 0);
        auto* reihe = new QHBoxLayout;
        reihe->setSpacing(3);
        reihe->addWidget(feld);
        for (QWidget* w : zusaetze) reihe->addWidget(w);
        reihe->addStretch();
        gitter->addLayout(reihe, z, 1);
    };
    // Creates the masked box for slot i, which must be 0 to 3, names it mskEingabe plus i and
    // stores it in f.msk[i]. Its width fits one zero more than the mask has characters, plus 8
    // pixels. For example, a 10-character mask gets room for 11 zeros.
    auto maske = [&](int i, const QString& m) {
        auto* feld = new Maskenfeld(m, eltern);
        feld->setObjectName(QStringLiteral("mskEingabe%1").arg(i));
        feld->setFixedWidth(feld->fontMetrics().horizontalAdvance(QString(m.size() + 1, '0')) + 8);
        f.msk[std::size_t(i)] = feld;
        return feld;
    };

    zeile(QStringLiteral("Datum"), maske(0, feld::Datum));
    // The time box is created before its row so that the offset box, the "±" label and the "h"
    // label can join that row as extras.
    Maskenfeld* uhrzeit = maske(1, feld::Uhrzeit_s);
    f.utc = new Zahlenfeld(feld::Zeitversatz, eltern);
    f.utc->setObjectName(QStringLiteral("txtUTC"));
    f.utc->setFixedWidth(f.utc->fontMetrics().horizontalAdvance(QStringLiteral("-12,5")) + 10);
    f.utc->setToolTip(QStringLiteral("Zeitzone: Unterschied der Uhrzeit zu UTC in Stunden"));
    auto* stunden = new QLabel(QStringLiteral("h"), eltern);
    Einheit_verbinden(stunden, f.utc);
    zeile(QStringLiteral("Uhrzeit [UTC]"), uhrzeit, {new QLabel(QStringLiteral("±"), eltern), f.utc, stunden});
    f.vzPhi = new Hemisphaere(QStringLiteral("N"), QStringLiteral("S"), QStringLiteral("N"), eltern);
    f.vzPhi->setObjectName(QStringLiteral("txtVzPhi"));
    zeile(QStringLiteral("Breite φ"), maske(2, feld::Breite), {f.vzPhi});
    f.vzLambda = new Hemisphaere(QStringLiteral("E"), QStringLiteral("W"), QStringLiteral("E"), eltern);
    f.vzLambda->setObjectName(QStringLiteral("txtVzLambda"));
    zeile(QStringLiteral("Länge λ"), maske(3, feld::Laenge), {f.vzLambda});
    f.wegpunkt = new QComboBox(eltern);
    f.wegpunkt->setObjectName(QStringLiteral("cboWegpunkt"));
    Wegpunktliste_anmelden(f.wegpunkt);
    f.wegpunkt->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    f.wegpunkt->setMinimumContentsLength(11);
    zeile(QStringLiteral("Wegpunkt"), f.wegpunkt);

    // An empty std::function is skipped. The hemisphere toggles are not passed to the callback.
    if (eingabe)
        for (QWidget* w : std::initializer_list<QWidget*>{f.msk[0], f.msk[1], f.utc, f.msk[2], f.msk[3], f.wegpunkt})
            eingabe(w);
    return f;
}

SternkartenLesung Ortzeitfelder_lesen(const Ortzeitfelder& f, bool melden, QWidget* fenster)
{
    const SternkartenLesung l = Sternkarte_Eingaben_lesen(
        U8(f.msk[0]->anzeige()), U8(f.msk[1]->anzeige()), U8(f.msk[2]->anzeige()), U8(f.vzPhi->buchstabe()),
        U8(f.msk[3]->anzeige()), U8(f.vzLambda->buchstabe()), U8(f.utc->text()));
    // Without melden, the boxes keep exactly what the user typed and no message appears.
    if (!melden) return l;
    using F = SternkartenFeld;
    const F fehler = l.Fehler;
    // The checks run in the order date, time, latitude, longitude, so a box is rewritten only when
    // the check before it passed. A date error rewrites nothing. A latitude error rewrites time
    // and latitude but not longitude. No error, a longitude error or an offset error rewrites all
    // three. The date box itself is never rewritten here.
    if (fehler != F::Datum) f.msk[1]->setzen(Text(l.Uhrzeit));
    if (fehler != F::Datum && fehler != F::Uhrzeit) f.msk[2]->setzen(Text(l.Breite));
    if (fehler != F::Datum && fehler != F::Uhrzeit && fehler != F::Breite) f.msk[3]->setzen(Text(l.Laenge));
    if (fehler != F::Keins) {
        // Any failure other than date, time, latitude or longitude selects the UTC box. The cast
        // gives the conditional chain one pointer type, because the masked boxes and the offset
        // box are different classes.
        QLineEdit* feld = fehler == F::Datum ? f.msk[0]
            : fehler == F::Uhrzeit           ? f.msk[1]
            : fehler == F::Breite            ? f.msk[2]
            : fehler == F::Laenge            ? static_cast<QLineEdit*>(f.msk[3])
                                             : f.utc;
        // Message 1 carries the field name from the reading. Focus and selection follow so the
        // user can retype at once.
        Fehlermeldung(1, Text(l.Feldname), fenster);
        feld->setFocus(Qt::OtherFocusReason);
        feld->selectAll();
    }
    return l;
}

}  // namespace pelagrix
