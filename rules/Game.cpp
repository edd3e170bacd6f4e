/*
 * Runs a game from click to outcome on one GameState, with the pawns' pictures held in a second
 * array indexed like the board. PlayMove lands the pawn, writes its cell, links its picture,
 * passes the turn, asks the host for the next pawn and has every line scanned. Screen and sound
 * work goes through the objects given to the constructor; they are held by reference and must
 * outlive the game.
 */
#include "rules/Game.h"

#include "rules/FindLanding.h"
#include "rules/GameHost.h"
#include "rules/LineScan.h"
#include "rules/RandomSource.h"
#include "rules/SoundPlayer.h"

Game::Game(GameHost& host, SoundPlayer& sound, RandomSource& random)
    : host_(host), sound_(sound), random_(random)
{
}

void Game::Restore(const GameState& state)
{
    // The old pawns go first and the host is told last, so its redraw finds the new state and no
    // stale pawn.
    DropPawns();
    state_ = state;
    host_.BoardCleared();
    host_.CountersChanged();
}

BoardPawn* Game::Pawn(int col, int row) const
{
    return Plateau::Contains(col, row) ? pawns_[Plateau::IndexOf(col, row)].get() : nullptr;
}

void Game::LinkPawn(int col, int row, std::unique_ptr<BoardPawn> pawn)
{
    pawns_[Plateau::IndexOf(col, row)] = std::move(pawn);
}

void Game::DropPawns()
{
    for (std::unique_ptr<BoardPawn>& pawn : pawns_) {
        pawn.reset();
    }
}

void Game::SetMode1(bool win)
{
    state_.Mode1 = win;
}

void Game::SetAjouterpionbi(bool on)
{
    state_.Ajouterpionbi = on;
}

void Game::SetTornade(bool on)
{
    state_.Tornade = on;
}

void Game::SetSignal3pionsaligns(bool on)
{
    state_.Signal3pionsaligns = on;
}

void Game::SetActiveMagnet(Magnet magnet)
{
    state_.ActiveMagnet = magnet;
}

Countdown::TickResult Game::TickTornado()
{
    return state_.Tornado.Tick();
}

void Game::ResetBoard()
{
    for (int col = 0; col < Plateau::kColumns; ++col) {
        for (int row = 0; row < Plateau::kRows; ++row) {
            // Cells become "0" rather than "", so an emptied board differs from a never written
            // one when states are compared.
            state_.Board.SetText(col, row, "0");
        }
    }
    DropPawns();
    host_.BoardCleared();
    state_.LbCountrouge = GameState::kFullSupply;
    state_.LbCountJaune = GameState::kFullSupply;
    host_.CountersChanged();
}

void Game::NewGame()
{
    state_.CurrentKind = PawnKind::Red;
    state_.SideDue = PawnKind::Red;
    state_.Tornado = Countdown();
    ResetBoard();
}

void Game::ApplyTurnRule()
{
    if (state_.CurrentKind == PawnKind::Red) {
        --state_.LbCountrouge;
        state_.CurrentKind = PawnKind::Yellow;
    } else {
        --state_.LbCountJaune;
        state_.CurrentKind = PawnKind::Red;
    }
    // Recorded before PlayMove may swap the kind for a bi pawn, so SideDue keeps the colour.
    state_.SideDue = state_.CurrentKind;
    host_.CountersChanged();
}

void Game::ScanLine(std::string_view columnDigits, std::string_view rowDigits)
{
    const std::string text = LineText(state_.Board, {columnDigits, rowDigits});
    // A line without a four leaves an earlier winner in place; when two lines hold fours, the
    // later one scanned stands.
    if (const int winner = FourAlignedIn(text); winner != 0) {
        winner_ = winner;
    }
    if (state_.Signal3pionsaligns && ThreeAlignedIn(text)) {
        sound_.PlayWave("munderattk.wav", true);
    }
}

Outcome Game::CheckEndOfGame()
{
    winner_ = 0;
    for (const BoardLine& line : kBoardLines) {
        ScanLine(line.columns, line.rows);
    }
    // Tested before the draw, so a four made by the last pawn counts even with both supplies at 0.
    if (winner_ > 0) {
        sound_.PlayWave("Applaus.wav", false);
        return Outcome::FourOf(winner_, state_.Mode1);
    }
    // A full board with no four is a draw too, whatever the counters say: bi
    // pawns can leave a supply above zero with no move left.
    if ((state_.LbCountrouge == 0 && state_.LbCountJaune == 0) || state_.Board.IsFull()) {
        sound_.PlayWave("cri.wav", false);
        return Outcome::Draw();
    }
    return {};
}

Outcome Game::DrawIfNoLanding()
{
    if (AnyLanding(state_.Board, state_.ActiveMagnet)) {
        return {};
    }
    sound_.PlayWave("cri.wav", false);
    return Outcome::Draw();
}

Outcome Game::PlayMove(int col, int row)
{
    // FindLanding rewrites the coordinate along the magnet in these local copies, so the steps
    // below work on the landing cell.
    if (!FindLanding(state_.Board, state_.ActiveMagnet, col, row)) {
        return {};
    }
    sound_.PlayWave("coin08.wav", false);
    host_.AnimateDrop(col, row);
    // The cell must be written before ApplyTurnRule changes CurrentKind; the board is 0-based,
    // hence the - 1.
    state_.Board.SetText(col - 1, row - 1, std::to_string(state_.CurrentKind));
    LinkPawn(col - 1, row - 1, host_.TakeCurrentPion());
    ApplyTurnRule();
    if (state_.Ajouterpionbi && random_.Draw(kBiChance) == kBiDraw) {
        state_.CurrentKind = PawnKind::Bi;
        sound_.PlayWave("boing5.wav", false);
    }
    // A pawn whose picture failed ends the move here, like any failure of a
    // move: the outcome is then found by the check after a later move.
    if (!host_.NewPion(state_.CurrentKind)) {
        return {};
    }
    return CheckEndOfGame();
}
