#include "window/Tornado.h"

#include "rules/Game.h"
#include "rules/RandomSource.h"
#include "rules/SoundPlayer.h"
#include "window/WindowStates.h"

#include <QTimer>
#include <QWidget>

Tornado::Tornado(QWidget& window, Game& game, SoundPlayer& sound, RandomSource& random, WindowStates& states,
                 Window actions, std::function<void()> tick)
    : timer_(new QTimer(&window)), strike_(new QTimer(&window)), game_(game), sound_(sound), random_(random),
      states_(states), window_(std::move(actions))
{
    timer_->setInterval(kInterval);
    QObject::connect(timer_, &QTimer::timeout, &window, std::move(tick));
    strike_->setSingleShot(true);
    QObject::connect(strike_, &QTimer::timeout, &window, [this] { Drop(); });
}

void Tornado::SetInterval(std::chrono::milliseconds interval)
{
    timer_->setInterval(interval);
}

void Tornado::Run(bool on)
{
    if (on) {
        timer_->start();
    } else {
        timer_->stop();
    }
}

bool Tornado::Striking() const
{
    return strike_->isActive();
}

void Tornado::Tick()
{
    if (states_.Takes(WindowStates::Event::Tick)) {
        Advance();
    }
}

void Tornado::Advance(std::function<void()> done)
{
    if (game_.TickTornado() == Countdown::TickResult::Strike) {
        Strike(std::move(done));
        return;
    }
    window_.showCountdown();
    if (done) {
        done();
    }
}

void Tornado::Strike(std::function<void()> done)
{
    // Clicks on the bare board made during the tornado's sound are lost; those
    // on a pawn are played as moves, before the strike's own drop.
    states_.Enter(WindowStates::State::Tornado);
    const std::chrono::milliseconds sounding = sound_.PlayWave("FX.WAV", false);
    // The draws 0 to 3 name haut, gauche, bas and droit, the order of Magnet.
    window_.showMagnet(static_cast<Magnet>(random_.Draw(kMagnetCount)));
    afterStrike_ = std::move(done);
    strike_->start(sounding);
}

void Tornado::Drop()
{
    states_.Leave(WindowStates::State::Tornado);
    // The marks follow the picture only after, so this drop still travels
    // along the magnet that was active before the tornado, unless a tick
    // during the sound has made the new one active. It drops the pawn in hand
    // whoever is due, the computer included.
    window_.drop();
    window_.showCountdown();
    if (const std::function<void()> done = std::exchange(afterStrike_, nullptr)) {
        done();
    }
}
