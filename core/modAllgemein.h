#pragma once
// Angle, time and number helpers shared by every calculator and by the almanac engine.
// Free functions without state and without any Qt dependency.

#include <cmath>
#include <string>

namespace pelagrix {

// The program's value of pi: the double nearest to 3.14159265358979, slightly below the true pi.
// Every degree conversion uses it so that results print identically everywhere.
inline constexpr double PI = 3.14159265358979;

inline double SinG(double a) { return std::sin(a * PI / 180.0); }
inline double CosG(double a) { return std::cos(a * PI / 180.0); }
inline double TanG(double a) { return std::tan(a * PI / 180.0); }
inline double AtnG(double x) { return std::atan(x) * 180.0 / PI; }

// Arcsine and arccosine in degrees. |x| > 1 yields NaN (the caller's error trap reports it);
// exactly +-1 never takes a square root.
double ArcSinG(double x);
double ArcCosG(double x);

// Helpers that reduce or convert a variable also write the result back into it.
double Norm360(double& a);
inline double Norm360(double&& a) { return Norm360(a); }

double Runden(double a, short n);

double GradMin_zu_Grad(double& v);
inline double GradMin_zu_Grad(double&& v) { return GradMin_zu_Grad(v); }

double Grad_zu_Minuten(double& a);
inline double Grad_zu_Minuten(double&& a) { return Grad_zu_Minuten(a); }

// Texts are UTF-8.
std::string Format_Breite(double a);
std::string Format_Laenge(double a);
std::string Format_Winkel(double a);

std::string Maske_bereinigen(std::string& t);
inline std::string Maske_bereinigen(std::string&& t) { return Maske_bereinigen(t); }

// Signed decimal degrees, or 999 when t is not a valid degree-minute text within limit.
inline constexpr double UNGUELTIGER_WINKEL = 999.0;
double Winkel_lesen(const std::string& t, const std::string& buchstabe, double grenze);

// Floor, truncation and sign as the helpers use them.
inline double Int(double x) { return std::floor(x); }
inline double Fix(double x) { return std::trunc(x); }
inline double Sgn(double x) { return x > 0 ? 1.0 : (x < 0 ? -1.0 : 0.0); }

}  // namespace pelagrix
