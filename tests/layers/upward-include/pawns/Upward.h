// A pawn header reaching up into the window: the layer check must refuse it.
#pragma once

#include "window/TFrmTalvor4.h"
