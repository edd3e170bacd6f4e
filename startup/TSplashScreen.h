#pragma once

#include <QString>
#include <QWidget>

#include <filesystem>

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
    TSplashScreen(std::filesystem::path picturePath, GameMessages& messages, QWidget* parent = nullptr);
    ~TSplashScreen() override;

    // Shows the window and paints it completely at once: start-up runs no event loop
    // until the main window exists, so nothing else would draw it. A JPEG's pixels are
    // decoded first; if they are damaged, the box that says so opens over the painted
    // splash, which then shows without its picture.
    void PaintNow();

private:
    void BuildControls();
    void FormCreate();
    void FitToContent();
    void WaitUntilExposed();

    std::filesystem::path picturePath_;
    GameMessages& messages_;
    SplashPanel* panel1_ = nullptr;
    SplashImage* image1_ = nullptr;
    QLabel* label1_ = nullptr;
    QLabel* label2_ = nullptr;
    QLabel* label3_ = nullptr;
};
