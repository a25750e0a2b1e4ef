// The 80 navigational stars of the ephemerides window, mean places at J2000.0.
// The list texts are the entries of the star list as the users know them, names and all.

#include "astro/modEphemeriden.h"

namespace pelagrix {

namespace {

// Number 9 (the pole star) and number 54 move noticeably within a century; Ephem_Fixstern adds
// their proper motion to the J2000.0 values held here.
constexpr std::array<FixsternEintrag, FIXSTERN_ANZAHL> KATALOG{{
    {1, "01 - Sirrah [alpha Andromedae]", 357.903333, 29.09},
    {2, "02 - Algenib [gamma Pegasi]", 356.69125, 15.183611},
    {3, "03 - [alpha Phoenicis]", 353.43, -42.3067},
    {4, "04 - Schedir [alpha Cassiopeiae]", 349.873333, 56.5375},
    {5, "05 - Deneb Kaitos [beta Ceti]", 349.1033, -17.9867},
    {6, "06 - [gamma Cassiopeiae]", 345.823333, 60.716667},
    {7, "07 - Mirach [beta Andromedae]", 342.5667, 35.62},
    {8, "08 - Achernar [alpha Eridani]", 335.5717, -57.2367},
    {9, "09 - Nordstern [alpha Ursae minoris]", 322.04, 89.26416667},
    {10, "10 - Alamak [gamma Andromedae]", 329.025417, 42.329722},
    {11, "11 - Hamel [alpha Arietis]", 328.2067, 23.4617},
    {12, "12 - Menkar [alpha Ceti]", 314.43, 4.09},
    {13, "13 - Algol [beta Persei]", 312.9583, 40.955},
    {14, "14 - Algenib [alpha Persei]", 308.92, 49.8617},
    {15, "15 - Alycone [eta Tauri]", 303.13, 24.105},
    {16, "16 - Aldebaran [alpha Tauri]", 291.02, 16.5083},
    {17, "17 - Rigel [beta Orionis]", 281.3667, -8.2017},
    {18, "18 - Capella  [alpha Aurigae]", 280.8283, 45.9983},
    {19, "19 - Bellatrix [gamma Orionis]", 278.7167, 6.35},
    {20, "20 - [beta Tauri]", 278.427083, 28.6075},
    {21, "21 - [epsilon Orionis]", 275.947083, -1.201944},
    {22, "22 - [zeta Orionis]", 274.810417, -1.942778},
    {23, "23 - [kappa Orionis]", 273.06125, -9.669722},
    {24, "24 - Beteigeuze [alpha Orionis]", 271.2067, 7.4067},
    {25, "25 - [beta Aurigae]", 270.1183, 44.9467},
    {26, "26 - [beta Canis Majoris]", 264.325417, -17.956111},
    {27, "27 - Canopus [alpha Carina]", 264.0117, -52.695},
    {28, "28 - [gamma Geminorum]", 260.5717, 16.4},
    {29, "29 - Sirius [alpha Canis majoris]", 258.7133, -16.7167},
    {30, "30 - [epsilon Canis majoris]", 255.3433, -28.9717},
    {31, "31 - [delta Canis majoris]", 252.9025, -26.39333},
    {32, "32 - Castor [alpha Geminorum]", 246.35, 31.8883},
    {33, "33 - Procyon [alpha Canis minoris]", 245.175, 5.225},
    {34, "34 - Pollux [beta Geminorum]", 243.6717, 28.0267},
    {35, "35 - [epsilon Carinae]", 234.3717, -59.51},
    {36, "36 - [lambda Velorum]", 223.00125, -43.4325},
    {37, "37 - [beta Carinae]", 221.7, -69.7167},
    {38, "38 - Alphard [alpha Hydrae]", 218.1033, -8.6583},
    {39, "39 - Regulus [alpha Leonis]", 207.9083, 11.9667},
    {40, "40 - [theta Carinae]", 199.260833, -64.394167},
    {41, "41 - Dubhe [alpha Ursae majoris]", 194.0683, 61.75},
    {42, "42 - Denebola [beta Leonis]", 182.735, 14.5717},
    {43, "43 - [alpha Crucis]", 173.35, -63.0983},
    {44, "44 - [gamma Crucis]", 172.2083, -57.1133},
    {45, "45 - [beta Crucis]", 168.07, -59.6883},
    {46, "46 - Alioth [epsilon Ursae majoris]", 166.492917, 55.959722},
    {47, "47 - Vindemiatrix [epsilon Virginis]", 164.45625, 10.959167},
    {48, "48 - Mizar [zeta Ursae majoris]", 159.01875, 54.925278},
    {49, "49 - Spica [alpha Virginis]", 158.7017, -11.1617},
    {50, "50 - Benetnasch [eta Ursae majoris]", 153.115, 49.3133},
    {51, "51 - [beta Centauri]", 149.045, -60.3733},
    {52, "52 - [theta Centauri]", 148.329583, -36.37},
    {53, "53 - Arcturus [alpha Bootis]", 146.085, 19.1833},
    {54, "54 - [alpha Centauri]", 140.0967, -60.8333},
    {55, "55 - Mirak [epsilon Bootis]", 138.75375, 27.074167},
    {56, "56 - Zubenelgenubi [alpha2 Librae]", 137.2817, -16.0417},
    {57, "57 - Kochab [beta Ursae minoris]", 137.325, 74.155},
    {58, "58 - Zubeneschemali [beta Librae]", 130.74875, -9.382778},
    {59, "59 - Gemma [alpha Coronae borealis]", 126.328333, 26.714722},
    {60, "60 - Unuk [alpha Serpentis]", 123.9333, 6.425},
    {61, "61 - Antares [alpha Scorpii]", 112.6483, -26.4317},
    {62, "62 - [alpha Trianguli australis]", 107.835, -69.0267},
    {63, "63 - [epsilon Scorpii]", 107.459583, -34.293333},
    {64, "64 - [lambda Scorpii]", 96.5983, -37.1033},
    {65, "65 - Ras Alhague [alpha Ophiuchi]", 96.2667, 12.56},
    {66, "66 - [theta Scorpii]", 95.6717, -42.9983},
    {67, "67 - Eltanin [gamma Draconis]", 90.85, 51.4883},
    {68, "68 - [epsilon Sagittarii]", 83.9567, -34.385},
    {69, "69 - Wega [alpha Lyrae]", 80.765, 38.7833},
    {70, "70 - [alpha Sagittarii]", 76.184583, -26.296667},
    {71, "71 - Atair [alpha Aquilae]", 62.305, 8.8683},
    {72, "72 - [alpha Pavonis]", 53.5883, -56.735},
    {73, "73 - Deneb [alpha Cygni]", 49.6433, 45.28},
    {74, "74 - Alderamin [alpha Cephei]", 40.355833, 62.585556},
    {75, "75 - Enif [epsilon Pegasi]", 33.9533, 9.875},
    {76, "76 - [alpha Gruis]", 27.9433, -46.9617},
    {77, "77 - [beta Gruis]", 19.3333, -46.885},
    {78, "78 - Formalhaut [alpha Piscis australis]", 15.5883, -29.6217},
    {79, "79 - Scheat [beta Pegasi]", 14.057083, 28.082778},
    {80, "80 - Markab [alpha Pegasi]", 13.810417, 15.205278},
}};

}  // namespace

// Gives the ephemerides window its star table. Position i of the array holds star number i + 1, so
// the pole star, number 9, sits at index 8, and a number from the list becomes an index by
// subtracting one. Each entry carries the number, the text shown in the star list, the sidereal
// hour angle in degrees (360 minus right ascension: Sirius's 258.7133 means a right ascension of
// 101.2867°, about 6 h 45 min) and the declination in degrees, north positive, here between about
// -70 and +89.3.
const std::array<FixsternEintrag, FIXSTERN_ANZAHL>& Fixsternkatalog()
{
    // The table is a constexpr array with static storage in an unnamed namespace. The returned
    // reference therefore stays valid for the whole run, every call yields the same object, and
    // callers cannot change it through the const reference. The values stay J2000.0 mean places:
    // anything of the date, such as the proper motion Ephem_Fixstern adds, is computed from them
    // and never written back here.
    return KATALOG;
}

}  // namespace pelagrix
