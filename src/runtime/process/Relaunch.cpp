/*
 * Rebuilds the program's command line from QCoreApplication and hands it to start().
 */
#include "runtime/process/Relaunch.h"

#include "runtime/process/Process.h"

#include <QCoreApplication>

namespace rt::process {

bool relaunch()
{
    const QString program = QCoreApplication::applicationFilePath();
    // Element 0 is the program name, which start() takes separately.
    const QStringList args = QCoreApplication::arguments().mid(1);
    return start(program, args);
}

} // namespace rt::process
