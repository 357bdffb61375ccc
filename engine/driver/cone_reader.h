// Reads the cone data file (.cpt): a record with the unit code and the
// number of points, then one record of depth and value per point.
#pragma once

#include <istream>
#include <string>

#include "model/cone_data.h"

namespace korva {

ConeData readConeFile(std::istream& in, const std::string& fileLabel);

} // namespace korva
