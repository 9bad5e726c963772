/*
 * Sends a supervisor's identity with the request the opener described, and sorts the answer into
 * approval with a code, plain approval or refusal. The opener's fields arrive by name through
 * setOpenerField(), the base panel calls submit() once the identity is complete, and answered()
 * ends the exchange. The request fields stay set after a refusal, so another supervisor can try at
 * once.
 */
#include "view/dialogs/FunctionPasswordView.h"

#include "entity/PosMaster.h"
#include "entity/User.h"
#include "event/RoleSuccessEvent.h"
#include "runtime/remoting/RemotingEvents.h"
#include "service/facade/PosRoleDiscountsFacade.h"

#include <limits>

namespace views {

namespace {
// The line id as the server takes it: 0 when empty; false for text that is
// no whole number or does not fit 32 bits (never wrapped onto another id).
bool lineId(const QString& text, qint64* out)
{
    const QString t = text.trimmed();
    if (t.isEmpty()) {
        *out = 0;
        return true;
    }
    bool ok = false;
    const qint64 v = t.toLongLong(&ok);
    if (!ok || v < std::numeric_limits<qint32>::min() || v > std::numeric_limits<qint32>::max())
        return false;
    *out = v;
    return true;
}

QString text(const rt::Value& v)
{
    return v.isNullOrUndefined() ? QString() : v.toString();
}
} // namespace

FunctionPasswordView::FunctionPasswordView() : posMaster(std::make_shared<model::PosMaster>()) {}

bool FunctionPasswordView::setOpenerField(const QString& name, const rt::Value& value)
{
    if (name == QLatin1String("posMaster")) {
        auto pm = value.as<model::PosMaster>();
        // A value of another type gives an empty bill, so the pointer is not left null or on the
        // previous bill.
        posMaster = pm ? pm : std::make_shared<model::PosMaster>();
        return true;
    }
    // Picks the text field that belongs to the name; an unknown name changes nothing and is
    // reported with false.
    QString* field = name == QLatin1String("checkFlag") ? &checkFlag
                     : name == QLatin1String("id")      ? &id
                     : name == QLatin1String("dsc")     ? &dsc
                     : name == QLatin1String("amount5") ? &amount5
                                                        : nullptr;
    if (!field)
        return false;
    *field = text(value);
    return true;
}

bool FunctionPasswordView::runOpenerOperation(const QString& name)
{
    if (name != QLatin1String("init"))
        return false;
    init();
    return true;
}

void FunctionPasswordView::submit(const std::shared_ptr<model::User>& user, bool byCard)
{
    qint64 line = 0;
    // Checked before checkFlag is touched or anything is sent.
    if (!lineId(id, &line)) {
        refuse(kBadId);
        return;
    }
    // Only the first character is the kind, since an earlier attempt has already appended its
    // mode. A treat "3" tried by card becomes "31"; a second try by password makes it "30", not
    // "310".
    const QString kind = checkFlag.left(1);
    checkFlag = kind + (byCard ? QStringLiteral("1") : QStringLiteral("0"));
    std::weak_ptr<int> guard = alive();
    PosRoleDiscountsFacade::updatePosMasterByPosRole(posMaster ? posMaster : std::make_shared<model::PosMaster>(), line,
                                                     checkFlag, user, dsc, amount5,
                                                     [this, guard, kind](rt::ResultEvent& e) {
                                                         // The kind travels with the request, because
                                                         // checkFlag now has two characters and may change
                                                         // before the answer comes.
                                                         if (!guard.expired())
                                                             answered(e.result(), kind);
                                                     });
}

void FunctionPasswordView::answered(const rt::Value& result, const QString& kind)
{
    if (!result.isString())
        return;
    const QString answer = result.toString();
    const qsizetype comma = answer.indexOf(QLatin1Char(','));
    // For a treat, "授权成功,A12,x" gives the code "A12". With nothing after the comma the text falls
    // through, is not equal to the bare approval either, and ends as a refusal.
    if (kind == QLatin1String("3") && comma >= 0 && answer.left(comma) == kApproved) {
        const QString code = answer.mid(comma + 1).section(QLatin1Char(','), 0, 0);
        if (!code.isEmpty()) {
            auto e = std::make_shared<model::RoleSuccessEvent>(ROLE_SUCCESS_EVENT);
            e->code = code;
            dispatchEvent(e);
            close();
            return;
        }
    }
    if (answer == kApproved) {
        dispatchEvent(std::make_shared<rt::Event>(ROLE_SUCCESS));
        close();
        return;
    }
    refuse(answer);
}

} // namespace views
