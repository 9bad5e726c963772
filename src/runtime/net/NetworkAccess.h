#pragma once
// The one network access manager of the process. The HTTP client, the
// remoting channels and the image loader all send through it, so they share
// connections and cookies.
class QNetworkAccessManager;

namespace rt {

class NetworkAccess {
public:
    // Made on first use, as a child of the application object.
    static QNetworkAccessManager& manager();
    // Drops the manager with every request still under way (no answer of
    // theirs arrives) and its cookies and connections; the next use makes a
    // new one. HttpClient::reset calls it.
    static void reset();
};

} // namespace rt
