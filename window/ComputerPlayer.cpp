/*
 * Runs one search at a time on a worker thread and brings its line back to this object's thread by
 * a queued call. Think and Suggest both go through Start, which cancels what was under way.
 * Deliver then emits a hint at once, or hands a move to the step_ timer, which fires twice: for
 * the preview, then for the move.
 */
#include "window/ComputerPlayer.h"

#include <algorithm>
#include <new>
#include <random>
#include <system_error>
#include <utility>

ComputerPlayer::ComputerPlayer(engine::TableMemory tableMemory, QObject* parent)
    : QObject(parent), tableMemory_(std::move(tableMemory))
{
    step_.setSingleShot(true);
    connect(&step_, &QTimer::timeout, this, &ComputerPlayer::Step);
}

ComputerPlayer::~ComputerPlayer() = default;

void ComputerPlayer::SetSeat(int colour)
{
    // The worker uses opponent_, so it must have ended before opponent_ can be freed below.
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
    // Joining the worker does not remove a result it has already queued; the new number makes
    // Deliver drop it.
    ++generation_;
    // Assigning an empty jthread requests a stop and joins the old thread, so this blocks until
    // Choose returns.
    worker_ = {};
    searching_ = false;
    step_.stop();
}

void ComputerPlayer::Start(const engine::Setup& setup, engine::Level level, Purpose purpose)
{
    Cancel();
    sinceLastMove_.start();
    if (!opponent_) {
        opponent_ = std::make_unique<engine::Opponent>(tableMemory_);
    }
    if (nodeBudget_) {
        opponent_->SetNodeBudget(*nodeBudget_);
    }
    // The table is taken here rather than on the worker thread, where a
    // failure could not be answered; a thread that finds no room for its
    // stack makes do with a smaller table.
    if (!opponent_->TakeTable()) {
        GiveUpSeat();
        return;
    }
    while (!StartWorker(setup, level, purpose)) {
        if (!opponent_->ShrinkTable()) {
            GiveUpSeat();
            return;
        }
    }
    searching_ = true;
}

bool ComputerPlayer::StartWorker(const engine::Setup& setup, engine::Level level, Purpose purpose)
{
    const unsigned generation = generation_;
    const std::uint64_t seed = std::random_device{}();
    try {
        worker_ = std::jthread([this, setup, level, purpose, generation, seed](const std::stop_token& stop) {
            std::optional<int> line;
            try {
                line = opponent_->Choose(setup, level, seed, stop).line;
            } catch (const std::bad_alloc&) {
                // Delivered as no line: the seat is given up on the window's thread.
            }
            QMetaObject::invokeMethod(
                this, [this, generation, purpose, line] { Deliver(generation, purpose, line); },
                Qt::QueuedConnection);
        });
    } catch (const std::system_error&) {
        return false;
    }
    return true;
}

void ComputerPlayer::GiveUpSeat()
{
    // The seat is emptied before the signal, so its handlers already see two players and no
    // search.
    SetSeat(0);
    emit NoMemory();
}

void ComputerPlayer::Deliver(unsigned generation, Purpose purpose, std::optional<int> found)
{
    if (generation != generation_) {
        return;
    }
    searching_ = false;
    worker_ = {};
    if (!found) {
        GiveUpSeat();
        return;
    }
    const int line = *found;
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
    // The preview's time counts within the pause. A search of 200 ms waits 250 more, then previews
    // for 150: 600 in all. After 500 ms the difference is -50, so the preview comes at once.
    step_.start(std::max(0, kMinimumPause - kPreviewTime - elapsed));
}

void ComputerPlayer::Step()
{
    if (previewShown_) {
        emit MoveReady(foundLine_);
        return;
    }
    previewShown_ = true;
    // Started before the signal, so that a handler calling Cancel also stops the move that would
    // follow.
    step_.start(kPreviewTime);
    emit PreviewReady(foundLine_);
}
