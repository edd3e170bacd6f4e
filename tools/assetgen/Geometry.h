#pragma once

#include <QPointF>
#include <QSize>

// Where the game puts things, in pixels. The pictures are drawn to fit these.
namespace assetgen {

constexpr int kColumns = 7;
constexpr int kRows = 6;
constexpr int kCellPitch = 70;
constexpr QSize kBoardSize{496, 425};

// A pawn in cell n (1-based column or row) has its picture's corner at
// 70·n − 55 of the board picture, so the disc is centred in the cell
// (70·n − 32) when it sits 23 pixels into the picture, and its radius can be
// at most 23 before it runs off the picture's top-left edges.
constexpr int kPawnCornerOffset = -55;
constexpr double kPawnDiscCentre = 23.0;
constexpr double kPawnDiscRadius = 22.0;
constexpr int kPawnPictureSize = 46;

// The hole leaves a dark ring around a seated pawn.
constexpr double kHoleRadius = 25.5;

// Magnet pictures are drawn pointing down at a board below them, then turned.
constexpr QSize kMagnetSize{201, 134};

constexpr QSize kSplashSize{447, 581};

// Centre of the hole of cell (col, row), 1-based, in board-picture pixels.
constexpr QPointF HoleCentre(int col, int row)
{
    return {kCellPitch * col + kPawnCornerOffset + kPawnDiscCentre,
            kCellPitch * row + kPawnCornerOffset + kPawnDiscCentre};
}

}  // namespace assetgen
