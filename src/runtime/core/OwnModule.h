#pragma once
// Loads one of the program's own modules (a shared object standing beside
// the code of the runtime, in the modules' folder beside the program, or
// along the run path) and answers its entry point's table.
#include <QString>

namespace rt {

// The table answered by the module's C entry `entry` (a function taking
// nothing). nullptr with the reason in `error` when the module is missing or
// cannot be loaded; nullptr with `error` left as it was when the module has
// no such entry. The module stays loaded for the life of the process.
const void* loadModuleTable(const char* module, const char* entry, QString& error);

} // namespace rt
