// The context menu's commands: game mode and options, the magnet, a new game,
// taking a move back and closing. Options are the menu's own check marks,
// mirrored into the rules.
#include "window/TFrmTalvor4.h"

#include "pawns/PictureControl.h"
#include "window/ComputerPlayer.h"
#include "window/MoveValuesView.h"

#include <QAction>
#include <QMenu>

void TFrmTalvor4::ConnectMenu()
{
    // A checkable action has its mark reversed by the menu before it reports
    // the choice, which the commands below rely on. A command chosen while a
    // move, a strike or a box is under way runs once it is over.
    const GameMenu& m = menu_;
    const auto command = [this](QAction* action, auto run) {
        connect(action, &QAction::triggered, this, [this, run] { states_.Command(run); });
    };
    command(m.Annulerlecoup1, [this] { AnnulerlecoupClick(); });
    command(m.Mode1, [this] { Mode1Click(menu_.Mode1); });
    command(m.Mode2, [this] { Mode1Click(menu_.Mode2); });
    command(m.Ajouterpionbi, [this] { AjouterpionbiClick(); });
    command(m.Tornade1, [this] { Tornade1Click(); });
    command(m.Signal3pionsaligns, [this] {
        game_.SetSignal3pionsaligns(menu_.Signal3pionsaligns->isChecked());
        SettingsChanged(false);
    });
    for (QAction* magnet : m.magnets) {
        command(magnet, [this, magnet] { Aimanthaut1Click(magnet); });
    }
    connect(m.Son1, &QAction::toggled, this, [this](bool checked) { sound_.SetOn(checked); });
    command(m.Recommencer, [this] { RecommencerClick(); });
    command(m.Enregisterlapartie1, [this] { Enregisterlapartie1Click(); });
    command(m.Chargerunepartie1, [this] { Chargerunepartie1Click(); });
    connect(m.Sortir, &QAction::triggered, this, &TFrmTalvor4::SortirClick);
    connect(m.Statistiques1, &QAction::triggered, this, [this] { scores_.Show(); });
    connect(m.PopupMenu1, &QMenu::aboutToShow, this,
            [this] { states_.Enter(WindowStates::State::MenuOpen); });
    connect(m.PopupMenu1, &QMenu::aboutToHide, this,
            [this] { states_.Leave(WindowStates::State::MenuOpen); });
}

void TFrmTalvor4::Mode1Click(QAction* sender)
{
    // Choosing "pour perdre" selects the lose mode; choosing "pour gagner"
    // switches the mode, as its own mark has just been reversed.
    if (sender == menu_.Mode2) {
        menu_.Mode1->setChecked(false);
    }
    menu_.Mode2->setChecked(!menu_.Mode1->isChecked());
    game_.SetMode1(menu_.Mode1->isChecked());
    SettingsChanged(true);
}

void TFrmTalvor4::AjouterpionbiClick()
{
    game_.SetAjouterpionbi(menu_.Ajouterpionbi->isChecked());
    SettingsChanged(true);
}

void TFrmTalvor4::Tornade1Click()
{
    game_.SetTornade(menu_.Tornade1->isChecked());
    tornado_.Run(game_.State().Tornade);
    SettingsChanged(false);
}

void TFrmTalvor4::Aimanthaut1Click(QAction* sender)
{
    const Magnet chosen = menu_.MagnetOf(sender);
    SetMagnetMarks(chosen);
    ShowMagnetPicture(chosen);
    SettingsChanged(true);
}

void TFrmTalvor4::SettingsChanged(bool resets)
{
    values_->Check();
    if (network_.Connected()) {
        network_.SettingsChanged();
    } else if (resets) {
        game_.ResetBoard();
    }
}

void TFrmTalvor4::RecommencerClick()
{
    if (network_.Connected()) {
        network_.Restart();
    } else {
        game_.ResetBoard();
    }
}

void TFrmTalvor4::SortirClick()
{
    opponent_.Cancel();
    close();
}

void TFrmTalvor4::SetMagnetMarks(Magnet magnet)
{
    menu_.MarkMagnet(magnet);
    game_.SetActiveMagnet(magnet);
}

void TFrmTalvor4::ShowMagnetPicture(Magnet magnet)
{
    for (std::size_t i = 0; i < controls_.magnets.size(); ++i) {
        controls_.magnets[i]->setVisible(i == IndexOf(magnet));
    }
}

stats::Seats TFrmTalvor4::Seats() const
{
    if (network_.Connected()) {
        return stats::Network{network_.Hosting() ? stats::Side::Host : stats::Side::Joiner,
                              stats::ColourOfPawn(network_.OwnColour())};
    }
    const ComputerPlayer& computer = opponent_.Computer();
    if (computer.Seat() == PawnKind::None) {
        return stats::TwoPlayers{};
    }
    const int player = computer.Seat() == PawnKind::Red ? PawnKind::Yellow : PawnKind::Red;
    return stats::Computer{static_cast<int>(computer.Level()), stats::ColourOfPawn(player),
                           scores_.WasHelped()};
}

Magnet TFrmTalvor4::ShownMagnet() const
{
    for (std::size_t i = 0; i < controls_.magnets.size(); ++i) {
        if (!controls_.magnets[i]->isHidden()) {
            return static_cast<Magnet>(i);
        }
    }
    return game_.State().ActiveMagnet;
}
