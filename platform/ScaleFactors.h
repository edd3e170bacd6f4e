#pragma once

#include <QByteArray>

// Scale factors as Qt reads them from QT_SCALE_FACTOR or QT_SCREEN_SCALE_FACTORS
// ("1.5", "2;1.25", "DP-1=1.5;HDMI-1=1"), each rounded to the nearest whole
// ratio and at least 1. Anything that is not a number is left as it is, for
// Qt to ignore as it would have.
QByteArray WholeScaleFactors(const QByteArray& factors);

// Rounds the scale factors the desktop set for Qt, before the application
// object reads them, and has Qt round the screens' own ratios (Xft.dpi on X11)
// too: the see-through mask is set in whole pixels, so a picture scaled by a
// fractional ratio would not meet its edges.
void UseWholeScaleFactors();
