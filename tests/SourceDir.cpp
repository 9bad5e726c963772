#include "support/SourceDir.h"

QString testsupport::sourceDir() { return QStringLiteral(POS_SOURCE_DIR); }
