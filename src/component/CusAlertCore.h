#pragma once

#include <QString>

namespace widgets {

// A sink for texts of the local devices: shows nothing.
class CusAlertCore {
public:
    static void show(const QString& msg, const QString& title = QString()) { (void)msg; (void)title; }
};

} // namespace widgets
