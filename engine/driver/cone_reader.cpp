/*
 * Reads a header record with the unit code and a count bounded by 0 and kMaxConePoints, then one
 * depth and value record per point. Point i + 1 is labelled as record i + 2.
 */
#include "driver/cone_reader.h"

#include "driver/record_reader.h"

namespace korva {

ConeData readConeFile(std::istream& in, const std::string& fileLabel) {
  RecordReader r(fileLabel, in);
  ConeData cone;
  r.beginRecord(1, "header");
  cone.unitCode = r.readInt("unit system code");
  cone.count = r.readCount("number of cone points", 0, kMaxConePoints);
  for (int i = 0; i < cone.count; ++i) {
    r.beginRecord(i + 2, "cone point " + std::to_string(i + 1));
    cone.depth[static_cast<size_t>(i)] = r.readReal("depth");
    cone.value[static_cast<size_t>(i)] = r.readReal("cone resistance");
  }
  return cone;
}

} // namespace korva
