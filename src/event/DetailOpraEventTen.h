#pragma once
// A line service charge: rate and charge amount.

#include "runtime/events/Event.h"

#include <QString>
#include <memory>

namespace model {

class DetailOpraEventTen : public rt::Event {
public:
    explicit DetailOpraEventTen(const QString& type, bool bubbles = false, bool cancelable = false)
        : rt::Event(type, bubbles, cancelable)
    {
    }

    QString srv0 = QStringLiteral("");
    QString srv = QStringLiteral("");

    // The hearing panel's check of the typed rate: "" when it is a number from
    // 0 to 1, else the text to show (under checkTitle()).
    static QString checkRate(const QString& srv0);
    static QString checkTitle() { return QStringLiteral("服务费提醒"); }

    // A copy keeps the type and flags; the payload starts afresh.
    std::shared_ptr<rt::Event> clone() const override
    {
        return std::make_shared<DetailOpraEventTen>(type(), bubbles(), cancelable());
    }
};

} // namespace model
