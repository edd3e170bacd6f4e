// Built as part of the pawns library's layer, which links nothing above it: the
// window header that Upward.h reaches for is not found.
#include "Upward.h"
