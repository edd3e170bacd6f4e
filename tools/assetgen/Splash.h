#pragma once

#include <QImage>

namespace assetgen {

// The title picture shown while the game starts, 447 × 581 times `scale`. The
// game writes its title over the calm band in the middle and a credit line in
// the lower right corner.
QImage DrawSplash(int scale);

}  // namespace assetgen
