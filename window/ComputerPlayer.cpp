#include "window/ComputerPlayer.h"

#include <QTimer>

#include <algorithm>
#include <random>
#include <utility>

ComputerPlayer::ComputerPlayer(engine::TableMemory tableMemory, QObject* parent)
    : QObject(parent), tableMemory_(std::move(tableMemory))
{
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
}

void ComputerPlayer::Start(const engine::Setup& setup, engine::Level level, Purpose purpose)
{
    Cancel();
    sinceLastMove_.start();
    if (!opponent_) {
        opponent_ = std::make_unique<engine::Opponent>(tableMemory_);
    }
    // Taken here rather than on the worker thread, where a failure could not be answered.
    if (!opponent_->TakeTable()) {
        SetSeat(0);
        emit NoMemory();
        return;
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
    const int previewDelay = std::max(0, kMinimumPause - kPreviewTime - elapsed);
    QTimer::singleShot(previewDelay, this, [this, generation, line] {
        if (generation == generation_) {
            emit PreviewReady(line);
        }
    });
    QTimer::singleShot(previewDelay + kPreviewTime, this, [this, generation, line] {
        if (generation == generation_) {
            emit MoveReady(line);
        }
    });
}
