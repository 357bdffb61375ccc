// Places in the messages of the word reader's input/output errors:
// "Error on Line N Item M", a line break, then the problem.
#pragma once

#include <string>

namespace korva {

class TWordReader;

struct TReadPlace {
  int line = 0, item = 0; // 1-based; 0 when the message names no place
  std::string problem;    // the message without its place
};

// The place of the word the reader handed out last, as the messages give it.
std::string PlaceText(const TWordReader& reader);

// Splits a message into its place and its problem.
TReadPlace SplitReadMessage(const std::string& message);

// A count read from a file, refused (before anything is allocated for it)
// when it is negative or above `most`.
int ReadCount(TWordReader& reader, int most, const std::string& what);

} // namespace korva
