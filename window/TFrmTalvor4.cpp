/*
 * Brings the game's parts together in one window: it makes the pictures and labels, turns pointer
 * events into moves and shows what the rules report. A move comes from a click, a forced drop, the
 * computer or the network; PlayRecorded sends the local ones through the network when connected,
 * and otherwise straight to PlayNow. PlayNow plays through the history, counts a finished game and
 * announces its end. The pawn in hand belongs to CurrentPion_ until it is handed over, and states_
 * records drops and open boxes so that other actions can wait or be ignored.
 */
#include "window/TFrmTalvor4.h"

#include "pawns/DropAnimation.h"
#include "pawns/PictureControl.h"
#include "pawns/PixelToCell.h"
#include "platform/ErrorBox.h"
#include "platform/FlushDisplay.h"
#include "platform/PictureFile.h"
#include "window/CaptionLabel.h"
#include "window/ColourKeyMask.h"
#include "window/MoveValuesView.h"
#include "window/WindowLayout.h"

#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>

namespace {

constexpr QColor kRed(255, 0, 0);
constexpr QColor kYellow(255, 255, 0);
constexpr QColor kLime(0, 255, 0);

QString OutcomeText(const Outcome& outcome)
{
    // A draw is tested first, as it needs no player. Otherwise the sentence names the player who
    // aligned the pawns, who wins or loses by the mode of the game.
    if (outcome.kind == Outcome::Kind::Draw) {
        return TFrmTalvor4::tr("Partie nulle");
    }
    return (outcome.foursWin ? TFrmTalvor4::tr("Joueur %1 à gagné") : TFrmTalvor4::tr("Joueur %1 à perdu"))
        .arg(outcome.aligned);
}

}  // namespace

TFrmTalvor4::TFrmTalvor4(SoundPlayer& sound, RandomSource& random, GameDialogs& dialogs,
                         GameMessages& messages, DropClock& clock, engine::TableMemory tableMemory,
                         std::optional<QString> statisticsPath)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), sound_(sound), random_(random),
      dialogs_(dialogs), messages_(messages), clock_(clock), mask_(std::make_unique<ColourKeyMask>(*this)),
      game_(*this, sound_, random_), pointer_(*this), menu_(*this),
      scores_(*this, std::move(statisticsPath),
              [this](const QString& problem) {
                  // Said once the event in hand is over, never from inside it.
                  QMetaObject::invokeMethod(
                      this, [this, problem] { ShowError(problem); }, Qt::QueuedConnection);
              }),
      states_([this] { return opponent_.IsDue() || network_.RemoteDue(); },
              [this] {
                  // The computer's search is renewed first, then the network is told that the
                  // window has settled.
                  opponent_.Turn();
                  network_.Settled();
              },
              [this](std::function<void()> call) {
                  QMetaObject::invokeMethod(this, std::move(call), Qt::QueuedConnection);
              }),
      tornado_(*this, game_, sound_, random_, states_,
               {
                   [this](Magnet magnet) {
                       // This callback uses values_, which is made only in the constructor's body,
                       // so it must not be called while the members are still being initialised.
                       values_->Changed();
                       ShowMagnetPicture(magnet);
                   },
                   [this] { ForcedDrop(); },
                   [this] {
                       SetMagnetMarks(ShownMagnet());
                       ShowCountdownAt(game_.State().ActiveMagnet);
                       ShowCountdownValue();
                       values_->Check();
                   },
               },
               [this] { Timer1Timer(); }),
      network_(*this, menu_, game_, states_, random_,
               {
                   [this](int col, int row) { return PlayNow(col, row); },
                   [this](int col, int row) { pointer_.PreviewCell(col, row); },
                   [this] { return PointerCell(); },
                   [this] { StartNetworkGame(); },
                   [this](const net::Settings& settings) { ApplyNetworkSettings(settings); },
                   [this](std::function<void()> done) { tornado_.Advance(std::move(done)); },
                   [this](bool connected) { NetworkConnected(connected); },
                   [this](const QString& message) { ShowError(message); },
               }),
      opponent_(menu_, game_, states_, tableMemory,
                {
                    [this](int line) { PreviewLine(line); },
                    [this](int line) { PlayLine(line, WindowStates::State::ComputerDropping); },
                    [this](const QString& message) { ShowError(message); },
                    [this] { scores_.Helped(); },
                })
{
    // The task bar and the window lists show the game's name; the form keeps its own.
    setObjectName(QStringLiteral("FrmTalvor4"));
    setWindowTitle(QStringLiteral("Talvor4"));
    setFixedSize(WindowLayout::kWindow);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor::fromRgb(KeyedWidget::kColourKey));
    setPalette(colours);
    setAutoFillBackground(true);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // primaryScreen() is null when there is no screen; the window then keeps its default position.
    // Centring uses rect(), so the fixed size has to be set before.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->geometry().center() - rect().center());
    }

    // The order matters from here on: values_ is given controls and a menu to work with, and
    // FormCreate loads pictures into controls that CreateControls has made. The move of
    // tableMemory is its last use, as opponent_ was given a copy of it earlier.
    CreateControls();
    values_ = std::make_unique<MoveValuesView>(
        *this, *mask_, *menu_.Valeurs1, game_, std::move(tableMemory),
        MoveValuesView::Window{[this] { return tornado_.Striking(); },
                               [this](const QString& message) { ShowError(message); }});
    ConnectMenu();
    FormCreate();
    // A problem found here is shown by a queued call, so its box opens from the event loop once
    // the constructor has finished.
    scores_.Check();
}

TFrmTalvor4::~TFrmTalvor4() = default;

const TPion* TFrmTalvor4::PawnAt(int col, int row) const
{
    // Only the window links pawns to the cells, and they are all its pictures.
    return static_cast<const TPion*>(game_.Pawn(col, row));
}

void TFrmTalvor4::CreateControls()
{
    using Drawing = PictureControl::Drawing;
    // Each control is a child of the window, which deletes it. Siblings made later are drawn above
    // earlier ones, so the order of the calls below is also the stacking order. Every control is
    // given to the mask to watch.
    const auto picture = [this](const char* name, Drawing drawing, QRect geometry, bool visible) {
        auto* control = new PictureControl(this, drawing);
        control->setObjectName(QLatin1StringView(name));
        control->setGeometry(geometry);
        control->setVisible(visible);
        mask_->Watch(control);
        return control;
    };
    using namespace WindowLayout;
    controls_.ImagePlateau = picture("ImagePlateau", Drawing::OwnSize, kBoard, true);
    // Made in the order they are drawn in: bas, gauche, haut, droit.
    const std::pair<Magnet, const char*> magnets[] = {{Magnet::Bas, "aimantbas"},
                                                      {Magnet::Gauche, "aimantgauche"},
                                                      {Magnet::Haut, "aimanthaut"},
                                                      {Magnet::Droit, "aimantdroit"}};
    for (const auto& [magnet, name] : magnets) {
        // Only the bottom magnet is visible at first. The array is filled by IndexOf, not by
        // drawing order, so the rest of the code can look a magnet up directly.
        controls_.magnets[IndexOf(magnet)] =
            picture(name, Drawing::Stretched, kMagnets[IndexOf(magnet)], magnet == Magnet::Bas);
    }

    controls_.ImagePlateau->SetInteractive(true);
    // A click on the board passes two tests: BareBoardClick here, then PlayerMove in
    // ImagePlateauClick. A click on the window itself, from mouseReleaseEvent, meets only the
    // second.
    connect(controls_.ImagePlateau, &KeyedWidget::Clicked, this, [this] {
        if (states_.Takes(WindowStates::Event::BareBoardClick)) {
            ImagePlateauClick();
        }
    });
    connect(controls_.ImagePlateau, &KeyedWidget::PointerMoved, this,
            [this](Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, QPoint position) {
                ImagePlateauMouseMove(buttons, modifiers, position.x(), position.y());
            });

    const QString full = QString::number(GameState::kFullSupply);
    const auto label = [this, &full](const char* name, QPoint position, QColor colour, bool visible) {
        auto* control = new CaptionLabel(this, position, colour, full);
        control->setObjectName(QLatin1StringView(name));
        control->setVisible(visible);
        mask_->Watch(control);
        return control;
    };
    // Both counters start with the caption of a full supply; CountersChanged replaces it with the
    // numbers in the game's state.
    controls_.LbCountrouge = label("LbCountrouge", kRedCounter, kRed, true);
    controls_.LbCountJaune = label("LbCountJaune", kYellowCounter, kYellow, true);
    // Made in the order they are drawn in: gauche, haut, droit, bas.
    const std::pair<Magnet, const char*> countdowns[] = {{Magnet::Gauche, "Lbgauche"},
                                                         {Magnet::Haut, "Lbhaut"},
                                                         {Magnet::Droit, "Lbdroit"},
                                                         {Magnet::Bas, "Lbbas"}};
    for (const auto& [magnet, name] : countdowns) {
        // All countdowns start hidden, and ShowCountdownAt later shows the one at the active
        // magnet.
        controls_.countdowns[IndexOf(magnet)] = label(name, kCountdowns[IndexOf(magnet)], kLime, false);
    }
}

void TFrmTalvor4::FormCreate()
{
    // A picture that cannot be read is reported and left empty; the game goes
    // on with what it has, and always with a pawn in hand.
    const std::pair<const char*, PictureControl*> pictures[] = {
        {"images/Plateau.bmp", controls_.ImagePlateau},
        {"images/Hmagnet.bmp", controls_.magnets[IndexOf(Magnet::Haut)]},
        {"images/Gmagnet.bmp", controls_.magnets[IndexOf(Magnet::Gauche)]},
        {"images/Bmagnet.bmp", controls_.magnets[IndexOf(Magnet::Bas)]},
        {"images/Dmagnet.bmp", controls_.magnets[IndexOf(Magnet::Droit)]},
    };
    for (const auto& [name, control] : pictures) {
        // An empty text from Load means success. After a failure the loop goes on, so one bad file
        // does not keep the other pictures from loading.
        if (const QString error = control->Load(GamePicturePath(name)); !error.isEmpty()) {
            ShowError(error);
            continue;
        }
        // The board takes the size of its picture; the magnets are stretched to the rectangles
        // they were given, so they are not resized. A board that failed to load never gets here
        // and keeps its rectangle.
        if (control == controls_.ImagePlateau) {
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
    // The pawn in hand belongs to the position being left, and CurrentPion_ is needed below to
    // build the board's pawns one at a time.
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
            // A cell that is not empty must hold a number: std::stoi throws on any other text.
            const QString error = CreatePion(std::stoi(text));
            if (pictureError.isEmpty()) {
                pictureError = error;
            }
            // Cells are counted from 0 on the board and from 1 on the pawn, so the cell at column
            // 0, row 5 gets a pawn at column 1, row 6.
            CurrentPion_->SetCol(col + 1);
            CurrentPion_->SetRow(row + 1);
            CurrentPion_->SetVisible(true);
            // The link takes the pawn over and leaves CurrentPion_ null until the next CreatePion.
            game_.LinkPawn(col, row, std::move(CurrentPion_));
        }
    }
    // CreatePion stands in the first part of the if, so it runs whatever the condition says: a
    // pawn in hand is needed even after an earlier error. The condition only decides which error
    // is kept, and that is the first.
    if (const QString error = CreatePion(state.CurrentKind); pictureError.isEmpty()) {
        pictureError = error;
    }
    if (!pictureError.isEmpty()) {
        ShowError(pictureError);
    }
}

QString TFrmTalvor4::CreatePion(int kind)
{
    // Replaces the pawn in hand and destroys the old one if it has not been handed over. The new
    // pawn stays in place when its picture fails, so callers may use CurrentPion_ whatever text
    // comes back.
    CurrentPion_ = std::make_unique<TPion>();
    QString error = CurrentPion_->Init(*this, kind);
    mask_->Watch(CurrentPion_->Image.get());
    return error;
}

void TFrmTalvor4::ShowError(const QString& message)
{
    // The scope holds BoxOpen until this method returns, so the focus is taken back before the
    // state is left.
    const WindowStates::Scope box(states_, WindowStates::State::BoxOpen);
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
    if (states_.Takes(WindowStates::Event::PlayerMove)) {
        DropAtPointer();
    }
}

void TFrmTalvor4::DropAtPointer()
{
    const std::optional<QPoint> cell = PointerCell();
    // No cell means the window is being dragged. The test comes before the scope, so the Dropping
    // state is not entered for nothing.
    if (!cell) {
        return;
    }
    const WindowStates::Scope dropping(states_, WindowStates::State::Dropping);
    PlayRecorded(cell->x(), cell->y());
}

std::optional<QPoint> TFrmTalvor4::PointerCell() const
{
    if (pointer_.Dragging) {
        return std::nullopt;
    }
    // These start as pixels on the board; PixelToCell takes them by reference and turns them into
    // a column and a row in place.
    int col = pointer_.LastMouseX;
    int row = pointer_.LastMouseY;
    PixelToCell(col, row);
    return QPoint(col, row);
}

void TFrmTalvor4::ForcedDrop()
{
    // When connected, the network decides how the forced drop is made. Otherwise the pawn falls at
    // the pointer, without the PlayerMove test that a click has to pass.
    if (network_.Connected()) {
        network_.ForcedDrop();
    } else {
        DropAtPointer();
    }
}

void TFrmTalvor4::Timer1Timer()
{
    // When connected, the network handles the tick instead of the tornado. It was given
    // tornado_.Advance as a callback, to move the tornado on itself.
    if (network_.Connected()) {
        network_.TimerTick();
    } else {
        tornado_.Tick();
    }
}

void TFrmTalvor4::FormMouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, int x, int y)
{
    // Turns window coordinates into board coordinates, the ones ImagePlateauMouseMove expects.
    // With the board at (40, 30), the window point (100, 90) becomes (60, 60).
    ImagePlateauMouseMove(buttons, modifiers, x - controls_.ImagePlateau->x(),
                          y - controls_.ImagePlateau->y());
}

void TFrmTalvor4::ImagePlateauMouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, int x,
                                        int y)
{
    // Dragging the window is still allowed during the remote player's turn, so such a move goes on
    // to the normal handling below.
    if (network_.RemoteDue() && !IsWindowDrag(buttons, modifiers)) {
        // The pawn in hand is the remote player's and follows their pointer;
        // the own one is only recorded, for a click once the turn is back.
        pointer_.Record(x, y);
        return;
    }
    pointer_.ImagePlateauMouseMove(buttons, modifiers, x, y);
    PawnInHandMoved();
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
    // The step callback holds this variable by reference, and each step reads and updates it. That
    // works because the drop runs to its end before this method returns.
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
    // The old and the new rectangle are repainted together, so no trace of the pawn is left
    // behind. repaint() paints at once, where update() would wait for the event loop, which does
    // not run during the drop.
    repaint(QRegion(previous) + current);
    previous = current;
    FlushDisplay();
}

std::unique_ptr<BoardPawn> TFrmTalvor4::TakeCurrentPion()
{
    // Shown before it is handed over, since CurrentPion_ is null after the move and stays so until
    // NewPion makes the next pawn.
    CurrentPion_->SetVisible(true);
    return std::move(CurrentPion_);
}

bool TFrmTalvor4::NewPion(int kind)
{
    // False means that the picture could not be read; the pawn exists all the same. Nothing is
    // said here, so the caller has to act on the result.
    return CreatePion(kind).isEmpty();
}

void TFrmTalvor4::Conclude(const Outcome& outcome)
{
    // The board shows how the game ended until the box is closed; nothing is
    // played meanwhile.
    states_.Enter(WindowStates::State::BoxOpen);
    values_->Concluded();
    // The window may be gone by the time the box closes; the QPointer is then null and the
    // callback does nothing.
    messages_.Announce(OutcomeText(outcome), [window = QPointer<TFrmTalvor4>(this)] {
        if (!window) {
            return;
        }
        window->game_.ResetBoard();
        window->network_.GameConcluded();
        window->TakeFocusBack();
        // Left last, so the board is cleared and the network told while the window still counts as
        // having a box open.
        window->states_.Leave(WindowStates::State::BoxOpen);
    });
}

void TFrmTalvor4::BoardCleared()
{
    // The history and the helped mark start afresh before ShowUndo, which reads the history to set
    // the menu item.
    history_.GameStarted();
    scores_.GameStarted();
    ShowUndo();
    controls_.ImagePlateau->repaint();
    opponent_.Turn();
    values_->Cleared();
}

void TFrmTalvor4::CountersChanged()
{
    controls_.LbCountrouge->SetCaption(QString::number(game_.State().LbCountrouge));
    controls_.LbCountJaune->SetCaption(QString::number(game_.State().LbCountJaune));
}

void TFrmTalvor4::PlayRecorded(int col, int row)
{
    // When connected, the network takes the move, and the cell is played here through the PlayNow
    // callback it was given. Calling PlayNow directly would leave the network out.
    if (network_.Connected()) {
        network_.LocalMove(col, row);
    } else {
        PlayNow(col, row);
    }
}

Outcome TFrmTalvor4::PlayNow(int col, int row)
{
    // The shown move values are told of the change before the pawn is played, and the undo item is
    // set after, once the history holds the move.
    values_->Changed();
    const Outcome outcome = history_.Play(game_, col, row);
    ShowUndo();
    if (outcome.Over()) {
        // A game played to its end here, whoever made its last move.
        scores_.Finished(Seats(), outcome);
        Conclude(outcome);
    }
    return outcome;
}

void TFrmTalvor4::ShowUndo()
{
    // Taking a move back is not offered during a network game, even when the history holds moves.
    menu_.Annulerlecoup1->setEnabled(history_.CanUndo() && !network_.Connected());
}

void TFrmTalvor4::AnnulerlecoupClick()
{
    // Read before Undo, which changes the history: after the last move is taken back, CanUndo
    // could no longer tell that there was one.
    const bool taken = history_.CanUndo();
    // The first callback tells the history whether the computer is due in a given state. The
    // second rebuilds the pawns, then sets the magnet's picture, its marks and the countdown's
    // place from the restored state.
    history_.Undo(
        game_.State(), [this](const GameState& state) { return opponent_.IsDue(state); },
        [this](const GameState& restored) {
            RestoreGame(restored);
            ShowMagnetPicture(restored.ActiveMagnet);
            SetMagnetMarks(restored.ActiveMagnet);
            ShowCountdownAt(restored.ActiveMagnet);
        });
    // After the restore, which begins the game afresh for the rules.
    if (taken) {
        scores_.Helped();
    }
    ShowUndo();
}

QPoint TFrmTalvor4::CellOfLine(int line) const
{
    constexpr int kAnyCell = 1;  // the landing search sets the coordinate along the magnet
    return IsVertical(game_.State().ActiveMagnet) ? QPoint(line, kAnyCell) : QPoint(kAnyCell, line);
}

void TFrmTalvor4::PreviewLine(int line)
{
    const QPoint cell = CellOfLine(line);
    pointer_.PreviewCell(cell.x(), cell.y());
}

void TFrmTalvor4::PlayLine(int line, WindowStates::State as)
{
    PreviewLine(line);
    // The caller chooses the state, so a drop by the computer can be told from one by the player.
    // It is entered after the preview and held until the move has been played.
    const WindowStates::Scope dropping(states_, as);
    const QPoint cell = CellOfLine(line);
    PlayRecorded(cell.x(), cell.y());
}

void TFrmTalvor4::ShowCountdownAt(Magnet magnet)
{
    for (std::size_t i = 0; i < controls_.countdowns.size(); ++i) {
        // Shows the label at the given magnet and hides the others in the same pass, so no earlier
        // one stays visible.
        controls_.countdowns[i]->setVisible(i == IndexOf(magnet));
    }
}

void TFrmTalvor4::ShowCountdownValue()
{
    const QString caption = QString::number(game_.State().Tornado.Value());
    // Hidden labels get the value too, so whichever one ShowCountdownAt shows next already has the
    // right number.
    for (CaptionLabel* label : controls_.countdowns) {
        label->SetCaption(caption);
    }
}
