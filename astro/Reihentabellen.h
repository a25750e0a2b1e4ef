/*
 * Builds the series as compile-time tables, one namespace per body. An Arg holds an integer
 * multiplier per slot; slot() makes a unit Arg, and +, - and int * combine them component by
 * component. t() then flattens a coefficient, the two flags and those multipliers into one
 * Reihenterm of doubles. Each body binds its own slot names, so the same letter can sit in
 * different slots in different bodies: Gs is slot 8 for the Moon but slot 5 for Mars. A row
 * therefore reads correctly only against its own body's slot list.
 */
#pragma once
// Private to astro/: the fifteen periodic series of Moon and planets as constant data.
//
// A row has exactly the layout of the engine's Term workspace: slot 0 coefficient, slot 1 the
// T flag (1 = times Jh_1900), slot 2 the function (1 = sine, 0 = cosine), slots 3..10 the integer
// multipliers of the argument slots. Each body names its argument slots below, so a row is
// written like "Gm - 2*D" and can be read against the published series term by term.
// Units: P and B series in arc seconds, "MondR" in Earth radii, the planets' R series in AU.

#include <array>

namespace pelagrix::astro_intern {

// Three header slots (0..2) plus eight multiplier slots (3..10). Mars fills slot 10 with G5; the
// other bodies name only slots 3..9, which leaves slot 10 zero in their rows.
inline constexpr int REIHE_SLOTS = 11;

// Every value is held as a double, including the flags and the multipliers. These are small whole
// numbers, so they are stored exactly.
struct Reihenterm {
    double w[REIHE_SLOTS];
};

// An integer combination of argument slots.
struct Arg {
    // The empty braces zero all eleven multipliers, so slot() and Null start from an all-zero
    // vector.
    int m[REIHE_SLOTS]{};
};
// A unit vector with a 1 at index s, which must lie in 0..10. For example, slot(5) gives m[5] = 1
// and every other slot 0.
constexpr Arg slot(int s)
{
    Arg a;
    a.m[s] = 1;
    return a;
}
// Arg is taken by value, so each operator changes and returns a copy and never touches its
// operands. For example, Moon Gm - 2 * D gives m[3] = 1 and m[5] = -2.
constexpr Arg operator+(Arg a, Arg b)
{
    for (int i = 0; i < REIHE_SLOTS; ++i) a.m[i] += b.m[i];
    return a;
}
constexpr Arg operator-(Arg a, Arg b)
{
    for (int i = 0; i < REIHE_SLOTS; ++i) a.m[i] -= b.m[i];
    return a;
}
// Only the int * Arg form exists, which is why every row writes 2 * D and never D * 2.
constexpr Arg operator*(int k, Arg a)
{
    for (int i = 0; i < REIHE_SLOTS; ++i) a.m[i] *= k;
    return a;
}
inline constexpr Arg Null{};  // cos 0 = 1: a constant (or with the T flag a secular) term

// These values go straight into slot 2, so they must stay 1 and 0 as the header describes.
inline constexpr int SIN = 1;
inline constexpr int COS = 0;
inline constexpr int x1 = 0;  // factor 1
inline constexpr int xT = 1;  // factor Jh_1900

// Only slots 3..10 of the Arg are copied. Multipliers put into slots 0..2 would be dropped,
// because those slots hold the coefficient and the flags. For example, t(-4586, x1, SIN, Gm - 2 *
// D) for the Moon gives w = {-4586, 0, 1, 1, 0, -2, 0, 0, 0, 0, 0}.
constexpr Reihenterm t(double koeff, int tFlag, int funktion, Arg a)
{
    // Zeroing the whole row first keeps any slot that the Arg leaves unset at 0.
    Reihenterm r{};
    r.w[0] = koeff;
    r.w[1] = tFlag;
    r.w[2] = funktion;
    for (int i = 3; i < REIHE_SLOTS; ++i) r.w[i] = a.m[i];
    return r;
}

// ---------------------------------------------------------------------------------------------
namespace mond {
// Slots 3..9: Gm, Fm, D, Om, Ls, Gs, L2 (Om is loaded but no term uses it)
inline constexpr Arg Gm = slot(3), Fm = slot(4), D = slot(5), Om = slot(6), Ls = slot(7),
                     Gs = slot(8), L2 = slot(9);

// The array length is part of the type. One row too many fails to compile, while one row too few
// leaves a zero row whose coefficient 0 adds nothing. The leading term, 22640 arc seconds, is
// about 6.29 degrees.
inline constexpr std::array<Reihenterm, 29> P{{
    t(22640, x1, SIN, Gm),
    t(-4586, x1, SIN, Gm - 2 * D),
    t(2370, x1, SIN, 2 * D),
    t(769, x1, SIN, 2 * Gm),
    t(-668, x1, SIN, Gs),
    t(-412, x1, SIN, 2 * Fm),
    t(-212, x1, SIN, 2 * Gm - 2 * D),
    t(-206, x1, SIN, Gm - 2 * D + Gs),
    t(192, x1, SIN, Gm + 2 * D),
    t(165, x1, SIN, 2 * D - Gs),
    t(148, x1, SIN, Gm - Gs),
    t(-125, x1, SIN, D),
    t(-110, x1, SIN, Gm + Gs),
    t(-55, x1, SIN, 2 * Fm - 2 * D),
    t(-45, x1, SIN, Gm + 2 * Fm),
    t(40, x1, SIN, Gm - 2 * Fm),
    t(-38, x1, SIN, Gm - 4 * D),
    t(36, x1, SIN, 3 * Gm),
    t(-31, x1, SIN, 2 * Gm - 4 * D),
    t(28, x1, SIN, Gm - 2 * D - Gs),
    t(-24, x1, SIN, 2 * D + Gs),
    t(19, x1, SIN, Gm - D),
    t(18, x1, SIN, D + Gs),
    t(15, x1, SIN, Gm + 2 * D - Gs),
    t(14, x1, SIN, 2 * Gm + 2 * D),
    t(14, x1, SIN, 4 * D),
    t(-13, x1, SIN, 3 * Gm - 2 * D),
    t(-11, x1, SIN, Gm + 16 * Ls - 18 * L2),
    t(10, x1, SIN, 2 * Gm - Gs),
}};

// Every row is a sine, and Fm appears in each argument. The first coefficient, 18461 arc seconds,
// is about 5.13 degrees.
inline constexpr std::array<Reihenterm, 14> B{{
    t(18461, x1, SIN, Fm),
    t(1010, x1, SIN, Gm + Fm),
    t(1000, x1, SIN, Gm - Fm),
    t(-624, x1, SIN, Fm - 2 * D),
    t(-199, x1, SIN, Gm - Fm - 2 * D),
    t(-167, x1, SIN, Gm + Fm - 2 * D),
    t(117, x1, SIN, Fm + 2 * D),
    t(62, x1, SIN, 2 * Gm + Fm),
    t(33, x1, SIN, Gm - Fm + 2 * D),
    t(32, x1, SIN, 2 * Gm - Fm),
    t(-30, x1, SIN, Fm - 2 * D + Gs),
    t(-16, x1, SIN, 2 * Gm + Fm - 2 * D),
    t(15, x1, SIN, Gm + Fm + 2 * D),
    t(12, x1, SIN, Fm - 2 * D - Gs),
}};

// Earth radii; the Null row is the constant. With Gm = D = Gs = 0 the sum is 60.36298 - 3.27746 -
// 0.57994 - 0.46357 - 0.08904 + 0.03865 + 0.03237, which is about 56.024 radii.
inline constexpr std::array<Reihenterm, 7> R{{
    t(60.36298, x1, COS, Null),
    t(-3.27746, x1, COS, Gm),
    t(-0.57994, x1, COS, Gm - 2 * D),
    t(-0.46357, x1, COS, 2 * D),
    t(-0.08904, x1, COS, 2 * Gm),
    t(0.03865, x1, COS, 2 * Gm - 2 * D),
    t(0.03237, x1, COS, 2 * D - Gs),
}};
}  // namespace mond

// ---------------------------------------------------------------------------------------------
namespace venus {
// Slots 3..9: Lm, Om, Ls, Gs, L2, G2, F2
inline constexpr Arg Lm = slot(3), Om = slot(4), Ls = slot(5), Gs = slot(6), L2 = slot(7),
                     G2 = slot(8), F2 = slot(9);

// Sine and cosine rows are mixed here. The -20 row carries the T flag, so its coefficient is
// multiplied by Jh_1900.
inline constexpr std::array<Reihenterm, 6> P{{
    t(2814, x1, SIN, G2),
    t(-181, x1, SIN, 2 * F2),
    t(-20, xT, SIN, G2),
    t(12, x1, SIN, 2 * G2),
    t(-10, x1, COS, 2 * Gs - 2 * G2),
    t(7, x1, COS, 3 * Gs - 3 * G2),
}};

// The two 83-arc-second rows differ only in the sign of F2 within the argument.
inline constexpr std::array<Reihenterm, 3> B{{
    t(12215, x1, SIN, F2),
    t(83, x1, SIN, G2 + F2),
    t(83, x1, SIN, G2 - F2),
}};

// AU. Since cos G2 runs from -1 to 1, the distance stays between 0.71842 and 0.72828.
inline constexpr std::array<Reihenterm, 2> R{{
    t(0.72335, x1, COS, Null),
    t(-0.00493, x1, COS, G2),
}};
}  // namespace venus

// ---------------------------------------------------------------------------------------------
namespace mars {
// Slots 3..10: Om, Ls, Gs, G2, L4, G4, F4, G5
inline constexpr Arg Om = slot(3), Ls = slot(4), Gs = slot(5), G2 = slot(6), L4 = slot(7),
                     G4 = slot(8), F4 = slot(9), G5 = slot(10);

// This is the only body whose slots run up to 10, so its rows use all eleven entries.
inline constexpr std::array<Reihenterm, 13> P{{
    t(38451, x1, SIN, G4),
    t(2238, x1, SIN, 2 * G4),
    t(181, x1, SIN, 3 * G4),
    t(-52, x1, SIN, 2 * F4),
    t(37, xT, SIN, G4),
    t(-22, x1, COS, G4 - 2 * G5),
    t(-19, x1, SIN, G4 - G5),
    t(17, x1, COS, G4 - G5),
    t(17, x1, SIN, 4 * G4),
    t(-16, x1, COS, 2 * G4 - 2 * G5),
    t(13, x1, COS, Gs - 2 * G4),
    t(-10, x1, SIN, G4 - 2 * F4),
    t(-10, x1, SIN, G4 + 2 * F4),
}};

inline constexpr std::array<Reihenterm, 4> B{{
    t(6603, x1, SIN, F4),
    t(622, x1, SIN, G4 - F4),
    t(615, x1, SIN, G4 + F4),
    t(64, x1, SIN, 2 * G4 + F4),
}};

// AU. With G4 = 0 the sum is 1.53031 - 0.1417 - 0.0066 - 0.00047 = 1.38154.
inline constexpr std::array<Reihenterm, 4> R{{
    t(1.53031, x1, COS, Null),
    t(-0.1417, x1, COS, G4),
    t(-0.0066, x1, COS, 2 * G4),
    t(-0.00047, x1, COS, 3 * G4),
}};
}  // namespace mars

// ---------------------------------------------------------------------------------------------
namespace jupiter {
// Slots 3..9: Om, Ls, Gs, L5, G5, G6, G7
inline constexpr Arg Om = slot(3), Ls = slot(4), Gs = slot(5), L5 = slot(6), G5 = slot(7),
                     G6 = slot(8), G7 = slot(9);

// The two Null rows with COS are a constant of 2511 arc seconds and a secular term of 5023 times
// Jh_1900, because cos 0 = 1.
inline constexpr std::array<Reihenterm, 27> P{{
    t(19934, x1, SIN, G5),
    t(5023, xT, COS, Null),
    t(2511, x1, COS, Null),
    t(1093, x1, COS, 2 * G5 - 5 * G6),
    t(601, x1, SIN, 2 * G5),
    t(-479, x1, SIN, 2 * G5 - 5 * G6),
    t(-185, x1, SIN, 2 * G5 - 2 * G6),
    t(137, x1, SIN, 3 * G5 - 5 * G6),
    t(-131, x1, SIN, G5 - 2 * G6),
    t(79, x1, COS, G5 - G6),
    t(-76, x1, COS, 2 * G5 - 2 * G6),
    t(-74, xT, COS, G5),
    t(68, xT, SIN, G5),
    t(66, x1, COS, 2 * G5 - 3 * G6),
    t(63, x1, COS, 3 * G5 - 5 * G6),
    t(53, x1, COS, G5 - 5 * G6),
    t(49, x1, SIN, 2 * G5 - 3 * G6),
    t(-43, xT, SIN, 2 * G5 - 5 * G6),
    t(-37, x1, COS, G5),
    t(25, x1, SIN, 2 * L5),
    t(25, x1, SIN, 3 * G5),
    t(-23, x1, SIN, G5 - 5 * G6),
    t(-19, xT, COS, 2 * G5 - 5 * G6),
    t(17, x1, COS, 2 * G5 - 4 * G6),
    t(17, x1, COS, 3 * G5 - 3 * G6),
    t(-14, x1, SIN, G5 - G6),
    t(-13, x1, SIN, 3 * G5 - 4 * G6),
}};

// The leading row is a cosine of G5, not a sine. The Null row adds a constant 227 arc seconds.
inline constexpr std::array<Reihenterm, 10> B{{
    t(-4692, x1, COS, G5),
    t(259, x1, SIN, G5),
    t(227, x1, COS, Null),
    t(-227, x1, COS, 2 * G5),
    t(30, xT, SIN, G5),
    t(21, xT, COS, G5),
    t(16, x1, SIN, 3 * G5 - 5 * G6),
    t(-13, x1, SIN, G5 - 5 * G6),
    t(-12, x1, COS, 3 * G5),
    t(12, x1, SIN, 2 * G5),
}};

// AU. With all arguments at 0 the sine row vanishes and the sum is 5.20883 - 0.25122 - 0.00604 +
// 0.0026 - 0.0017 = 4.95247.
inline constexpr std::array<Reihenterm, 6> R{{
    t(5.20883, x1, COS, Null),
    t(-0.25122, x1, COS, G5),
    t(-0.00604, x1, COS, 2 * G5),
    t(0.0026, x1, COS, 2 * G5 - 2 * G6),
    t(-0.0017, x1, COS, 3 * G5 - 5 * G6),
    t(-0.00106, x1, SIN, 2 * G5 - 2 * G6),
}};
}  // namespace jupiter

// ---------------------------------------------------------------------------------------------
namespace saturn {
// Slots 3..9: Om, Ls, Gs, G5, L6, G6, G7
inline constexpr Arg Om = slot(3), Ls = slot(4), Gs = slot(5), G5 = slot(6), L6 = slot(7),
                     G6 = slot(8), G7 = slot(9);

// As for Jupiter, the Null rows give a constant of 2507 arc seconds plus 5014 times Jh_1900.
inline constexpr std::array<Reihenterm, 39> P{{
    t(23045, x1, SIN, G6),
    t(5014, xT, COS, Null),
    t(-2689, x1, COS, 2 * G5 - 5 * G6),
    t(2507, x1, COS, Null),
    t(1177, x1, SIN, 2 * G5 - 5 * G6),
    t(-826, x1, COS, 2 * G5 - 4 * G6),
    t(802, x1, SIN, 2 * G6),
    t(425, x1, SIN, G5 - 2 * G6),
    t(-229, xT, COS, G6),
    t(-153, x1, COS, 2 * G5 - 6 * G6),
    t(-142, xT, SIN, G6),
    t(-114, x1, COS, G6),
    t(101, xT, SIN, 2 * G5 - 5 * G6),
    t(-70, x1, COS, 2 * L6),
    t(67, x1, SIN, 2 * L6),
    t(66, x1, SIN, 2 * G5 - 6 * G6),
    t(60, xT, COS, 2 * G5 - 5 * G6),
    t(41, x1, SIN, G5 - 3 * G6),
    t(39, x1, SIN, 3 * G6),
    t(31, x1, SIN, G5 - G6),
    t(31, x1, SIN, 2 * G5 - 2 * G6),
    t(-29, x1, COS, 2 * G5 - 3 * G6),
    t(-28, x1, SIN, 2 * G5 - 6 * G6 + 3 * G7),
    t(28, x1, COS, G5 - 3 * G6),
    t(22, xT, SIN, 2 * G5 - 4 * G6),
    t(-22, x1, SIN, G6 - 3 * G7),
    t(20, x1, SIN, 2 * G5 - 3 * G6),
    t(20, x1, COS, 4 * G5 - 10 * G6),
    t(19, x1, COS, 2 * G6 - 3 * G7),
    t(19, x1, SIN, 4 * G5 - 10 * G6),
    t(-17, xT, COS, 2 * G6),
    t(-16, x1, COS, G6 - 3 * G7),
    t(-12, x1, SIN, 2 * G5 - 4 * G6),
    t(12, x1, COS, G5),
    t(-12, x1, SIN, 2 * G6 - 2 * G7),
    t(-11, xT, SIN, 2 * G6),
    t(-11, x1, COS, 2 * G5 - 7 * G6),
    t(10, x1, SIN, 2 * G6 - 3 * G7),
    t(10, x1, COS, 2 * G5 - 2 * G6),
}};

// The last row, with the T flag on Null, is a secular term of -10 times Jh_1900.
inline constexpr std::array<Reihenterm, 15> B{{
    t(8297, x1, SIN, G6),
    t(-3346, x1, COS, G6),
    t(462, x1, SIN, 2 * G6),
    t(-189, x1, COS, 2 * G6),
    t(185, x1, COS, Null),
    t(79, xT, COS, G6),
    t(-71, x1, COS, 2 * G5 - 4 * G6),
    t(46, x1, SIN, 2 * G5 - 6 * G6),
    t(-45, x1, COS, 2 * G5 - 6 * G6),
    t(29, x1, SIN, 3 * G6),
    t(-20, x1, COS, 2 * G5 - 3 * G6),
    t(18, xT, SIN, G6),
    t(-14, x1, COS, 2 * G5 - 5 * G6),
    t(-11, x1, COS, 3 * G6),
    t(-10, xT, COS, Null),
}};

// AU. Rows with the T flag grow with Jh_1900, so the distance is not strictly periodic.
inline constexpr std::array<Reihenterm, 15> R{{
    t(9.55774, x1, COS, Null),
    t(-0.53252, x1, COS, G6),
    t(-0.01878, x1, SIN, 2 * G5 - 4 * G6),
    t(-0.01482, x1, COS, 2 * G6),
    t(0.00817, x1, SIN, G5 - G6),
    t(-0.00539, x1, COS, G5 - 2 * G6),
    t(-0.00524, xT, SIN, G6),
    t(0.00349, x1, SIN, 2 * G5 - 5 * G6),
    t(0.00347, x1, SIN, 2 * G5 - 6 * G6),
    t(0.00328, xT, COS, G6),
    t(-0.00225, x1, SIN, G6),
    t(0.00149, x1, COS, 2 * G5 - 6 * G6),
    t(-0.00126, x1, COS, 2 * G5 - 2 * G6),
    t(0.00104, x1, COS, G5 - G6),
    t(0.00101, x1, COS, 2 * G5 - 5 * G6),
}};
}  // namespace saturn

}  // namespace pelagrix::astro_intern
