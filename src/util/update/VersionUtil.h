#pragma once
// The client version check against the POS server's version file, and the
// download of a new installer, which is started only when its detached
// Ed25519 signature (the installer's address + ".sig") checks against the
// public key of the workstation setting "update_public_key".

#include "runtime/events/EventDispatcher.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

class VersionUtil : public rt::EventDispatcher {
public:
    static VersionUtil& getInstance();
    static void reset();

    QString updateURL;
    QString curVersionNumber;
    QString curVersionLable;
    QString latestVersionNumber;
    QString latestVersionLabel;
    QString airUrl;
    QString airName;
    QString description;
    QString navigateURL;
    bool available = false;
    // Where the last download was saved ("" before).
    QString savedFile;

    void checkVersion();
    void download();

    // Compares dot-separated versions part by part as whole numbers
    // ("1.2.10" is newer than "1.2.9"; missing parts count as 0). Nothing
    // when a part is not a whole number.
    static std::optional<int> compareVersions(const QString& a, const QString& b);
    // Whether the published version differs from the running one.
    static bool versionsDiffer(const QString& running, const QString& published);

    // Platform hooks (tests replace them).
    static bool debugRuntime;                       // a debugging runtime saves but never starts
    static std::function<void()> quitProgram;       // called 200 ms after the installer started

private:
    VersionUtil();
    void fault(const QString& type, const QString& why);
    void send(const QString& type, int progress = 0);
    // folder: the one made for the installer, or empty
    void finishDownload(const QString& path, const QString& folder, const QByteArray& signature);
};

// Runs the check with the busy mask and the prompt, and keeps the verdict.
class VersionUpdateManager {
public:
    static bool versionInvalid;
    static void checkVersionUpdate();

    // How the manager asks the operator (the shell installs the message box
    // here) and, when set, how it shows the busy mask (by default "maskAdd"
    // and "maskRemove" on the application bus).
    struct Ui {
        std::function<void(const QString& text, int progress)> maskAdd;
        std::function<void()> maskRemove;
        // Shows title/text with OK and Cancel; onOk runs on OK.
        std::function<void(const QString& title, const QString& text, std::function<void()> onOk)> confirm;
    };
    static void setUi(Ui ui);
    static QString versionUrl();
    static void reset();
};
