#include "network/Link.h"

#include "network/Farewell.h"

#include <QTcpSocket>

namespace net {
namespace {

// What Qt keeps of the socket's input before the link reads it, and what the
// link reads at a time: the kernel holds the rest, and TCP slows the peer.
constexpr qint64 kReadBuffer = qint64{4} * kMaxLineBytes;
constexpr qint64 kReadChunk = kMaxLineBytes;
// A peer that reads nothing makes our output pile up: past this, it is dropped.
constexpr qint64 kMaxUnsent = qint64{64} * kMaxLineBytes;

Side Other(Side side)
{
    return side == Side::Host ? Side::Joiner : Side::Host;
}

}  // namespace

Link::Link(QTcpSocket* socket, Side side, const Timing& timing)
    : socket_(socket), side_(side), timing_(timing)
{
    socket->setParent(this);
    socket->setReadBufferSize(kReadBuffer);
    // A move is one small line that the other side waits for: no coalescing.
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    clock_.start();

    for (QTimer* timer : {&greeting_, &heartbeat_, &silence_})
        timer->setSingleShot(true);
    greeting_.setInterval(timing.greeting);
    heartbeat_.setInterval(timing.heartbeat);
    silence_.setInterval(timing.silence);
    connect(&greeting_, &QTimer::timeout, this, [this] { Fail(Failure::TimedOut); });
    connect(&silence_, &QTimer::timeout, this, [this] { Fail(Failure::TimedOut); });
    connect(&heartbeat_, &QTimer::timeout, this, [this] { Send(Ping{}); });

    connect(socket, &QTcpSocket::readyRead, this, &Link::ReadSocket);
    connect(socket, &QTcpSocket::disconnected, this, &Link::SocketEnded);
    connect(socket, &QTcpSocket::errorOccurred, this, &Link::SocketEnded);
    greeting_.start();
    // Lines may have come with the connection, before the signals were connected.
    QMetaObject::invokeMethod(this, &Link::ReadSocket, Qt::QueuedConnection);
}

Link::~Link()
{
    Close();
}

void Link::Send(const Message& message)
{
    if (phase_ == Phase::Dead || overflowing_)
        return;
    if (socket_->bytesToWrite() > kMaxUnsent) {
        // Told from the event loop: the owner may be halfway through sending a move.
        overflowing_ = true;
        QMetaObject::invokeMethod(
            this, [this] { Fail(Failure::TimedOut); }, Qt::QueuedConnection);
        return;
    }
    const std::string line = Format(message) + '\n';
    socket_->write(line.data(), qint64(line.size()));
    // Out now rather than when the event loop next runs: a move is sent
    // before its pawn falls, and the fall holds the loop.
    socket_->flush();
    if (phase_ == Phase::Started)
        heartbeat_.start();
}

void Link::Close()
{
    if (phase_ == Phase::Dead)
        return;
    if (phase_ == Phase::Started)
        Send(Bye{});
    if (phase_ == Phase::Dead)
        return;
    Stop();
    disconnect(socket_, nullptr, this, nullptr);
    Farewell(socket_, timing_.greeting);
    socket_ = nullptr;
}

std::unique_ptr<Link> Link::TakeFrom(QPointer<Link>& held, QObject& holder)
{
    if (!held)
        return nullptr;
    disconnect(held, nullptr, &holder, nullptr);
    held->setParent(nullptr);
    std::unique_ptr<Link> link(held.data());
    held = nullptr;
    link->Start();
    return link;
}

void Link::Start()
{
    if (phase_ == Phase::Greeted) {
        phase_ = Phase::Started;
        heartbeat_.start();
        silence_.start();
    }
    // The first owner may have missed the end of a link that died in the greeting.
    QMetaObject::invokeMethod(this, &Link::Resume, Qt::QueuedConnection);
}

QString Link::PeerAddress() const
{
    return socket_ ? socket_->peerAddress().toString() : QString();
}

void Link::Resume()
{
    if (phase_ == Phase::Dead) {
        if (failure_) {
            emit Lost(*failure_);
        }
        return;
    }
    QPointer<Link> alive(this);
    DeliverHeld();
    if (alive && phase_ == Phase::Started)
        ReadSocket();
    if (alive && ended_)
        Fail(Failure::Closed);
}

void Link::ReadSocket()
{
    QPointer<Link> alive(this);
    while (alive && (phase_ == Phase::Greeting || phase_ == Phase::Started) && held_.empty() &&
           socket_->bytesAvailable() > 0) {
        const QByteArray chunk = socket_->read(kReadChunk);
        LineFramer::Lines lines =
            framer_.Feed(std::string_view(chunk.constData(), std::size_t(chunk.size())));
        for (std::string& line : lines.complete)
            held_.push_back(std::move(line));
        DeliverHeld();
    }
}

void Link::SocketEnded()
{
    QPointer<Link> alive(this);
    ReadSocket();
    if (!alive || phase_ == Phase::Dead)
        return;
    // Lines held for the next owner come before the end.
    if (phase_ == Phase::Greeted) {
        ended_ = true;
        return;
    }
    Fail(Failure::Closed);
}

void Link::DeliverHeld()
{
    QPointer<Link> alive(this);
    while (alive && !held_.empty() && (phase_ == Phase::Greeting || phase_ == Phase::Started)) {
        const std::string line = std::move(held_.front());
        held_.pop_front();
        Deliver(line);
    }
    if (alive && held_.empty() && framer_.Overlong())
        Fail(Failure::Protocol);
}

void Link::Deliver(const std::string& line)
{
    if (!CountLine()) {
        Fail(Failure::Flood);
        return;
    }
    // The greeting has a delay of its own.
    if (phase_ == Phase::Started)
        silence_.start();
    const std::optional<Message> message = Parse(line);
    if (!message) {
        Fail(Failure::Protocol);
        return;
    }
    if (phase_ == Phase::Greeting) {
        if (!SentInGreeting(Other(side_), *message)) {
            Fail(Failure::Protocol);
            return;
        }
        greeting_.stop();
        phase_ = Phase::Greeted;
        emit Greeted(*message);
        return;
    }
    if (!SentAfterGreeting(Other(side_), *message)) {
        Fail(Failure::Protocol);
        return;
    }
    if (std::holds_alternative<Bye>(*message)) {
        Fail(Failure::Closed);
        return;
    }
    if (!std::holds_alternative<Ping>(*message))
        emit Received(*message);
}

bool Link::CountLine()
{
    // A ring of the last kMaxLinesPerSecond arrivals: one more within the
    // span of the oldest is one too many.
    const qint64 now = clock_.elapsed();
    qint64& oldest = arrivals_[std::size_t(nextArrival_)];
    if (arrivalCount_ == kMaxLinesPerSecond && now - oldest < timing_.rate.count())
        return false;
    oldest = now;
    nextArrival_ = (nextArrival_ + 1) % kMaxLinesPerSecond;
    arrivalCount_ = std::min(arrivalCount_ + 1, kMaxLinesPerSecond);
    return true;
}

void Link::Fail(Failure failure)
{
    if (phase_ == Phase::Dead)
        return;
    Stop();
    failure_ = failure;
    socket_->abort();
    emit Lost(failure);
}

void Link::Stop()
{
    phase_ = Phase::Dead;
    greeting_.stop();
    heartbeat_.stop();
    silence_.stop();
    held_.clear();
}

}  // namespace net
