#pragma once

#include "Fakes.h"
#include "pawns/PixelToCell.h"
#include "platform/ErrorBox.h"
#include "window/TFrmTalvor4.h"

#include <QStringList>

#include <algorithm>
#include <memory>

// The main window with recorded sounds, dialogs and error boxes. Its pictures
// are the game's own, found beside the test executable.
struct WindowFixture {
    RecordingSound sound;
    ScriptedRandom random;
    RecordingDialogs dialogs;
    QStringList errors;
    ScopedErrorBoxHandler errorHandler{[this](const QString& text) { errors << text; }};
    std::unique_ptr<TFrmTalvor4> window = std::make_unique<TFrmTalvor4>(sound, random, dialogs);

    Game& game() { return window->Rules(); }

    // A pointer move over the window with no button held, in window pixels.
    void MoveTo(int x, int y) { window->FormMouseMove(Qt::NoButton, Qt::NoModifier, x, y); }

    // The pawn pictures hold a disc centred at (23, 23).
    static constexpr int kDiscCentre = 23;

    // The window pixel at the centre of the 1-based cell's pawn disc.
    static QPoint CellCentre(int col, int row)
    {
        return {Grid::PixelOf(col) + kDiscCentre, Grid::PixelOf(row) + kDiscCentre};
    }

    // Points at the column (bottom magnet) and drops.
    void DropInColumn(int col)
    {
        const QPoint centre = CellCentre(col, 3);
        MoveTo(centre.x(), centre.y());
        window->ImagePlateauClick();
    }
};
