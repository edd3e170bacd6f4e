/*
 * Links the computer player to the window. Menu choices set its seat and level, and what a search
 * finds comes back through signals, to be shown, played, held or dropped as the window's state
 * allows. Turn cancels the search under way and queues a start, which checks the state again
 * before thinking. A move that has to wait is kept with the generation of its search and tried
 * again once the popup menu has closed.
 */
#include "window/OpponentController.h"

#include "engine/GameSetup.h"
#include "rules/Game.h"
#include "window/ComputerPlayer.h"
#include "window/GameMenu.h"
#include "window/WindowStates.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>

OpponentController::OpponentController(const GameMenu& menu, Game& game, WindowStates& states,
                                       engine::TableMemory tableMemory, Window window)
    : menu_(menu), game_(game), states_(states), window_(std::move(window)),
      computer_(std::make_unique<ComputerPlayer>(std::move(tableMemory)))
{
    // Menu commands, which wait while a move, a strike or a box is under way.
    connect(menu.seats, &QActionGroup::triggered, this,
            [this](const QAction* sender) { states_.Command([this, sender] { AdversaireClick(sender); }); });
    connect(menu.levels, &QActionGroup::triggered, this,
            [this](const QAction* sender) { states_.Command([this, sender] { NiveauClick(sender); }); });
    connect(menu.Suggerer1, &QAction::triggered, this,
            [this] { states_.Command([this] { SuggererClick(); }); });
    // A move held back by the menu is played once it has closed and the item
    // chosen, if any, has run: that may have dropped the move.
    connect(menu.PopupMenu1, &QMenu::aboutToHide, this, &OpponentController::PlayWaiting,
            Qt::QueuedConnection);
    connect(computer_.get(), &ComputerPlayer::PreviewReady, this, &OpponentController::Preview);
    connect(computer_.get(), &ComputerPlayer::MoveReady, this, &OpponentController::Play);
    connect(computer_.get(), &ComputerPlayer::NoMemory, this, &OpponentController::ComputerOutOfMemory);
    // A hint goes straight to the preview without asking states_, and nothing is dropped: the
    // player still has to make the move.
    connect(computer_.get(), &ComputerPlayer::HintReady, this, [this](int line) { window_.preview(line); });
}

OpponentController::~OpponentController() = default;

void OpponentController::AdversaireClick(const QAction* sender)
{
    // An item that is neither red's nor yellow's gives PawnKind::None, so the computer holds no
    // seat. The seat is set before the board is reset, so the new game begins with it.
    computer_->SetSeat(sender == menu_.Ordinateurrouges1   ? PawnKind::Red
                       : sender == menu_.Ordinateurjaunes1 ? PawnKind::Yellow
                                                           : PawnKind::None);
    game_.ResetBoard();
}

void OpponentController::NiveauClick(const QAction* sender)
{
    computer_->SetLevel(sender == menu_.Debutant1 ? engine::Level::Debutant
                        : sender == menu_.Fort1   ? engine::Level::Fort
                        : sender == menu_.Expert1 ? engine::Level::Expert
                                                  : engine::Level::Moyen);
    game_.ResetBoard();
}

void OpponentController::SuggererClick()
{
    if (!IsDue()) {
        window_.hinted();
        computer_->Suggest(engine::SetupOf(game_.State()));
    }
}

void OpponentController::ComputerOutOfMemory()
{
    // The game in progress goes on, with the computer's seat given back.
    menu_.Deuxjoueurs1->setChecked(true);
    window_.error(QCoreApplication::translate(
        "OpponentController", "Mémoire insuffisante pour l'ordinateur : la partie continue à deux joueurs"));
}

bool OpponentController::IsDue() const
{
    return IsDue(game_.State());
}

bool OpponentController::IsDue(const GameState& state) const
{
    return computer_->IsDue(engine::SetupOf(state));
}

void OpponentController::Turn()
{
    computer_->Cancel();
    if (!states_.Busy()) {
        // Queued, so the start runs from the event loop after the caller has returned. While the
        // window is busy nothing is queued, and another Turn is needed to start the search.
        QMetaObject::invokeMethod(this, &OpponentController::StartIfDue, Qt::QueuedConnection);
    }
}

void OpponentController::Cancel()
{
    computer_->Cancel();
}

void OpponentController::StartIfDue()
{
    // Tested here again because the state may have changed since the call was queued. Two Turns in
    // a row queue two starts, and the Searching test keeps the second from thinking again.
    if (!states_.Busy() && !computer_->Searching() && IsDue()) {
        computer_->Think(engine::SetupOf(game_.State()));
    }
}

void OpponentController::Preview(int line)
{
    // A preview that is not taken is lost; only a move can be held in waiting_.
    if (states_.Takes(WindowStates::Event::ComputerPreview)) {
        window_.preview(line);
    }
}

void OpponentController::Play(int line)
{
    switch (states_.Of(WindowStates::Event::ComputerMove)) {
    case WindowStates::Answer::Take:
        window_.play(line);
        break;
    case WindowStates::Answer::Wait:
        waiting_ = Waiting{line, computer_->Generation()};
        break;
    case WindowStates::Answer::Ignore:
        break;  // a drop or a box ends with a new search
    }
}

void OpponentController::PlayWaiting()
{
    // Emptied before Play runs, since Play may hold the same move again; clearing it afterwards
    // would lose it.
    const std::optional<Waiting> waiting = std::exchange(waiting_, std::nullopt);
    // A move held from generation 4 is dropped if the generation is now 5.
    if (waiting && waiting->generation == computer_->Generation()) {
        Play(waiting->line);
    }
}
