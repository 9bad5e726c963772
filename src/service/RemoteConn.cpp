/*
 * Defines the process-wide connection settings and restores them on demand. Service reads endpoint
 * when it builds a channel set and requestTimeout when it is constructed, so later changes do not
 * alter those already built.
 */
#include "service/RemoteConn.h"

QString RemoteConn::url = QStringLiteral("http://127.0.0.1:8080");
QString RemoteConn::endpointCenter;
QString RemoteConn::endpoint = QStringLiteral("http://127.0.0.1:8080/pos/messagebroker/amf");
QString RemoteConn::fileServiceURL;
QString RemoteConn::messageEndpoint;
QString RemoteConn::messageServiceId = QStringLiteral("my-polling-amf");
bool RemoteConn::NEED_LOCAL_QUERY = true;
int RemoteConn::requestTimeout = 600;
int RemoteConn::maxRequestTimeout = 600;

// Repeats the initial values above; change both together.
void RemoteConn::reset()
{
    url = QStringLiteral("http://127.0.0.1:8080");
    endpointCenter = QString();
    endpoint = QStringLiteral("http://127.0.0.1:8080/pos/messagebroker/amf");
    fileServiceURL = QString();
    messageEndpoint = QString();
    messageServiceId = QStringLiteral("my-polling-amf");
    NEED_LOCAL_QUERY = true;
    requestTimeout = 600;
    maxRequestTimeout = 600;
}
