// The drawings the report helper hands back: read as they were appended,
// bytes of any kind included; anything else refused.
#include <gtest/gtest.h>

#include "document/drawings.h"

namespace korva::doc {
namespace {

TEST(Drawings, ReadAsAppended) {
  std::string stream;
  AppendDrawing(stream, "svg", "<svg/>");
  AppendDrawing(stream, "svg", std::string("a\n\0b", 4));
  AppendDrawing(stream, "pdf", "%PDF-1.4\nsvg 99\n");
  const Drawings d = ReadDrawings(stream);
  ASSERT_EQ(d.svgs.size(), 2u);
  EXPECT_EQ(d.svgs[1], std::string("a\n\0b", 4));
  EXPECT_EQ(d.pdf, "%PDF-1.4\nsvg 99\n");
  EXPECT_TRUE(ReadDrawings("").svgs.empty());
}

TEST(Drawings, WhatIsNotDrawingsIsRefused) {
  for (const char* stream : {"svg 10\nshort", "png 1\nx", "svg\n", "svg x\n", "Qt says hello"})
    EXPECT_THROW(ReadDrawings(stream), std::runtime_error) << stream;
}

} // namespace
} // namespace korva::doc
