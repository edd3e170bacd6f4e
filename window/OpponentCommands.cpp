// "Adversaire": the computer as red's or yellow's player at one of four
// levels, and a suggested move for the player. The computer drops its pawn
// through the same move as a click; the window stays alive while it thinks.
#include "window/TFrmTalvor4.h"

#include "window/ComputerPlayer.h"

#include <QActionGroup>
#include <QApplication>
#include <QMenu>
#include <QTimer>

namespace {
// While the context menu is open a move waits, and is tried again this often.
constexpr int kRetryInterval = 100;  // milliseconds
}  // namespace

void TFrmTalvor4::CreateOpponentMenu()
{
    QMenu* opponents = new QMenu(QStringLiteral("Adversaire"), PopupMenu1);
    Adversaire1 = PopupMenu1->addMenu(opponents);
    const auto choice = [opponents](QActionGroup* group, const QString& caption, bool checked) {
        QAction* action = opponents->addAction(caption);
        action->setCheckable(true);
        action->setChecked(checked);
        group->addAction(action);
        return action;
    };
    auto* seats = new QActionGroup(opponents);
    Deuxjoueurs1 = choice(seats, QStringLiteral("Deux joueurs"), true);
    Ordinateurjaunes1 = choice(seats, QStringLiteral("L'ordinateur joue les jaunes"), false);
    Ordinateurrouges1 = choice(seats, QStringLiteral("L'ordinateur joue les rouges"), false);
    opponents->addSeparator();
    auto* levels = new QActionGroup(opponents);
    Debutant1 = choice(levels, QStringLiteral("Débutant"), false);
    Moyen1 = choice(levels, QStringLiteral("Moyen"), true);
    Fort1 = choice(levels, QStringLiteral("Fort"), false);
    Expert1 = choice(levels, QStringLiteral("Expert"), false);
    opponents->addSeparator();
    Suggerer1 = opponents->addAction(QStringLiteral("Suggérer un coup"));

    connect(seats, &QActionGroup::triggered, this, &TFrmTalvor4::AdversaireClick);
    connect(levels, &QActionGroup::triggered, this, &TFrmTalvor4::NiveauClick);
    connect(Suggerer1, &QAction::triggered, this, &TFrmTalvor4::SuggererClick);
    connect(computer_.get(), &ComputerPlayer::PreviewReady, this, &TFrmTalvor4::PreviewComputerMove);
    connect(computer_.get(), &ComputerPlayer::MoveReady, this, &TFrmTalvor4::PlayComputerMove);
    connect(computer_.get(), &ComputerPlayer::NoMemory, this, &TFrmTalvor4::ComputerOutOfMemory);
    connect(computer_.get(), &ComputerPlayer::HintReady, this, [this](int line) {
        const QPoint cell = CellOfLine(line);
        pointer_.PreviewCell(cell.x(), cell.y());
    });
}

void TFrmTalvor4::AdversaireClick(QAction* sender)
{
    computer_->SetSeat(sender == Ordinateurrouges1   ? PawnKind::Red
                       : sender == Ordinateurjaunes1 ? PawnKind::Yellow
                                                     : PawnKind::None);
    game_.ResetBoard();
}

void TFrmTalvor4::NiveauClick(QAction* sender)
{
    computer_->SetLevel(sender == Debutant1 ? engine::Level::Debutant
                        : sender == Fort1   ? engine::Level::Fort
                        : sender == Expert1 ? engine::Level::Expert
                                            : engine::Level::Moyen);
    game_.ResetBoard();
}

void TFrmTalvor4::SuggererClick()
{
    if (!ComputerIsDue()) {
        computer_->Suggest(engine::SetupOf(game_.State()));
    }
}

bool TFrmTalvor4::ComputerIsDue() const
{
    return computer_->IsDue(engine::SetupOf(game_.State()));
}

void TFrmTalvor4::ComputerTurn()
{
    computer_->Cancel();
    if (busy_ == 0) {
        QMetaObject::invokeMethod(this, &TFrmTalvor4::StartComputerIfDue, Qt::QueuedConnection);
    }
}

void TFrmTalvor4::StartComputerIfDue()
{
    if (busy_ == 0 && !computer_->Searching() && ComputerIsDue()) {
        computer_->Think(engine::SetupOf(game_.State()));
    }
}

void TFrmTalvor4::ComputerOutOfMemory()
{
    // The game in progress goes on, with the computer's seat given back.
    Deuxjoueurs1->setChecked(true);
    ShowError(QStringLiteral("Mémoire insuffisante pour l'ordinateur : la partie continue à deux joueurs"));
}

QPoint TFrmTalvor4::CellOfLine(int line) const
{
    constexpr int kAnyCell = 1;  // the landing search sets the coordinate along the magnet
    const bool vertical =
        game_.State().ActiveMagnet == Magnet::Haut || game_.State().ActiveMagnet == Magnet::Bas;
    return vertical ? QPoint(line, kAnyCell) : QPoint(kAnyCell, line);
}

void TFrmTalvor4::PreviewComputerMove(int line)
{
    if (busy_ == 0 && !QApplication::activePopupWidget()) {
        const QPoint cell = CellOfLine(line);
        pointer_.PreviewCell(cell.x(), cell.y());
    }
}

void TFrmTalvor4::PlayComputerMove(int line)
{
    // A box ends with a new search; an open menu only delays the move.
    if (busy_ > 0) {
        return;
    }
    if (QApplication::activePopupWidget()) {
        QTimer::singleShot(kRetryInterval, this, [this, line, generation = computer_->Generation()] {
            if (generation == computer_->Generation()) {
                PlayComputerMove(line);
            }
        });
        return;
    }
    PlayLine(line);
}

void TFrmTalvor4::PlayLine(int line)
{
    const QPoint cell = CellOfLine(line);
    pointer_.PreviewCell(cell.x(), cell.y());
    BusyScope busy(*this);
    PlayRecorded(cell.x(), cell.y());
}
