#include "network/Farewell.h"

#include <QCoreApplication>
#include <QTcpSocket>
#include <QTimer>

#include <sys/socket.h>

namespace net {
namespace {

// What a peer may still send once told goodbye: its last lines, never more.
// One that goes on is flooding, and is cut off at once.
constexpr qint64 kMostForgotten = 64 * 1024;

// Closing the descriptor at once would reset the connection whenever the
// peer's last lines are still unread, and a reset may take our last line
// with it: only the sending half is shut.
void ShutSending(QTcpSocket* socket)
{
    ::shutdown(int(socket->socketDescriptor()), SHUT_WR);
}

}  // namespace

void Farewell(QTcpSocket* socket, std::chrono::milliseconds grace)
{
    if (socket->state() != QAbstractSocket::ConnectedState) {
        socket->deleteLater();
        return;
    }
    socket->setParent(QCoreApplication::instance());
    socket->setReadBufferSize(kMostForgotten);
    QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, forgotten = qint64(0)]() mutable {
        forgotten += socket->skip(socket->bytesAvailable());
        if (forgotten > kMostForgotten) {
            socket->abort();
            socket->deleteLater();
        }
    });
    QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    // The socket's own timer: one left behind by each connection would pile up.
    auto* timer = new QTimer(socket);
    timer->setSingleShot(true);
    QObject::connect(timer, &QTimer::timeout, socket, [socket] {
        socket->abort();
        socket->deleteLater();
    });
    timer->start(grace);
    socket->flush();
    if (socket->bytesToWrite() == 0) {
        ShutSending(socket);
        return;
    }
    QObject::connect(socket, &QTcpSocket::bytesWritten, socket, [socket] {
        if (socket->bytesToWrite() == 0)
            ShutSending(socket);
    });
}

}  // namespace net
