#pragma once

#include "engine/TableMemory.h"
#include "pawns/LeftClick.h"
#include "pawns/PointerTracker.h"
#include "pawns/TPion.h"
#include "rules/Game.h"
#include "rules/GameHost.h"
#include "rules/RelayedRandom.h"
#include "rules/SoundPlayer.h"
#include "window/GameMenu.h"
#include "window/HelpWindows.h"
#include "window/NetworkController.h"
#include "window/OpponentController.h"
#include "window/Scores.h"
#include "window/Tornado.h"
#include "window/UndoHistory.h"
#include "window/WindowStates.h"

#include <QWidget>

#include <array>
#include <chrono>
#include <memory>
#include <optional>

class CaptionLabel;
class ComputerPlayer;
class ColourKeyMask;
class DropClock;
class GameDialogs;
class GameMessages;
class MoveValuesView;
class PictureControl;
class QAction;
class QTimer;
class RandomSource;
class SoundPlayer;

// The game's only working window: frameless, its magenta background see-through,
// showing the board, the active magnet, the two supply counters and, in tornado
// mode, the countdown. It holds the game and turns pointer events, menu choices
// and timer ticks into calls on the rules; what it accepts when is decided by
// WindowStates, the computer's moves by OpponentController, the tornado's
// ticks by Tornado, what can be taken back by UndoHistory and a game against
// another computer by NetworkController.
class TFrmTalvor4 final : public QWidget, public GameHost, public PawnWindow, public PointerTarget {
    Q_OBJECT

public:
    // `tableMemory` gives the computer opponent its memory; tests make it
    // refuse. Finished games are counted in the statistics file at
    // `statisticsPath`; without one, none is kept.
    TFrmTalvor4(SoundPlayer& sound, RandomSource& random, GameDialogs& dialogs, GameMessages& messages,
                DropClock& clock, engine::TableMemory tableMemory = engine::SystemTableMemory,
                std::optional<QString> statisticsPath = std::nullopt);
    ~TFrmTalvor4() override;

    // What the game is and shows, read only: the state, the pointer, the pawn
    // in hand, the pawns on the cells (0-based; null where none is drawn) and
    // the pictures and counters.
    const GameState& State() const { return game_.State(); }
    const PointerTracker& Pointer() const { return pointer_; }
    const TPion* PawnInHand() const { return CurrentPion_.get(); }
    const TPion* PawnAt(int col, int row) const;
    const PictureControl& BoardPicture() const { return *controls_.ImagePlateau; }
    const PictureControl& MagnetPicture(Magnet magnet) const { return *controls_.magnets[IndexOf(magnet)]; }
    const CaptionLabel& RedCounter() const { return *controls_.LbCountrouge; }
    const CaptionLabel& YellowCounter() const { return *controls_.LbCountJaune; }
    const CaptionLabel& CountdownLabel(Magnet magnet) const { return *controls_.countdowns[IndexOf(magnet)]; }
    const QTimer& TornadoTimer() const { return tornado_.Timer1(); }
    // A strike of the tornado is under way, from its sound to its drop.
    bool Striking() const { return tornado_.Striking(); }
    // The tornado's tick: a second in the game; tests that let the timer run
    // the countdown shorten it.
    void SetTornadoInterval(std::chrono::milliseconds interval) { tornado_.SetInterval(interval); }
    // The computer's seat, which tests bound by nodes instead of time.
    ComputerPlayer& Computer() { return opponent_.Computer(); }
    // Network play, whose timings tests shorten and whose port they leave to the system.
    NetworkController& Network() { return network_; }
    // "Afficher la valeur des coups".
    const MoveValuesView& MoveValues() const { return *values_; }

    // Handlers, named after the controls they belong to.
    void ImagePlateauClick() override;
    void FormMouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, int x, int y) override;
    void ImagePlateauMouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, int x, int y);
    void Timer1Timer();

    // Applies a pending change of the see-through mask at once.
    void RefreshMask();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // GameHost
    void AnimateDrop(int col, int row) override;
    std::unique_ptr<BoardPawn> TakeCurrentPion() override;
    bool NewPion(int kind) override;
    void BoardCleared() override;
    void CountersChanged() override;
    // PawnWindow
    QWidget* Surface() override { return this; }
    // PointerTarget
    void MoveWindowBy(int dx, int dy) override;
    TPion* CurrentPion() override { return CurrentPion_.get(); }
    Magnet ActiveMagnet() const override { return game_.State().ActiveMagnet; }
    SoundPlayer& Sound() override { return sound_; }

    // Menu commands.
    void ConnectMenu();
    void Mode1Click(QAction* sender);
    void AjouterpionbiClick();
    void Tornade1Click();
    void Aimanthaut1Click(QAction* sender);
    void RecommencerClick();
    void SortirClick();
    void Enregisterlapartie1Click();
    void Chargerunepartie1Click();
    void AnnulerlecoupClick();
    // After a change of the magnet, the mode or an option: in network play the
    // host starts a new game on both sides; off it, those that always did
    // (`resets`) start one.
    void SettingsChanged(bool resets);
    // "Annuler le coup" is for a game at one table only.
    void ShowUndo();

    // The player's move of the pawn in hand at the 1-based cell: played, or in
    // network play left to the network.
    void PlayRecorded(int col, int row);
    // Plays it, keeping the game before it for "Annuler le coup", and shows
    // the outcome once the move is over.
    Outcome PlayNow(int col, int row);
    // The end of a game: its box, then the next game once the player has closed it.
    void Conclude(const Outcome& outcome);
    // Who played the game under way, as the statistics count them.
    stats::Seats Seats() const;
    // The 1-based column (row) of the pawn in hand shown beside the board; 0 when none.
    int LineInHand() const;
    void MoveLineInHand(int step);
    void DropLineInHand();
    void OpenMenuAtPawn();
    // The 1-based cell of the line across the magnet.
    QPoint CellOfLine(int line) const;
    // Shows the pawn in hand over the 1-based line across the magnet.
    void PreviewLine(int line);
    // Drops the pawn in hand into the line, as a click over it would.
    void PlayLine(int line, WindowStates::State as);
    // The move of the pawn in hand at the last pointer position, whoever is due.
    void DropAtPointer();
    // The 1-based cell under the last pointer position; none while the window is dragged.
    std::optional<QPoint> PointerCell() const;
    // The tornado's drop: at the pointer, or the network's.
    void ForcedDrop();
    // Tells the network where the own pawn in hand now points.
    void PawnInHandMoved();
    // Network play has begun or ended.
    void NetworkConnected(bool connected);
    void ApplyNetworkSettings(const net::Settings& settings);
    void StartNetworkGame();
    // After a box or a dialog: the keys go to the game again.
    void TakeFocusBack();

    void CreateControls();
    void FormCreate();
    // Creates the pawn in hand; the loader's message when its picture failed.
    QString CreatePion(int kind);
    void ShowError(const QString& message);
    // Puts a game back and makes the pictures of its pawns and the pawn in
    // hand. The menu marks and the magnet pictures are left as they are: a
    // loaded game keeps the magnet, the mode and the options.
    void RestoreGame(const GameState& state);
    // The magnet's mark in the menu, and the active magnet of the game.
    void SetMagnetMarks(Magnet magnet);
    void ShowMagnetPicture(Magnet magnet);
    // The magnet whose picture shows. The tornado shows its new magnet before
    // its forced drop and makes it the active one only after.
    Magnet ShownMagnet() const;
    void ShowCountdownAt(Magnet magnet);
    void ShowCountdownValue();
    void ShowDropStep(QRect& previous);

    // The controls in drawing order, owned by the window as its Qt children;
    // the magnets' pictures and the countdown labels beside them by Magnet.
    struct Controls {
        PictureControl* ImagePlateau = nullptr;
        std::array<PictureControl*, kMagnetCount> magnets{};
        CaptionLabel* LbCountrouge = nullptr;
        CaptionLabel* LbCountJaune = nullptr;
        std::array<CaptionLabel*, kMagnetCount> countdowns{};
    };
    Controls controls_;

    SoundSwitch sound_;
    // The draws of the rules and the tornado: the own source's, or in network play the host's.
    RelayedRandom random_;
    GameDialogs& dialogs_;
    GameMessages& messages_;
    DropClock& clock_;
    LeftClick click_;
    // Declared before the pawns' owners: the mask hears of their destruction.
    std::unique_ptr<ColourKeyMask> mask_;
    Game game_;
    PointerTracker pointer_;
    std::unique_ptr<TPion> CurrentPion_;
    GameMenu menu_;
    HelpWindows help_{*this, menu_};
    UndoHistory history_;
    Scores scores_;
    WindowStates states_;
    Tornado tornado_;
    NetworkController network_;
    OpponentController opponent_;
    // Last: the search threads end before anything else of the window goes.
    std::unique_ptr<MoveValuesView> values_;
};
