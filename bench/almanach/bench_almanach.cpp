// Speed of the almanac windows' work. Goals: a day's rise/set table (Sun with its five rows,
// Moon, four planets) within 1 ms; the star chart within 4 ms, computation and drawing together.
// The chart is drawn with all layers on, the heaviest picture the window can show.

#include "almanac/frmSternkarte.h"
#include "almanac/modAufUntergang.h"
#include "almanac/modSternkarte.h"
#include "astro/modGenauerAlmanach.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDate>
#include <QDateTime>
#include <QImage>
#include <QPainter>

namespace {

using namespace pelagrix;

// Kiel, midsummer: every Sun row has its events and the Moon and planets rise and set.
AufUntergangOrt Ort()
{
    AufUntergangOrt o;
    o.jahr = 2024;
    o.monat = 6;
    o.tag = 21;
    o.phi = 54.3333;
    o.lambda = 10.1333;
    o.u = 2;
    return o;
}

SternkartenEingabe Karteneingabe()
{
    SternkartenEingabe e;
    e.Jahr = 2024;
    e.Monat = 12;
    e.Tag = 13;
    e.Sekunden = 20 * 3600;
    e.Zone = 1;
    e.phi = 54.3333;
    e.lambda = 10.1333;
    return e;
}

constexpr Kartenebenen ALLE_EBENEN{true, true, true, true};

void Tagestafel(benchmark::State& state)
{
    const AufUntergangOrt o = Ort();
    for (auto _ : state) {
        benchmark::DoNotOptimize(Sonne_berechnen(o));
        benchmark::DoNotOptimize(Mond_berechnen(o));
        benchmark::DoNotOptimize(Planeten_berechnen(o));
    }
}
BENCHMARK(Tagestafel)->Unit(benchmark::kMicrosecond);

void Sternkarte_Rechnung(benchmark::State& state)
{
    const SternkartenEingabe e = Karteneingabe();
    for (auto _ : state) {
        const Sternkarte k = Sternkarte_berechnen(e);
        benchmark::DoNotOptimize(Sternkarte_zeichnen(k.Katalog, ALLE_EBENEN));
    }
}
BENCHMARK(Sternkarte_Rechnung)->Unit(benchmark::kMicrosecond);

void Sternkarte_mit_Zeichnung(benchmark::State& state)
{
    const SternkartenEingabe e = Karteneingabe();
    Sternkartenbild bild;
    QImage ziel(960, 650, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        const Sternkarte k = Sternkarte_berechnen(e);
        bild.setzen(Sternkarte_zeichnen(k.Katalog, ALLE_EBENEN));
        QPainter p(&ziel);
        bild.render(p, QRectF(0, 0, 650, 650));
        p.end();
        benchmark::DoNotOptimize(ziel.constBits());
    }
}
BENCHMARK(Sternkarte_mit_Zeichnung)->Unit(benchmark::kMicrosecond);

// The same with the precise almanac. Its Earth and precession-nutation come from a grid of
// quarter days that is kept for some weeks, so the figures depend on what was asked before; each
// iteration takes another date, never one asked before in the run:
//  - Tage:1, the next day each time, as a user steps through the days: the table's two days
//    share one with the table before;
//  - Tage:61, two months on each time: every grid instant new, as for the first table of a
//    session or after a jump to another date.
void Tagestafel_genau(benchmark::State& state)
{
    Almanach_waehlen(Almanachart::Genau);
    const QDate start(2024, 6, 21);
    AufUntergangOrt o = Ort();
    long n = 0;
    for (auto _ : state) {
        const QDate d = start.addDays(state.range(0) * ++n);
        o.jahr = d.year();
        o.monat = d.month();
        o.tag = d.day();
        benchmark::DoNotOptimize(Sonne_berechnen(o));
        benchmark::DoNotOptimize(Mond_berechnen(o));
        benchmark::DoNotOptimize(Planeten_berechnen(o));
    }
    Almanach_waehlen(Almanachart::Standard);
}
BENCHMARK(Tagestafel_genau)->ArgName("Tage")->Arg(1)->Arg(61)->Unit(benchmark::kMicrosecond);

// The chart with the precise almanac, computation only: Minuten:1, a minute later each time, as
// the chart follows the clock; Minuten:87840, 61 days on each time, every grid instant new.
void Sternkarte_Rechnung_genau(benchmark::State& state)
{
    Almanach_waehlen(Almanachart::Genau);
    const QDateTime start(QDate(2024, 12, 13), QTime(20, 0), Qt::UTC);
    SternkartenEingabe e = Karteneingabe();
    e.Zone = 0;
    long n = 0;
    for (auto _ : state) {
        const QDateTime t = start.addSecs(60 * state.range(0) * ++n);
        e.Jahr = t.date().year();
        e.Monat = t.date().month();
        e.Tag = t.date().day();
        e.Sekunden = t.time().msecsSinceStartOfDay() / 1000;
        const Sternkarte k = Sternkarte_berechnen(e);
        benchmark::DoNotOptimize(Sternkarte_zeichnen(k.Katalog, ALLE_EBENEN));
    }
    Almanach_waehlen(Almanachart::Standard);
}
BENCHMARK(Sternkarte_Rechnung_genau)->ArgName("Minuten")->Arg(1)->Arg(87840)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
