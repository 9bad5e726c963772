/*
 * Answers whether a user holds a right by searching the grants first and, when none matches, the
 * catalogue for a refusal text. The result is either granted, refused with its catalogue row, or
 * undefined with no row. supervisorMayAuthorise reads that same result afterwards.
 */
#include "entity/RightsRules.h"
#include "entity/PosRightCodes.h"

namespace model {

bool RightCheck::supervisorMayAuthorise() const
{
    // An undefined right leaves posAuth null, hence the test before the dereference.
    return !granted && posAuth && posAuth->authFlag().startsWith(QLatin1Char('1'));
}

RightCheck checkRight(const QString& rightCode, const QString& userCode, const QString& hotelGroupId,
                      const QString& hotelId, const std::vector<std::shared_ptr<UserPosAuthUserAuth>>& grants,
                      const std::vector<std::shared_ptr<UserPosAuth>>& catalogue)
{
    RightCheck out;
    const auto inScope = [&](const EntityInfo& r) { return r.hotelGroupId() == hotelGroupId && r.hotelId() == hotelId; };
    const auto grantedFor = [&](const QString& authCode) {
        // Qt treats null and empty strings as equal, so without the isNull test a null user code
        // would match a grant whose user code is empty.
        for (const auto& g : grants)
            if (g && inScope(*g) && !userCode.isNull() && g->userCode() == userCode && g->authCode() == authCode)
                return true;
        return false;
    };
    // A "*" grant covers any code, even one absent from the catalogue. An empty rightCode can pass
    // only this way.
    if (grantedFor(QStringLiteral("*")) || (!rightCode.isEmpty() && grantedFor(rightCode))) {
        out.granted = true;
        out.msg = QStringLiteral("1");
        return out;
    }
    for (const auto& a : catalogue) {
        if (a && inScope(*a) && a->code() == rightCode) {
            out.posAuth = a;
            out.msg = QStringLiteral("您的权限不足！\n权限代码：") + rightCode + QStringLiteral(" 权限描述：") + a->descript();
            return out;
        }
    }
    out.msg = QStringLiteral("权限未定义,请联系工程师检查!");
    return out;
}

} // namespace model
