#pragma once
// Where the checkout lies, for tests that read the bundled files. Defined once
// in the test main so that the test objects themselves do not carry the path
// (they compile the same in every checkout and share the compile cache).

#include <QString>

namespace testsupport {

QString sourceDir();

} // namespace testsupport
