#pragma once

class QString;
class QWidget;

// The one standard error box of the game: modal, stop icon, a single "OK" button,
// the application title as caption. A full stop is added when the message is not
// empty and its last character sorts after '.'.
void ShowErrorBox(const QString& message, QWidget* parent = nullptr);

// The message exactly as the box shows it.
QString ErrorBoxText(const QString& message);
