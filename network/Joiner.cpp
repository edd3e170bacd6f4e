#include "network/Joiner.h"

#include <QHostAddress>
#include <QRegularExpression>
#include <QTcpSocket>

#include <algorithm>

namespace net {
namespace {

// The longest name the DNS has, with brackets and a port.
constexpr qsizetype kMaxAddressChars = 253 + 8;
constexpr int kMaxPortDigits = 5;

bool IsIPv6(const QString& text)
{
    QHostAddress address;
    return address.setAddress(text) && address.protocol() == QAbstractSocket::IPv6Protocol;
}

// A name of letters, digits and hyphens between dots, or, when it is all
// digits and dots, an IPv4 address written in full.
bool IsNameOrIPv4(const QString& text)
{
    static const QRegularExpression name(
        QStringLiteral("^(?=.{1,253}$)([A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?)(\\.[A-Za-z0-9]([A-Za-z0-"
                       "9-]{0,61}[A-Za-z0-9])?)*\\.?$"));
    static const QRegularExpression numeric(QStringLiteral("^[0-9.]+$"));
    if (!numeric.match(text).hasMatch())
        return name.match(text).hasMatch();
    QHostAddress address;
    return text.count(QLatin1Char('.')) == 3 && address.setAddress(text) &&
           address.protocol() == QAbstractSocket::IPv4Protocol;
}

std::optional<quint16> PortOf(const QString& text)
{
    if (text.isEmpty() || text.size() > kMaxPortDigits ||
        !std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return std::nullopt;
    const int port = text.toInt();
    if (port < 1 || port > 65535)
        return std::nullopt;
    return quint16(port);
}

Failure FailureOf(QAbstractSocket::SocketError error)
{
    switch (error) {
    case QAbstractSocket::HostNotFoundError:
        return Failure::BadAddress;
    case QAbstractSocket::SocketTimeoutError:
        return Failure::TimedOut;
    default:
        return Failure::NobodyThere;
    }
}

Failure FailureOf(Refusal why)
{
    switch (why) {
    case Refusal::Code:
        return Failure::WrongCode;
    case Refusal::Version:
        return Failure::Version;
    case Refusal::Busy:
        return Failure::Busy;
    }
    return Failure::Refused;
}

// The host of an address and its port as written, if any.
struct HostAndPort {
    QString host;
    std::optional<QString> port;
};

// "[v6]" or "[v6]:port".
std::optional<HostAndPort> SplitBracketed(const QString& address)
{
    const qsizetype close = address.indexOf(QLatin1Char(']'));
    if (close < 0)
        return std::nullopt;
    const QString rest = address.mid(close + 1);
    if (!rest.isEmpty() && !rest.startsWith(QLatin1Char(':')))
        return std::nullopt;
    HostAndPort split{address.mid(1, close - 1), std::nullopt};
    if (!rest.isEmpty())
        split.port = rest.mid(1);
    return IsIPv6(split.host) ? std::optional(split) : std::nullopt;
}

// A bracketed IPv6 address, a bare one (it has colons of its own and no
// port), or a name or IPv4 address with or without ":port".
std::optional<HostAndPort> Split(const QString& address)
{
    if (address.startsWith(QLatin1Char('[')))
        return SplitBracketed(address);
    if (address.count(QLatin1Char(':')) > 1)
        return IsIPv6(address) ? std::optional(HostAndPort{address, std::nullopt}) : std::nullopt;
    const qsizetype colon = address.indexOf(QLatin1Char(':'));
    HostAndPort split{address.left(colon), std::nullopt};
    if (colon >= 0)
        split.port = address.mid(colon + 1);
    return IsNameOrIPv4(split.host) ? std::optional(split) : std::nullopt;
}

}  // namespace

std::optional<Address> ParseAddress(const QString& text)
{
    const QString address = text.trimmed();
    if (address.isEmpty() || address.size() > kMaxAddressChars)
        return std::nullopt;
    const std::optional<HostAndPort> split = Split(address);
    if (!split)
        return std::nullopt;
    Address where;
    where.host = split->host;
    if (split->port) {
        const auto number = PortOf(*split->port);
        if (!number)
            return std::nullopt;
        where.port = *number;
    }
    return where;
}

Joiner::Joiner(Timing timing) : timing_(timing)
{
    connecting_.setSingleShot(true);
    connecting_.setInterval(timing.connect);
    connect(&connecting_, &QTimer::timeout, this, [this] { Fail(Failure::TimedOut); });
}

Joiner::~Joiner() = default;

void Joiner::Connect(const QString& address, const QString& code)
{
    Reset();
    const auto where = ParseAddress(address);
    code_ = code.trimmed().toStdString();
    const bool codeReadable =
        code_.size() == std::size_t{kCodeDigits} &&
        std::all_of(code_.begin(), code_.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!where || !codeReadable) {
        const Failure failure = where ? Failure::WrongCode : Failure::BadAddress;
        QMetaObject::invokeMethod(
            this, [this, failure] { emit Failed(failure); }, Qt::QueuedConnection);
        return;
    }
    socket_ = new QTcpSocket(this);
    connect(socket_, &QTcpSocket::connected, this, &Joiner::Connected);
    connect(socket_, &QTcpSocket::errorOccurred, this, &Joiner::SocketFailed);
    connecting_.start();
    socket_->connectToHost(where->host, where->port);
}

std::unique_ptr<Link> Joiner::TakeLink()
{
    return joined_ ? Link::TakeFrom(link_, *this) : nullptr;
}

void Joiner::Connected()
{
    connecting_.stop();
    disconnect(socket_, nullptr, this, nullptr);
    link_ = new Link(socket_, Side::Joiner, timing_);
    link_->setParent(this);
    socket_ = nullptr;
    connect(link_, &Link::Greeted, this, &Joiner::Greeted);
    connect(link_, &Link::Lost, this, [this](Failure failure) {
        // A host that closes without a word, during the greeting, refuses us.
        if (!joined_)
            Fail(failure == Failure::Closed ? Failure::Refused : failure);
    });
    link_->Send(Hello{kVersion, code_});
}

void Joiner::SocketFailed()
{
    Fail(FailureOf(socket_->error()));
}

void Joiner::Greeted(const Message& message)
{
    if (const Refuse* refuse = std::get_if<Refuse>(&message)) {
        Fail(FailureOf(refuse->why));
        return;
    }
    if (std::get<Welcome>(message).version != kVersion) {
        Fail(Failure::Version);
        return;
    }
    joined_ = true;
    emit Joined();
}

void Joiner::Reset()
{
    connecting_.stop();
    joined_ = false;
    if (socket_) {
        socket_->abort();
        socket_->deleteLater();
        socket_ = nullptr;
    }
    if (link_) {
        link_->deleteLater();
        link_ = nullptr;
    }
}

void Joiner::Fail(Failure failure)
{
    Reset();
    emit Failed(failure);
}

}  // namespace net
