// Building the computation profile of one analysis and reading values off it.
#pragma once

#include <ostream>

#include "model/cone_data.h"
#include "model/limits.h"
#include "model/profile.h"
#include "model/project_input.h"
#include "model/run_options.h"

namespace korva {

// Builds points, segments and rows; returns 0, or 1 when the profile needs
// more than 500 segments (the caller writes the stop message). Segments
// below the last soil point take the deepest layer's properties extended
// linearly, and one note on the console says so. The friction angle shift
// of `options` goes to the entered angles of the sand points.
int buildProfile(const ProjectInput& input, Profile& profile, std::ostream& console,
                 const RunOptions& options = {});

// Effective stresses, derived friction angles and strengths, critical depth.
void computeStresses(const ProjectInput& input, Profile& profile);

// Friction angle (degrees) from an SPT blow count and the effective vertical
// stress in psi, read off the digitised chart.
real frictionAngleFromSpt(real blowCount, real sigmaPsi);

// Cone resistance at segment k (ksf / kPa); pa is the atmospheric pressure of
// the rule that asks (ksf / kPa), used for the fall-back on the blow count.
real qcAt(const ProjectInput& input, const ConeData& cone, const Profile& profile, int k, real pa);

} // namespace korva
