/*
 * Forwards each call straight to RemoteConn and stores nothing itself, so a change made on either
 * side shows at once on the other.
 */
#include "util/config/RemoteSettings.h"

#include "service/RemoteConn.h"

int RemoteSettings::requestTimeout() { return RemoteConn::requestTimeout; }
void RemoteSettings::setRequestTimeout(int t) { RemoteConn::requestTimeout = t; }
void RemoteSettings::setEndpoint(const QString& e) { RemoteConn::endpoint = e; }
void RemoteSettings::setEndpointCenter(const QString& e) { RemoteConn::endpointCenter = e; }
QString RemoteSettings::endpoint() { return RemoteConn::endpoint; }
QString RemoteSettings::endpointCenter() { return RemoteConn::endpointCenter; }
void RemoteSettings::reset() { RemoteConn::reset(); }
