#pragma once

#include <functional>

class QString;
class QWidget;

// The one standard error box of the game: modal, stop icon, a single "OK" button,
// the application title as caption. A full stop is added when the message is not
// empty and its last character sorts after '.'.
void ShowErrorBox(const QString& message, QWidget* parent = nullptr);

// The message exactly as the box shows it.
QString ErrorBoxText(const QString& message);

// Where the game's errors and announcements go. The splash and the main window
// are given one; the game shows real boxes, tests record the texts instead, so
// they never block in a modal loop.
class GameMessages {
public:
    virtual ~GameMessages() = default;

    // A failure the player should know of, in the standard error box.
    virtual void ShowError(const QString& message) = 0;
    // An outcome: a plain box, no icon, one "OK" button, the application
    // title. It returns at once, the box modal to the whole game; `closed`
    // runs once the player has closed it.
    virtual void Announce(const QString& text, std::function<void()> closed) = 0;
};

// The real boxes: an error returns once the player has closed it.
class MessageBoxes final : public GameMessages {
public:
    void ShowError(const QString& message) override;
    void Announce(const QString& text, std::function<void()> closed) override;
};
