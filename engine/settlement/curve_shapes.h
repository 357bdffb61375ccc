// The normalised shapes of the load-transfer curves, as data. x is the
// movement (inches, or movement / OD where said), y the load as a fraction
// of its maximum (t / tmax, Q / Qp). The builders scale them to a pile.
#pragma once

#include <array>
#include <limits>

#include "methods/chart.h"
#include "settlement/transfer_curve.h"

namespace korva::shapes {

// API RP 2A family (API RP 2A-WSD, 6.7.2 and 6.7.3).

// Sand t-z: full friction at 0.1 inch, linear before it, then constant.
inline constexpr TransferCurve kApiSandTz = makeCurve(
    {0, 0.01, 0.02, 0.04, 0.06, 0.08, 0.09, 0.1, 0.5, 2.0},
    {0, 0.1, 0.2, 0.4, 0.6, 0.8, 0.9, 1.0, 1.0, 1.0});

// Clay t-z, x = z / OD: peak at 0.01 OD, residual 0.9 (the top of API's
// 0.7 to 0.9 range) from 0.02 OD on.
inline constexpr TransferCurve kApiClayTz = makeCurve(
    {0, 0.0016, 0.0031, 0.0057, 0.008, 0.01, 0.02, 0.03, 0.05, 0.2},
    {0, 0.3, 0.5, 0.75, 0.9, 1.0, 0.9, 0.9, 0.9, 0.9});

// Tip Q-w, x = w / OD: API's Q-z points from 0.002 OD on; 0.0005 and 0.001
// OD lie on its initial straight line (Q / Qp = 125 w / OD).
inline constexpr TransferCurve kApiQw = makeCurve(
    {0, 0.0005, 0.001, 0.002, 0.013, 0.042, 0.073, 0.1, 0.15, 0.2},
    {0, 0.0625, 0.125, 0.25, 0.5, 0.75, 0.9, 1.0, 1.0, 1.0});

// Reese/Skempton/Mosher family (the curve set of the USACE method).

// Clay t-z, x in inches: peak at 0.08 inch, residual 0.93.
inline constexpr TransferCurve kReeseClayTz = makeCurve(
    {0, 0.01, 0.02, 0.04, 0.06, 0.08, 0.12, 0.16, 0.5, 10.0},
    {0, 0.18, 0.38, 0.79, 0.97, 1.0, 0.97, 0.93, 0.93, 0.93});

// Movements (inches) at which Mosher's hyperbolic sand t-z curve is evaluated.
inline constexpr std::array<real, kCurvePoints> kMosherSandZ_in{0, 0.01, 0.02, 0.04, 0.06,
                                                                0.08, 0.12, 0.16, 0.5, 10.0};

// Tip movements (inches) at which the power-law tip curves are evaluated.
inline constexpr std::array<real, kCurvePoints> kPowerTipW_in{0, 0.0001, 0.005, 0.01, 0.05,
                                                              0.1, 0.2, 0.5, 1.0, 2.0};

// Mosher (1984) initial stiffness K (psf per inch) against the friction angle:
// on each band K = kStart + slope * (phi - phiStart). The bands do not join
// exactly: K steps from 12666.6 to 14000 at 34 degrees.
struct StiffnessBand {
  real phiUpper_deg; // the band holds phi up to and including this angle
  real phiStart_deg;
  real kStart;       // psf per inch
  real slope;        // psf per inch per degree
};
inline constexpr real kMosherRise = 1333.3;
inline constexpr std::array<StiffnessBand, 7> kMosherStiffness{{
    {28, 28, 6000, 0},
    {31, 28, 6000, kMosherRise},
    {32, 32, 10000, 0},
    {34, 32, 10000, kMosherRise},
    {35, 35, 14000, 0},
    {38, 35, 14000, kMosherRise},
    {std::numeric_limits<real>::infinity(), 38, 18000, 0},
}};

// Exponent a of the sand tip curve Q = Qp (w / wc)^a, by friction angle
// (the power law of Vijayvergiya (1977), whose a = 1/3, graded by density).
struct ExponentBand {
  real phiUpper_deg; // the band holds phi up to and including this angle
  real exponent;
};
inline constexpr std::array<ExponentBand, 3> kSandTipExponent{{
    {31, 0.5},
    {38, 0.333},
    {std::numeric_limits<real>::infinity(), 0.25},
}};

// wc / OD of the sand tip curve, and the strain at half the strength (eps50)
// of the clay tip curve Q = 0.5 Qp sqrt(w / (2 eps50 OD)), which reaches Qp
// at w = 8 eps50 OD = 0.04 OD.
inline constexpr real kSandTipCriticalRatio = 0.05;
inline constexpr real kClayTipStrain50 = 0.005;

} // namespace korva::shapes
