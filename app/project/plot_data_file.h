// Reading of the plot data file (.kv6p) that the analysis writes: its header,
// the capacity curves, one per method in the order the analysis writes them,
// the t-z curves, the load distribution for nine tip movements, the
// load-settlement points and the t-z curves at the user's depths.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "app/project/resistance_profile.h"
#include "common/limits.h"

namespace korva {

class TWordReader;

// Method codes: 1 FHWA, 2 USACE, 3 Revised Lambda, 4 API RP 2A,
// 5 user-specified (general method), 6 NGI, 7 ICP/MTD, 8 Fugro, 9 UWA,
// 10 Unified CPT-based.
inline constexpr int kGeneralMethodCode = 5;
inline constexpr int kUnifiedMethodCode = 10;

struct TPlotHeader {
  int curveCount = 0;         // nc
  int pointCount = 0;         // np, points per capacity curve
  int unitSystem = 0;         // 1 English, 2 SI
  int loadTransferMethod = 0; // method code
};

// One point of a capacity curve, in the report's units (ft/m, kips/kN, ksf/kPa).
struct TCapacityPoint {
  long double depth = 0;
  long double skinFriction = 0;     // accumulated
  long double tipResistance = 0;    // self weight under tension
  long double totalCapacity = 0;
  long double unitSkinFriction = 0;
};
using TCapacityCurve = std::vector<TCapacityPoint>;

// A t-z curve: its number and point count as written (not used), its depth
// (ft / m) and ten points of unit load transfer t and pile movement z.
inline constexpr int kTzCurvePoints = 10;
struct TTzPoint {
  long double t = 0;
  long double z = 0;
};
struct TTzCurve {
  int number = 0;
  int pointCount = 0;
  long double depth = 0;
  std::array<TTzPoint, kTzCurvePoints> points;
};

// The load distribution of one tip movement: one point per element from the
// pile tip upward.
struct TLoadPoint {
  long double depth = 0; // element midpoint below the pile top
  long double load = 0;  // average axial load
  long double movement = 0;
};
using TLoadCurve = std::vector<TLoadPoint>;

inline constexpr int kTipMovements = 9;
struct TLoadSettlementPoint {
  long double topLoad = 0;
  long double topMovement = 0;
  long double tipLoad = 0;
  long double tipMovement = 0;
};

struct TPlotData {
  TPlotHeader header;
  std::vector<TCapacityCurve> capacityCurves; // header.curveCount curves of header.pointCount points
  std::vector<TTzCurve> tzCurves;
  std::array<TLoadCurve, kTipMovements> loadCurves; // header.pointCount points each
  std::array<TLoadSettlementPoint, kTipMovements> loadSettlement;
  bool extraTzRead = false;          // the verification section was asked for
  std::vector<TTzCurve> extraTzCurves; // none when the file ends where its count would start
};

// Reads the header and the capacity curves; the word reader's input/output
// error reports a file that ends early or holds something else, and so does
// a curve or point count beyond what an analysis writes. A unit system code
// other than 1 reads as SI (2), as the analysis takes it.
TPlotData ReadPlotData(TWordReader& reader);

// Reads every record after the capacity curves: the t-z curves, the load
// distribution, the load-settlement points and, when `extraTzCurves`, the
// t-z curves at the user's depths (none when the file ends before their
// count: the analysis writes them only when there are depths).
void ReadPlotResults(TWordReader& reader, TPlotData& plot, bool extraTzCurves);

// The whole plot data file. Its errors name the file, the line and item and
// what was expected there.
TPlotData LoadPlotDataFile(const std::filesystem::path& path, bool extraTzCurves);

// Selection flags indexed by method code (index 0 unused), as the project holds them.
using TMethodFlags = std::array<int, kCapacityMethods + 1>;

// The methods whose capacity curves an analysis writes, in the file's order:
// the general method, FHWA, USACE, Lambda, API, then the offshore methods
// (the Unified one last) when the offshore switch is 1.
std::vector<int> CapacityCurveMethods(const TMethodFlags& flags, int offshoreSwitch);

// The curve name of a method in the result graphs ("User Spec.", "FHWA", ...).
std::string MethodCurveName(int methodCode);

// The methods of the curves that `plot` holds: the selected methods when the
// counts agree, or the selected methods without the general method when the
// file has one curve fewer (the analysis writes no general-method curve
// without user unit values). Empty when the file does not fit the selection.
std::vector<int> CurveMethods(const TPlotData& plot, const TMethodFlags& flags, int offshoreSwitch);

// The load-transfer method's curve as a resistance profile; empty when the
// curves do not fit the selection or that method has no curve.
TResistanceProfile ResistanceProfileOf(const TPlotData& plot, const TMethodFlags& flags, int offshoreSwitch);

} // namespace korva
