#pragma once
// One connection of the local interface client: the socket, the command code
// it was opened for, its address key and the reader that cuts its frames.
#include "posInterface/IntFrameReader.h"
#include "runtime/net/TcpSocket.h"

#include <QString>

class IntSocket {
public:
    IntSocket(QString handler, QString key) : handler(std::move(handler)), key(std::move(key)) {}

    bool connected() const { return socket.connected(); }

    const QString handler;   // the command code
    const QString key;       // host, [port,] code joined by ":"
    rt::TcpSocket socket;
    IntFrameReader reader;
    bool retired = false;    // out of the table: nothing more is read or reported
};
