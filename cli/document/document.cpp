/*
 * Gathers pointers to every figure, standalone or inside a Beside, in section and block order; the
 * pointers stay valid only while the document lives.
 */
#include "document.h"

namespace korva::doc {

std::vector<const Figure*> Figures(const Document& document) {
  std::vector<const Figure*> figures;
  for (const Section& section : document.sections)
    for (const Block& block : section.blocks) {
      if (const auto* f = std::get_if<Figure>(&block)) figures.push_back(f);
      if (const auto* b = std::get_if<Beside>(&block)) figures.push_back(&b->figure);
    }
  return figures;
}

} // namespace korva::doc
