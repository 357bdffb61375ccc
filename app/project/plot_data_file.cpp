/*
 * Reads the analysis's plot data as a stream of words. ReadPlotData reads the header counts and
 * the capacity curves. ReadPlotResults continues on the same reader with t-z curves, load
 * distributions, load-settlement points and, when asked, extra t-z curves. LoadPlotDataFile runs
 * both in that order and puts the path before any message. PlotReading wraps each read so that a
 * failure ends with what was expected there. The remaining functions match capacity curves to
 * method codes from the flags and take the load-transfer method's curve as a resistance profile.
 */
#include "app/project/plot_data_file.h"

#include <algorithm>

#include "app/project/read_place.h"
#include "app/project/word_reader.h"

namespace korva {
namespace {

// What the reader expects at the next word: "the depth of point 3 of
// capacity curve 2". Put into words only when it is missing.
struct Expected {
  const char* value;
  int point = 0;              // 1-based; 0 when the value belongs to no point
  const char* of = nullptr;   // the curve or record it belongs to
  int number = 0;             // 1-based number of that curve or record

  // {"the depth", 3, "capacity curve", 2} gives "the depth of point 3 of capacity curve 2".
  std::string text() const {
    std::string t = value;
    if (point > 0) t += " of point " + std::to_string(point);
    if (of) t += std::string(" of ") + of + " " + std::to_string(number);
    return t;
  }
};

// The word reader with each error completed by what was expected there.
class PlotReading {
 public:
  explicit PlotReading(TWordReader& reader) : reader_(reader) {}

  // fail never returns, so no catch block here falls off the end of its function.
  long double Real(const Expected& e) {
    try {
      return reader_.ReadReal();
    } catch (const EInOutError& error) {
      fail(error, e);
    }
  }
  int Integer(const Expected& e) {
    try {
      return reader_.ReadInteger();
    } catch (const EInOutError& error) {
      fail(error, e);
    }
  }
  // A count within 0 to `most`, refused before anything is allocated for it.
  int Count(int most, const Expected& e) {
    try {
      // Skipping four characters assumes every Expected passed to Count starts with "the ".
      return ReadCount(reader_, most, e.value + 4); // without its "the "
    } catch (const EInOutError& error) {
      fail(error, e);
    }
  }
  bool AtEnd() const { return reader_.AtEnd(); }

 private:
  [[noreturn]] void fail(const EInOutError& error, const Expected& e) const {
    std::string message = error.what();
    // A message without a line, given at the end of the file, is told which line the file ended
    // after, taken as LineNumber() - 1.
    if (SplitReadMessage(message).line == 0 && reader_.AtEnd())
      message = "The file ends after line " + std::to_string(reader_.LineNumber() - 1) + ".\n" + message;
    throw EInOutError(message + "\nExpected: " + e.text() + ".");
  }

  TWordReader& reader_;
};

void ReadTzCurves(PlotReading& in, std::vector<TTzCurve>& curves, const char* kind) {
  for (size_t i = 0; i < curves.size(); ++i) {
    TTzCurve& curve = curves[i];
    const int n = static_cast<int>(i) + 1;
    // The point count is read but not used for the loop. Every curve reads exactly kTzCurvePoints
    // pairs of t and z.
    curve.number = in.Integer({"the curve number", 0, kind, n});
    curve.pointCount = in.Integer({"the number of points", 0, kind, n});
    curve.depth = in.Real({"the depth", 0, kind, n});
    for (int k = 0; k < kTzCurvePoints; ++k) {
      TTzPoint& p = curve.points[static_cast<size_t>(k)];
      p.t = in.Real({"the unit load transfer t", k + 1, kind, n});
      p.z = in.Real({"the pile movement z", k + 1, kind, n});
    }
  }
}

} // namespace

TPlotData ReadPlotData(TWordReader& reader) {
  PlotReading in(reader);
  TPlotData plot;
  TPlotHeader& h = plot.header;
  // Both counts are checked against their limits before capacityCurves is sized from them.
  h.curveCount = in.Count(kCapacityMethods, {"the number of capacity curves"});
  h.pointCount = in.Count(kMaxRows, {"the number of points per curve"});
  // Any unit system other than 1 is taken as 2.
  h.unitSystem = in.Integer({"the unit system"}) == 1 ? 1 : 2;
  h.loadTransferMethod = in.Integer({"the load-transfer method"});
  // Every curve gets pointCount points of five reals each, so 2 curves of 50 points are 500
  // numbers in the file.
  plot.capacityCurves.assign(static_cast<size_t>(h.curveCount), TCapacityCurve(static_cast<size_t>(h.pointCount)));
  for (size_t c = 0; c < plot.capacityCurves.size(); ++c) {
    const int n = static_cast<int>(c) + 1;
    int j = 0;
    for (TCapacityPoint& p : plot.capacityCurves[c]) {
      ++j;
      p.depth = in.Real({"the depth", j, "capacity curve", n});
      p.skinFriction = in.Real({"the skin friction", j, "capacity curve", n});
      p.tipResistance = in.Real({"the tip resistance", j, "capacity curve", n});
      p.totalCapacity = in.Real({"the total capacity", j, "capacity curve", n});
      p.unitSkinFriction = in.Real({"the unit skin friction", j, "capacity curve", n});
    }
  }
  return plot;
}

void ReadPlotResults(TWordReader& reader, TPlotData& plot, bool extraTzCurves) {
  PlotReading in(reader);
  plot.tzCurves.resize(static_cast<size_t>(in.Count(kMaxTzCurves, {"the number of t-z curves"})));
  ReadTzCurves(in, plot.tzCurves, "t-z curve");
  // The number of load distributions and of load-settlement points is what plot already holds.
  // Only each load curve's length comes from the header's pointCount.
  for (size_t k = 0; k < plot.loadCurves.size(); ++k) {
    const int n = static_cast<int>(k) + 1;
    TLoadCurve& curve = plot.loadCurves[k];
    curve.resize(static_cast<size_t>(plot.header.pointCount));
    int j = 0;
    for (TLoadPoint& p : curve) {
      ++j;
      p.depth = in.Real({"the depth", j, "load distribution", n});
      p.load = in.Real({"the load", j, "load distribution", n});
      p.movement = in.Real({"the movement", j, "load distribution", n});
    }
  }
  for (size_t k = 0; k < plot.loadSettlement.size(); ++k) {
    const int n = static_cast<int>(k) + 1;
    TLoadSettlementPoint& p = plot.loadSettlement[k];
    p.topLoad = in.Real({"the top load", 0, "load-settlement point", n});
    p.topMovement = in.Real({"the top movement", 0, "load-settlement point", n});
    p.tipLoad = in.Real({"the tip load", 0, "load-settlement point", n});
    p.tipMovement = in.Real({"the tip movement", 0, "load-settlement point", n});
  }
  plot.extraTzRead = extraTzCurves;
  if (!extraTzCurves) return;
  int count = 0;
  try {
    count = in.Count(kMaxExtraTzDepths, {"the number of extra t-z curves"});
  } catch (const EInOutError&) {
    // Extra curves are optional only at the very end of the file. Any other failure is passed on.
    if (in.AtEnd()) return; // the analysis had no depths to write
    throw;
  }
  plot.extraTzCurves.resize(static_cast<size_t>(count));
  ReadTzCurves(in, plot.extraTzCurves, "extra t-z curve");
}

TPlotData LoadPlotDataFile(const std::filesystem::path& path, bool extraTzCurves) {
  TWordReader reader = TWordReader::fromFile(path); // its messages name the file
  try {
    TPlotData plot = ReadPlotData(reader);
    ReadPlotResults(reader, plot, extraTzCurves);
    return plot;
  } catch (const EInOutError& error) {
    throw EInOutError(path.string() + ": " + error.what());
  }
}

std::vector<int> CapacityCurveMethods(const TMethodFlags& flags, int offshoreSwitch) {
  std::vector<int> methods;
  // Code 5 comes first, then 1 to 4, then 6 to 10. flags is indexed by code, so it needs entries
  // up to 10.
  for (int code : {5, 1, 2, 3, 4, 6, 7, 8, 9, 10}) {
    if (flags[static_cast<size_t>(code)] != 1) continue;
    // Codes 6 and above count only when offshoreSwitch is 1.
    if (code >= 6 && offshoreSwitch != 1) continue;
    methods.push_back(code);
  }
  return methods;
}

std::string MethodCurveName(int methodCode) {
  static const char* const kNames[] = {"",    "FHWA", "USACE", "Lambda", "API",    "User Spec.",
                                       "NGI", "MTD",  "FUGRO", "UWA",    "Unified"};
  // Entry 0 is empty so names line up with codes. A code outside 1 to kCapacityMethods gives "".
  return methodCode >= 1 && methodCode <= kCapacityMethods ? kNames[methodCode] : "";
}

std::vector<int> CurveMethods(const TPlotData& plot, const TMethodFlags& flags, int offshoreSwitch) {
  std::vector<int> methods = CapacityCurveMethods(flags, offshoreSwitch);
  const size_t curves = plot.capacityCurves.size();
  if (curves == methods.size()) return methods;
  // One method more than curves is accepted only when the first method is kGeneralMethodCode,
  // which then has no curve. Any other mismatch gives an empty list.
  if (curves + 1 == methods.size() && methods.front() == kGeneralMethodCode) {
    methods.erase(methods.begin());
    return methods;
  }
  return {};
}

TResistanceProfile ResistanceProfileOf(const TPlotData& plot, const TMethodFlags& flags, int offshoreSwitch) {
  const std::vector<int> methods = CurveMethods(plot, flags, offshoreSwitch);
  // A method's position in the list is the index of its curve. A load-transfer method not in the
  // list gives an empty profile.
  auto at = std::find(methods.begin(), methods.end(), plot.header.loadTransferMethod);
  if (at == methods.end()) return {};
  TResistanceProfile profile;
  for (const TCapacityPoint& p : plot.capacityCurves[static_cast<size_t>(at - methods.begin())])
    profile.push_back({p.depth, p.unitSkinFriction, p.tipResistance});
  return profile;
}

} // namespace korva
