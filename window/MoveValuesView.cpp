/*
 * Shows beside each line of the board what a pawn played there is worth, while an analysis runs
 * and refines the values. Changes in the game or the menu item only queue an Update, which
 * compares the position now wanted with the one under analysis and starts, stops or leaves the
 * analysis. Reports travel back through a mailbox under a mutex: Post fills it, a queued signal
 * wakes TakeReport, and Show passes the values to Display. A generation number, raised at each
 * change, lets late reports of an earlier position be dropped.
 */
#include "window/MoveValuesView.h"

#include "engine/GameSetup.h"
#include "pawns/PixelToCell.h"
#include "rules/Game.h"
#include "window/ColourKeyMask.h"
#include "window/ValueLabel.h"

#include <QAction>
#include <QWidget>

namespace {

// The pawn pictures' disc, and the room left between it and a caption.
constexpr int kDisc = 46;
constexpr int kGap = 2;
// The lines just outside the board where the pawn in hand waits.
constexpr int kBefore = 0;
// One past the seventh column. Below the board, Place uses Plateau::kRows + 1 instead.
constexpr int kAfter = 8;

constexpr QColor kThinking(170, 170, 170);
constexpr QColor kWin(90, 230, 90);
constexpr QColor kDraw(235, 235, 235);
constexpr QColor kLoss(255, 130, 60);

QColor ColourOf(engine::Verdict verdict)
{
    switch (verdict) {
    case engine::Verdict::Win:
        return kWin;
    case engine::Verdict::Draw:
        return kDraw;
    case engine::Verdict::Loss:
        return kLoss;
    case engine::Verdict::Unknown:
        break;
    }
    return kThinking;
}

}  // namespace

MoveValuesView::MoveValuesView(QWidget& window, ColourKeyMask& mask, QAction& item, const Game& game,
                               engine::TableMemory memory, Window actions)
    : item_(item), game_(game), memory_(std::move(memory)), window_(std::move(actions))
{
    for (std::size_t i = 0; i < captions_.size(); ++i) {
        auto* caption = new ValueLabel(&window);
        caption->setObjectName(QStringLiteral("LbValeur%1").arg(i + 1));
        caption->hide();
        mask.Watch(caption);
        captions_[i] = caption;
    }
    // Turned off, the values go at once; greyed in network play, they go too.
    connect(&item_, &QAction::toggled, this, &MoveValuesView::Changed);
    // A toggle emits this signal as well as toggled; Schedule merges the two into one update.
    connect(&item_, &QAction::changed, this, &MoveValuesView::Check);
    // Queued, so that TakeReport runs in this object's thread whichever thread Post was called
    // from.
    connect(this, &MoveValuesView::Reported, this, &MoveValuesView::TakeReport, Qt::QueuedConnection);
}

MoveValuesView::~MoveValuesView() = default;

// The captions go at once, before the queued Update; held_ keeps reports arriving in between from
// bringing them back.
void MoveValuesView::Changed()
{
    HideAll();
    held_ = true;
    Schedule();
}

// Unlike Changed, this leaves the captions up: they go only if Update finds a different request.
void MoveValuesView::Check()
{
    Schedule();
}

void MoveValuesView::Concluded()
{
    over_ = true;
    Changed();
}

void MoveValuesView::Cleared()
{
    over_ = false;
    Changed();
}

const ValueLabel* MoveValuesView::CaptionOf(int line) const
{
    if (line < 1 || line > static_cast<int>(captions_.size())) {
        return nullptr;
    }
    const ValueLabel* caption = captions_[static_cast<std::size_t>(line - 1)];
    // Hidden is asked, not visible, since a caption also counts as not visible while its window is
    // not shown.
    return caption->isHidden() ? nullptr : caption;
}

// With 5 pawns, a proven exact win reads "G 5" and an unproven one "G 5?". A proven win whose
// distance is not exact reads "G…", or plain "G" in the final report.
QString MoveValuesView::Text(const engine::MoveValue& value, bool final)
{
    using engine::Verdict;
    if (value.verdict == Verdict::Unknown) {
        return QStringLiteral("…");
    }
    QString text = value.verdict == Verdict::Win    ? tr("G", "the move wins")
                   : value.verdict == Verdict::Draw ? tr("N", "the move draws")
                                                    : tr("P", "the move loses");
    // A proven sign with a distance still estimated shows the sign alone.
    if (value.pawns > 0 && (value.exact || !value.proven)) {
        text += QLatin1Char(' ') + QString::number(value.pawns);
    }
    if (!value.proven) {
        text += QLatin1Char('?');
    } else if (!value.exact && !final) {
        text += QStringLiteral("…");
    }
    return text;
}

// Captions stand on the side away from the magnet, beyond the waiting pawn, and are centred on its
// disc: 23 pixels from the line's start.
QRect MoveValuesView::Place(Magnet magnet, int line)
{
    const QSize size = ValueLabel::kSize;
    const int centre = Grid::PixelOf(line) + kDisc / 2;
    switch (magnet) {
    case Magnet::Bas:
        return {{centre - size.width() / 2, Grid::PixelOf(kBefore) - kGap - size.height()}, size};
    case Magnet::Haut:
        return {{centre - size.width() / 2, Grid::PixelOf(Plateau::kRows + 1) + kDisc + kGap}, size};
    case Magnet::Gauche:
        return {{Grid::PixelOf(kAfter) + kDisc + kGap, centre - size.height() / 2}, size};
    case Magnet::Droit:
        break;
    }
    return {{Grid::PixelOf(kBefore) - kGap - size.width(), centre - size.height() / 2}, size};
}

// No request while the item is off or greyed, the game is over or the window asks for quiet. The
// tornado counts as due only when it is on and its countdown stands at 0.
std::optional<MoveValuesView::Request> MoveValuesView::Wanted() const
{
    if (!item_.isChecked() || !item_.isEnabled() || over_ || window_.quiet()) {
        return std::nullopt;
    }
    const GameState& state = game_.State();
    return Request{engine::SetupOf(state), state.Tornade && state.Tornado.Value() == 0};
}

void MoveValuesView::Schedule()
{
    if (!scheduled_) {
        scheduled_ = true;
        QMetaObject::invokeMethod(this, &MoveValuesView::Update, Qt::QueuedConnection);
    }
}

void MoveValuesView::Update()
{
    scheduled_ = false;
    const std::optional<Request> wanted = Wanted();
    const bool held = std::exchange(held_, false);
    // Also true when nothing was wanted and nothing is now.
    if (wanted == current_) {
        // Nothing the values depend on has changed (a click where no pawn
        // lands, a new game on an empty board): the analysis goes on.
        if (held && last_) {
            Display(*last_);
        }
        return;
    }
    HideAll();
    // Raised before the new start, so a report still in the mailbox no longer matches.
    ++generation_;
    last_.reset();
    current_ = wanted;
    if (wanted) {
        Start(*wanted);
    } else if (!item_.isChecked()) {
        analysis_.reset();  // its table goes back with the item
    } else if (analysis_) {
        analysis_->Stop();
    }
}

void MoveValuesView::Start(const Request& request)
{
    if (!analysis_) {
        analysis_ = std::make_unique<engine::Analysis>(memory_);
    }
    const unsigned generation = generation_;
    const bool started =
        analysis_->Start(request.setup, {.tornadoDue = request.tornadoDue},
                         [this, generation](const engine::MoveValues& values) { Post(generation, values); });
    if (!started) {
        analysis_.reset();
        // Cleared before the item is unchecked: the Update which that sets off then finds nothing
        // wanted and nothing current, and returns.
        current_.reset();
        item_.setChecked(false);
        window_.error(tr("Mémoire insuffisante pour afficher la valeur des coups"));
    }
}

void MoveValuesView::Post(unsigned generation, const engine::MoveValues& values)
{
    {
        const std::lock_guard lock(mailboxMutex_);
        const bool told = mailbox_.has_value();
        mailbox_ = Mail{generation, values};
        // A signal for the earlier mail is still on its way and will fetch this newer one, so fast
        // reports do not pile up in the event queue.
        if (told) {
            return;
        }
    }
    emit Reported();
}

void MoveValuesView::TakeReport()
{
    std::optional<Mail> mail;
    {
        const std::lock_guard lock(mailboxMutex_);
        mail.swap(mailbox_);
    }
    if (mail) {
        Show(mail->generation, mail->values);
    }
}

void MoveValuesView::Show(unsigned generation, const engine::MoveValues& values)
{
    if (generation != generation_ || !current_) {
        return;
    }
    // Kept even while held back, so that Update can display it if the request proves unchanged.
    last_ = values;
    // Held back until the window has looked at the change that took them off.
    if (!held_) {
        Display(values);
    }
}

void MoveValuesView::Display(const engine::MoveValues& values)
{
    final_ = values.final;
    std::array<const engine::MoveValue*, kLines> byLine{};
    for (const engine::MoveValue& value : values.moves) {
        // Values for lines outside the captions are ignored; a line with no value has its caption
        // hidden below.
        if (value.line >= 1 && value.line <= static_cast<int>(byLine.size())) {
            byLine[static_cast<std::size_t>(value.line - 1)] = &value;
        }
    }
    for (std::size_t i = 0; i < captions_.size(); ++i) {
        ValueLabel& caption = *captions_[i];
        const engine::MoveValue* value = byLine[i];
        if (value == nullptr) {
            caption.hide();
            continue;
        }
        // The frame says the line is settled: proven, and nothing more to come.
        const bool settled = value->proven && (value->exact || values.final);
        caption.SetValue(Text(*value, values.final), ColourOf(value->verdict), settled);
        // current_ is set whenever this runs: Show checks it, and last_ is cleared each time the
        // request changes.
        caption.setGeometry(Place(current_->setup.magnet, value->line));
        caption.show();
    }
}

void MoveValuesView::HideAll()
{
    final_ = false;
    for (ValueLabel* caption : captions_) {
        caption->hide();
    }
}
