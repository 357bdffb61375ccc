// A cone penetration test in the Geotechnical Exchange Format (*.gef): a
// header of "#KEYWORD= values" lines up to "#EOH=", then one record of
// numbers per line. The header gives the number of columns (#COLUMN), each
// column's unit and quantity (#COLUMNINFO= column, unit, name, quantity),
// its void value (#COLUMNVOID= column, value) and the separators
// (#COLUMNSEPARATOR, blank by default; #RECORDSEPARATOR, which may end each
// record). Depth is the corrected depth (quantity 11) when the file has it,
// else the penetration length (1); cone resistance is quantity 2.
#pragma once

#include "app/project/field_sounding.h"

namespace korva {

class TWordReader;

// The readings of depth and cone resistance in metres and kPa; a record with
// a void value in either is skipped, and a predrill depth (measurement
// variable 13) is only noted, as the depths already hold it. Throws
// ECptReadError, naming the line and column, for a header that ends before
// "#EOH=", no column of depth or cone resistance, a unit that is not read,
// a record with more or fewer values than columns, or a value that is not a
// number.
TFieldSounding ReadGefSounding(TWordReader& reader);

} // namespace korva
