// Cost of each engine operation against its floor: the number of trigonometric evaluations it
// needs times the cost of one SinG on arguments of the size the engine feeds it (thousands of
// degrees; the Moon's fundamental arguments reach 10^5). Goal: time / (count x SinG) <= 1.5.
// The counts come from Trigzahlen.h, which astro_trigzaehlung checks against a counting build.

#include "Ablauf.h"
#include "Trigzahlen.h"

#include "core/modAllgemein.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace pelagrix::bench;

void SinG_Tausende_Grad(benchmark::State& state)
{
    // Arguments from 2000 to about 9500 degrees, a new one every call so nothing folds.
    double a = 2000.0;
    unsigned i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(a);
        benchmark::DoNotOptimize(pelagrix::SinG(a));
        a = 2000.0 + static_cast<double>(++i & 1023u) * 7.3191;
    }
}
BENCHMARK(SinG_Tausende_Grad);

void Operation_messen(benchmark::State& state, const char* name)
{
    void (*op)() = Operation(name);
    for (auto _ : state) {
        op();
        benchmark::ClobberMemory();
    }
}

// Collects the per-call times while printing as usual, then sets them against the floor.
class Verhaeltnisbericht : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        // CPU time per call: on a shared machine wall time also counts other processes. With
        // repetitions the median stands for the operation.
        for (const Run& r : runs) {
            const std::string name = r.run_name.function_name;
            if (r.run_type == Run::RT_Iteration && r.iterations > 0 && !median_.count(name))
                zeiten_[name] = r.GetAdjustedCPUTime();
            else if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median")
                median_[name] = zeiten_[name] = r.GetAdjustedCPUTime();
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        const auto s = zeiten_.find("SinG_Tausende_Grad");
        if (s == zeiten_.end()) return;
        const double sinG = s->second;
        std::printf("\nSinG (thousands of degrees): %.2f ns\n", sinG);
        std::printf("%-26s %10s %6s %10s %7s\n", "Operation", "CPU ns", "trig", "floor ns", "ratio");
        for (const Trigzahl& t : TRIGZAHLEN) {
            const auto z = zeiten_.find(t.Name);
            if (z == zeiten_.end()) continue;
            if (t.Anzahl == 0) {
                std::printf("%-26s %10.1f %6d %10s %7s\n", t.Name, z->second, 0, "-", "-");
                continue;
            }
            const double boden = t.Anzahl * sinG;
            std::printf("%-26s %10.1f %6d %10.1f %7.2f%s\n", t.Name, z->second, t.Anzahl, boden,
                        z->second / boden, z->second / boden <= 1.5 ? "" : "  (goal 1.5 missed)");
        }
    }

private:
    std::map<std::string, double> zeiten_;
    std::map<std::string, double> median_;
};

}  // namespace

int main(int argc, char** argv)
{
    for (const Trigzahl& t : TRIGZAHLEN)
        benchmark::RegisterBenchmark(t.Name, Operation_messen, t.Name);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    Verhaeltnisbericht bericht;
    benchmark::RunSpecifiedBenchmarks(&bericht);
    benchmark::Shutdown();
    return 0;
}
