// "Annuler le coup": each move keeps the game as it was before it, so the
// player can take moves back to the start of the game. A new game, an
// announced outcome or a load starts the history afresh.
#include "window/TFrmTalvor4.h"

#include "window/ComputerPlayer.h"

#include <QAction>
#include <QMenu>
#include <QProxyStyle>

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

}  // namespace

void TFrmTalvor4::CreateUndoItem()
{
    Annulerlecoup1 = PopupMenu1->addAction(QStringLiteral("Annuler le coup"));
    Annulerlecoup1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    Annulerlecoup1->setEnabled(false);
    addAction(Annulerlecoup1);
    connect(Annulerlecoup1, &QAction::triggered, this, &TFrmTalvor4::AnnulerlecoupClick);
    auto* style = new MenuStyle;
    style->setParent(PopupMenu1);
    PopupMenu1->setStyle(style);
}

void TFrmTalvor4::PlayRecorded(int col, int row)
{
    const GameState before = game_.State();
    const int games = gamesStarted_;
    game_.PlayMove(col, row);
    // A move that found no landing changed nothing; one that ended the game
    // started a new one, which has no history.
    if (gamesStarted_ == games && !(game_.State() == before)) {
        history_.push_back(before);
    }
    Annulerlecoup1->setEnabled(!history_.empty());
}

void TFrmTalvor4::AnnulerlecoupClick()
{
    if (history_.empty()) {
        return;
    }
    // Against the computer, its reply goes back with the player's move.
    GameState restored;
    do {
        restored = history_.back();
        history_.pop_back();
    } while (!history_.empty() && computer_->IsDue(engine::SetupOf(restored)));

    // The options and the tornado's countdown are as the player set them now.
    const GameState& now = game_.State();
    restored.Signal3pionsaligns = now.Signal3pionsaligns;
    restored.Tornade = now.Tornade;
    restored.Tornado = now.Tornado;
    std::vector<GameState> kept = std::move(history_);
    RestoreGame(restored);
    history_ = std::move(kept);
    ShowMagnetPicture(restored.ActiveMagnet);
    SetMagnetMarks(restored.ActiveMagnet);
    ShowCountdownAt(restored.ActiveMagnet);
    Annulerlecoup1->setEnabled(!history_.empty());
}
