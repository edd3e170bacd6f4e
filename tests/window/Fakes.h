#pragma once

#include "rules/RandomSource.h"
#include "rules/SoundPlayer.h"
#include "window/GameDialogs.h"

#include <QStringList>

#include <algorithm>

#include <functional>
#include <string>
#include <vector>

// Records the cues instead of playing them.
class RecordingSound final : public SoundPlayer {
public:
    std::vector<std::string> played;
    void PlayWave(std::string_view name, bool) override { played.emplace_back(name); }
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

// Records announcements and answers the file dialogs with preset names; a
// callback may run while an announcement is "open".
class RecordingDialogs final : public GameDialogs {
public:
    QStringList announced;
    QString saveName;
    QString openName;
    std::function<void()> whileAnnouncing;

    void Announce(const QString& text) override
    {
        announced << text;
        if (whileAnnouncing) {
            whileAnnouncing();
        }
    }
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
