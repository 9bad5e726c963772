#pragma once
// Connection settings of the remoting client: the server base address, the
// AMF endpoint of the shared channel and the request time-out. Static only.

#include <QString>

class RemoteConn {
public:
    RemoteConn() = delete;

    static QString url;                // the server base address

    static QString endpointCenter;     // set at login, read by nothing
    static QString endpoint;           // AMF endpoint; base of the login-centre address
    static QString fileServiceURL;     // set at login, read by nothing
    static QString messageEndpoint;    // set at login, read by nothing
    static QString messageServiceId;   // "my-polling-amf", unused
    static bool NEED_LOCAL_QUERY;      // true: option look-ups come from the local cache
    static int requestTimeout;         // seconds; given to every Service at construction
    static int maxRequestTimeout;      // 600, unused

    // Everything back to the values the program starts with.
    static void reset();
};
