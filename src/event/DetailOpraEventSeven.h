#pragma once
// Cooking requirements chosen for one line or several.

#include "runtime/events/Event.h"

#include <QString>
#include <memory>
#include <vector>

namespace model {
class PosConddtl;

class DetailOpraEventSeven : public rt::Event {
public:
    explicit DetailOpraEventSeven(const QString& type, bool bubbles = false, bool cancelable = false)
        : rt::Event(type, bubbles, cancelable)
    {
    }

    QString codes = QStringLiteral("");
    QString cook = QStringLiteral("");
    QString remark = QStringLiteral("");
    bool addFlag = true;
    std::vector<std::shared_ptr<PosConddtl>> cookList;

    // A copy keeps the type and flags; the payload starts afresh.
    std::shared_ptr<rt::Event> clone() const override
    {
        return std::make_shared<DetailOpraEventSeven>(type(), bubbles(), cancelable());
    }
};

} // namespace model
