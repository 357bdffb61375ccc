// Our own artwork for the fills of the layer strip: square black-on-white
// tiles that repeat across a band.
#pragma once

#include <QImage>

#include "layer_bands.h"

namespace korva::plot {

// A tile of `size` pixels for a fill; a null image for LayerFill::None.
QImage LayerFillTile(LayerFill fill, int size);

} // namespace korva::plot
