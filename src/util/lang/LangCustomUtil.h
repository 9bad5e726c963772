#pragma once
// Per-hotel custom strings of the Chinese locale: asked of the POS server,
// kept in "assets/locale/custom/zh_CN.xml" of the storage folder and handed
// to the custom layer of the text table.

#include "util/XmlNode.h"

#include <QString>

#include <memory>

class LangCustomUtil {
public:
    LangCustomUtil() = delete;
    static QString hotelOrGroupCode;

    // Refreshes (or drops) the custom layer for the locale.
    static void init(const QString& localeCode);
    // The parsed custom-strings file fileName + ".xml", or null.
    static std::shared_ptr<XmlNode> getXml(const QString& fileName);
    static QString customFolder();
    static void reset();
};
