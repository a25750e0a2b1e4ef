// Cost of the precise almanac through the engine's entry points: a Moon or planet place at a new
// instant (goal 50 us), a star at a new instant (goal 20 us), and the 80 stars of one instant as
// the star chart and the sight planning ask for them.

#include "astro/modEphemeriden.h"
#include "astro/modGenauerAlmanach.h"

#include <benchmark/benchmark.h>

namespace {

using namespace pelagrix;

// A new instant every call (a minute later), so nothing is reused from the call before.
struct Uhr {
    double minuten = 0;
    void weiter()
    {
        minuten += 1.0;
        EphemEingabe& e = Ephem_Eingabe();
        e.Jahr = 2024;
        e.Monat = 6;
        e.Tag = 1 + static_cast<int>(minuten / 1440.0) % 28;
        e.UT1 = static_cast<double>(static_cast<long>(minuten) % 1440) / 60.0;
    }
};

template <void (*Operation)()>
void Koerper_neuer_Zeitpunkt(benchmark::State& state)
{
    Almanach_waehlen(Almanachart::Genau);
    Uhr uhr;
    for (auto _ : state) {
        uhr.weiter();
        Ephem_Fruehlingspunkt();
        Operation();
        benchmark::DoNotOptimize(Ephem_Ergebnis().Grt_Gestirn);
    }
    Almanach_waehlen(Almanachart::Standard);
}
BENCHMARK(Koerper_neuer_Zeitpunkt<Ephem_Mond>)->Name("Genau/Mond");
BENCHMARK(Koerper_neuer_Zeitpunkt<Ephem_Venus>)->Name("Genau/Venus");
BENCHMARK(Koerper_neuer_Zeitpunkt<Ephem_Mars>)->Name("Genau/Mars");
BENCHMARK(Koerper_neuer_Zeitpunkt<Ephem_Jupiter>)->Name("Genau/Jupiter");
BENCHMARK(Koerper_neuer_Zeitpunkt<Ephem_Saturn>)->Name("Genau/Saturn");

void Sonne_neuer_Zeitpunkt(benchmark::State& state)
{
    Almanach_waehlen(Almanachart::Genau);
    Uhr uhr;
    for (auto _ : state) {
        uhr.weiter();
        Ephem_Sonne();
        benchmark::DoNotOptimize(Ephem_Ergebnis().Grt_Sonne);
    }
    Almanach_waehlen(Almanachart::Standard);
}
BENCHMARK(Sonne_neuer_Zeitpunkt)->Name("Genau/Sonne");

void Stern_neuer_Zeitpunkt(benchmark::State& state)
{
    Almanach_waehlen(Almanachart::Genau);
    Uhr uhr;
    short nr = 0;
    for (auto _ : state) {
        uhr.weiter();
        Ephem_Eingabe().SternNr = static_cast<short>(nr % FIXSTERN_ANZAHL + 1);
        ++nr;
        Ephem_Fixstern();
        benchmark::DoNotOptimize(Ephem_Ergebnis().Sternwinkel);
    }
    Almanach_waehlen(Almanachart::Standard);
}
BENCHMARK(Stern_neuer_Zeitpunkt)->Name("Genau/Stern");

// The star chart: all 80 stars for one instant, the instant new each time.
void Achtzig_Sterne(benchmark::State& state)
{
    Almanach_waehlen(Almanachart::Genau);
    Uhr uhr;
    for (auto _ : state) {
        uhr.weiter();
        for (short nr = 1; nr <= FIXSTERN_ANZAHL; ++nr) {
            Ephem_Eingabe().SternNr = nr;
            Ephem_Fixstern();
            benchmark::DoNotOptimize(Ephem_Ergebnis().Sternwinkel);
        }
    }
    Almanach_waehlen(Almanachart::Standard);
}
BENCHMARK(Achtzig_Sterne)->Name("Genau/80 Sterne");

}  // namespace

BENCHMARK_MAIN();
