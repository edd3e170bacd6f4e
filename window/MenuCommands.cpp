// The context menu: game mode and options, the magnet, a new game, saved games
// and closing. Options are the menu's own check marks, mirrored into the rules.
#include "window/TFrmTalvor4.h"

#include "window/CaptionLabel.h"
#include "window/ComputerPlayer.h"

#include <QMenu>
#include <QTimer>

void TFrmTalvor4::CreateMenu()
{
    PopupMenu1 = new QMenu(this);
    const auto item = [](QMenu* menu, const QString& caption, bool checkable, bool checked) {
        QAction* action = menu->addAction(caption);
        action->setCheckable(checkable);
        action->setChecked(checked);
        return action;
    };

    CreateUndoItem();
    CreateOpponentMenu();
    PopupMenu1->addSeparator();

    QMenu* modes = new QMenu(QStringLiteral("Mode de jeu"), PopupMenu1);
    Modedejeu1 = PopupMenu1->addMenu(modes);
    Mode1 = item(modes, QStringLiteral("4 pions alignés pour gagner"), true, true);
    Mode2 = item(modes, QStringLiteral("4 pions alignés pour perdre"), true, false);
    Ajouterpionbi = item(modes, QStringLiteral("Ajouter pion bi aléatoirement"), true, false);
    Tornade1 = item(modes, QStringLiteral("Tornade"), true, false);
    Signal3pionsaligns = item(modes, QStringLiteral("Signaler si 3 pions sont alignés"), true, false);
    modes->addSeparator();
    Son1 = item(modes, QStringLiteral("Son"), true, true);

    Aimanthaut1 = item(PopupMenu1, QStringLiteral("Aimanter en haut"), true, false);
    Aimantgauche1 = item(PopupMenu1, QStringLiteral("Aimanter à gauche"), true, false);
    Aimantbas1 = item(PopupMenu1, QStringLiteral("Aimanter en bas"), true, true);
    Aimantdroit1 = item(PopupMenu1, QStringLiteral("Aimanter à droite"), true, false);
    Recommencer = item(PopupMenu1, QStringLiteral("Recommencer"), false, false);
    Enregisterlapartie1 = item(PopupMenu1, QStringLiteral("Enregister la partie"), false, false);
    Chargerunepartie1 = item(PopupMenu1, QStringLiteral("Charger une partie"), false, false);
    Sortir = item(PopupMenu1, QStringLiteral("Fermer"), false, false);

    // A checkable action has its mark reversed by the menu before it reports
    // the choice, which the commands below rely on.
    connect(Mode1, &QAction::triggered, this, [this] { Mode1Click(Mode1); });
    connect(Mode2, &QAction::triggered, this, [this] { Mode1Click(Mode2); });
    connect(Ajouterpionbi, &QAction::triggered, this, &TFrmTalvor4::AjouterpionbiClick);
    connect(Tornade1, &QAction::triggered, this, &TFrmTalvor4::Tornade1Click);
    connect(Signal3pionsaligns, &QAction::toggled, this,
            [this](bool checked) { game_.SetSignal3pionsaligns(checked); });
    for (QAction* magnet : {Aimanthaut1, Aimantgauche1, Aimantbas1, Aimantdroit1}) {
        connect(magnet, &QAction::triggered, this, [this, magnet] { Aimanthaut1Click(magnet); });
    }
    connect(Son1, &QAction::toggled, this, [this](bool checked) { sound_.SetOn(checked); });
    connect(Recommencer, &QAction::triggered, this, &TFrmTalvor4::RecommencerClick);
    connect(Enregisterlapartie1, &QAction::triggered, this, &TFrmTalvor4::Enregisterlapartie1Click);
    connect(Chargerunepartie1, &QAction::triggered, this, &TFrmTalvor4::Chargerunepartie1Click);
    connect(Sortir, &QAction::triggered, this, &TFrmTalvor4::SortirClick);
}

void TFrmTalvor4::Mode1Click(QAction* sender)
{
    // Choosing "pour perdre" selects the lose mode; choosing "pour gagner"
    // switches the mode, as its own mark has just been reversed.
    if (sender == Mode2) {
        Mode1->setChecked(false);
    }
    Mode2->setChecked(!Mode1->isChecked());
    game_.SetMode1(Mode1->isChecked());
    game_.ResetBoard();
}

void TFrmTalvor4::AjouterpionbiClick()
{
    game_.SetAjouterpionbi(Ajouterpionbi->isChecked());
    game_.ResetBoard();
}

void TFrmTalvor4::Tornade1Click()
{
    game_.SetTornade(Tornade1->isChecked());
    if (game_.State().Tornade) {
        Timer1->start();
    } else {
        Timer1->stop();
    }
}

void TFrmTalvor4::Aimanthaut1Click(QAction* sender)
{
    const Magnet chosen = sender == Aimanthaut1     ? Magnet::Haut
                          : sender == Aimantgauche1 ? Magnet::Gauche
                          : sender == Aimantbas1    ? Magnet::Bas
                                                    : Magnet::Droit;
    SetMagnetMarks(chosen);
    ShowMagnetPicture(chosen);
    game_.ResetBoard();
}

void TFrmTalvor4::RecommencerClick()
{
    game_.ResetBoard();
}

void TFrmTalvor4::SortirClick()
{
    computer_->Cancel();
    close();
}

void TFrmTalvor4::SetMagnetMarks(Magnet magnet)
{
    Aimanthaut1->setChecked(magnet == Magnet::Haut);
    Aimantgauche1->setChecked(magnet == Magnet::Gauche);
    Aimantbas1->setChecked(magnet == Magnet::Bas);
    Aimantdroit1->setChecked(magnet == Magnet::Droit);
    game_.SetActiveMagnet(magnet);
}

void TFrmTalvor4::ShowMagnetPicture(Magnet magnet)
{
    shownMagnet_ = magnet;
    aimanthaut->setVisible(magnet == Magnet::Haut);
    aimantgauche->setVisible(magnet == Magnet::Gauche);
    aimantbas->setVisible(magnet == Magnet::Bas);
    aimantdroit->setVisible(magnet == Magnet::Droit);
}
