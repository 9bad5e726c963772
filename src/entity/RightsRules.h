#pragma once
// Evaluation of a POS right ("pos!module!action") against the cached rights
// catalogue (UserPosAuth) and the user's grants (UserPosAuthUserAuth).

#include "entity/UserPosAuth.h"
#include "entity/UserPosAuthUserAuth.h"

#include <QString>
#include <memory>
#include <vector>

namespace model {

struct RightCheck {
    bool granted = false;
    // "1" when granted, else the refusal text to show (under rightRefusalTitle()).
    QString msg;
    // The catalogue row when the right exists but is not granted.
    std::shared_ptr<UserPosAuth> posAuth;
    // A refused right whose catalogue row lets a supervisor authorise the action
    // instead (position 1 of authFlag is "1").
    bool supervisorMayAuthorise() const;
};

inline QString rightRefusalTitle() { return QStringLiteral("提示信息:"); }

// Grants and catalogue rows of other hotel groups or hotels are not considered.
RightCheck checkRight(const QString& rightCode, const QString& userCode, const QString& hotelGroupId,
                      const QString& hotelId, const std::vector<std::shared_ptr<UserPosAuthUserAuth>>& grants,
                      const std::vector<std::shared_ptr<UserPosAuth>>& catalogue);

} // namespace model
