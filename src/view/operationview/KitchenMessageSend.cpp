#include "view/operationview/KitchenMessageSend.h"

#include "runtime/remoting/RemotingEvents.h"
#include "service/PosMasterFacade.h"

namespace views {

void sendKitchenMessage(const QString& accnt, const QString& scope, const QString& id, const QString& tableno,
                        const QString& message, std::function<void(const QString&)> answered)
{
    PosMasterFacade::updateKitchenMsg(accnt, kKitchenNotice, scope, id, tableno, tableno, message,
                                      [answered = std::move(answered)](rt::ResultEvent& e) { answered(answerText(e)); });
}

QString answerText(const rt::ResultEvent& e)
{
    const rt::Value& v = e.result();
    return v.isNullOrUndefined() ? QString() : v.toString();
}

} // namespace views
