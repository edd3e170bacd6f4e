#pragma once

#include "pawns/PictureControl.h"
#include "rules/BoardPawn.h"

#include <QString>

#include <memory>

// What a pawn needs of the main window: the surface its picture lives on, and
// the handlers its picture's clicks and pointer moves go to.
class PawnWindow {
public:
    virtual QWidget* Surface() = 0;
    // The board click routine, shared by the board, the window and every pawn.
    virtual void ImagePlateauClick() = 0;
    // The window's pointer-move handler, in window coordinates.
    virtual void FormMouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, int x, int y) = 0;

protected:
    ~PawnWindow() = default;
};

// One playing piece as the player sees it: a 105 x 105 picture on the main
// window, placed on the 70-pixel grid of the board or just outside it. It knows
// nothing of the rules. Destroying the pawn takes its picture off the window.
class TPion final : public BoardPawn {
public:
    TPion() = default;
    ~TPion() override;

    TPion(const TPion&) = delete;
    TPion& operator=(const TPion&) = delete;

    // Sets the pawn up, hidden, on `window` with the picture of `kind` (none for
    // a kind other than red, yellow or bi). Returns the loader's message when
    // the picture cannot be read: the pawn then has an empty picture whose
    // clicks and moves are not connected.
    QString Init(PawnWindow& window, int kind);

    void SetCol(int col);
    void SetRow(int row);
    void SetLeft(int x);
    void SetTop(int y);
    void SetVisible(bool visible);

    // Forwards a move over the picture to the window, in window coordinates.
    void ImageMouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, int x, int y);

    int Top = 0;
    int Left = 0;
    bool Visible = false;
    int Row = 0;
    int Col = 0;
    int Kind = 0;
    std::unique_ptr<PictureControl> Image;

private:
    PawnWindow* window_ = nullptr;
};
