#pragma once
// A bank-card terminal service: one object per request.
#include "runtime/events/EventDispatcher.h"

#include <QString>

class IPosMisService : public rt::EventDispatcher {
public:
    // A purchase "05" or a late registration "20".
    virtual void consumeLow(const QString& request) = 0;
    // A void "04".
    virtual void consumeCancel(const QString& request) = 0;
    virtual void setTaCode(const QString& taCode) = 0;
    virtual void setAccnt(const QString& accnt) = 0;
    virtual void setAccntType(const QString& accntType) = 0;
};
