// Catalogue places of the 80 navigational stars for the precise almanac: ICRS position at epoch
// J2000.0, proper motion and parallax, all from the Hipparcos catalogue.
//
// Sources, copied as facts:
//  - the bright-star list of PyEphem (Debian package python3-ephem, ephem/stars.py): Hipparcos
//    places brought to epoch 2000.0 and Hipparcos proper motions, for 74 of the stars;
//  - the star data of KStars (Debian package kstars-data, namedstars.dat / unnamedstars.dat):
//    the six stars that list lacks (marked "(b)"), and the parallaxes of all 80. KStars holds
//    these places at the Hipparcos epoch 1991.25; they were carried to 2000.0 with their own
//    proper motion. Where KStars gives no usable parallax (numbers 43 and 52) it is taken as 0:
//    0,05" at most, far below anything a sextant shows.
// Neither source gives radial velocities; they are taken as 0 (their effect on a place within a
// century is below a thousandth of an arc minute for every one of these stars).
// Number 70 is sigma Sagittarii (Nunki): the place the star list has always meant by it.

#include "astro/modGenauerAlmanach.h"

namespace pelagrix {

namespace {

// Nr, right ascension and declination (degrees, ICRS, epoch J2000.0), proper motion in right
// ascension times cos(declination) and in declination (mas/year), parallax (mas).
constexpr std::array<HipparcosEintrag, FIXSTERN_ANZAHL> KATALOG{{
    { 1,    2.0969108,   29.0904320,    135.68,   -162.95,   32.30},  // Sirrah [alpha Andromedae]
    { 2,    3.3089702,   15.1835959,      4.70,     -8.24,    5.30},  // Algenib [gamma Pegasi]
    { 3,    6.5710458,  -42.3059814,    232.76,   -353.64,   42.90},  // [alpha Phoenicis]
    { 4,   10.1268355,   56.5373311,     50.36,    -32.17,   10.10},  // Schedir [alpha Cassiopeiae]
    { 5,   10.8973794,  -17.9866046,    232.79,     32.71,   37.20},  // Deneb Kaitos [beta Ceti]
    { 6,   14.1772157,   60.7167425,     26.30,     -3.10,    5.30},  // [gamma Cassiopeiae] (b)
    { 7,   17.4330150,   35.6205577,    175.59,   -112.23,   12.20},  // Mirach [beta Andromedae]
    { 8,   24.4285273,  -57.2367574,     88.02,    -40.08,   24.00},  // Achernar [alpha Eridani]
    { 9,   37.9545150,   89.2641095,     44.22,    -11.74,    8.50},  // Nordstern [alpha Ursae minoris]
    {10,   30.9748044,   42.3297247,     43.08,    -50.85,    4.50},  // Alamak [gamma Andromedae]
    {11,   31.7933629,   23.4624231,    190.73,   -145.77,   48.90},  // Hamel [alpha Arietis]
    {12,   45.5698840,    4.0897340,    -11.81,    -78.76,   10.70},  // Menkar [alpha Ceti]
    {13,   47.0422147,   40.9556477,      2.39,     -1.44,   32.40},  // Algol [beta Persei]
    {14,   51.0807098,   49.8611796,     24.11,    -26.01,    7.20},  // Algenib [alpha Persei]
    {15,   56.8711521,   24.1051371,     19.35,    -43.11,    7.80},  // Alycone [eta Tauri]
    {16,   68.9801610,   16.5093014,     62.78,   -189.36,   45.90},  // Aldebaran [alpha Tauri]
    {17,   78.6344680,   -8.2016406,      1.87,     -0.56,    0.10},  // Rigel [beta Orionis]
    {18,   79.1723292,   45.9979911,     75.52,   -427.13,   77.00},  // Capella  [alpha Aurigae]
    {19,   81.2827628,    6.3497022,     -8.75,    -13.28,   15.30},  // Bellatrix [gamma Orionis]
    {20,   81.5729724,   28.6074500,     23.28,   -174.22,   25.10},  // [beta Tauri]
    {21,   84.0533894,   -1.2019198,      1.49,     -1.06,    4.00},  // [epsilon Orionis]
    {22,   85.1896964,   -1.9425722,      3.99,      2.54,    4.00},  // [zeta Orionis]
    {23,   86.9391203,   -9.6696048,      1.55,     -1.20,    4.50},  // [kappa Orionis]
    {24,   88.7929386,    7.4070627,     27.33,     10.86,   18.60},  // Beteigeuze [alpha Orionis]
    {25,   89.8821788,   44.9474328,    -56.41,     -0.88,   39.70},  // [beta Aurigae]
    {26,   95.6749386,  -17.9559177,     -3.45,     -0.47,    9.00},  // [beta Canis Majoris]
    {27,   95.9879577,  -52.6956604,     19.99,     23.67,   11.60},  // Canopus [alpha Carina]
    {28,   99.4279212,   16.3992522,     -2.04,    -66.92,   29.20},  // [gamma Geminorum]
    {29,  101.2871545,  -16.7161157,   -546.01,  -1223.08,  379.00},  // Sirius [alpha Canis majoris]
    {30,  104.6564518,  -28.9720837,      2.63,      2.29,    7.30},  // [epsilon Canis majoris]
    {31,  107.0978511,  -26.3931997,     -2.75,      3.33,    0.90},  // [delta Canis majoris]
    {32,  113.6494282,   31.8882763,   -206.33,   -148.18,   63.00},  // Castor [alpha Geminorum]
    {33,  114.8254924,    5.2249931,   -716.57,  -1034.58,  285.00},  // Procyon [alpha Canis minoris]
    {34,  116.3289595,   28.0261987,   -625.69,    -45.95,  100.70},  // Pollux [beta Geminorum]
    {35,  125.6284817,  -59.5094831,    -25.34,     22.72,    4.40},  // [epsilon Carinae]
    {36,  136.9989936,  -43.4325894,    -23.21,     14.28,    5.90},  // [lambda Velorum]
    {37,  138.2998977,  -69.7172078,   -157.66,    108.91,   28.40},  // [beta Carinae]
    {38,  141.8968470,   -8.6586025,    -14.49,     33.25,   17.30},  // Alphard [alpha Hydrae]
    {39,  152.0929611,   11.9672071,   -249.40,      4.91,   42.40},  // Regulus [alpha Leonis]
    {40,  160.7391715,  -64.3944474,    -19.30,     13.40,    6.40},  // [theta Carinae] (b)
    {41,  165.9319528,   61.7510332,   -136.46,    -35.25,   23.70},  // Dubhe [alpha Ursae majoris]
    {42,  177.2649065,   14.5720604,   -499.02,   -113.78,   89.70},  // Denebola [beta Leonis]
    {43,  186.6495658,  -63.0990917,    -35.37,    -14.73,    0.00},  // [alpha Crucis]
    {44,  187.7914971,  -57.1132117,     27.94,   -264.33,   38.80},  // [gamma Crucis]
    {45,  191.9302631,  -59.6887636,    -48.24,    -12.82,   13.30},  // [beta Crucis]
    {46,  193.5072893,   55.9598212,    111.74,     -8.99,   36.20},  // Alioth [epsilon Ursae majoris]
    {47,  195.5441546,   10.9591504,   -275.05,     19.96,   29.80},  // Vindemiatrix [epsilon Virginis]
    {48,  200.9814288,   54.9253618,    121.23,    -22.01,   40.00},  // Mizar [zeta Ursae majoris]
    {49,  201.2982470,  -11.1613220,    -42.50,    -31.73,   11.60},  // Spica [alpha Virginis]
    {50,  206.8851569,   49.3132651,   -121.23,    -15.56,   29.00},  // Benetnasch [eta Ursae majoris]
    {51,  210.9558520,  -60.3730393,    -33.96,    -25.06,    3.20},  // [beta Centauri]
    {52,  211.6706186,  -36.3699545,   -519.29,   -517.87,    0.00},  // [theta Centauri]
    {53,  213.9153001,   19.1824104,  -1093.45,  -1999.40,   92.70},  // Arcturus [alpha Bootis]
    {54,  219.9020669,  -60.8339759,  -3678.19,    481.84,  742.00},  // [alpha Centauri]
    {55,  221.2467405,   27.0742225,    -50.65,     20.00,   15.00},  // Mirak [epsilon Bootis]
    {56,  222.7196381,  -16.0417782,   -105.69,    -69.00,   38.40},  // Zubenelgenubi [alpha2 Librae]
    {57,  222.6763602,   74.1555050,    -32.29,     11.91,   27.50},  // Kochab [beta Ursae minoris]
    {58,  229.2517265,   -9.3829244,    -94.80,    -22.40,   19.40},  // Zubeneschemali [beta Librae] (b)
    {59,  233.6719506,   26.7146931,    120.38,    -89.44,   42.60},  // Gemma [alpha Coronae borealis]
    {60,  236.0669786,    6.4256270,    134.66,     44.14,   44.30},  // Unuk [alpha Serpentis]
    {61,  247.3519205,  -26.4320025,    -10.16,    -23.21,   11.80},  // Antares [alpha Scorpii]
    {62,  252.1662286,  -69.0277150,     17.85,    -32.92,    6.00},  // [alpha Trianguli australis]
    {63,  252.5408851,  -34.2932320,   -611.80,   -255.90,   49.00},  // [epsilon Scorpii] (b)
    {64,  263.4021666,  -37.1038212,     -8.90,    -29.95,    3.30},  // [lambda Scorpii]
    {65,  263.7336275,   12.5600348,    110.08,   -222.61,   67.40},  // Ras Alhague [alpha Ophiuchi]
    {66,  264.3297385,  -42.9978390,     16.10,     -7.80,   14.50},  // [theta Scorpii] (b)
    {67,  269.1515412,   51.4888950,     -8.52,    -23.05,   21.00},  // Eltanin [gamma Draconis]
    {68,  276.0429930,  -34.3846161,    -39.61,   -124.05,   21.60},  // [epsilon Sagittarii]
    {69,  279.2347355,   38.7836918,    201.02,    287.46,  128.00},  // Wega [alpha Lyrae]
    {70,  283.8163572,  -26.2967222,     13.87,    -52.65,   15.00},  // [alpha Sagittarii]
    {71,  297.6958296,    8.8683220,    536.82,    385.54,  202.30},  // Atair [alpha Aquilae]
    {72,  306.4119076,  -56.7350901,      7.71,    -86.15,   16.70},  // [alpha Pavonis]
    {73,  310.3579781,   45.2803380,      1.56,      1.55,    1.00},  // Deneb [alpha Cygni]
    {74,  319.6448814,   62.5855726,    149.91,     48.27,   64.70},  // Alderamin [alpha Cephei]
    {75,  326.0464922,    9.8750113,     30.02,      1.38,    0.80},  // Enif [epsilon Pegasi]
    {76,  332.0582728,  -46.9609754,    127.60,   -147.91,   33.70},  // [alpha Gruis]
    {77,  340.6673533,  -46.8845939,    134.50,     -5.70,   18.00},  // [beta Gruis] (b)
    {78,  344.4126939,  -29.6222360,    329.22,   -164.22,  122.90},  // Formalhaut [alpha Piscis australis]
    {79,  345.9435730,   28.0827891,    187.76,    137.61,   16.70},  // Scheat [beta Pegasi]
    {80,  346.1902240,   15.2052644,     61.10,    -42.56,   25.40},  // Markab [alpha Pegasi]
}};

}  // namespace

const std::array<HipparcosEintrag, FIXSTERN_ANZAHL>& Hipparcoskatalog()
{
    return KATALOG;
}

}  // namespace pelagrix
