#include "driver/analysis.h"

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

void printTable(RunState& s, int code, bool tensionHeading) {
  if (!s.input.methodSelected(code) || !s.capacity[code].computed) return;
  if (writesFiles(s))
    writeCapacityTable(s.report, s.plot, {code, s.input.printIncrement, tensionHeading}, s.capacity[code], s.labels);
  s.result.methods.push_back(methodResult(s.capacity[code], code, s.input.printIncrement));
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

void passOne(RunState& s) {
  beginPass(s);
  writePlotHeader(s.plot, capacityCurveCount(s), printedRowCount(s.profile.np + 1, s.input.printIncrement),
                  s.input.unitSystem, s.input.loadTransferMethod);
  if (generalMethodApplies(s.profile)) {
    generalMethod(s);
    printTable(s, kCodeGeneral, false);
  }
  computeMethod(s, kFhwa, fhwaMethod);
  computeMethod(s, kUsace, usaceMethod);
  computeMethod(s, kLambda, lambdaMethod);
  for (int code : {kCodeFhwa, kCodeUsace, kCodeLambda}) printTable(s, code, false);
}

void passTwo(RunState& s) {
  beginPass(s);
  const bool tension = s.input.loadType == 1;
  computeMethod(s, kApi, apiMethod);
  printTable(s, kCodeApi, tension);
  if (s.input.offshore != 1) return;
  noteNonPositiveSoilTerms(s);
  const struct { int methodNo; void (*routine)(RunState&); } offshoreMethods[] = {
      {kNgi, ngiMethod}, {kIcp, icpMethod}, {kFugro, fugroMethod}, {kUwa, uwaMethod}};
  for (const auto& m : offshoreMethods) {
    computeMethod(s, m.methodNo, m.routine);
    printTable(s, methodCode(m.methodNo), tension);
  }
  // The Unified method came later and runs only when it is selected.
  if (!s.input.methodSelected(kCodeUnified)) return;
  computeMethod(s, kUnified, unifiedMethod);
  printTable(s, kCodeUnified, tension);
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

int analyseProject(RunState& s) {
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
  return runCapacityAndSettlement(s);
}

int runCapacityAndSettlement(RunState& s) {
  passOne(s);
  passTwo(s);
  const CapacityProfile capacity = handOver(s);
  LoadTransferResult& transfer = s.result.loadTransfer;
  transfer.method = s.input.loadTransferMethod;
  transfer.profile.reserve(static_cast<size_t>(capacity.rows));
  for (int i = 1; i <= capacity.rows; ++i)
    transfer.profile.push_back({capacity.depth[i], capacity.skinFriction[i], capacity.tipResistance[i]});
  if (LoadSettlementSection(s.input, s.profile, capacity, s.report, s.plot, s.console, transfer,
                            s.options.springs) != 0)
    return 1;
  if (s.input.nExtraTzDepths > 0 &&
      VerificationCurveSection(s.input, s.profile, capacity, s.report, s.plot, s.console, transfer) != 0)
    return 1;
  return 0;
}

} // namespace korva
