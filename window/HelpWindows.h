#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QPointer>

class QMessageBox;
class QWidget;
class RulesWindow;
struct GameMenu;

// "Aide": the rules window and the about box. Both are windows of their own,
// never modal: the game goes on behind them, and a second request brings the
// open one forward.
class HelpWindows final : public QObject {
    Q_OBJECT

public:
    HelpWindows(QWidget& window, const GameMenu& menu);

    void ShowRules();
    void ShowAbout();

private:
    QWidget& window_;
    const GameMenu& menu_;
    QPointer<RulesWindow> rules_;
    QPointer<QMessageBox> about_;
    QPointer<QMessageBox> aboutQt_;

    void ShowAboutQt();
};

// The text of the about box: the version, the licence and the opponent.
QString AboutText();
