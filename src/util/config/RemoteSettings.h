#pragma once
// The remoting settings that the configuration file sets: the request
// time-out and the endpoints of the older layout. They are the fields of
// the remoting client's RemoteConn, reached here so that the configuration
// does not depend on how the remoting client keeps them.

#include <QString>

class RemoteSettings {
public:
    static int requestTimeout();           // seconds, 600
    static void setRequestTimeout(int s);
    static void setEndpoint(const QString& e);
    static void setEndpointCenter(const QString& e);
    static QString endpoint();
    static QString endpointCenter();
    static void reset();
};
