#pragma once
// The three current problems of the vector triangle: motion through the water (KdW, FdW), the
// current (StR, StG: the direction it sets to, its rate) and the motion over the ground
// (KüG, FüG), with the current correction BS = KüG - KdW in -180 ... +180.
// Directions in degrees clockwise from north, speeds in knots. Qt-free; texts are UTF-8.

#include "terrestrial/modRechenmeldung.h"

#include <array>
#include <string>
#include <vector>

namespace pelagrix {

enum class Stromaufgabe { Erste = 1, Zweite = 2, Dritte = 3 };

// The values of the last computation, given or computed; the drawing is fed from them.
struct Stromwerte {
    double KdW = 0, FdW = 0, StR = 0, StG = 0, KueG = 0, FueG = 0, BS = 0;
};

enum class Strommeldung {
    Keine,
    FueGNull,      // message 10 (information): the computation completed with its fallback
    NichtLoesbar,  // message 11: task 2 has no solution, the results stay "---"
};

struct Stromrechnung {
    Stromwerte werte;
    Strommeldung meldung = Strommeldung::Keine;
};

// The tasks on numbers (directions as read back from their fields). A non-finite result throws
// std::domain_error (error trap, message 100), except in task 2, where any failure from the
// first division on is Strommeldung::NichtLoesbar.
Stromrechnung Stromaufgabe_1(double KdW, double FdW, double StR, double StG);
Stromrechnung Stromaufgabe_2(double KueG, double FdW, double StR, double StG);
Stromrechnung Stromaufgabe_3(double KdW, double FdW, double KueG, double FueG);
// The part of task 3 before the current's direction: StG and BS (with the four given values).
Stromwerte Stromaufgabe_3_Rate(double KdW, double FdW, double KueG, double FueG);

// BS brought into -180 ... +180: 360 added when below -180, subtracted when above 180.
double BS_begrenzen(double bs);

// Captions of the window for a task: four input fields (long caption, short sign; the short
// sign names the field in message 1) and three results.
struct Strombeschriftung {
    const char* lang;
    const char* kurz;
};
struct Stromfenstertexte {
    std::array<Strombeschriftung, 4> felder;
    std::array<Strombeschriftung, 3> ergebnisse;
};
const Stromfenstertexte& Strom_Beschriftungen(Stromaufgabe aufgabe);

struct Strom_Ausgang {
    // In order: 1 with the short sign (" 'FdW'", focus "txtEingabe(i)") ends the command before
    // anything is written back; 10 comes before the results; 11 and 100 end the command (after
    // 100 the results worked out before the failure are shown, the others read "---").
    Rechenmeldungen meldungen;
    std::array<std::string, 4> felder;      // the fields afterwards: 0 and 2 written back as "000"
    std::array<std::string, 3> ergebnisse;  // the labels afterwards, "---" without a result
    bool grafik = false;                    // "&Grafik" enabled: the task ended normally
    Stromwerte werte;                       // valid when grafik is set
};

// "&Berechnen" of the current window on its four field texts.
Strom_Ausgang Strom_Berechnen(Stromaufgabe aufgabe, const std::array<std::string, 4>& felder);

// Protocol record of a task: its title ("1. Stromaufgabe") and the lines after the heading
// line, from the field texts and the results as shown. Without a result (the first reads
// "---") no lines and message 2.
std::string Strom_Protokolltitel(Stromaufgabe aufgabe);
std::vector<std::string> Strom_Protokollzeilen(Stromaufgabe aufgabe, const std::array<std::string, 4>& felder,
                                               const std::array<std::string, 3>& ergebnisse,
                                               Rechenmeldungen& meldungen);

}  // namespace pelagrix
