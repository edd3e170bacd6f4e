#pragma once

#include "rules/Magnet.h"

#include <QCoreApplication>

#include <array>

class QAction;
class QActionGroup;
class QMenu;
class QWidget;

// The context menu and its items, in the order they show: "Annuler le coup"
// and "Adversaire" above the game's own items. The menu belongs to the window
// (as its Qt child), which connects the items to its commands; the keyboard
// shortcuts work while the menu is closed.
struct GameMenu {
    Q_DECLARE_TR_FUNCTIONS(GameMenu)

public:
    explicit GameMenu(QWidget& window);

    QMenu* PopupMenu1;
    QAction* Annulerlecoup1;

    // "Adversaire": who the computer plays, at which level, a suggested move,
    // the value of every move, and a game against a player on another computer.
    QAction* Adversaire1;
    QActionGroup* seats;
    QAction* Deuxjoueurs1;
    QAction* Ordinateurjaunes1;
    QAction* Ordinateurrouges1;
    QActionGroup* levels;
    QAction* Debutant1;
    QAction* Moyen1;
    QAction* Fort1;
    QAction* Expert1;
    QAction* Suggerer1;
    QAction* Valeurs1;
    QAction* Heberger1;
    QAction* Rejoindre1;
    // The counts of every finished game.
    QAction* Statistiques1;

    // "Aide": the rules window (F1) and the about box.
    QAction* Aide1;
    QAction* Regles1;
    QAction* APropos1;

    // "Mode de jeu".
    QAction* Modedejeu1;
    QAction* Mode1;
    QAction* Mode2;
    QAction* Ajouterpionbi;
    QAction* Tornade1;
    QAction* Signal3pionsaligns;
    QAction* Son1;

    // Aimanthaut1, Aimantgauche1, Aimantbas1 and Aimantdroit1, by Magnet.
    std::array<QAction*, kMagnetCount> magnets;
    QAction* Recommencer;
    QAction* Enregisterlapartie1;
    QAction* Chargerunepartie1;
    QAction* Sortir;

    // The magnet item's mark, the chosen magnet's alone.
    void MarkMagnet(Magnet magnet) const;
    // The magnet whose item `sender` is.
    Magnet MagnetOf(const QAction* sender) const;

private:
    void AddOpponentMenu();
    void AddHelpMenu();
    void AddModeMenu();
    void SetShortcuts(QWidget& window) const;
};
