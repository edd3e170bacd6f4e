#include "startup/TSplashScreen.h"

#include "platform/ErrorBox.h"
#include "platform/FlushDisplay.h"
#include "platform/PictureFile.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <qdrawutil.h>

#include <algorithm>
#include <memory>
#include <utility>

namespace {

constexpr int kSoftEdge = 2;     // the panel's own border, outside its client area
constexpr int kBevelWidth = 10;  // each of the raised outer and the lowered inner bevel
constexpr int kBevelFrame = 2 * kBevelWidth;

constexpr QPoint kImagePosition(kBevelFrame, kBevelFrame);
// The panel keeps the place of the standard picture when the picture cannot be loaded.
constexpr QSize kStandardPictureSize(447, 581);

const QString kTitle = QStringLiteral("Talvor 4");
constexpr QPoint kTitlePosition(124, 269);
constexpr int kTitlePixelSize = 60;
// The yellow copy of the title covers only its left part; the rest shows in red.
constexpr int kYellowTitleMaxWidth = 119;

constexpr int kCreditPixelSize = 13;

// Nothing delivers the news that the window is mapped while start-up runs no event
// loop; PaintNow waits this long for it at most.
constexpr int kExposeTimeoutMs = 2000;

}  // namespace

// Panel1: fills the window with the face colour, a soft edge and two bevels. Its
// children are placed in its client area, inside the soft edge.
class SplashPanel final : public QWidget {
public:
    explicit SplashPanel(QWidget* parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("Panel1"));
        setContentsMargins(kSoftEdge, kSoftEdge, kSoftEdge, kSoftEdge);
        setAutoFillBackground(true);
    }

    void place(QWidget* child, QPoint clientPosition) const
    {
        child->move(contentsRect().topLeft() + clientPosition);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        qDrawWinPanel(&painter, rect(), palette());
        const QRect outer = contentsRect();
        qDrawShadePanel(&painter, outer, palette(), false, kBevelWidth);
        const QRect inner = outer.adjusted(kBevelWidth, kBevelWidth, -kBevelWidth, -kBevelWidth);
        qDrawShadePanel(&painter, inner, palette(), true, kBevelWidth);
    }
};

// Image1: the splash picture at its own size. A JPEG's pixels wait for
// decodePending; until then, and after a failure, the picture draws nothing.
// On a screen of two device pixels to a pixel (or four, …) it draws the
// double-size picture beside it, when that one reads and decodes at exactly
// twice the size; otherwise the picture's own pixels, repeated.
class SplashImage final : public QWidget {
public:
    explicit SplashImage(QWidget* parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("Image1"));
        resize(kStandardPictureSize);
    }

    QString load(const std::filesystem::path& path)
    {
        QString error = picture_.load(path);
        if (error.isEmpty()) {
            resize(picture_.size());
            LoadDoubleSize(path);
        }
        return error;
    }

    // Never called from a paint event: the box that reports a failure runs an event
    // loop of its own, and would open over a half-painted window.
    QString decodePending()
    {
        QString error = picture_.decodePending();
        if (doubleSize_ && (!error.isEmpty() || !doubleSize_->decodePending().isEmpty()))
            doubleSize_.reset();
        return error;
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        // Pixels repeated or copied, never smoothed.
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        if (doubleSize_)
            painter.drawImage(QRect(QPoint(0, 0), picture_.size()), doubleSize_->image());
        else
            painter.drawImage(0, 0, picture_.image());
    }

private:
    void LoadDoubleSize(const std::filesystem::path& path)
    {
        doubleSize_.reset();
        if (qRound(devicePixelRatio()) % 2 != 0)
            return;
        auto larger = std::make_unique<Picture>();
        if (larger->load(DoubleSizePicturePath(path)).isEmpty() && larger->size() == picture_.size() * 2)
            doubleSize_ = std::move(larger);
    }

    Picture picture_;
    std::unique_ptr<Picture> doubleSize_;
};

namespace {

QLabel* MakeLabel(const QString& name, const QString& text, const QFont& font, QColor colour, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

QFont TitleFont()
{
    // The title's decorative face is rarely installed; a bold italic serif stands in.
    QFont font(QStringLiteral("Liberation Serif"));
    font.setBold(true);
    font.setItalic(true);
    font.setPixelSize(kTitlePixelSize);
    return font;
}

QFont CreditFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setBold(true);
    font.setPixelSize(kCreditPixelSize);
    return font;
}

std::filesystem::path StandardPicturePath()
{
    return GamePicturePath("images/Noxe_talvor4.JPG");
}

}  // namespace

TSplashScreen::TSplashScreen(GameMessages& messages, QWidget* parent)
    : TSplashScreen(StandardPicturePath(), messages, parent)
{
}

TSplashScreen::TSplashScreen(std::filesystem::path picturePath, GameMessages& messages, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint), picturePath_(std::move(picturePath)),
      messages_(messages)
{
    setObjectName(QStringLiteral("SplashScreen"));
    BuildControls();
    FormCreate();
    FitToContent();
}

TSplashScreen::~TSplashScreen() = default;

void TSplashScreen::BuildControls()
{
    panel1_ = new SplashPanel(this);
    image1_ = new SplashImage(panel1_);
    label1_ = MakeLabel(QStringLiteral("Label1"), kTitle, TitleFont(), Qt::red, panel1_);
    label2_ = MakeLabel(QStringLiteral("Label2"), kTitle, TitleFont(), Qt::yellow, panel1_);
    label3_ =
        MakeLabel(QStringLiteral("Label3"), tr("© 2026 Équipe Talvor4"), CreditFont(), Qt::blue, panel1_);
    QPalette creditPalette = label3_->palette();
    creditPalette.setColor(QPalette::Window, Qt::white);
    label3_->setPalette(creditPalette);
    label3_->setAutoFillBackground(true);
}

void TSplashScreen::FormCreate()
{
    // A picture that cannot be loaded does not stop the splash: it shows without one.
    if (const QString error = image1_->load(picturePath_); !error.isEmpty())
        messages_.ShowError(error);
}

void TSplashScreen::FitToContent()
{
    panel1_->place(image1_, kImagePosition);
    panel1_->place(label1_, kTitlePosition);
    panel1_->place(label2_, kTitlePosition);
    label1_->adjustSize();
    label2_->adjustSize();
    label2_->resize(std::min(label2_->width(), kYellowTitleMaxWidth), label2_->height());

    // The credit's lower right corner meets the picture's.
    label3_->adjustSize();
    label3_->move(image1_->geometry().bottomRight() + QPoint(1, 1) -
                  QPoint(label3_->width(), label3_->height()));

    const QRect client = image1_->geometry().adjusted(-kBevelFrame, -kBevelFrame, kBevelFrame, kBevelFrame);
    panel1_->setGeometry(0, 0, client.right() + 1 + kSoftEdge, client.bottom() + 1 + kSoftEdge);
    setFixedSize(panel1_->size());
    move(screen()->geometry().center() - rect().center());
}

void TSplashScreen::PaintNow()
{
    const QString error = image1_->decodePending();
    show();
    WaitUntilExposed();
    repaint();
    FlushDisplay();
    if (!error.isEmpty()) {
        messages_.ShowError(error);
        // No event loop runs to repaint what the box covered.
        repaint();
        FlushDisplay();
    }
}

void TSplashScreen::WaitUntilExposed()
{
    // Qt paints a window only once the window system has mapped it; the deadline's own
    // timer event ends the wait if that never comes.
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.start(kExposeTimeoutMs);
    while (!windowHandle()->isExposed() && deadline.isActive())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
}
