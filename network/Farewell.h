#pragma once

#include <chrono>

class QTcpSocket;

namespace net {

// Closes a connection so that what was written still reaches the peer: the
// socket stops sending, reads and forgets the peer's last lines, and goes once
// the peer has closed too, or after `grace`; a peer that sends on past a few
// lines is cut off at once. The application owns the socket meanwhile.
void Farewell(QTcpSocket* socket, std::chrono::milliseconds grace);

}  // namespace net
