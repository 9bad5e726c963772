#pragma once

#include "ruvo/core/UIComponent.h"

#include <QDateTime>
#include <QTime>

#include <functional>
#include <memory>

namespace ruvo {
class Button;
class List;
} // namespace ruvo

// The cashier panel: the shift list, "取消" and "确定".
class LogoutViewPanel2 : public ruvo::UIComponent {
public:
    static inline const QString LOGIN_CANCEL = QStringLiteral("loginCancel");

    void getCashier();
    void loginButton_clickHandler(rt::Event* e = nullptr);
    ruvo::List* list() const { return list_.get(); }
    // The default-shift query for a time "HHMM".
    static QString defaultShiftSql(const QString& hhmm);
    // The registration query.
    static QString registrationSql();
    // Follow-up of the business date (after "appLogin").
    static void afterBizDate(const QDateTime& bizDate);

protected:
    void createChildren() override;

private:
    std::shared_ptr<ruvo::List> list_;
    std::shared_ptr<ruvo::Button> ok_, cancel_;
};

