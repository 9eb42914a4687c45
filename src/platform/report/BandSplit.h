#pragma once

#include "platform/report/BandLayout.h"

// Breaking a laid-out band across pages. A cut never goes through a line of text: it moves
// up to the top of the line it would cut, or above a picture. Frames, fills and vertical
// lines continue on both parts.
namespace platform {

// Takes the top part of the band that fits the height and leaves the rest, moved up, in
// the band. The part is empty (height 0) when not even one line fits.
LaidBand takeTop(LaidBand& band, double height);

}  // namespace platform
