#include "window/TFrmTalvor4.h"

#include "pawns/DropAnimation.h"
#include "pawns/PictureControl.h"
#include "pawns/PixelToCell.h"
#include "platform/ErrorBox.h"
#include "platform/FlushDisplay.h"
#include "platform/PictureFile.h"
#include "window/CaptionLabel.h"
#include "window/ColourKeyMask.h"
#include "window/ComputerPlayer.h"

#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>

namespace {

constexpr QColor kRed(255, 0, 0);
constexpr QColor kYellow(255, 255, 0);
constexpr QColor kLime(0, 255, 0);

}  // namespace

TFrmTalvor4::TFrmTalvor4(SoundPlayer& sound, RandomSource& random, GameDialogs& dialogs,
                         GameMessages& messages, DropClock& clock, engine::TableMemory tableMemory)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), sound_(sound), random_(random),
      dialogs_(dialogs), messages_(messages), clock_(clock), mask_(std::make_unique<ColourKeyMask>(*this)),
      game_(*this, sound_, random), pointer_(*this),
      computer_(std::make_unique<ComputerPlayer>(std::move(tableMemory)))
{
    // The task bar and the window lists show the game's name; the form keeps its own.
    setObjectName(QStringLiteral("FrmTalvor4"));
    setWindowTitle(QStringLiteral("Talvor4"));
    setFixedSize(kWidth, kHeight);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor::fromRgb(KeyedWidget::kColourKey));
    setPalette(colours);
    setAutoFillBackground(true);
    setMouseTracking(true);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->geometry().center() - rect().center());
    }

    CreateControls();
    CreateMenu();
    SetShortcuts();
    FormCreate();
}

TFrmTalvor4::~TFrmTalvor4() = default;

const TPion* TFrmTalvor4::PawnAt(int col, int row) const
{
    // Only the window links pawns to the cells, and they are all its pictures.
    return static_cast<const TPion*>(game_.Pawn(col, row));
}

void TFrmTalvor4::SetTornadoInterval(std::chrono::milliseconds interval)
{
    Timer1->setInterval(interval);
}

const PictureControl& TFrmTalvor4::MagnetPicture(Magnet magnet) const
{
    switch (magnet) {
    case Magnet::Haut:
        return *aimanthaut;
    case Magnet::Gauche:
        return *aimantgauche;
    case Magnet::Bas:
        return *aimantbas;
    case Magnet::Droit:
        break;
    }
    return *aimantdroit;
}

const CaptionLabel& TFrmTalvor4::CountdownLabel(Magnet magnet) const
{
    switch (magnet) {
    case Magnet::Haut:
        return *Lbhaut;
    case Magnet::Gauche:
        return *Lbgauche;
    case Magnet::Bas:
        return *Lbbas;
    case Magnet::Droit:
        break;
    }
    return *Lbdroit;
}

void TFrmTalvor4::CreateControls()
{
    using Drawing = PictureControl::Drawing;
    const auto picture = [this](Drawing drawing, QRect geometry, bool visible) {
        auto* control = new PictureControl(this, drawing);
        control->setGeometry(geometry);
        control->setVisible(visible);
        mask_->Watch(control);
        return control;
    };
    ImagePlateau = picture(Drawing::OwnSize, {Grid::kBoardLeft, Grid::kBoardTop, 496, 425}, true);
    aimantbas = picture(Drawing::Stretched, {282, 559, 201, 134}, true);
    aimantgauche = picture(Drawing::Stretched, {0, 246, 134, 201}, false);
    aimanthaut = picture(Drawing::Stretched, {281, 0, 201, 134}, false);
    aimantdroit = picture(Drawing::Stretched, {630, 247, 134, 201}, false);

    ImagePlateau->SetInteractive(true);
    connect(ImagePlateau, &KeyedWidget::Clicked, this, [this] {
        if (!boardClickDetached_) {
            ImagePlateauClick();
        }
    });
    connect(ImagePlateau, &KeyedWidget::PointerMoved, this,
            [this](Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, QPoint position) {
                ImagePlateauMouseMove(buttons, modifiers, position.x(), position.y());
            });

    const QString full = QString::number(GameState::kFullSupply);
    const auto label = [this, &full](QPoint position, QColor colour, bool visible) {
        auto* control = new CaptionLabel(this, position, colour, full);
        control->setVisible(visible);
        mask_->Watch(control);
        return control;
    };
    LbCountrouge = label({92, 96}, kRed, true);
    LbCountJaune = label({630, 96}, kYellow, true);
    Lbgauche = label({36, 328}, kLime, false);
    Lbhaut = label({364, 40}, kLime, false);
    Lbdroit = label({690, 328}, kLime, false);
    Lbbas = label({364, 616}, kLime, false);

    Timer1 = new QTimer(this);
    Timer1->setInterval(kTornadoInterval);
    connect(Timer1, &QTimer::timeout, this, &TFrmTalvor4::Timer1Timer);
}

void TFrmTalvor4::FormCreate()
{
    // A picture that cannot be read is reported and left empty; the game goes
    // on with what it has, and always with a pawn in hand.
    const std::pair<const char*, PictureControl*> pictures[] = {
        {"images/Plateau.bmp", ImagePlateau}, {"images/Hmagnet.bmp", aimanthaut},
        {"images/Gmagnet.bmp", aimantgauche}, {"images/Bmagnet.bmp", aimantbas},
        {"images/Dmagnet.bmp", aimantdroit},
    };
    for (const auto& [name, control] : pictures) {
        if (const QString error = control->Load(GamePicturePath(name)); !error.isEmpty()) {
            ShowError(error);
            continue;
        }
        if (control == ImagePlateau) {
            control->resize(control->Picture().size());
        }
    }
    if (const QString error = CreatePion(game_.State().CurrentKind); !error.isEmpty()) {
        ShowError(error);
    }
}

void TFrmTalvor4::RestoreGame(const GameState& state)
{
    game_.Restore(state);
    CurrentPion_.reset();
    // Every written cell gets a pawn, "0" included (a pawn of kind 0 shows
    // nothing); a picture that cannot be read is reported once.
    QString pictureError;
    for (int col = 0; col < Plateau::kColumns; ++col) {
        for (int row = 0; row < Plateau::kRows; ++row) {
            const std::string& text = state.Board.Text(col, row);
            if (text.empty()) {
                continue;
            }
            const QString error = CreatePion(std::stoi(text));
            if (pictureError.isEmpty()) {
                pictureError = error;
            }
            CurrentPion_->SetCol(col + 1);
            CurrentPion_->SetRow(row + 1);
            CurrentPion_->SetVisible(true);
            game_.LinkPawn(col, row, std::move(CurrentPion_));
        }
    }
    if (const QString error = CreatePion(state.CurrentKind); pictureError.isEmpty()) {
        pictureError = error;
    }
    if (!pictureError.isEmpty()) {
        ShowError(pictureError);
    }
}

QString TFrmTalvor4::CreatePion(int kind)
{
    CurrentPion_ = std::make_unique<TPion>();
    QString error = CurrentPion_->Init(*this, kind);
    mask_->Watch(CurrentPion_->Image.get());
    return error;
}

void TFrmTalvor4::ShowError(const QString& message)
{
    BusyScope busy(*this);
    messages_.ShowError(message);
    TakeFocusBack();
}

void TFrmTalvor4::TakeFocusBack()
{
    // A closed box hands the keyboard back to no window of its own accord
    // when the desktop has no window manager.
    if (isVisible()) {
        activateWindow();
    }
}

void TFrmTalvor4::RefreshMask()
{
    mask_->Refresh();
}

void TFrmTalvor4::ImagePlateauClick()
{
    // The computer's pawn is not the player's to drop.
    if (ComputerIsDue()) {
        return;
    }
    DropAtPointer();
}

void TFrmTalvor4::DropAtPointer()
{
    if (pointer_.Dragging) {
        return;
    }
    BusyScope busy(*this);
    int col = pointer_.LastMouseX;
    int row = pointer_.LastMouseY;
    PixelToCell(col, row);
    PlayRecorded(col, row);
}

void TFrmTalvor4::FormMouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, int x, int y)
{
    ImagePlateauMouseMove(buttons, modifiers, x - ImagePlateau->x(), y - ImagePlateau->y());
}

void TFrmTalvor4::ImagePlateauMouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, int x,
                                        int y)
{
    pointer_.ImagePlateauMouseMove(buttons, modifiers, x, y);
}

void TFrmTalvor4::MoveWindowBy(int dx, int dy)
{
    move(pos() + QPoint(dx, dy));
}

void TFrmTalvor4::mousePressEvent(QMouseEvent* event)
{
    click_.Press(*event);
}

void TFrmTalvor4::mouseReleaseEvent(QMouseEvent* event)
{
    if (click_.Release(*event, rect())) {
        ImagePlateauClick();
    }
}

void TFrmTalvor4::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint position = event->position().toPoint();
    FormMouseMove(event->buttons(), event->modifiers(), position.x(), position.y());
}

void TFrmTalvor4::AnimateDrop(int col, int row)
{
    QRect previous = CurrentPion_->Image->geometry();
    const DropPacing pacing{
        [this] { return clock_.Now(); },
        [this](DropPacing::Clock::time_point deadline) { clock_.SleepUntil(deadline); },
        [this, &previous] { ShowDropStep(previous); },
    };
    ::AnimateDrop(*CurrentPion_, game_.State().ActiveMagnet, col, row, pacing);
}

void TFrmTalvor4::ShowDropStep(QRect& previous)
{
    // No event is handled during the travel: the mask and the squares the pawn
    // left and now covers are brought to the screen here, at once.
    const QRect current = CurrentPion_->Image->geometry();
    mask_->Refresh();
    repaint(QRegion(previous) + current);
    previous = current;
    FlushDisplay();
}

std::unique_ptr<BoardPawn> TFrmTalvor4::TakeCurrentPion()
{
    CurrentPion_->SetVisible(true);
    return std::move(CurrentPion_);
}

bool TFrmTalvor4::NewPion(int kind)
{
    return CreatePion(kind).isEmpty();
}

void TFrmTalvor4::ShowMessage(const std::string& text)
{
    BusyScope busy(*this);
    messages_.Announce(QString::fromStdString(text));
    TakeFocusBack();
}

void TFrmTalvor4::BoardCleared()
{
    ++gamesStarted_;
    history_.clear();
    Annulerlecoup1->setEnabled(false);
    ImagePlateau->repaint();
    ComputerTurn();
}

void TFrmTalvor4::CountersChanged()
{
    LbCountrouge->SetCaption(QString::number(game_.State().LbCountrouge));
    LbCountJaune->SetCaption(QString::number(game_.State().LbCountJaune));
}
