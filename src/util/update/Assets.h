#pragma once
// Asset files by name: the copy in the storage folder's "assets" folder wins
// over the program folder's. Asset packs (zip archives) replace the storage
// copies as a whole; their entries are written only inside that "assets"
// folder.

#include "runtime/events/EventDispatcher.h"

#include <QString>

#include <memory>

class AssetsUtil : public rt::EventDispatcher {
public:
    static AssetsUtil& getInstance();
    static void reset();

    QString curVersionNumber;
    QString latestVersionNumber;
    QString latestVersionLabel;
    QString description;
    QString assetsUpdateUrl;
    bool available = false;
    QString storageFile; // the per-user storage folder

    // The file's path, or a null QString.
    QString getFile(const QString& filename) const;
    void check();
    void update();

    // The published list's address (plain HTTP, path "/nolt/assetsupdate.xml").
    static QString listUrl();
    static void setListUrl(const QString& url);

    // Writes the entries of an archive under "assets/" into the storage
    // folder, replacing the folder. False (nothing changed) when the archive
    // cannot be read. Entries outside "assets/", absolute or climbing with
    // ".." are skipped.
    bool applyPack(const QByteArray& archive, QStringList* skipped = nullptr);

private:
    AssetsUtil();
    void send(const QString& type, int progress = 0);
    QString listText_;
};

class Assets {
public:
    static QString getFile(const QString& filename);
    // A file URL for the image components, or a null QString.
    static QString getFileUrl(const QString& filename);
    static QString getTextValue(const QString& name);
    static void reset();
};
