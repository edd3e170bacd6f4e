/*
 * Decides whether an event is taken, ignored or made to wait, by combining one table row over the
 * base state and the states under way. Enter and Leave keep a depth for each state; Leave also
 * posts the waiting commands and reports when the last drop or box ends.
 */
#include "window/WindowStates.h"

#include <utility>

namespace {

using Answer = WindowStates::Answer;
constexpr Answer T = Answer::Take;
constexpr Answer I = Answer::Ignore;
constexpr Answer W = Answer::Wait;

constexpr int kEvents = 6;
constexpr int kBaseStates = 2;  // Idle, ComputerThinking
constexpr int kStates = 5;

// The table of the header, by event: Idle, ComputerThinking, then the states
// in the order of WindowStates::State.
constexpr std::array<std::array<Answer, kBaseStates + kStates>, kEvents> kAnswers{{
    {T, I, T, I, I, I, I},  // bare board click
    {T, I, T, T, I, I, I},  // player's move
    {T, T, T, T, I, I, I},  // tornado tick
    {T, T, I, T, I, I, I},  // computer preview
    {T, T, W, T, I, I, I},  // computer move
    {T, T, T, W, W, W, W},  // command
}};

}  // namespace

WindowStates::WindowStates(std::function<bool()> computerDue, std::function<void()> settled,
                           std::function<void(std::function<void()>)> post)
    : computerDue_(std::move(computerDue)), settled_(std::move(settled)), post_(std::move(post))
{
}

WindowStates::Scope::Scope(WindowStates& states, State state) : states_(states), state_(state)
{
    states_.Enter(state_);
}

WindowStates::Scope::~Scope()
{
    states_.Leave(state_);
}

void WindowStates::Enter(State state)
{
    // A count rather than a flag: with two boxes nested, closing the inner one leaves BoxOpen in
    // force.
    ++depth_[Index(state)];
}

void WindowStates::Leave(State state)
{
    --depth_[Index(state)];
    // The flag keeps a single run posted at a time, however many states end before it starts.
    if (!commands_.empty() && !commandsPosted_ && Of(Event::Command) == Answer::Take) {
        commandsPosted_ = true;
        post_([this] { RunWaitingCommands(); });
    }
    // The depth is already lowered, so a box closed during a drop settles nothing; the drop's own
    // end does.
    if ((state == State::Dropping || state == State::ComputerDropping || state == State::BoxOpen) &&
        !Busy()) {
        settled_();
    }
}

void WindowStates::Command(std::function<void()> run)
{
    // Behind those already waiting, so commands keep their order.
    if (!commands_.empty() || Of(Event::Command) == Answer::Wait) {
        commands_.push_back(std::move(run));
        return;
    }
    run();
}

void WindowStates::RunWaitingCommands()
{
    // Cleared first, so a state that ends inside a command below can post another run.
    commandsPosted_ = false;
    // Asked again before each command, since the previous one may have entered a state that holds
    // the rest back.
    while (!commands_.empty() && Of(Event::Command) == Answer::Take) {
        // Taken off the queue before it runs, as the command may itself add to the queue or leave
        // a state.
        const std::function<void()> run = std::move(commands_.front());
        commands_.pop_front();
        run();
    }
}

bool WindowStates::Busy() const
{
    return In(State::Dropping) || In(State::ComputerDropping) || In(State::BoxOpen);
}

WindowStates::Answer WindowStates::Of(Event event) const
{
    const auto& answers = kAnswers[static_cast<int>(event)];
    Answer answer = answers[computerDue_() ? 1 : 0];
    for (int state = 0; state < kStates; ++state) {
        // Ignore is final, while Wait can still become Ignore: a computer move with the menu open
        // and a drop under way goes from Take to Wait, then to Ignore.
        if (depth_[state] > 0 && answers[kBaseStates + state] != Answer::Take && answer != Answer::Ignore) {
            answer = answers[kBaseStates + state];
        }
    }
    return answer;
}
