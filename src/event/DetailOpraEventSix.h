#pragma once
// A line discount: reason, payable fraction and discount amount.

#include "runtime/events/Event.h"

#include <QString>
#include <memory>

namespace model {

class DetailOpraEventSix : public rt::Event {
public:
    explicit DetailOpraEventSix(const QString& type, bool bubbles = false, bool cancelable = false)
        : rt::Event(type, bubbles, cancelable)
    {
    }

    QString reason = QStringLiteral("");
    QString amount5 = QStringLiteral("");
    QString dec = QStringLiteral("");

    // The hearing panel's check of the typed payable fraction: "" when it is a
    // number from 0 to 1, else the text to show (under checkTitle()).
    static QString checkRate(const QString& amount5);
    static QString checkTitle() { return QStringLiteral("折扣提醒"); }

    // A copy keeps the type and flags; the payload starts afresh.
    std::shared_ptr<rt::Event> clone() const override
    {
        return std::make_shared<DetailOpraEventSix>(type(), bubbles(), cancelable());
    }
};

} // namespace model
