#pragma once
// Language files by name (an updated copy in the storage folder first, else
// the program folder's "assets/locale/language"), and bringing the storage
// copies up to date from a published resource list ("resource.xml").

#include "event/ResourceLoadEvent.h"
#include "runtime/events/EventDispatcher.h"
#include "util/update/ResourceList.h"
#include "util/update/TimeoutLoader.h"
#include "util/XmlNode.h"

#include <QString>
#include <QVector>

#include <memory>

class ResourceLoadUtil : public rt::EventDispatcher {
public:
    static ResourceLoadUtil& getInstance();
    static void reset();

    QString storageFile;           // folder of the updated files and the local list; none by default
    QString remoteResourceXmlUrl;  // address of the published list; none by default
    QString localResourceXmlUrl() const;
    QString curVersionNumber;
    QString latestVersionNumber;
    QString description;
    bool available = false;
    bool force = false;

    QString getFile(const QString& filename) const;
    void check();
    void update();

    int totalCount() const { return static_cast<int>(queue_.size()); }
    int position() const { return position_; }

private:
    ResourceLoadUtil();
    void step();
    void fetched(const SF& sf, bool ok);
    void finish();
    void readLocalList();

    std::shared_ptr<XmlNode> local_;
    std::shared_ptr<XmlNode> published_;
    QString publishedText_;
    QVector<SF> queue_;
    int position_ = 0;
    // The list request and the file request under way; both time out as
    // I/O errors do (10,000 and 15,000 ms).
    TimeoutLoader listLoader_;
    TimeoutLoader fileLoader_;

public:
    ~ResourceLoadUtil() override;
};
