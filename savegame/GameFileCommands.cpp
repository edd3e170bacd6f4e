// "Enregister la partie" and "Charger une partie": the game to and from a file
// the player names. A load replaces the game only once the whole file has been
// read and found consistent; a failure leaves the game in progress untouched.
#include "window/TFrmTalvor4.h"

#include "savegame/SavedGame.h"
#include "window/GameDialogs.h"

namespace {

SavedGame SavedGameOf(const Game& game)
{
    SavedGame saved;
    saved.currentKind = game.CurrentKind;
    for (int col = 0; col < Plateau::kColumns; ++col) {
        for (int row = 0; row < Plateau::kRows; ++row) {
            saved.cells[col * Plateau::kRows + row] = game.Board.Text(col, row);
        }
    }
    return saved;
}

}  // namespace

void TFrmTalvor4::Enregisterlapartie1Click()
{
    BusyScope busy(*this);
    const QString path = dialogs_.SaveFileName();
    TakeFocusBack();
    if (path.isEmpty()) {
        return;
    }
    if (const QString error = WriteSavedGameFile(path, SavedGameOf(game_)); !error.isEmpty()) {
        ShowError(error);
    }
}

void TFrmTalvor4::Chargerunepartie1Click()
{
    BusyScope busy(*this);
    const QString path = dialogs_.OpenFileName();
    TakeFocusBack();
    if (path.isEmpty()) {
        return;
    }
    const auto result = ReadSavedGameFile(path);
    if (const QString* error = std::get_if<QString>(&result)) {
        ShowError(*error);
        return;
    }
    LoadBoard(std::get<SavedGame>(result));
}

void TFrmTalvor4::LoadBoard(const SavedGame& saved)
{
    game_.ResetBoard();
    game_.CurrentKind = saved.currentKind;
    CurrentPion_.reset();
    // Every written cell gets a pawn, "0" included (a pawn of kind 0 shows
    // nothing); a picture that cannot be read is reported once.
    QString pictureError;
    for (int col = 0; col < Plateau::kColumns; ++col) {
        for (int row = 0; row < Plateau::kRows; ++row) {
            const std::string& text = saved.cells[col * Plateau::kRows + row];
            game_.Board.SetText(col, row, text);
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
            game_.Board.SetPawn(col, row, std::move(CurrentPion_));
        }
    }
    if (const QString error = CreatePion(game_.CurrentKind); pictureError.isEmpty()) {
        pictureError = error;
    }
    if (!pictureError.isEmpty()) {
        ShowError(pictureError);
    }
}
