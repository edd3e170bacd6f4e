#pragma once

#include "engine/TableMemory.h"
#include "pawns/LeftClick.h"
#include "pawns/PointerTracker.h"
#include "pawns/TPion.h"
#include "rules/Game.h"
#include "rules/GameHost.h"
#include "rules/SoundPlayer.h"

#include <QWidget>

#include <chrono>
#include <memory>
#include <vector>

class CaptionLabel;
class ColourKeyMask;
class ComputerPlayer;
class DropClock;
class GameDialogs;
class GameMessages;
class PictureControl;
class QAction;
class QMenu;
class QTimer;
class RandomSource;
class SoundPlayer;

// The game's only working window: frameless, its magenta background see-through,
// showing the board, the active magnet, the two supply counters and, in tornado
// mode, the countdown. It holds the game and turns pointer events, menu choices
// and timer ticks into calls on the rules.
class TFrmTalvor4 final : public QWidget, public GameHost, public PawnWindow, public PointerTarget {
    Q_OBJECT

public:
    static constexpr int kWidth = 764;
    static constexpr int kHeight = 693;
    static constexpr int kTornadoInterval = 1000;  // milliseconds

    // `tableMemory` gives the computer opponent its memory; tests make it refuse.
    TFrmTalvor4(SoundPlayer& sound, RandomSource& random, GameDialogs& dialogs, GameMessages& messages,
                DropClock& clock, engine::TableMemory tableMemory = engine::SystemTableMemory);
    ~TFrmTalvor4() override;

    // What the game is and shows, read only: the state, the pointer, the pawn
    // in hand, the pawns on the cells (0-based; null where none is drawn) and
    // the pictures and counters.
    const GameState& State() const { return game_.State(); }
    const PointerTracker& Pointer() const { return pointer_; }
    const TPion* PawnInHand() const { return CurrentPion_.get(); }
    const TPion* PawnAt(int col, int row) const;
    const PictureControl& BoardPicture() const { return *ImagePlateau; }
    const PictureControl& MagnetPicture(Magnet magnet) const;
    const CaptionLabel& RedCounter() const { return *LbCountrouge; }
    const CaptionLabel& YellowCounter() const { return *LbCountJaune; }
    const CaptionLabel& CountdownLabel(Magnet magnet) const;
    const QTimer& TornadoTimer() const { return *Timer1; }
    // The tornado's tick: a second in the game; tests that let the timer run
    // the countdown shorten it.
    void SetTornadoInterval(std::chrono::milliseconds interval);
    // The computer's seat, which tests bound by nodes instead of time.
    ComputerPlayer& Computer() { return *computer_; }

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

private:
    // GameHost
    void AnimateDrop(int col, int row) override;
    std::unique_ptr<BoardPawn> TakeCurrentPion() override;
    bool NewPion(int kind) override;
    void ShowMessage(const std::string& text) override;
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
    void Mode1Click(QAction* sender);
    void AjouterpionbiClick();
    void Tornade1Click();
    void Aimanthaut1Click(QAction* sender);
    void RecommencerClick();
    void SortirClick();
    void Enregisterlapartie1Click();
    void Chargerunepartie1Click();
    void AdversaireClick(QAction* sender);
    void NiveauClick(QAction* sender);
    void SuggererClick();
    void AnnulerlecoupClick();

    void CreateOpponentMenu();
    void CreateUndoItem();
    // Plays the pawn in hand at the 1-based cell and keeps the game as it was
    // before, for "Annuler le coup".
    void PlayRecorded(int col, int row);
    void SetShortcuts();
    // The 1-based column (row) of the pawn in hand shown beside the board; 0 when none.
    int LineInHand() const;
    void MoveLineInHand(int step);
    void DropLineInHand();
    void OpenMenuAtPawn();
    // Drops the pawn in hand into the line, as a click over it would.
    void PlayLine(int line);
    // The move of the pawn in hand at the last pointer position, whoever is due.
    void DropAtPointer();
    // After anything that may change whose turn it is: the search in progress
    // is dropped and, once no box is open, the computer thinks if it is due.
    void ComputerTurn();
    void StartComputerIfDue();
    bool ComputerIsDue() const;
    void PreviewComputerMove(int line);
    void PlayComputerMove(int line);
    void ComputerOutOfMemory();
    QPoint CellOfLine(int line) const;
    // After a box or a dialog: the keys go to the game again.
    void TakeFocusBack();

    void CreateControls();
    void CreateMenu();
    void FormCreate();
    // Creates the pawn in hand; the loader's message when its picture failed.
    QString CreatePion(int kind);
    void ShowError(const QString& message);
    // Puts a game back and makes the pictures of its pawns and the pawn in
    // hand. The menu marks and the magnet pictures are left as they are: a
    // loaded game keeps the magnet, the mode and the options.
    void RestoreGame(const GameState& state);
    void SetMagnetMarks(Magnet magnet);
    void ShowMagnetPicture(Magnet magnet);
    void ShowCountdownAt(Magnet magnet);
    void ShowCountdownValue();
    void ShowDropStep(QRect& previous);

    // Ticks wait while a box or a file dialog of the game is open, or a move
    // is being played: a tornado then would play on a board about to change.
    class BusyScope {
    public:
        explicit BusyScope(TFrmTalvor4& window) : window_(window) { ++window_.busy_; }
        ~BusyScope()
        {
            if (--window_.busy_ == 0) {
                window_.ComputerTurn();
            }
        }
        BusyScope(const BusyScope&) = delete;
        BusyScope& operator=(const BusyScope&) = delete;

    private:
        TFrmTalvor4& window_;
    };
    int busy_ = 0;
    bool boardClickDetached_ = false;
    LeftClick click_;
    // The magnet whose picture shows. The tornado shows its new magnet before
    // its forced drop and makes it the active one only after.
    Magnet shownMagnet_ = Magnet::Bas;
    // The games before each move of this game, the latest last; counted
    // games tell a move that ended its game.
    std::vector<GameState> history_;
    int gamesStarted_ = 0;

    // Controls in drawing order, owned by the window.
    PictureControl* ImagePlateau;
    PictureControl* aimantbas;
    PictureControl* aimantgauche;
    PictureControl* aimanthaut;
    PictureControl* aimantdroit;
    CaptionLabel* LbCountrouge;
    CaptionLabel* LbCountJaune;
    CaptionLabel* Lbgauche;
    CaptionLabel* Lbhaut;
    CaptionLabel* Lbdroit;
    CaptionLabel* Lbbas;

    QTimer* Timer1;
    QMenu* PopupMenu1;
    QAction* Modedejeu1;
    QAction* Aimanthaut1;
    QAction* Aimantgauche1;
    QAction* Aimantbas1;
    QAction* Aimantdroit1;
    QAction* Recommencer;
    QAction* Enregisterlapartie1;
    QAction* Chargerunepartie1;
    QAction* Sortir;
    QAction* Mode1;
    QAction* Mode2;
    QAction* Ajouterpionbi;
    QAction* Tornade1;
    QAction* Signal3pionsaligns;
    QAction* Son1;
    QAction* Annulerlecoup1;
    QAction* Adversaire1;
    QAction* Deuxjoueurs1;
    QAction* Ordinateurjaunes1;
    QAction* Ordinateurrouges1;
    QAction* Debutant1;
    QAction* Moyen1;
    QAction* Fort1;
    QAction* Expert1;
    QAction* Suggerer1;

    SoundSwitch sound_;
    RandomSource& random_;
    GameDialogs& dialogs_;
    GameMessages& messages_;
    DropClock& clock_;
    // Declared before the pawns' owners: the mask hears of their destruction.
    std::unique_ptr<ColourKeyMask> mask_;
    Game game_;
    PointerTracker pointer_;
    std::unique_ptr<TPion> CurrentPion_;
    // Last: its search thread ends before anything else of the window goes.
    std::unique_ptr<ComputerPlayer> computer_;
};
