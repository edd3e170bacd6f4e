#pragma once

#include <QByteArray>
#include <QSize>

// The largest whole ratio the toolkit is let start with, before any screen is
// known: beyond it the game's window, 764 pixels wide, would not fit even the
// largest screen X can address, 32767 pixels a side.
constexpr int kLargestScaleRatio = 32767 / 764;

// A scale factor as a whole ratio from 1 to `largest`: rounded to the nearest;
// beyond `largest`, infinity included, `largest`; below one, or not a number, 1.
int WholeRatio(double factor, int largest);

// The largest whole ratio at which a window of `window` pixels fits a screen
// of `screen` device pixels; 1 when even the window's own size does not.
int FittingRatio(QSize screen, QSize window);

// Scale factors as Qt reads them from QT_SCALE_FACTOR or QT_SCREEN_SCALE_FACTORS
// ("1.5", "2;1.25", "DP-1=1.5;HDMI-1=1"), each made a whole ratio from 1 to
// kLargestScaleRatio. Anything that is not a number is left as it is, for Qt
// to ignore as it would have.
QByteArray WholeScaleFactors(const QByteArray& factors);

// Rounds the scale factors the desktop set for Qt, before the application
// object reads them, and has Qt round the screens' own ratios (Xft.dpi on X11)
// too: the see-through mask is set in whole pixels, so a picture scaled by a
// fractional ratio would not meet its edges.
void UseWholeScaleFactors();

// Once the application object is made and before any window: whether the
// ratio of the primary screen would make a window of `window` pixels larger
// than that screen. If so, the factors Qt reads are set to the largest ratio
// at which it fits, for a new application object to start with: Qt reads
// them only as it starts.
bool FitScaleToScreen(QSize window);
