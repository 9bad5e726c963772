#pragma once
// Where the local files lie: the folders inside the per-user storage folder,
// and carrying a database over from an older installation.

#include <QString>

class FilePathUtil {
public:
    static QString DB_DIRECTORY();        // "db"
    static QString RESOURCE_DIRECTORY();  // "Tavelo_resource"
    static QString MODULES_DIRECTORY();   // "Tavelo_modules"
    static QString BCK_IMG();             // "Tavelo_img"

    // Folder paths, each ending with the path separator. Built once.
    static QString DB_FULL_PATH();
    static QString RESOURCE_FULL_PATH();
    static QString MODULES_FULL_PATH();
    static QString BCKIMG_PATH();

    static QString getDBUrl(const QString& dbName);
    static QString getResourceUrl(const QString& url);
    static QString getModuleUrl(const QString& url);
    static bool isDebugBuild();

    // Copies a database of an older installation (a "db" folder beside the
    // program folder) to newFile when newFile is missing. Errors are ignored.
    static void copyDBFromOldVersion(const QString& newFile);

    static void reset();
};
