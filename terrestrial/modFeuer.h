#pragma once
// Range of a light over the horizon and the distance by vertical angle (metres in, sea miles out).

namespace pelagrix {

struct FeuerErgebnis {
    double feuerInDerKimm;   // geographic range of the light
    double kimmentfernung;   // distance of the sea horizon
};

// h height of eye, H height of the light.
FeuerErgebnis Feuer_in_der_Kimm(double augeshoehe, double feuerhoehe);

// Vertical angle in arc minutes, object height H; foot of the object in front of the horizon.
double Abstand_Fusspunkt_sichtbar(double winkelMinuten, double objekthoehe);
// Foot hidden beyond the horizon; h height of eye. NaN when the radicand is negative.
double Abstand_Fusspunkt_unsichtbar(double winkelMinuten, double objekthoehe, double augeshoehe);

// Arc minutes of a degree-minute number (12.5' is 0.125): Int(v)·60 + frac·100.
double Winkel_in_Minuten(double gradMinutenZahl);

}  // namespace pelagrix
