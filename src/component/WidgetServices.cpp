/*
 * Holds one process-wide set of service functions, filled with defaults on first use. Callers
 * reach it through get() and may replace single functions in place; reset() writes the defaults
 * back.
 */
#include "component/WidgetServices.h"

#include "runtime/process/Process.h"

namespace widgets {

namespace {
WidgetServices defaults()
{
    WidgetServices s;
    s.getFileUrl = [](const QString&) { return QString(); };
    // Calls neither callback, so code that waits for a result or a fault hears nothing until a
    // real service is installed.
    s.getDataBySql = [](const QString&, std::function<void(const rt::Value&)>,
                        std::function<void(const rt::Value&)>) {};
    s.getCodeTranSaction = [] { return rt::Value(); };
    s.readSetting = [](const QString&, const QString&) { return QString(); };
    s.openWithDefaultProgram = [](const QString& path) { return rt::process::openUrl(path); };
    s.useSoftKeyBoard = [] { return false; };
    s.sysOption = [](const QString&, const QString&) { return QString(); };
    s.selectedLinkGroup = [] { return QString(); };
    return s;
}
WidgetServices& instance()
{
    static WidgetServices s = defaults();
    return s;
}
} // namespace

WidgetServices& WidgetServices::get()
{
    return instance();
}

void WidgetServices::reset()
{
    // Assigns into the same object, so references obtained from get() stay valid and see the
    // defaults.
    instance() = defaults();
}

} // namespace widgets
