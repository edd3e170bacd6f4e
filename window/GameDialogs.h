#pragma once

#include <QString>

// The game's file dialogs. The window asks for them through this interface,
// so its handlers are tested with a recorder instead.
class GameDialogs {
public:
    virtual ~GameDialogs() = default;

    // The file to save to or load from; empty when the player cancels.
    virtual QString SaveFileName() = 0;
    virtual QString OpenFileName() = 0;
};

// The real boxes and dialogs, centred on the screen; each file dialog offers
// the name last chosen in it during this run. Nothing of the dialogs is kept
// between runs: no history, folder or layout is read from or written to disk.
class QtGameDialogs final : public GameDialogs {
public:
    QtGameDialogs();

    QString SaveFileName() override;
    QString OpenFileName() override;

private:
    QString lastSaved_;
    QString lastOpened_;
};
