#pragma once
// Lends one right of another user for one action. The guarding screen sets
// `authCode`, listens to "authorizationSuccess", shows the dialog and calls
// init(); the identity and the right go to saveLogAndAuthorization. Only the
// exact answer "授权成功" approves: the dialog raises "authorizationSuccess",
// closes and calls `callback`; any other text is shown as written and the
// dialog stays open. "取消" closes it and calls `callback` without an event.

#include "shell/IOpenerFields.h"
#include "view/dialogs/SupervisorCheckPanel.h"

#include <functional>

namespace views {

class AuthorizationWnd : public SupervisorCheckPanel, public IOpenerFields {
public:
    static inline const QString AUTHORIZATION_SUCCESS = QStringLiteral("authorizationSuccess");

    QString authCode;
    // Called whenever the dialog closes itself (after a success and on "取消").
    std::function<void()> callback;

    void cancel() override;

    bool setOpenerField(const QString& name, const rt::Value& value) override;
    bool runOpenerOperation(const QString& name) override;

protected:
    void submit(const std::shared_ptr<model::User>& user, bool byCard) override;

private:
    void closeWithCallback();
};

} // namespace views
