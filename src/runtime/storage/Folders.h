#pragma once
// The three folders the program works in. Each can be pointed elsewhere
// (tests, the demo): by a setter, or by the environment variables
// POS_PROGRAM_DIR, POS_HOME (per-user storage), POS_DOCUMENTS and POS_DESKTOP.

#include <QString>

namespace rt {

class Folders {
public:
    // The folder the program was installed in (config.xml, assets, db).
    static QString programDir();
    // The per-user application storage folder (databases, settings stores).
    static QString storageDir();
    // The user's documents folder.
    static QString documentsDir();
    // The user's desktop folder (where the file-open dialog starts).
    static QString desktopDir();

    static void setProgramDir(const QString& dir);
    static void setStorageDir(const QString& dir);
    static void setDocumentsDir(const QString& dir);
    static void setDesktopDir(const QString& dir);

    // Forgets the overrides set by the setters.
    static void reset();
};

} // namespace rt
