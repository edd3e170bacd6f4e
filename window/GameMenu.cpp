/*
 * Builds the window's popup menu with its submenus, ticks and shortcuts, and converts between the
 * magnet items and Magnet values. The constructor adds items in the order they are displayed, and
 * the Add methods fill in the submenus at their place. SetShortcuts runs last because it uses
 * actions created by the steps before it. The menu is a child of the window, and the actions
 * belong to the menus, so nothing is deleted here.
 */
#include "window/GameMenu.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QProxyStyle>
#include <QWidget>

namespace {

// Keys walk over a greyed item too, so every item of the menu stays the same
// number of presses away whatever can be undone.
class MenuStyle final : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override
    {
        if (hint == SH_Menu_AllowActiveAndDisabled) {
            return 1;
        }
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
};

// Checkable is set first, since only a checkable action can be checked; plain commands pass false
// for both.
QAction* Item(QMenu* menu, const QString& caption, bool checkable, bool checked)
{
    QAction* action = menu->addAction(caption);
    action->setCheckable(checkable);
    action->setChecked(checked);
    return action;
}

// A QActionGroup is exclusive by default: ticking one choice unticks the others of its group, and
// clicking the ticked one leaves it ticked.
QAction* Choice(QMenu* menu, QActionGroup* group, const QString& caption, bool checked)
{
    QAction* action = Item(menu, caption, true, checked);
    group->addAction(action);
    return action;
}

}  // namespace

GameMenu::GameMenu(QWidget& window) : PopupMenu1(new QMenu(&window))
{
    Annulerlecoup1 = PopupMenu1->addAction(tr("Annuler le coup"));
    Annulerlecoup1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    Annulerlecoup1->setEnabled(false);
    auto* style = new MenuStyle;
    // QWidget::setStyle does not take ownership, so the menu is made the style's parent and
    // deletes it.
    style->setParent(PopupMenu1);
    PopupMenu1->setStyle(style);
    AddOpponentMenu();
    AddHelpMenu();
    Statistiques1 = PopupMenu1->addAction(tr("Statistiques…"));
    PopupMenu1->addSeparator();
    AddModeMenu();
    // An item's index here is the number of its Magnet value: MarkMagnet and MagnetOf cast between
    // the two, so this order must match the enumeration's. The items are in no action group, so a
    // click toggles just the one clicked.
    magnets = {
        Item(PopupMenu1, tr("Aimanter en haut"), true, false),
        Item(PopupMenu1, tr("Aimanter à gauche"), true, false),
        Item(PopupMenu1, tr("Aimanter en bas"), true, true),
        Item(PopupMenu1, tr("Aimanter à droite"), true, false),
    };
    Recommencer = Item(PopupMenu1, tr("Recommencer"), false, false);
    Enregisterlapartie1 = Item(PopupMenu1, tr("Enregister la partie"), false, false);
    Chargerunepartie1 = Item(PopupMenu1, tr("Charger une partie"), false, false);
    Sortir = Item(PopupMenu1, tr("Fermer"), false, false);
    SetShortcuts(window);
}

void GameMenu::AddOpponentMenu()
{
    QMenu* opponents = new QMenu(tr("Adversaire"), PopupMenu1);
    Adversaire1 = PopupMenu1->addMenu(opponents);
    // Seats and levels have a group each, so picking a level leaves the seat alone. The items
    // ticked at the start, two players and Moyen, agree with ComputerPlayer's initial seat_ of 0
    // and level_ of Moyen; change them together.
    seats = new QActionGroup(opponents);
    Deuxjoueurs1 = Choice(opponents, seats, tr("Deux joueurs"), true);
    Ordinateurjaunes1 = Choice(opponents, seats, tr("L'ordinateur joue les jaunes"), false);
    Ordinateurrouges1 = Choice(opponents, seats, tr("L'ordinateur joue les rouges"), false);
    opponents->addSeparator();
    levels = new QActionGroup(opponents);
    Debutant1 = Choice(opponents, levels, tr("Débutant"), false);
    Moyen1 = Choice(opponents, levels, tr("Moyen"), true);
    Fort1 = Choice(opponents, levels, tr("Fort"), false);
    Expert1 = Choice(opponents, levels, tr("Expert"), false);
    opponents->addSeparator();
    Suggerer1 = opponents->addAction(tr("Suggérer un coup"));
    Valeurs1 = Item(opponents, tr("Afficher la valeur des coups"), true, false);
    opponents->addSeparator();
    Heberger1 = opponents->addAction(tr("Héberger une partie en réseau…"));
    Rejoindre1 = opponents->addAction(tr("Rejoindre une partie en réseau…"));
}

void GameMenu::AddHelpMenu()
{
    QMenu* help = new QMenu(tr("Aide"), PopupMenu1);
    Aide1 = PopupMenu1->addMenu(help);
    Regles1 = help->addAction(tr("Règles du jeu"));
    APropos1 = help->addAction(tr("À propos de Talvor4"));
}

void GameMenu::AddModeMenu()
{
    QMenu* modes = new QMenu(tr("Mode de jeu"), PopupMenu1);
    Modedejeu1 = PopupMenu1->addMenu(modes);
    // These items belong to no group: each toggles on its own, and Qt does not untick Mode1 when
    // Mode2 is ticked.
    Mode1 = Item(modes, tr("4 pions alignés pour gagner"), true, true);
    Mode2 = Item(modes, tr("4 pions alignés pour perdre"), true, false);
    Ajouterpionbi = Item(modes, tr("Ajouter pion bi aléatoirement"), true, false);
    Tornade1 = Item(modes, tr("Tornade"), true, false);
    Signal3pionsaligns = Item(modes, tr("Signaler si 3 pions sont alignés"), true, false);
    modes->addSeparator();
    Son1 = Item(modes, tr("Son"), true, true);
}

void GameMenu::SetShortcuts(QWidget& window) const
{
    // New, Save and Open take the platform's standard keys; the others are fixed. Annulerlecoup1
    // has its keys from the constructor, so it appears only in the list below.
    const std::pair<QAction*, QKeySequence> shortcuts[] = {
        {Recommencer, QKeySequence::New},
        {Enregisterlapartie1, QKeySequence::Save},
        {Chargerunepartie1, QKeySequence::Open},
        {Sortir, QKeySequence(Qt::CTRL | Qt::Key_Q)},
        {Suggerer1, QKeySequence(Qt::CTRL | Qt::Key_H)},
        {Regles1, QKeySequence(Qt::Key_F1)},
    };
    for (const auto& [action, keys] : shortcuts) {
        action->setShortcut(keys);
    }
    // Shortcuts work while the menu is closed only on a widget that shows.
    for (QAction* action :
         {Annulerlecoup1, Recommencer, Enregisterlapartie1, Chargerunepartie1, Sortir, Suggerer1, Regles1}) {
        window.addAction(action);
    }
}

void GameMenu::MarkMagnet(Magnet magnet) const
{
    // Sets each item rather than only the chosen one: this clears the former tick and restores the
    // tick of a current magnet that a click has just toggled off. setChecked does not emit
    // triggered, so handlers of that signal are not called again.
    for (std::size_t i = 0; i < magnets.size(); ++i) {
        magnets[i]->setChecked(i == static_cast<std::size_t>(magnet));
    }
}

Magnet GameMenu::MagnetOf(const QAction* sender) const
{
    // Compares addresses, so the caption and the tick play no part. The third item, for example,
    // gives the Magnet whose value is 2; a sender that is not a magnet item gives Droit.
    for (std::size_t i = 0; i < magnets.size(); ++i) {
        if (magnets[i] == sender) {
            return static_cast<Magnet>(i);
        }
    }
    return Magnet::Droit;
}
