#pragma once

#include "engine/Analysis.h"
#include "engine/Setup.h"
#include "engine/TableMemory.h"
#include "rules/Magnet.h"
#include "rules/Plateau.h"

#include <QObject>
#include <QRect>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

class ColourKeyMask;
class Game;
class QAction;
class QWidget;
class ValueLabel;

// "Afficher la valeur des coups": beside each line where the pawn in hand can
// land, on its entry side, what dropping there is worth to the side about to
// drop, as the engine's analysis finds it on its own thread. Any change of the
// game takes the values off at once; the analysis of the new position starts
// from the event loop, so a drop or a pointer move never waits for it, and a
// report of an older position is dropped. When the values turn out not to
// depend on the change, they come back and their analysis goes on. Nothing shows while the item is off
// or greyed (network play), once the game is over, or during a strike.
class MoveValuesView final : public QObject {
    Q_OBJECT

public:
    struct Window {
        std::function<bool()> quiet;                // nothing shows meanwhile: a strike under way
        std::function<void(const QString&)> error;  // the analysis found no memory
    };

    // The captions are the window's children, made now: above the board and
    // the magnets, below the pawns made after. `memory` gives the analysis its
    // table, no larger than the computer opponent's.
    MoveValuesView(QWidget& window, ColourKeyMask& mask, QAction& item, const Game& game,
                   engine::TableMemory memory, Window actions);
    ~MoveValuesView() override;

    // The game has changed or is about to: the values go now, the new ones follow.
    void Changed();
    // Something that may change the values has happened (a tick, an option).
    void Check();
    // The game is over: nothing shows until the board is cleared.
    void Concluded();
    // A new board (a new game, an undo, a load): the game goes on.
    void Cleared();

    // The caption of the 1-based line; null when none shows there.
    const ValueLabel* CaptionOf(int line) const;
    // Every caption shown is final.
    bool Final() const { return final_; }
    // An analysis is under way or its values show; a change not yet looked at is pending.
    bool Showing() const { return current_.has_value(); }
    bool Pending() const { return scheduled_; }

    // How a value is written, `final` when the analysis has ended.
    static QString Text(const engine::MoveValue& value, bool final);
    // Where the caption of the 1-based line goes under `magnet`: just outside
    // the pawn in hand, on the side away from the board.
    static QRect Place(Magnet magnet, int line);

signals:
    // From the analysis' thread: values wait in the mailbox.
    void Reported();

private:
    static constexpr std::size_t kLines = std::max(Plateau::kColumns, Plateau::kRows);

    struct Request {
        engine::Setup setup;
        bool tornadoDue = false;
        bool operator==(const Request&) const = default;
    };

    std::optional<Request> Wanted() const;
    void Schedule();
    void Update();
    void Start(const Request& request);
    // On the analysis' thread: keeps the values for the window's thread, and
    // tells it unless a word is already on its way (the latest values win).
    void Post(unsigned generation, const engine::MoveValues& values);
    void TakeReport();
    void Show(unsigned generation, const engine::MoveValues& values);
    void Display(const engine::MoveValues& values);
    void HideAll();

    QAction& item_;
    const Game& game_;
    engine::TableMemory memory_;
    Window window_;
    // By line, owned by the window.
    std::array<ValueLabel*, kLines> captions_{};
    std::optional<Request> current_;
    std::optional<engine::MoveValues> last_;  // the latest of the analysis under way
    unsigned generation_ = 0;
    // The values were taken off for a change not yet looked at.
    bool held_ = false;
    bool over_ = false;
    bool scheduled_ = false;
    bool final_ = false;
    struct Mail {
        unsigned generation;
        engine::MoveValues values;
    };
    std::mutex mailboxMutex_;
    std::optional<Mail> mailbox_;
    // Last: its thread ends before anything its reports reach goes.
    std::unique_ptr<engine::Analysis> analysis_;
};
