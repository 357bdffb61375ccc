#include "driver/analysis.h"

#include <cmath>
#include <optional>

#include "driver/input_check.h"
#include "driver/run.h"
#include "methods/api_method.h"
#include "methods/chain.h"
#include "methods/general_method.h"
#include "methods/offshore_methods.h"
#include "methods/offshore_terms.h"
#include "methods/onshore_methods.h"
#include "methods/profile.h"
#include "methods/row_friction.h"
#include "model/constants.h"
#include "model/finite_results.h"
#include "model/method_names.h"
#include "report/capacity_table.h"
#include "report/field_format.h"
#include "report/input_echo.h"
#include "report/report_lines.h"
#include "report/row_selection.h"
#include "settlement/capacity_profile.h"
#include "settlement/load_settlement.h"

namespace korva {
namespace {

// Stresses, then the chain for method numbers 1 to 3 on whatever the method
// arrays hold: the FHWA routine reads the plug state this leaves for
// method 3, and the USACE held stresses carry on from it.
void beginPass(RunState& s) {
  computeStresses(s.input, s.profile);
  const bool userDepth = s.input.criticalDepthOption == 2;
  s.chain.usaceHasCriticalDepth = userDepth || s.profile.hasCriticalDepth;
  s.chain.usaceCriticalDepth = userDepth ? s.input.criticalDepthUser : s.profile.criticalDepth;
  for (int methodNo : {kFhwa, kUsace, kLambda}) runChain(s, methodNo);
}

// Keeps a method's capacity rows, with the end bearing factored by the
// resistance factor of the segment that begins at each row's depth.
void finishMethod(RunState& s, int methodNo) {
  const Profile& p = s.profile;
  CapacityRows& r = s.capacity[methodCode(methodNo)];
  const bool keepsRowFriction = methodNo == kApi || methodNo >= kNgi;
  r.rows = p.np + 1;
  for (int i = 1; i <= r.rows; ++i) {
    r.depth[i] = p.rowDepth[i];
    r.skinFriction[i] = s.work.skinFriction[i];
    r.tip[i] = s.chain.tipResistance[i] * p.seg[segmentOfRow(p, i)].lrfdBearing;
    r.unitFriction[i] = keepsRowFriction ? s.work.rowFrictionUsed[i] : s.work.rowFriction[i];
    r.reportedSkinFriction[i] = s.work.reportedSkinFriction[methodNo][i];
    r.plugState[i] = s.chain.plugState[methodNo][i];
  }
  r.computed = true;
}

void computeMethod(RunState& s, int methodNo, void (*routine)(RunState&)) {
  routine(s);
  runChain(s, methodNo);
  finishMethod(s, methodNo);
}

// The printed rows of a method's table, as result data.
MethodResult methodResult(const CapacityRows& r, int code, int printIncrement) {
  MethodResult out{code, {}};
  out.rows.reserve(static_cast<size_t>(printedRowCount(r.rows, printIncrement)));
  forEachPrintedRow(r.rows, printIncrement, [&](int i) {
    const PlugState plug = r.plugState[i] == 2   ? PlugState::unplugged
                           : r.plugState[i] == 1 ? PlugState::plugged
                                                 : PlugState::none;
    out.rows.push_back({r.depth[i], r.unitFriction[i], r.skinFriction[i], r.tip[i], r.skinFriction[i] + r.tip[i], plug});
  });
  return out;
}

// Whether the run writes its report and plot data file (a run in memory does not).
bool writesFiles(const RunState& s) { return report::wanted(s.report) || report::wanted(s.plot); }

std::string twoDecimals(real value) { return formattedValue(value, std::chars_format::fixed, 2); }

std::string lengthUnit(const RunState& s) {
  return s.labels.length.substr(0, s.labels.length.find_last_not_of(' ') + 1);
}

// The stop for a value that is not a finite number, naming the method, the
// table and the row's depth.
void stopForNonFinite(RunState& s, int code, const NonFiniteValue& bad) {
  std::string where;
  if (bad.depth && std::isfinite(*bad.depth)) where = " at the depth " + twoDecimals(*bad.depth) + " " + lengthUnit(s);
  stopRun(s, "The run stops: a value of the " + std::string(methodName(code).name) + " " + bad.table + where +
                 " is not a finite number.");
}

// The table of a selected method, unless a value of it is not a finite
// number: then the run stops before it (false).
bool printTable(RunState& s, int code, bool tensionHeading) {
  if (!s.input.methodSelected(code) || !s.capacity[code].computed) return true;
  MethodResult rows = methodResult(s.capacity[code], code, s.input.printIncrement);
  if (const auto bad = firstNonFinite(rows)) {
    stopForNonFinite(s, code, *bad);
    return false;
  }
  if (writesFiles(s))
    writeCapacityTable(s.report, s.plot, {code, s.input.printIncrement, tensionHeading}, s.capacity[code], s.labels);
  s.result.methods.push_back(std::move(rows));
  return true;
}

// Curves in the plot data file: one per printed table.
int capacityCurveCount(const RunState& s) {
  int n = 0;
  for (int code = kCodeFhwa; code <= kMethodCodes; ++code) {
    if (!s.input.methodSelected(code)) continue;
    if (code == kCodeGeneral && !generalMethodApplies(s.profile)) continue;
    if (code >= kCodeNgi && s.input.offshore != 1) continue;
    ++n;
  }
  return n;
}

// Both passes return false when the run stopped at a table.
bool passOne(RunState& s) {
  beginPass(s);
  writePlotHeader(s.plot, capacityCurveCount(s), printedRowCount(s.profile.np + 1, s.input.printIncrement),
                  s.input.unitSystem, s.input.loadTransferMethod);
  if (generalMethodApplies(s.profile)) {
    generalMethod(s);
    if (!printTable(s, kCodeGeneral, false)) return false;
  }
  computeMethod(s, kFhwa, fhwaMethod);
  computeMethod(s, kUsace, usaceMethod);
  computeMethod(s, kLambda, lambdaMethod);
  for (int code : {kCodeFhwa, kCodeUsace, kCodeLambda})
    if (!printTable(s, code, false)) return false;
  return true;
}

bool passTwo(RunState& s) {
  beginPass(s);
  const bool tension = s.input.loadType == 1;
  computeMethod(s, kApi, apiMethod);
  if (!printTable(s, kCodeApi, tension)) return false;
  if (s.input.offshore != 1) return true;
  noteNonPositiveSoilTerms(s);
  const struct { int methodNo; void (*routine)(RunState&); } offshoreMethods[] = {
      {kNgi, ngiMethod}, {kIcp, icpMethod}, {kFugro, fugroMethod}, {kUwa, uwaMethod}};
  for (const auto& m : offshoreMethods) {
    computeMethod(s, m.methodNo, m.routine);
    if (!printTable(s, methodCode(m.methodNo), tension)) return false;
  }
  // The Unified method came later and runs only when it is selected.
  if (!s.input.methodSelected(kCodeUnified)) return true;
  computeMethod(s, kUnified, unifiedMethod);
  return printTable(s, kCodeUnified, tension);
}

// The input check, before anything is echoed: the first problem stops the run.
bool inputPasses(RunState& s) {
  const std::vector<InputProblem> problems = checkInput(s.input, s.cone, s.options);
  if (problems.empty()) return true;
  stopRun(s, problemText(problems.front(), s.projectLabel, s.coneLabel));
  return false;
}

// A sweep's shift of the friction angles also moves those the stresses
// derive from the blow counts: each must stay within the sand's range.
bool shiftedAnglesPass(RunState& s) {
  if (s.options.phiShift == 0) return true;
  computeStresses(s.input, s.profile);
  const FieldRange& angle = inputField(InputField::FrictionAngle);
  for (int k = 1; k <= s.profile.nSegments; ++k) {
    const Segment& seg = s.profile.seg[k];
    if (seg.soilType != 1 || (seg.phi >= kLeastSandFrictionAngle && seg.phi <= angle.max)) continue;
    stopRun(s, "The friction angle of segment " + std::to_string(k) + " (" + twoDecimals(seg.top) + " " +
                   lengthUnit(s) + " to " + twoDecimals(seg.bottom) + " " + lengthUnit(s) + "), shifted by " +
                   shownValue(s.options.phiShift) + ", is " + twoDecimals(seg.phi) +
                   "; a friction angle must be between " + shownValue(kLeastSandFrictionAngle) + " and " +
                   shownValue(angle.max) + ".");
    return false;
  }
  return true;
}

// The soil profile must reach two diameters below the pile tip.
bool profileDeepEnough(const RunState& s) {
  const ProjectInput& in = s.input;
  real cover = 0;
  if (in.unitSystem == 1) cover = in.totalLength + 2 * in.outsideDiameter / kInchesPerFoot;
  if (in.unitSystem == 2) cover = in.totalLength + 2 * in.outsideDiameter / kMillimetresPerMetre;
  if (in.profileBottom >= cover - kDepthTolerance) return true;
  s.console << "\n\n\n" << fmt::X(10) << "COMPUTATION DOES NOT PROCEED BECAUSE NO SOILINFORMATION\n"
            << fmt::Line().x(10).text("WAS PROVIDED AT THE DEPTH ").f(in.profileBottom, 10, 2).text(" ").text(s.labels.length).str()
            << '\n';
  return false;
}

void reportTooManySegments(const RunState& s) {
  const real count = s.profile.excessSegmentCount;
  long long shown = count < 1.0e9 ? static_cast<long long>(count) : 999999999LL; // prints as ****
  s.console << "\n\n" << fmt::Line().x(1).text("YOUR NUMBERS OF SEGMENT ").i(shown, 4).text(" IS LARGER THAN").str() << '\n'
            << " DEFAULT VALUE 500. YOU MIGHT WANT TO CHANGE THE LENGTH OF \n"
            << " SEGMENT OR CONSULT DOVREX, INC. FOR CHANGING THE DEFAULT VALUE\n";
}

} // namespace

CapacityProfile handOver(const RunState& s) {
  const int code = s.input.loadTransferMethod;
  CapacityProfile out;
  out.rows = s.profile.np + 1;
  const bool available = code >= kCodeFhwa && code <= kMethodCodes && s.capacity[code].computed;
  if (!available) {
    s.console << "The load-transfer method " << code
              << " has no capacity in this run; the load-transfer curves carry no load.\n";
  }
  for (int i = 1; i <= out.rows; ++i) {
    out.depth[i] = s.profile.rowDepth[i];
    if (!available) continue;
    const CapacityRows& r = s.capacity[code];
    out.skinFriction[i] = r.reportedSkinFriction[i];
    if (code == kCodeGeneral) {
      out.tipResistance[i] = r.tip[i]; // never factored
    } else {
      real factor = s.profile.seg[segmentOfRow(s.profile, i)].lrfdBearing;
      out.tipResistance[i] = factor != 0 ? r.tip[i] / factor : 0;
    }
  }
  return out;
}

void stopRun(RunState& s, const std::string& message) {
  s.console << message << '\n';
  if (report::wanted(s.report)) s.report << "\n\n" << message << '\n';
}

int analyseProject(RunState& s) {
  if (!inputPasses(s)) return kRunStopped;
  if (!profileDeepEnough(s)) return kRunStopped;
  s.console << "\n\n" << fmt::X(9) << "COMPUTATION IS PROCEEDING........\n";
  if (writesFiles(s)) {
    writeInputEcho(s.report, s.input, s.labels);
    writeResultsBanner(s.report);
  }
  if (buildProfile(s.input, s.profile, s.console, s.options) != 0) {
    reportTooManySegments(s);
    return kRunStopped;
  }
  if (!shiftedAnglesPass(s)) return kRunStopped;
  return runCapacityAndSettlement(s);
}

int runCapacityAndSettlement(RunState& s) {
  if (!passOne(s) || !passTwo(s)) return kRunStopped;
  const CapacityProfile capacity = handOver(s);
  LoadTransferResult& transfer = s.result.loadTransfer;
  transfer.method = s.input.loadTransferMethod;
  transfer.profile.reserve(static_cast<size_t>(capacity.rows));
  for (int i = 1; i <= capacity.rows; ++i)
    transfer.profile.push_back({capacity.depth[i], capacity.skinFriction[i], capacity.tipResistance[i]});
  std::optional<NonFiniteValue> bad = firstNonFinite(transfer.profile);
  int status = bad ? kSectionNotFinite
                   : LoadSettlementSection(s.input, s.profile, capacity, s.report, s.plot, s.console, transfer,
                                           s.options.springs);
  if (status == 0 && s.input.nExtraTzDepths > 0)
    status = VerificationCurveSection(s.input, s.profile, capacity, s.report, s.plot, s.console, transfer);
  if (status == kSectionNotFinite) {
    if (!bad) bad = firstNonFinite(transfer);
    stopForNonFinite(s, transfer.method, *bad);
  }
  return status == 0 ? kRunCompleted : kRunStopped;
}

} // namespace korva
