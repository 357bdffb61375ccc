// The About box: product, version, what it does, today's and the release date.
#pragma once

class QWidget;

namespace korva {

// Shown modally.
void ShowAboutBox(QWidget* parent);

} // namespace korva
