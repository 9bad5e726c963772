#pragma once

#include <QString>

class UUIDUtil {
public:
    UUIDUtil() = delete;
    // "IOS-" and a unique identifier, created once and kept in the store
    // "com.zarvelle.uuid" under "comzarvelleuuid".
    static QString getUUID();
};
