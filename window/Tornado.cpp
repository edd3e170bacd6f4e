// The tornado: with "Tornade" on, a countdown of ticks beside the active magnet;
// the tick that finds it at 0 switches the magnet at random and forces a drop.
#include "window/TFrmTalvor4.h"

#include "pawns/PictureControl.h"
#include "rules/RandomSource.h"
#include "rules/SoundPlayer.h"
#include "window/CaptionLabel.h"

#include <QCoreApplication>

namespace {
constexpr int kMagnetCount = 4;
}  // namespace

void TFrmTalvor4::Timer1Timer()
{
    if (busy_ > 0) {
        return;
    }
    if (game_.TickTornado() == Countdown::TickResult::Strike) {
        // Clicks on the bare board made during the tornado's sound are lost;
        // those on a pawn are played as moves when pending events run below.
        boardClickDetached_ = true;
        sound_.PlayWave("FX.WAV", true);
        // The draws 0 to 3 name haut, gauche, bas and droit, the order of Magnet.
        ShowMagnetPicture(static_cast<Magnet>(random_.Draw(kMagnetCount)));
        QCoreApplication::processEvents();
        boardClickDetached_ = false;
        // The marks follow the picture only below, so this drop still travels
        // along the magnet that was active before the tornado, unless a tick
        // run by the pending events above has made the new one active. It
        // drops the pawn in hand whoever is due, the computer included.
        DropAtPointer();
    }
    SetMagnetMarks(shownMagnet_);
    ShowCountdownAt(game_.State().ActiveMagnet);
    ShowCountdownValue();
}

void TFrmTalvor4::ShowCountdownAt(Magnet magnet)
{
    Lbhaut->setVisible(magnet == Magnet::Haut);
    Lbgauche->setVisible(magnet == Magnet::Gauche);
    Lbbas->setVisible(magnet == Magnet::Bas);
    Lbdroit->setVisible(magnet == Magnet::Droit);
}

void TFrmTalvor4::ShowCountdownValue()
{
    const QString caption = QString::number(game_.State().Tornado.Value());
    for (CaptionLabel* label : {Lbhaut, Lbgauche, Lbbas, Lbdroit}) {
        label->SetCaption(caption);
    }
}
