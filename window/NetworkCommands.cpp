// What network play changes in the window: the pawn in hand's line told to the
// peer, the menu and the tornado as play begins and ends, the host's settings
// on the joiner, a game from its very start, and the goodbye as it closes.
#include "window/TFrmTalvor4.h"

#include "window/ComputerPlayer.h"

#include <QAction>
#include <QCloseEvent>

void TFrmTalvor4::PawnInHandMoved()
{
    // Every pointer move comes here: off the network it costs one test.
    if (!network_.Connected()) {
        return;
    }
    if (const int line = LineInHand(); line != 0) {
        network_.PawnInHandMoved(CellOfLine(line));
    }
}

void TFrmTalvor4::NetworkConnected(bool connected)
{
    // The computer has no seat in a game between two computers, and none
    // once it ends.
    menu_.Deuxjoueurs1->setChecked(true);
    if (connected) {
        opponent_.Computer().SetSeat(PawnKind::None);
        opponent_.Cancel();
    }
    ShowUndo();
    // The joiner's tornado ticks as the host's messages say.
    tornado_.Run(game_.State().Tornade && (!connected || network_.Hosting()));
}

void TFrmTalvor4::ApplyNetworkSettings(const net::Settings& settings)
{
    SetMagnetMarks(settings.magnet);
    ShowMagnetPicture(settings.magnet);
    ShowCountdownAt(settings.magnet);
    menu_.Mode1->setChecked(settings.mode1);
    menu_.Mode2->setChecked(!settings.mode1);
    game_.SetMode1(settings.mode1);
    menu_.Ajouterpionbi->setChecked(settings.bi);
    game_.SetAjouterpionbi(settings.bi);
    menu_.Tornade1->setChecked(settings.tornado);
    game_.SetTornade(settings.tornado);
    menu_.Signal3pionsaligns->setChecked(settings.warn);
    game_.SetSignal3pionsaligns(settings.warn);
}

void TFrmTalvor4::StartNetworkGame()
{
    game_.NewGame();
    if (const QString error = CreatePion(game_.State().CurrentKind); !error.isEmpty()) {
        ShowError(error);
    }
    ShowCountdownValue();
}

void TFrmTalvor4::closeEvent(QCloseEvent* event)
{
    network_.Close();
    QWidget::closeEvent(event);
}
