#include "shell/Kachelung.h"


#include <algorithm>

namespace pelagrix {

namespace {

// Side by side and one above the other are one rule with width and height exchanged: "laenge"
// runs along a row, "quer" across the rows.
QSize Gedreht(QSize s, bool drehen)
{
    return drehen ? s.transposed() : s;
}

struct Reihe {
    QList<int> fenster;
    int quer = 0;         // the row's height (side by side)
    bool dehnbar = false; // holds a resizable window
};

}  // namespace

namespace {

struct Versuch {
    QList<QRect> plaetze;
    int ueberlauf = 0;  // how far the rows reach beyond the area, across them
};

// One packing: the windows in the order `reihenfolge`; a resizable window needs its usable extent
// along the rows, or only its minimum when `knapp`.
Versuch Packen(const QList<Kachel>& fenster, const QList<int>& reihenfolge, const QRect& flaeche, bool untereinander,
               bool knapp)
{
    const int n = int(fenster.size());
    Versuch v;
    v.plaetze.resize(n);
    const QSize raum = Gedreht(flaeche.size(), untereinander);

    // Each window's need along the row and across it.
    QList<int> laenge(n), quer(n);
    for (int i = 0; i < n; ++i) {
        const Kachel& k = fenster[i];
        const QSize g = Gedreht(k.groesse, untereinander), mi = Gedreht(k.minimum, untereinander),
                    ma = Gedreht(k.maximum, untereinander);
        if (k.fest) {
            laenge[i] = g.width();
            quer[i] = g.height();
        } else {
            const int brauchbar = knapp || !k.brauchbar.isValid() ? 0 : Gedreht(k.brauchbar, untereinander).width();
            laenge[i] = std::min(std::max(mi.width(), brauchbar), std::max(ma.width(), mi.width()));
            quer[i] = mi.height();
        }
    }

    // Rows filled in order; a window that does not fit opens the next row.
    QList<Reihe> reihen;
    int belegt = 0;
    for (int i : reihenfolge) {
        if (reihen.isEmpty() || (belegt > 0 && belegt + laenge[i] > raum.width())) {
            reihen.append(Reihe{});
            belegt = 0;
        }
        Reihe& r = reihen.last();
        r.fenster << i;
        r.quer = std::max(r.quer, quer[i]);
        r.dehnbar = r.dehnbar || !fenster[i].fest;
        belegt += laenge[i];
    }

    // Height left over goes to the rows with resizable windows.
    int querSumme = 0, dehnbar = 0;
    for (const Reihe& r : reihen) {
        querSumme += r.quer;
        dehnbar += r.dehnbar ? 1 : 0;
    }
    v.ueberlauf = std::max(0, querSumme - raum.height());
    if (const int rest = raum.height() - querSumme; rest > 0 && dehnbar > 0) {
        int k = 0;
        for (Reihe& r : reihen)
            if (r.dehnbar) {
                r.quer += rest * (k + 1) / dehnbar - rest * k / dehnbar;
                ++k;
            }
    }

    int y = 0;
    for (const Reihe& r : reihen) {
        // Width left over in the row goes to its resizable windows, each up to its maximum.
        int summe = 0;
        QList<int> frei;
        for (int i : r.fenster) {
            summe += laenge[i];
            if (!fenster[i].fest) frei << i;
        }
        QList<int> l = laenge;
        int rest = raum.width() - summe;
        while (rest > 0 && !frei.isEmpty()) {
            const int anteil = std::max(1, rest / int(frei.size()));
            QList<int> weiter;
            for (int i : frei) {
                const int ma = Gedreht(fenster[i].maximum, untereinander).width();
                const int mehr = std::min({anteil, rest, ma - l[i]});
                if (mehr <= 0) continue;
                l[i] += mehr;
                rest -= mehr;
                if (l[i] < ma) weiter << i;
            }
            frei = weiter;
        }
        int x = 0;
        for (int i : r.fenster) {
            const int h = fenster[i].fest ? quer[i]
                                          : std::min(r.quer, std::max(Gedreht(fenster[i].maximum, untereinander).height(),
                                                                      quer[i]));
            const QSize s = Gedreht(QSize(l[i], h), untereinander);
            const QPoint p = untereinander ? QPoint(y, x) : QPoint(x, y);
            v.plaetze[i] = QRect(flaeche.topLeft() + p, s);
            x += l[i];
        }
        y += r.quer;
    }
    return v;
}

// Where rows of windows leave gaps (a low window beside a tall one), each window in turn goes to
// the highest free place, leftmost among equals, that holds it; then the resizable ones grow into
// the free room to their right and below. Needs as in Packen().
Versuch Stapeln(const QList<Kachel>& fenster, const QList<int>& reihenfolge, const QRect& flaeche, bool untereinander,
                bool knapp)
{
    const int n = int(fenster.size());
    const QSize raum = Gedreht(flaeche.size(), untereinander);
    QList<QRect> platz(n);  // turned coordinates, origin at the area's corner
    QList<int> gesetzt;
    auto frei = [&](const QRect& r, int ohne) {
        for (int j : gesetzt)
            if (j != ohne && platz[j].intersects(r)) return false;
        return true;
    };
    for (int i : reihenfolge) {
        const Kachel& k = fenster[i];
        QSize s = Gedreht(k.fest ? k.groesse : k.minimum, untereinander);
        if (!k.fest && !knapp && k.brauchbar.isValid())
            s = s.expandedTo(Gedreht(k.brauchbar, untereinander));
        QList<int> xs{0}, ys{0};
        for (int j : gesetzt) {
            xs << platz[j].right() + 1;
            ys << platz[j].bottom() + 1;
        }
        std::sort(ys.begin(), ys.end());
        QRect beste;
        for (int y : ys) {
            for (int x : xs) {
                const QRect r(QPoint(x, y), s);
                if ((x == 0 || r.right() < raum.width()) && frei(r, -1)
                    && (!beste.isValid() || y < beste.y() || (y == beste.y() && x < beste.x())))
                    beste = r;
            }
            if (beste.isValid()) break;
        }
        platz[i] = beste;
        gesetzt << i;
    }
    // The resizable windows take the free room beside and below them, up to their maximum.
    for (int i : reihenfolge) {
        if (fenster[i].fest) continue;
        const QSize ma = Gedreht(fenster[i].maximum, untereinander);
        QRect& r = platz[i];
        while (r.right() + 1 < raum.width() && r.width() < ma.width() && frei(r.adjusted(0, 0, 1, 0), i)) r.adjust(0, 0, 1, 0);
        while (r.bottom() + 1 < raum.height() && r.height() < ma.height() && frei(r.adjusted(0, 0, 0, 1), i))
            r.adjust(0, 0, 0, 1);
    }
    Versuch v;
    v.plaetze.resize(n);
    int unten = 0;
    for (int i = 0; i < n; ++i) {
        unten = std::max(unten, platz[i].bottom() + 1);
        const QRect& r = platz[i];
        const QPoint p = untereinander ? QPoint(r.y(), r.x()) : r.topLeft();
        v.plaetze[i] = QRect(flaeche.topLeft() + p, Gedreht(r.size(), untereinander));
    }
    v.ueberlauf = std::max(0, unten - raum.height());
    return v;
}

}  // namespace

QList<QRect> Kacheln_anordnen(const QList<Kachel>& fenster, const QRect& flaeche, bool untereinander)
{
    const int n = int(fenster.size());
    if (n == 0) return {};
    // The windows as given (the active one first); failing that, the fixed ones grouped by their
    // extent across the rows, so that windows of like height share a row, and the resizable ones
    // after them. Each order first with room to work in the resizable windows, then with their
    // minimum only. The first that fits wins, else the one that reaches out the least.
    QList<int> gegeben(n);
    for (int i = 0; i < n; ++i) gegeben[i] = i;
    QList<int> gruppiert = gegeben;
    std::stable_sort(gruppiert.begin(), gruppiert.end(), [&](int a, int b) {
        if (fenster[a].fest != fenster[b].fest) return fenster[a].fest;
        const int qa = Gedreht(fenster[a].groesse, untereinander).height();
        const int qb = Gedreht(fenster[b].groesse, untereinander).height();
        return fenster[a].fest && qa > qb;
    });
    Versuch beste;
    bool gefunden = false;
    // Squeezing the resizable windows is worth it only when then everything fits; otherwise the
    // best arrangement with room to work in wins.
    for (bool knapp : {false, true}) {
        const QList<Versuch> versuche{Packen(fenster, gegeben, flaeche, untereinander, knapp),
                                      Packen(fenster, gruppiert, flaeche, untereinander, knapp),
                                      // Rows leave gaps beside their low windows: filling those may make it fit.
                                      Stapeln(fenster, gruppiert, flaeche, untereinander, knapp)};
        for (const Versuch& v : versuche) {
            if (v.ueberlauf == 0) return v.plaetze;
            if (!knapp && (!gefunden || v.ueberlauf < beste.ueberlauf)) {
                beste = v;
                gefunden = true;
            }
        }
    }
    return beste.plaetze;
}

}  // namespace pelagrix
