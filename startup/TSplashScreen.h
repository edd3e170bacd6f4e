#pragma once

#include <QString>
#include <QWidget>

class GameMessages;
class QLabel;
class SplashImage;
class SplashPanel;

// The small frameless window shown while the game starts: the splash picture in a
// bevelled panel, the title over it and a credit line.
class TSplashScreen final : public QWidget {
    Q_OBJECT

public:
    // The splash with the standard picture from the images folder beside the
    // executable; a picture that fails is reported through `messages`.
    explicit TSplashScreen(GameMessages& messages, QWidget* parent = nullptr);
    // The splash with the picture at `picturePath`.
    TSplashScreen(const QString& picturePath, GameMessages& messages, QWidget* parent = nullptr);
    ~TSplashScreen() override;

    // Shows the window and paints it completely at once: start-up runs no event loop
    // until the main window exists, so nothing else would draw it.
    void PaintNow();

private:
    void BuildControls();
    void FormCreate();
    void FitToContent();
    void WaitUntilExposed();

    QString picturePath_;
    GameMessages& messages_;
    SplashPanel* panel1_ = nullptr;
    SplashImage* image1_ = nullptr;
    QLabel* label1_ = nullptr;
    QLabel* label2_ = nullptr;
    QLabel* label3_ = nullptr;
};
