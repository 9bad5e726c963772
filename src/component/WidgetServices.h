#pragma once
// The few services of the layers above the widget set (asset lookup, server
// queries, the local cache of payment codes, per-user settings, the shell's
// switches). The upper layers install them at start-up; tests fake them.
#include <QString>
#include <functional>
#include <memory>

#include "runtime/value/Value.h"

namespace widgets {

struct WidgetServices {
    // Address of "assets/<name>" (user folder first, then program folder); "" when none.
    std::function<QString(const QString& name)> getFileUrl;
    // One remote query; onResult gets the result rows (an array of arrays).
    std::function<void(const QString& sql, std::function<void(const rt::Value& rows)> onResult,
                       std::function<void(const rt::Value& fault)> onFault)>
        getDataBySql;
    // The cached payment codes (array of records with code/descript), or undefined.
    std::function<rt::Value()> getCodeTranSaction;
    // A value of a per-user settings store.
    std::function<QString(const QString& store, const QString& key)> readSetting;
    // Opens a local file with the system's default program (never a shell).
    std::function<bool(const QString& path)> openWithDefaultProgram;
    // The workstation's on-screen keyboard switch.
    std::function<bool()> useSoftKeyBoard;
    // A cached system option of the session's hotel ("" when there is none).
    std::function<QString(const QString& catalog, const QString& item)> sysOption;
    // The link group of the table selected on the table map ("" for none);
    // every table tile greys the tiles of that group.
    std::function<QString()> selectedLinkGroup;

    // The installed services (never empty functions: safe defaults).
    static WidgetServices& get();
    // Puts the safe defaults back (tests).
    static void reset();
};

} // namespace widgets
