// The module's one exported symbol: makes the application object.
#include "reportviewer/ReportViewerApp.h"

#include <gsf/gsf.h>

#include <mutex>

extern "C" __attribute__((visibility("default"))) reportviewer::ReportViewer* nolt_report_viewer_create()
{
    static std::once_flag started;
    std::call_once(started, [] { gsf_init(); });
    return new reportviewer::ReportViewerApp();
}
