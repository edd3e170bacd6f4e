#include "window/ComputerPlayer.h"

#include <algorithm>
#include <random>

ComputerPlayer::ComputerPlayer(QObject* parent) : QObject(parent)
{
    step_.setSingleShot(true);
    connect(&step_, &QTimer::timeout, this, &ComputerPlayer::Step);
}

ComputerPlayer::~ComputerPlayer() = default;

void ComputerPlayer::SetSeat(int colour)
{
    Cancel();
    seat_ = colour;
    // Two players need no table: its memory goes back with the computer.
    if (seat_ == 0) {
        opponent_.reset();
    }
}

bool ComputerPlayer::IsDue(const engine::Setup& setup) const
{
    return seat_ != 0 && setup.side == seat_;
}

void ComputerPlayer::Think(const engine::Setup& setup)
{
    Start(setup, level_, Purpose::Move);
}

void ComputerPlayer::Suggest(const engine::Setup& setup)
{
    Start(setup, engine::Level::Expert, Purpose::Hint);
}

void ComputerPlayer::Cancel()
{
    ++generation_;
    worker_ = {};
    searching_ = false;
    step_.stop();
}

void ComputerPlayer::Start(const engine::Setup& setup, engine::Level level, Purpose purpose)
{
    Cancel();
    sinceLastMove_.start();
    if (!opponent_) {
        opponent_ = std::make_unique<engine::Opponent>();
    }
    if (nodeBudget_) {
        opponent_->SetNodeBudget(*nodeBudget_);
    }
    searching_ = true;
    const unsigned generation = generation_;
    const std::uint64_t seed = std::random_device{}();
    worker_ = std::jthread([this, setup, level, purpose, generation, seed](const std::stop_token& stop) {
        const engine::Choice choice = opponent_->Choose(setup, level, seed, stop);
        QMetaObject::invokeMethod(
            this, [this, generation, purpose, choice] { Deliver(generation, purpose, choice.line); },
            Qt::QueuedConnection);
    });
}

void ComputerPlayer::Deliver(unsigned generation, Purpose purpose, int line)
{
    if (generation != generation_) {
        return;
    }
    searching_ = false;
    worker_ = {};
    if (line == 0) {
        return;
    }
    if (purpose == Purpose::Hint) {
        emit HintReady(line);
        return;
    }
    const int elapsed = static_cast<int>(sinceLastMove_.elapsed());
    foundLine_ = line;
    previewShown_ = false;
    step_.start(std::max(0, kMinimumPause - kPreviewTime - elapsed));
}

void ComputerPlayer::Step()
{
    if (previewShown_) {
        emit MoveReady(foundLine_);
        return;
    }
    previewShown_ = true;
    step_.start(kPreviewTime);
    emit PreviewReady(foundLine_);
}
