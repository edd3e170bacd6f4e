// Talvor4: the splash window while the start-up sound plays, then the game.
#include "pawns/DropAnimation.h"
#include "platform/ApplicationTitle.h"
#include "platform/ErrorBox.h"
#include "platform/ExecutableFolder.h"
#include "platform/Language.h"
#include "platform/ScaleFactors.h"
#include "rules/RandomSource.h"
#include "sound/SdlSoundPlayer.h"
#include "startup/TSplashScreen.h"
#include "window/GameDialogs.h"
#include "window/TFrmTalvor4.h"
#include "window/WindowLayout.h"

#include <QApplication>
#include <QIcon>
#include <QTimer>

#include <chrono>
#include <functional>
#include <memory>
#include <utility>

namespace {

// Every position of the game is a fixed offset in the toolkit's pixels, which
// Qt multiplies by the screen's whole ratio. The see-through window needs X11
// (XWayland under Wayland): a Wayland client can neither place its window nor
// shape it.
void ChooseDisplay()
{
    UseWholeScaleFactors();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");
    }
}

// The sizes window lists and task bars show, built into the executable. X
// hands every size to the desktop with every window, so the larger ones are
// left to the menu entry's icon, which the desktop finds by the window's class.
QIcon GameIcon()
{
    QIcon icon;
    for (const int size : {16, 32, 48, 64}) {
        icon.addFile(QStringLiteral(":/icons/%1x%1/apps/talvor4.png").arg(size));
    }
    return icon;
}

}  // namespace

int main(int, char* argv[])
{
    ChooseDisplay();
    // The game takes no arguments: the toolkit sees the program name only.
    int toolkitArgc = 1;
    char* toolkitArgv[] = {argv[0], nullptr};
    auto app = std::make_unique<QApplication>(toolkitArgc, toolkitArgv);
    // Qt reads the scale factors only as it starts: a ratio at which the window
    // would not fit its screen takes a second start, at the largest that fits.
    if (FitScaleToScreen(WindowLayout::kWindow)) {
        app.reset();
        app = std::make_unique<QApplication>(toolkitArgc, toolkitArgv);
    }
    // The desktop's language, read once: the game has no setting of its own.
    const QString language = ChooseLanguage(LocaleEnvironment::OfProcess());
    InstallTranslations(*app, language, GameCatalogue(language));
    QGuiApplication::setApplicationDisplayName(DefaultApplicationTitle());
    // The desktop matches the running game with its menu entry by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.talvor4.Talvor4"));
    QApplication::setWindowIcon(GameIcon());

    MessageBoxes messages;
    auto splash = std::make_unique<TSplashScreen>(messages);
    splash->PaintNow();

    // The sound device is closed on the event loop once the game has been quiet a while.
    SdlSoundPlayer::IdleClose idleClose;
    idleClose.schedule = [&app](std::chrono::milliseconds delay, std::function<void()> call) {
        QTimer::singleShot(delay, app.get(), std::move(call));
    };
    SdlSoundPlayer sound(ExecutableFolder() / "audio", std::move(idleClose));
    sound.PlayWave("m04cat1A.wav", true);

    QGuiApplication::setApplicationDisplayName(QString::fromLatin1(kApplicationTitle));
    QtGameDialogs dialogs;
    ClockSeededRandom random;
    SteadyDropClock clock;
    TFrmTalvor4 window(sound, random, dialogs, messages, clock, engine::SystemTableMemory,
                       stats::Store::DefaultPath());

    splash->hide();
    splash.reset();

    window.show();
    return QApplication::exec();
}
