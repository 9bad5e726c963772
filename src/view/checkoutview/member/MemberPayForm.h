#pragma once
// What the member-card payment steps of points, coupons, pay codes and
// two-account cards share beside the payment-form rows: the step sits in a
// member navigator (its parent) and moves to another step with that
// navigator's show, by registered class name; the posting's answer goes out
// as "checkOutEvent" on the navigator, where the checkout listens. The
// handing step sets the fields by name (IOpenerFields) or through the
// setters.
//
// A posting is sent once: while one is out, doOk does nothing; the answer
// or a fault ends it.

#include "shell/IOpenerFields.h"
#include "view/checkoutview/ModeFormBase.h"

#include <functional>

namespace rt {
class FaultEvent;
class ResultEvent;
}

namespace widgets {
class AppViewNavigator;
}

namespace views {

class MemberPayForm : public ModeFormBase, public IOpenerFields {
public:
    // The amount check of the member payments: an unsigned decimal with at
    // least one digit ("12", "12.", ".5", "12.50").
    static bool isPayAmount(const QString& text);
    static inline const QString ILLEGAL_AMOUNT = QStringLiteral("请输入合法的金额！");
    static inline const QString TITLE = QStringLiteral("提示");

    bool setOpenerField(const QString& name, const rt::Value& value) override;
    bool runOpenerOperation(const QString& name) override;

    // The remark stays between payments: a new bill does not empty it.
    void setAccnt(const QString& accnt) override { m_accnt = accnt; }

    QString amount() const { return m_amount; }
    bool posting() const { return m_posting; }

protected:
    using ModeFormBase::ModeFormBase;

    // The navigator that holds the step (nullptr while it stands alone).
    widgets::AppViewNavigator* navigator() const;
    // Shows the step registered under that name in the same navigator.
    ruvo::UIComponent* showStep(const QString& className);
    // "checkOutEvent" with the posting's answer, on the navigator.
    void postedOnNavigator(const QString& billNo);
    // A handler for a posting's answer: ends the posting, then reports it.
    std::function<void(rt::ResultEvent&)> answered();
    // Starts a posting; false when one is already out.
    bool beginPosting();
    void endPosting() { m_posting = false; }
    std::function<void(rt::FaultEvent*)> failed();

    static QString textOf(const rt::Value& v) { return v.isNullOrUndefined() ? QString() : v.toString(); }

private:
    bool m_posting = false;
};

} // namespace views
