#pragma once
// The supervisor check of a request beyond the operator's role limits. The
// opener sets the request (checkFlag "1" bill header, "2" line discount,
// "3" treat payment, "4" whole-bill discount; posMaster, id, dsc, amount5),
// listens to "roleSuccess" (or "roleSuccessEvent" for a treat), shows the
// dialog and calls init(). The request goes to updatePosMasterByPosRole with
// the supervisor's identity; the kind travels with the identification mode
// appended ("0" password, "1" card).
//
// Answers: for a treat, "授权成功,<code>" with a code after the comma raises
// RoleSuccessEvent carrying the code; "授权成功" alone raises "roleSuccess";
// both close the dialog. Every other text is a refusal, shown as the server
// wrote it, and the dialog stays open.

#include "shell/IOpenerFields.h"
#include "view/dialogs/SupervisorCheckPanel.h"

namespace model {
class PosMaster;
}

namespace views {

class FunctionPasswordView : public SupervisorCheckPanel, public IOpenerFields {
public:
    static inline const QString ROLE_SUCCESS = QStringLiteral("roleSuccess");
    static inline const QString ROLE_SUCCESS_EVENT = QStringLiteral("roleSuccessEvent");
    static inline const QString kApproved = QStringLiteral("授权成功");
    static inline const QString kBadId = QStringLiteral("明细编号超出范围");

    FunctionPasswordView();

    QString checkFlag;
    std::shared_ptr<model::PosMaster> posMaster;
    QString id;
    QString dsc;
    QString amount5;

    bool setOpenerField(const QString& name, const rt::Value& value) override;
    bool runOpenerOperation(const QString& name) override;

protected:
    void submit(const std::shared_ptr<model::User>& user, bool byCard) override;

private:
    void answered(const rt::Value& result, const QString& kind);
};

} // namespace views
