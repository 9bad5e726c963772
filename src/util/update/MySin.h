#pragma once
// The start-up check against the maker's update web server: whether another
// program version or profile version is published for the running build.

#include <QString>

#include <functional>
#include <memory>

namespace rt {
class HttpCall;
}

class MySin {
public:
    struct Prompt {
        QString title;
        QString descript;
        QString url; // empty for a failure before the request
    };
    using Callback = std::function<void(const Prompt&)>;

    static MySin& getInstance();
    static void reset();

    // The update web server (plain HTTP); POS_UPDATE_SERVER overrides it.
    static QString updateServer();
    static void setUpdateServer(const QString& url);

    // Starts the check and returns at once.
    void erase(Callback success = {}, Callback error = {});

    QString localAppId, localAppVersion, localProfileVersion;
    QString remoteAppVersion, remoteProfileVersion, remoteDescript, remoteNavigateURL;

    ~MySin();

private:
    MySin() = default;
    std::shared_ptr<rt::HttpCall> call_;   // the check under way
};
