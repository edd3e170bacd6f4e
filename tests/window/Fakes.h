#pragma once

#include "pawns/DropAnimation.h"
#include "platform/ErrorBox.h"
#include "rules/RandomSource.h"
#include "rules/SoundPlayer.h"
#include "window/GameDialogs.h"

#include <QObject>
#include <QStringList>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

// Records the cues instead of playing them.
class RecordingSound final : public SoundPlayer {
public:
    std::vector<std::string> played;
    std::chrono::milliseconds PlayWave(std::string_view name, bool) override
    {
        played.emplace_back(name);
        return {};
    }
    int Count(const std::string& name) const
    {
        return static_cast<int>(std::count(played.begin(), played.end(), name));
    }
};

// Hands out the draws it was given, then 0; counts how often it was asked.
class ScriptedRandom final : public RandomSource {
public:
    std::vector<int> draws;
    int calls = 0;
    int Draw(int) override
    {
        ++calls;
        if (draws.empty()) {
            return 0;
        }
        const int draw = draws.front();
        draws.erase(draws.begin());
        return draw;
    }
};

// Answers the file dialogs with preset names.
class RecordingDialogs final : public GameDialogs {
public:
    QString saveName;
    QString openName;

    int saveAsked = 0;
    int openAsked = 0;
    QString SaveFileName() override
    {
        ++saveAsked;
        return saveName;
    }
    QString OpenFileName() override
    {
        ++openAsked;
        return openName;
    }
};

// Records errors, as their box would show them, and announcements. An
// announcement's box closes from the event loop, as a player would close it,
// unless the test keeps it open and closes it itself; `whileAnnouncing` runs
// just before it closes.
class RecordingMessages final : public GameMessages {
public:
    QStringList errors;
    QStringList announced;
    std::function<void()> whileAnnouncing;
    bool keepOpen = false;

    void ShowError(const QString& message) override { errors << ErrorBoxText(message); }
    void Announce(const QString& text, std::function<void()> closed) override
    {
        announced << text;
        open_.push_back(std::move(closed));
        if (!keepOpen) {
            QMetaObject::invokeMethod(
                &context_, [this] { CloseAnnouncements(); }, Qt::QueuedConnection);
        }
    }
    bool AnnouncementOpen() const { return !open_.empty(); }
    void CloseAnnouncements()
    {
        while (!open_.empty()) {
            const std::function<void()> closed = std::move(open_.front());
            open_.erase(open_.begin());
            if (whileAnnouncing) {
                whileAnnouncing();
            }
            closed();
        }
    }

private:
    std::vector<std::function<void()>> open_;
    QObject context_;
};

// A drop clock that is at every deadline as soon as it is asked to wait;
// `whileFalling` runs at each of those waits, as the pawn falls.
class InstantClock final : public DropClock {
public:
    Clock::time_point now{};
    std::function<void()> whileFalling;
    Clock::time_point Now() override { return now; }
    void SleepUntil(Clock::time_point deadline) override
    {
        now = std::max(now, deadline);
        if (whileFalling) {
            whileFalling();
        }
    }
};
