#pragma once
// A guest, company, member card, reservation or remark found by a lookup.

#include "runtime/events/Event.h"

#include <QString>
#include <memory>

namespace model {

class QueryViewEvent : public rt::Event {
public:
    explicit QueryViewEvent(const QString& type, bool bubbles = false, bool cancelable = false)
        : rt::Event(type, bubbles, cancelable)
    {
    }

    QString accnt = QStringLiteral("");
    QString descript = QStringLiteral("");
    QString saldid = QStringLiteral("");
    QString salesdescript = QStringLiteral("");
    QString posMode = QStringLiteral("");
    QString posModeDescript = QStringLiteral("");
    QString prefer = QStringLiteral("");
    QString cardNo = QStringLiteral("");
    QString remark = QStringLiteral("");
    QString objId = QStringLiteral("");
    QString cardLevel = QStringLiteral("");
    QString cardLevelDes = QStringLiteral("");
    QString cardType = QStringLiteral("");
    QString cardTypeDes = QStringLiteral("");
    QString amount = QStringLiteral("");
    QString guestid = QStringLiteral("");
    QString staticCode = QStringLiteral("");
    QString tempCardNo = QStringLiteral("");

    // A copy keeps the type and flags; the payload starts afresh.
    std::shared_ptr<rt::Event> clone() const override
    {
        return std::make_shared<QueryViewEvent>(type(), bubbles(), cancelable());
    }
};

} // namespace model
