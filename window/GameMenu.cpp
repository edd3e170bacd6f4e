#include "window/GameMenu.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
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

QAction* Item(QMenu* menu, const QString& caption, bool checkable, bool checked)
{
    QAction* action = menu->addAction(caption);
    action->setCheckable(checkable);
    action->setChecked(checked);
    return action;
}

QAction* Choice(QMenu* menu, QActionGroup* group, const QString& caption, bool checked)
{
    QAction* action = Item(menu, caption, true, checked);
    group->addAction(action);
    return action;
}

}  // namespace

GameMenu::GameMenu(QWidget& window) : PopupMenu1(new QMenu(&window))
{
    Annulerlecoup1 = PopupMenu1->addAction(QStringLiteral("Annuler le coup"));
    Annulerlecoup1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    Annulerlecoup1->setEnabled(false);
    auto* style = new MenuStyle;
    style->setParent(PopupMenu1);
    PopupMenu1->setStyle(style);
    AddOpponentMenu();
    Statistiques1 = PopupMenu1->addAction(QStringLiteral("Statistiques…"));
    PopupMenu1->addSeparator();
    AddModeMenu();
    magnets = {
        Item(PopupMenu1, QStringLiteral("Aimanter en haut"), true, false),
        Item(PopupMenu1, QStringLiteral("Aimanter à gauche"), true, false),
        Item(PopupMenu1, QStringLiteral("Aimanter en bas"), true, true),
        Item(PopupMenu1, QStringLiteral("Aimanter à droite"), true, false),
    };
    Recommencer = Item(PopupMenu1, QStringLiteral("Recommencer"), false, false);
    Enregisterlapartie1 = Item(PopupMenu1, QStringLiteral("Enregister la partie"), false, false);
    Chargerunepartie1 = Item(PopupMenu1, QStringLiteral("Charger une partie"), false, false);
    Sortir = Item(PopupMenu1, QStringLiteral("Fermer"), false, false);
    SetShortcuts(window);
}

void GameMenu::AddOpponentMenu()
{
    QMenu* opponents = new QMenu(QStringLiteral("Adversaire"), PopupMenu1);
    Adversaire1 = PopupMenu1->addMenu(opponents);
    seats = new QActionGroup(opponents);
    Deuxjoueurs1 = Choice(opponents, seats, QStringLiteral("Deux joueurs"), true);
    Ordinateurjaunes1 = Choice(opponents, seats, QStringLiteral("L'ordinateur joue les jaunes"), false);
    Ordinateurrouges1 = Choice(opponents, seats, QStringLiteral("L'ordinateur joue les rouges"), false);
    opponents->addSeparator();
    levels = new QActionGroup(opponents);
    Debutant1 = Choice(opponents, levels, QStringLiteral("Débutant"), false);
    Moyen1 = Choice(opponents, levels, QStringLiteral("Moyen"), true);
    Fort1 = Choice(opponents, levels, QStringLiteral("Fort"), false);
    Expert1 = Choice(opponents, levels, QStringLiteral("Expert"), false);
    opponents->addSeparator();
    Suggerer1 = opponents->addAction(QStringLiteral("Suggérer un coup"));
    Valeurs1 =
        Item(opponents, QCoreApplication::translate("GameMenu", "Afficher la valeur des coups"), true, false);
    opponents->addSeparator();
    Heberger1 = opponents->addAction(QStringLiteral("Héberger une partie en réseau…"));
    Rejoindre1 = opponents->addAction(QStringLiteral("Rejoindre une partie en réseau…"));
}

void GameMenu::AddModeMenu()
{
    QMenu* modes = new QMenu(QStringLiteral("Mode de jeu"), PopupMenu1);
    Modedejeu1 = PopupMenu1->addMenu(modes);
    Mode1 = Item(modes, QStringLiteral("4 pions alignés pour gagner"), true, true);
    Mode2 = Item(modes, QStringLiteral("4 pions alignés pour perdre"), true, false);
    Ajouterpionbi = Item(modes, QStringLiteral("Ajouter pion bi aléatoirement"), true, false);
    Tornade1 = Item(modes, QStringLiteral("Tornade"), true, false);
    Signal3pionsaligns = Item(modes, QStringLiteral("Signaler si 3 pions sont alignés"), true, false);
    modes->addSeparator();
    Son1 = Item(modes, QStringLiteral("Son"), true, true);
}

void GameMenu::SetShortcuts(QWidget& window) const
{
    const std::pair<QAction*, QKeySequence> shortcuts[] = {
        {Recommencer, QKeySequence::New},
        {Enregisterlapartie1, QKeySequence::Save},
        {Chargerunepartie1, QKeySequence::Open},
        {Sortir, QKeySequence(Qt::CTRL | Qt::Key_Q)},
        {Suggerer1, QKeySequence(Qt::CTRL | Qt::Key_H)},
    };
    for (const auto& [action, keys] : shortcuts) {
        action->setShortcut(keys);
    }
    // Shortcuts work while the menu is closed only on a widget that shows.
    for (QAction* action :
         {Annulerlecoup1, Recommencer, Enregisterlapartie1, Chargerunepartie1, Sortir, Suggerer1}) {
        window.addAction(action);
    }
}

void GameMenu::MarkMagnet(Magnet magnet) const
{
    for (std::size_t i = 0; i < magnets.size(); ++i) {
        magnets[i]->setChecked(i == static_cast<std::size_t>(magnet));
    }
}

Magnet GameMenu::MagnetOf(const QAction* sender) const
{
    for (std::size_t i = 0; i < magnets.size(); ++i) {
        if (magnets[i] == sender) {
            return static_cast<Magnet>(i);
        }
    }
    return Magnet::Droit;
}
