// The delay of a move from one game to the other over 127.0.0.1, with the
// real drop clock: a host window, offscreen, plays against a protocol peer on
// a thread of its own. Two figures, each a goal of a 95th percentile of 20 ms
// at most: from the host's click to its PLAY at the peer, and from the peer's
// MOVE to the PLAY that answers it. Both are sent before the host's pawn
// falls, and the fall holds the host's event loop for 50 ms a cell.
#include "Offscreen.h"
#include "network/Protocol.h"
#include "pawns/PixelToCell.h"
#include "rules/LineScan.h"
#include "tests/window/Fakes.h"
#include "tests/window/NetworkPair.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kMoves = 120;  // of each side
// Moves come no faster than this: a peer that sends more than a hundred lines
// in a second is dropped as a flood.
constexpr std::chrono::milliseconds kPace{60};

double Milliseconds(Clock::duration duration)
{
    return std::chrono::duration<double, std::milli>(duration).count();
}

double Percentile(std::vector<double> values, double fraction)
{
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5);
    return values[index];
}

// The first column of the bottom magnet's board that still takes a pawn,
// starting from `from`; 0 for none.
int OpenColumn(const Plateau& board, int from)
{
    for (int step = 0; step < Plateau::kColumns; ++step) {
        const int col = (from + step) % Plateau::kColumns + 1;
        if (!board.IsOccupied(col - 1, 0)) {
            return col;
        }
    }
    return 0;
}

// Whether the game a state describes is over: the peer waits for the next.
bool Ended(const net::State& state)
{
    const bool four = std::any_of(kBoardLines.begin(), kBoardLines.end(), [&](const BoardLine& line) {
        return FourAlignedIn(LineText(state.board, line)) != 0;
    });
    return four || state.board.IsFull() || (state.red == 0 && state.yellow == 0);
}

// What both threads note: the host's clicks and the PLAYs that reach the peer.
struct Stamps {
    std::mutex lock;
    std::vector<Clock::time_point> clicks;
    std::vector<Clock::time_point> hostPlays;  // the PLAYs of those clicks, at the peer
    std::vector<double> answers;               // MOVE to its PLAY, in ms
    std::atomic<bool> stop{false};
};

// The joiner's side, by hand, over a blocking socket: it answers the host's
// state with a MOVE whenever the joiner is due.
class Peer {
public:
    Peer(quint16 port, std::string code, Stamps& stamps) : code_(std::move(code)), stamps_(stamps)
    {
        socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connected_ = ::connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    }
    ~Peer() { ::close(socket_); }
    Peer(const Peer&) = delete;
    Peer& operator=(const Peer&) = delete;

    void Run()
    {
        if (!connected_ || !Send(net::Hello{net::kVersion, code_})) {
            return;
        }
        while (!stamps_.stop) {
            const std::optional<std::string> line = ReadLine();
            if (!line) {
                return;
            }
            const std::optional<net::Message> message = net::Parse(*line);
            if (message && !Take(*message)) {
                return;
            }
        }
    }

private:
    bool Take(const net::Message& message)
    {
        if (const auto* settings = std::get_if<net::Settings>(&message)) {
            return NewGame(settings->hostColour);
        }
        if (const auto* game = std::get_if<net::NewGame>(&message)) {
            return NewGame(game->hostColour.value_or(hostColour_));
        }
        if (std::holds_alternative<net::Play>(message)) {
            NotePlay();
        } else if (const auto* state = std::get_if<net::State>(&message)) {
            return state->due == hostColour_ || Ended(*state) || Move(state->board);
        }
        return !std::holds_alternative<net::Bye>(message);
    }

    // Red begins every game.
    bool NewGame(int hostColour)
    {
        hostColour_ = hostColour;
        return hostColour_ == PawnKind::Red || Move(Plateau());
    }

    void NotePlay()
    {
        const Clock::time_point now = Clock::now();
        const std::lock_guard<std::mutex> guard(stamps_.lock);
        if (moveSent_) {
            stamps_.answers.push_back(Milliseconds(now - *std::exchange(moveSent_, std::nullopt)));
        } else {
            stamps_.hostPlays.push_back(now);
        }
    }

    bool Move(const Plateau& board)
    {
        std::this_thread::sleep_for(kPace);
        const int col = OpenColumn(board, ++moves_ * 3);
        moveSent_ = Clock::now();
        return Send(net::Move{col, 3});
    }

    bool Send(const net::Message& message)
    {
        const std::string line = net::Format(message) + '\n';
        return ::send(socket_, line.data(), line.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(line.size());
    }

    std::optional<std::string> ReadLine()
    {
        for (;;) {
            if (const auto end = buffer_.find('\n'); end != std::string::npos) {
                std::string line = buffer_.substr(0, end);
                buffer_.erase(0, end + 1);
                return line;
            }
            char chunk[512];
            const ssize_t got = ::recv(socket_, chunk, sizeof chunk, 0);
            if (got <= 0) {
                return std::nullopt;
            }
            buffer_.append(chunk, static_cast<std::size_t>(got));
        }
    }

    int socket_ = -1;
    bool connected_ = false;
    std::string code_;
    Stamps& stamps_;
    std::string buffer_;
    int hostColour_ = PawnKind::Red;
    int moves_ = 0;
    std::optional<Clock::time_point> moveSent_;
};

struct Host {
    RecordingSound sound;
    ScriptedRandom random;
    RecordingDialogs dialogs;
    RecordingMessages messages;
    SteadyDropClock clock;
    std::unique_ptr<TFrmTalvor4> window =
        std::make_unique<TFrmTalvor4>(sound, random, dialogs, messages, clock);

    Host() { window->Network().SetPort(0); }
};

// Handles events as they come until `done`: a polling wait would add its
// own sleeps to the delays measured.
template <class Done>
bool WaitUntil(Done done)
{
    QElapsedTimer elapsed;
    elapsed.start();
    QTimer wake;  // the wait below returns at least this often
    wake.start(10);
    while (!done()) {
        if (elapsed.hasExpired(network_pair::kWait)) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// The host's moves, each once its turn has come; false when the game stalls.
bool PlayHostMoves(Host& host, Stamps& stamps)
{
    TFrmTalvor4& window = *host.window;
    for (int move = 0; move < kMoves; ++move) {
        // Due, and not reading the box of the last game's end.
        const auto due = [&] {
            return window.Network().Connected() && !window.Network().RemoteDue() &&
                   !host.messages.AnnouncementOpen();
        };
        if (!WaitUntil(due)) {
            return false;
        }
        const Clock::time_point paced = Clock::now() + kPace;
        WaitUntil([paced] { return Clock::now() >= paced; });
        const int col = OpenColumn(window.State().Board, move * 5);
        const QPoint centre(Grid::PixelOf(col) + 23, Grid::PixelOf(3) + 23);
        window.FormMouseMove(Qt::NoButton, Qt::NoModifier, centre.x(), centre.y());
        {
            const std::lock_guard<std::mutex> guard(stamps.lock);
            stamps.clicks.push_back(Clock::now());
        }
        window.ImagePlateauClick();
    }
    return true;
}

void Print(const char* what, const std::vector<double>& delays)
{
    std::printf("  %-28s p50 %.3f ms  p95 %.3f ms  max %.3f ms  (%zu moves; goal p95 <= 20 ms)\n", what,
                Percentile(delays, 0.5), Percentile(delays, 0.95),
                *std::max_element(delays.begin(), delays.end()), delays.size());
}

}  // namespace

int main(int, char* argv[])
{
    UseOffscreenPlatform();
    int toolkitArgc = 1;
    char* toolkitArgv[] = {argv[0], nullptr};
    QApplication app(toolkitArgc, toolkitArgv);
    QuietMaskWarnings();

    Host host;
    const std::optional<network_pair::Offer> offer = network_pair::OpenHostBox(*host.window);
    if (!offer) {
        std::fprintf(stderr, "the host's box did not listen\n");
        return 1;
    }
    Stamps stamps;
    Peer peer(offer->port, offer->code.toStdString(), stamps);
    std::thread joiner([&peer] { peer.Run(); });
    const bool played = PlayHostMoves(host, stamps);
    // The last PLAY's way to the peer, then the end of the game.
    WaitUntil([&] {
        const std::lock_guard<std::mutex> guard(stamps.lock);
        return stamps.hostPlays.size() >= stamps.clicks.size();
    });
    stamps.stop = true;
    host.window->Network().Close();
    joiner.join();

    std::vector<double> clickToPlay;
    for (std::size_t i = 0; i < std::min(stamps.clicks.size(), stamps.hostPlays.size()); ++i) {
        clickToPlay.push_back(Milliseconds(stamps.hostPlays[i] - stamps.clicks[i]));
    }
    if (!played || clickToPlay.size() < kMoves || stamps.answers.size() < kMoves / 2) {
        std::fprintf(stderr, "the game stalled: %zu of the host's moves, %zu of the peer's\n",
                     clickToPlay.size(), stamps.answers.size());
        return 1;
    }
    std::printf("A move from one game to the other on 127.0.0.1, with the real drop clock (%d games)\n",
                static_cast<int>(host.messages.announced.size()) + 1);
    Print("host's click -> its PLAY", clickToPlay);
    Print("peer's MOVE -> its PLAY", stamps.answers);
    return 0;
}
