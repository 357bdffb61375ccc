// Reading a project data file into the project, in the current layout
// (.kv6d) or the older one (.kvd).
#pragma once

#include <string>

namespace korva {

class TProgramData;
class TWordReader;

// Takes the records in order into the project and its tables (emptied
// first by the caller). Raises the word reader's input/output error where
// the file stops reading; what was read before stays.
void ReadProjectRecords(TWordReader& reader, TProgramData& project, bool currentLayout);

// Whether a file name names the older layout: file type ".kvd", in any case.
bool IsOlderLayout(const std::string& fileName);

} // namespace korva
