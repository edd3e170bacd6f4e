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

// Receives the text of every error box instead of the box itself, so widget tests
// never block in a modal loop. The game never installs one.
using ErrorBoxHandler = std::function<void(const QString& text)>;

// Installs a handler for its own lifetime and puts the previous one back after.
class ScopedErrorBoxHandler {
public:
    explicit ScopedErrorBoxHandler(ErrorBoxHandler handler);
    ~ScopedErrorBoxHandler();

    ScopedErrorBoxHandler(const ScopedErrorBoxHandler&) = delete;
    ScopedErrorBoxHandler& operator=(const ScopedErrorBoxHandler&) = delete;

private:
    ErrorBoxHandler previous_;
};
