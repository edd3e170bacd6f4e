#include "window/WindowStates.h"

#include <utility>

namespace {

using Answer = WindowStates::Answer;
constexpr Answer T = Answer::Take;
constexpr Answer I = Answer::Ignore;
constexpr Answer W = Answer::Wait;

constexpr int kEvents = 5;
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
}};

}  // namespace

WindowStates::WindowStates(std::function<bool()> computerDue, std::function<void()> settled)
    : computerDue_(std::move(computerDue)), settled_(std::move(settled))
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
    ++depth_[Index(state)];
}

void WindowStates::Leave(State state)
{
    --depth_[Index(state)];
    if ((state == State::Dropping || state == State::ComputerDropping || state == State::BoxOpen) &&
        !Busy()) {
        settled_();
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
        if (depth_[state] > 0 && answers[kBaseStates + state] != Answer::Take && answer != Answer::Ignore) {
            answer = answers[kBaseStates + state];
        }
    }
    return answer;
}
