#pragma once

#include "engine/GameSetup.h"
#include "engine/Opponent.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <cstdint>
#include <memory>
#include <optional>
#include <thread>

// The computer's seat at the table: which colour it plays, at which level, and
// the search that runs on a worker thread while the window stays alive. Every
// search belongs to one position: a new request or a cancel drops any result
// still on its way, so a stale move is never played.
class ComputerPlayer final : public QObject {
    Q_OBJECT

public:
    // A player can follow the computer's moves: it waits at least this long
    // after the move before it, then shows where it will drop for a moment.
    static constexpr int kMinimumPause = 600;  // milliseconds
    static constexpr int kPreviewTime = 150;   // milliseconds, inside the pause

    explicit ComputerPlayer(engine::TableMemory tableMemory = engine::SystemTableMemory,
                            QObject* parent = nullptr);
    ~ComputerPlayer() override;

    // The colour the computer plays: 0 for nobody (two players), 1 red, 2 yellow.
    void SetSeat(int colour);
    int Seat() const { return seat_; }
    void SetLevel(engine::Level level) { level_ = level; }
    engine::Level Level() const { return level_; }

    // Whether the computer drops the pawn due in `setup`.
    bool IsDue(const engine::Setup& setup) const;

    // Starts the search of the computer's move in `setup`; MoveReady follows,
    // or NoMemory when the search finds no memory for its table or its thread.
    void Think(const engine::Setup& setup);
    // Starts an "Expert" search for the player's move; HintReady follows, or NoMemory.
    void Suggest(const engine::Setup& setup);
    // Stops any search at once and forgets its result. The search thread has
    // ended and no move is waiting to be shown when this returns.
    void Cancel();
    bool Searching() const { return searching_; }
    // Whether a search runs or a move it found still waits to be shown.
    bool Pending() const { return searching_ || step_.isActive(); }
    // Bounds the searches by nodes instead of the levels' time budgets: the
    // same moves on any machine, for tests.
    void SetNodeBudget(std::uint64_t nodes) { nodeBudget_ = nodes; }
    // Changes at every search and cancel: a move kept for later is still
    // good while this is unchanged.
    unsigned Generation() const { return generation_; }

signals:
    // The line (1-based column or row) the computer drops its pawn in.
    void PreviewReady(int line);
    void MoveReady(int line);
    void HintReady(int line);
    // Not even the smallest table, or no room for the search: the computer
    // has left its seat (two players) and no search is under way.
    void NoMemory();

private:
    enum class Purpose { Move, Hint };
    void Start(const engine::Setup& setup, engine::Level level, Purpose purpose);
    // False when the system has no room for the thread.
    bool StartWorker(const engine::Setup& setup, engine::Level level, Purpose purpose);
    // The search's line, none when memory ran short.
    void Deliver(unsigned generation, Purpose purpose, std::optional<int> found);
    // The found move's preview, then the move itself, as the pause runs out.
    void Step();
    void GiveUpSeat();

    int seat_ = 0;
    engine::Level level_ = engine::Level::Moyen;
    unsigned generation_ = 0;
    bool searching_ = false;
    std::optional<std::uint64_t> nodeBudget_;
    QElapsedTimer sinceLastMove_;
    engine::TableMemory tableMemory_;
    QTimer step_;
    int foundLine_ = 0;
    bool previewShown_ = false;
    std::unique_ptr<engine::Opponent> opponent_;
    // Last: it is stopped and joined before anything it uses is destroyed.
    std::jthread worker_;
};
