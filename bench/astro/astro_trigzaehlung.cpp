// Counts the trigonometric evaluations of each engine operation with the counting build of the
// engine and checks them against the table the benchmark divides by.

#include "Ablauf.h"
#include "Trigzahlen.h"

#include "astro/Winkelfunktionen_intern.h"

#include <cstdio>

int main()
{
    using namespace pelagrix::bench;
    int abweichungen = 0;
    std::printf("%-26s %8s %8s\n", "Operation", "gezaehlt", "Tabelle");
    for (const Trigzahl& t : TRIGZAHLEN) {
        void (*op)() = Operation(t.Name);
        auto& zaehler = pelagrix::astro_intern::Trigzaehler();
        zaehler = 0;
        op();
        const long long n = zaehler;
        std::printf("%-26s %8lld %8d%s\n", t.Name, n, t.Anzahl, n == t.Anzahl ? "" : "  <- abweichend");
        if (n != t.Anzahl) ++abweichungen;
    }
    return abweichungen == 0 ? 0 : 1;
}
