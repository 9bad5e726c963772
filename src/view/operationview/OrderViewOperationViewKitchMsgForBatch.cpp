/*
 * Sends one kitchen message for a list of lines by replacing only the sending step of the line
 * form. The size of the list picks the route, and both sending routes hand the server's text to
 * the same callback.
 */
#include "view/operationview/OrderViewOperationViewKitchMsgForBatch.h"

#include "component/CusAlert.h"
#include "service/PosMasterFacade.h"
#include "view/operationview/KitchenMessageSend.h"

namespace views {

OrderViewOperationViewKitchMsgForBatch::OrderViewOperationViewKitchMsgForBatch()
{
    // The bill and table fields are already registered by the base constructor.
    field(QStringLiteral("detailIdArray"), [this](const rt::Value& v) { detailIdArray = textsOf(v); });
}

void OrderViewOperationViewKitchMsgForBatch::send(const QString& message, std::function<void(const QString&)> answered)
{
    // The callback is not run here, so the form stays open and the message is not cleared.
    if (detailIdArray.isEmpty()) {
        widgets::CusAlert::show(QStringLiteral("未获取到要处理的菜项信息！"), QStringLiteral("提示信息:"));
        return;
    }
    if (detailIdArray.size() == 1) {
        sendKitchenMessage(accnt, QStringLiteral("C"), detailIdArray.front(), tableno, message, std::move(answered));
        return;
    }
    PosMasterFacade::updateKitchenMsgBatch(accnt, kKitchenNotice, QStringLiteral("C"), detailIdArray, tableno, tableno,
                                           message, [answered = std::move(answered)](rt::ResultEvent& e) {
                                               answered(answerText(e));
                                           });
}

} // namespace views
