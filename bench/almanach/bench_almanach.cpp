// Speed of the almanac windows' work. Goals: a day's rise/set table (Sun with its five rows,
// Moon, four planets) within 1 ms; the star chart within 4 ms, computation and drawing together.
// The chart is drawn with all layers on, the heaviest picture the window can show.

#include "almanac/frmSternkarte.h"
#include "almanac/modAufUntergang.h"
#include "almanac/modSternkarte.h"

#include <benchmark/benchmark.h>

#include <QApplication>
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
