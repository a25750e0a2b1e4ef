// Cost of the precise almanac through the engine's entry points: a Moon or planet place at a new
// instant (goal 50 us), a star at a new instant (goal 20 us), and the 80 stars of one instant as
// the star chart and the sight planning ask for them.
//
// What "a new instant" means here matters, because the Earth and the precession-nutation come
// from a grid of quarter-day instants that is kept for some weeks (astro/Momentraster.h):
//  - Genau/<Koerper>/kalt:0: an instant never asked before, a minute after the one before, within the
//    days of one session (the sight planning and the star chart step through minutes and hours
//    of a few days). One call in 360 meets a new grid instant and pays its series; the rest
//    interpolate. This is what a user waits for.
//  - Genau/<Koerper>/kalt:1: every instant one to two months after the one before, so that the
//    four grid instants around it are all new: the first place of a session, or a jump to
//    another date.

#include "astro/modEphemeriden.h"
#include "astro/modGenauerAlmanach.h"

#include <benchmark/benchmark.h>

namespace {

using namespace pelagrix;

// A new instant every call: a minute later, going round the 28 days of one month, or (kalt) two
// months later with another day and hour, going round the years 1950-2049.
struct Uhr {
    bool kalt = false;
    long schritte = 0;
    void weiter()
    {
        ++schritte;
        EphemEingabe& e = Ephem_Eingabe();
        if (kalt) {
            const long monate = 2 * schritte % 1200;
            e.Jahr = static_cast<double>(1950 + monate / 12);
            e.Monat = static_cast<double>(1 + monate % 12);
            e.Tag = static_cast<double>(1 + schritte % 28);
            e.UT1 = static_cast<double>(schritte % 24);
        } else {
            e.Jahr = 2024;
            e.Monat = 6;
            e.Tag = static_cast<double>(1 + schritte / 1440 % 28);
            e.UT1 = static_cast<double>(schritte % 1440) / 60.0;
        }
    }
};

template <void (*Operation)()>
void Koerper(benchmark::State& state)
{
    Almanach_waehlen(Almanachart::Genau);
    Uhr uhr{state.range(0) != 0};
    for (auto _ : state) {
        uhr.weiter();
        Ephem_Fruehlingspunkt();
        Operation();
        benchmark::DoNotOptimize(Ephem_Ergebnis().Grt_Gestirn);
    }
    Almanach_waehlen(Almanachart::Standard);
}

void Sonne(benchmark::State& state)
{
    Almanach_waehlen(Almanachart::Genau);
    Uhr uhr{state.range(0) != 0};
    for (auto _ : state) {
        uhr.weiter();
        Ephem_Sonne();
        benchmark::DoNotOptimize(Ephem_Ergebnis().Grt_Sonne);
    }
    Almanach_waehlen(Almanachart::Standard);
}

void Stern(benchmark::State& state)
{
    Almanach_waehlen(Almanachart::Genau);
    Uhr uhr{state.range(0) != 0};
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

// The star chart: all 80 stars for one instant, the instant new each time.
void Achtzig_Sterne(benchmark::State& state)
{
    Almanach_waehlen(Almanachart::Genau);
    Uhr uhr{state.range(0) != 0};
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

// Each body twice: a new instant of the session (0), and cold (1).
void Beide(benchmark::internal::Benchmark* b, const char* name)
{
    b->Name(name)->Arg(0)->Arg(1)->ArgName("kalt");
}

BENCHMARK(Koerper<Ephem_Mond>)->Apply([](auto* b) { Beide(b, "Genau/Mond"); });
BENCHMARK(Koerper<Ephem_Venus>)->Apply([](auto* b) { Beide(b, "Genau/Venus"); });
BENCHMARK(Koerper<Ephem_Mars>)->Apply([](auto* b) { Beide(b, "Genau/Mars"); });
BENCHMARK(Koerper<Ephem_Jupiter>)->Apply([](auto* b) { Beide(b, "Genau/Jupiter"); });
BENCHMARK(Koerper<Ephem_Saturn>)->Apply([](auto* b) { Beide(b, "Genau/Saturn"); });
BENCHMARK(Sonne)->Apply([](auto* b) { Beide(b, "Genau/Sonne"); });
BENCHMARK(Stern)->Apply([](auto* b) { Beide(b, "Genau/Stern"); });
BENCHMARK(Achtzig_Sterne)->Apply([](auto* b) { Beide(b, "Genau/80 Sterne"); });

}  // namespace

BENCHMARK_MAIN();
