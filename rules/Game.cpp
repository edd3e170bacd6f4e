#include "rules/Game.h"

#include "rules/FindLanding.h"
#include "rules/GameHost.h"
#include "rules/LineScan.h"
#include "rules/RandomSource.h"
#include "rules/SoundPlayer.h"

#include <charconv>

namespace {

// Counters change only through integer conversion of their caption.
void Charge(std::string& caption)
{
    int value = 0;
    std::from_chars(caption.data(), caption.data() + caption.size(), value);
    caption = std::to_string(value - 1);
}

}  // namespace

Game::Game(GameHost& host, SoundPlayer& sound, RandomSource& random)
    : host_(host), sound_(sound), random_(random)
{
}

void Game::ResetBoard()
{
    for (int col = 0; col < Plateau::kColumns; ++col) {
        for (int row = 0; row < Plateau::kRows; ++row) {
            Board.SetText(col, row, "0");
            Board.SetPawn(col, row, nullptr);
        }
    }
    host_.BoardCleared();
    LbCountrouge = kFullSupply;
    LbCountJaune = kFullSupply;
    host_.CountersChanged();
}

int Game::RedSupply() const
{
    int value = 0;
    std::from_chars(LbCountrouge.data(), LbCountrouge.data() + LbCountrouge.size(), value);
    return value;
}

int Game::YellowSupply() const
{
    int value = 0;
    std::from_chars(LbCountJaune.data(), LbCountJaune.data() + LbCountJaune.size(), value);
    return value;
}

void Game::ApplyTurnRule()
{
    if (CurrentKind == PawnKind::Red) {
        Charge(LbCountrouge);
        CurrentKind = PawnKind::Yellow;
    } else {
        Charge(LbCountJaune);
        CurrentKind = PawnKind::Red;
    }
    SideDue = CurrentKind;
    host_.CountersChanged();
}

void Game::ScanLine(std::string_view columnDigits, std::string_view rowDigits)
{
    const std::string text = LineText(Board, {columnDigits, rowDigits});
    if (const int winner = FourAlignedIn(text); winner != 0) {
        Winner = winner;
    }
    if (Signal3pionsaligns && ThreeAlignedIn(text)) {
        sound_.PlayWave("munderattk.wav", true);
    }
}

void Game::Announce(std::string_view sound, const std::string& message)
{
    sound_.PlayWave(sound, false);
    host_.ShowMessage(message);
    ResetBoard();
}

void Game::CheckEndOfGame()
{
    Winner = 0;
    for (const BoardLine& line : kBoardLines) {
        ScanLine(line.columns, line.rows);
    }
    if (Winner > 0) {
        Announce("Applaus.wav",
                 "Joueur " + std::to_string(Winner) + (Mode1 ? " à gagné" : " à perdu"));
    }
    if (LbCountrouge == "0" && LbCountJaune == "0") {
        Announce("cri.wav", "Partie nulle");
    }
    // A full board with no four is a draw too, whatever the counters say: bi
    // pawns can leave a supply above zero with no move left. A board just
    // reset above is empty, so this never announces twice.
    if (Board.IsFull()) {
        Announce("cri.wav", "Partie nulle");
    }
}

void Game::PlayMove(int col, int row)
{
    if (!FindLanding(Board, ActiveMagnet, col, row)) {
        return;
    }
    sound_.PlayWave("coin08.wav", false);
    host_.AnimateDrop(col, row);
    Board.SetText(col - 1, row - 1, std::to_string(CurrentKind));
    Board.SetPawn(col - 1, row - 1, host_.TakeCurrentPion());
    ApplyTurnRule();
    if (Ajouterpionbi && random_.Draw(kBiChance) == kBiDraw) {
        CurrentKind = PawnKind::Bi;
        sound_.PlayWave("boing5.wav", false);
    }
    // A pawn whose picture failed ends the move here, like any failure of a
    // move: the outcome is then found by the check after a later move.
    if (!host_.NewPion(CurrentKind)) {
        return;
    }
    CheckEndOfGame();
}
