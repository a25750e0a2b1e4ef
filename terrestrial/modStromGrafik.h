#pragma once
// The drawing of the current triangle: the motion through the water (blue), the current (red)
// and the motion over the ground (green) as arrows with their labels, in knots, the origin in
// the centre of a square area. Each drawing starts with the two black axes (pen width 1); each
// vector is a line, its arrow head and its label at the line's middle, in the vector's colour.
// The given motion and the current have pen width 3 and heads of half-angle 35°, the resulting
// vector pen width 2 and a head of 20°. Qt-free.

#include "terrestrial/modZeichnung.h"

namespace pelagrix {

// The window: 5650 x 5940 twips at first; its size is kept between 131 x 150 and 631 x 650
// pixels.
inline constexpr int STROMGRAFIK_BREITE_TWIPS = 5650;
inline constexpr int STROMGRAFIK_HOEHE_TWIPS = 5940;
inline constexpr int STROMGRAFIK_MIN_BREITE = 131, STROMGRAFIK_MIN_HOEHE = 150;
inline constexpr int STROMGRAFIK_MAX_BREITE = 631, STROMGRAFIK_MAX_HOEHE = 650;

// The scale of a drawing whose vector end points are `punkte`: with m the largest absolute x or
// y coordinate among them, x runs from -(1 + m) to 1 + m and y from 1 + m (top) to -(1 + m).
// The drawing then holds the two axes.
Zeichnung Strom_Massstab(const std::vector<Zeichenpunkt>& punkte);

// Tasks 1 and 3: the water vector from the origin, the current from its tip, the ground vector
// from the origin to the current's tip. FüG is not used (the ground vector ends where the
// other two do).
Zeichnung Strom1(double FdW, double KdW, double StR, double StG, double KueG, double FueG);

// Task 2: the current from the origin, the ground vector from the origin, the water vector from
// the current's tip to the ground vector's tip.
Zeichnung Strom2(double FdW, double KdW, double StR, double StG, double KueG, double FueG);

}  // namespace pelagrix
