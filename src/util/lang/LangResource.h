#pragma once
// The process-wide text table: a key is looked up in the per-hotel custom
// layer first, then in the document of the current locale. A key is the
// name of a child element of the root; its value is that element's text.

#include "util/XmlNode.h"

#include <QString>

#include <memory>

class LangResource {
public:
    LangResource() = delete;
    // The main document becomes xml; the custom layer is dropped.
    static void init(std::shared_ptr<XmlNode> xml);
    // The custom layer becomes xml (null drops it).
    static void initCustom(std::shared_ptr<XmlNode> xml);
    // "" without a main document; a non-empty custom text wins.
    static QString getVal(const QString& key);
    static void reset();
};
