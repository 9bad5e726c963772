#pragma once
// The outcome of a bank-card terminal request: "save_sign" with the voucher
// number of the stored record in batchNo, or "save_sign_faild".
#include "runtime/events/Event.h"

#include <QString>

class PosEvent : public rt::Event {
public:
    static inline const QString SAVE_SIGN = QStringLiteral("save_sign");
    static inline const QString SAVE_SIGN_FAILD = QStringLiteral("save_sign_faild");
    // Declared for the terminal's surface; nothing sends them.
    static inline const QString POS_SUCCESS = QStringLiteral("pos_success");
    static inline const QString POS_FAILED = QStringLiteral("pos_failed");

    explicit PosEvent(const QString& type, QString batchNo = {}) : rt::Event(type), batchNo(std::move(batchNo)) {}

    std::shared_ptr<rt::Event> clone() const override
    {
        auto copy = std::make_shared<PosEvent>(type(), batchNo);
        copy->faultMessage = faultMessage;
        return copy;
    }

    QString batchNo;
    QString faultMessage;
};
