#include "app/project/plot_data_file.h"

#include <algorithm>

#include "app/project/read_place.h"
#include "app/project/word_reader.h"

namespace korva {
TPlotData ReadPlotData(TWordReader& reader) {
  TPlotData plot;
  TPlotHeader& h = plot.header;
  h.curveCount = ReadCount(reader, kMethodFlags, "number of capacity curves");
  h.pointCount = ReadCount(reader, kMaxRows, "number of points per curve");
  h.unitSystem = reader.ReadInteger();
  h.loadTransferMethod = reader.ReadInteger();
  plot.capacityCurves.assign(static_cast<size_t>(h.curveCount), TCapacityCurve(static_cast<size_t>(h.pointCount)));
  for (TCapacityCurve& curve : plot.capacityCurves) {
    for (TCapacityPoint& p : curve) {
      p.depth = reader.ReadReal();
      p.skinFriction = reader.ReadReal();
      p.tipResistance = reader.ReadReal();
      p.totalCapacity = reader.ReadReal();
      p.unitSkinFriction = reader.ReadReal();
    }
  }
  return plot;
}

std::vector<int> CapacityCurveMethods(const TMethodFlags& flags, int offshoreSwitch) {
  std::vector<int> methods;
  for (int code : {5, 1, 2, 3, 4, 6, 7, 8, 9}) {
    if (flags[static_cast<size_t>(code)] != 1) continue;
    if (code >= 6 && offshoreSwitch != 1) continue;
    methods.push_back(code);
  }
  return methods;
}

std::string MethodCurveName(int methodCode) {
  static const char* const kNames[] = {"", "FHWA", "USACE", "Lambda", "API", "User Spec.", "NGI", "MTD", "FUGRO", "UWA"};
  return methodCode >= 1 && methodCode <= 9 ? kNames[methodCode] : "";
}

std::vector<int> CurveMethods(const TPlotData& plot, const TMethodFlags& flags, int offshoreSwitch) {
  std::vector<int> methods = CapacityCurveMethods(flags, offshoreSwitch);
  const size_t curves = plot.capacityCurves.size();
  if (curves == methods.size()) return methods;
  if (curves + 1 == methods.size() && methods.front() == kGeneralMethodCode) {
    methods.erase(methods.begin());
    return methods;
  }
  return {};
}

TResistanceProfile ResistanceProfileOf(const TPlotData& plot, const TMethodFlags& flags, int offshoreSwitch) {
  const std::vector<int> methods = CurveMethods(plot, flags, offshoreSwitch);
  auto at = std::find(methods.begin(), methods.end(), plot.header.loadTransferMethod);
  if (at == methods.end()) return {};
  TResistanceProfile profile;
  for (const TCapacityPoint& p : plot.capacityCurves[static_cast<size_t>(at - methods.begin())])
    profile.push_back({p.depth, p.unitSkinFriction, p.tipResistance});
  return profile;
}

} // namespace korva
