// Play without the mouse: the arrows across the magnet move the pawn in hand
// from line to line, Space, Return or the arrow toward the magnet drop it, and
// the Menu key or Shift+F10 open the context menu at it. The menu's commands
// carry their own shortcuts.
#include "window/TFrmTalvor4.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>

namespace {

// The arrow that points at the magnet, and the two that run across it.
Qt::Key KeyTowards(Magnet magnet)
{
    switch (magnet) {
    case Magnet::Haut:
        return Qt::Key_Up;
    case Magnet::Gauche:
        return Qt::Key_Left;
    case Magnet::Bas:
        return Qt::Key_Down;
    case Magnet::Droit:
        return Qt::Key_Right;
    }
    return Qt::Key_Down;
}

int StepAcross(Magnet magnet, int key)
{
    if (IsVertical(magnet)) {
        return key == Qt::Key_Left ? -1 : key == Qt::Key_Right ? 1 : 0;
    }
    return key == Qt::Key_Up ? -1 : key == Qt::Key_Down ? 1 : 0;
}

}  // namespace

int TFrmTalvor4::LineInHand() const
{
    const TPion* pawn = CurrentPion_.get();
    if (!pawn || !pawn->Visible) {
        return 0;
    }
    const Magnet magnet = game_.State().ActiveMagnet;
    const int line = IsVertical(magnet) ? pawn->Col : pawn->Row;
    return line >= 1 && line <= LinesAcross(magnet) ? line : 0;
}

void TFrmTalvor4::keyPressEvent(QKeyEvent* event)
{
    const Magnet magnet = game_.State().ActiveMagnet;
    const int key = event->key();
    if (key == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
        OpenMenuAtPawn();
    } else if (const int step = StepAcross(magnet, key); step != 0 && event->modifiers() == Qt::NoModifier) {
        MoveLineInHand(step);
    } else if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter ||
               key == KeyTowards(magnet)) {
        DropLineInHand();
    } else {
        QWidget::keyPressEvent(event);
    }
}

void TFrmTalvor4::MoveLineInHand(int step)
{
    // The remote player's pawn in hand is theirs to move.
    if (network_.RemoteDue()) {
        return;
    }
    const int last = LinesAcross(game_.State().ActiveMagnet);
    // The first press shows the pawn over the middle line.
    const int current = LineInHand();
    PreviewLine(current == 0 ? (last + 1) / 2 : std::clamp(current + step, 1, last));
    PawnInHandMoved();
}

void TFrmTalvor4::DropLineInHand()
{
    if (const int line = LineInHand(); line != 0 && states_.Takes(WindowStates::Event::PlayerMove)) {
        PlayLine(line, WindowStates::State::Dropping);
    }
}

void TFrmTalvor4::OpenMenuAtPawn()
{
    const QWidget* pawn = CurrentPion_ && CurrentPion_->Visible ? CurrentPion_->Image.get() : nullptr;
    const QPoint at = pawn ? pawn->mapToGlobal(pawn->rect().center()) : mapToGlobal(rect().center());
    menu_.PopupMenu1->exec(at);
}

void TFrmTalvor4::contextMenuEvent(QContextMenuEvent* event)
{
    if (event->reason() == QContextMenuEvent::Mouse) {
        menu_.PopupMenu1->exec(event->globalPos());
    } else {
        OpenMenuAtPawn();
    }
}
