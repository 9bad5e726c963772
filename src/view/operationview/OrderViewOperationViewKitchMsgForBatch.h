#pragma once
// The kitchen-message form of the batch panel: the lines are `detailIdArray`.
// One line goes out as the line message, two or more as one batch message;
// without lines "未获取到要处理的菜项信息！" is shown and nothing is sent. It
// answers "detailOpraEventcancleForBatch".

#include "view/operationview/OrderViewOperationViewKitchMsg.h"

#include <QStringList>

namespace views {

class OrderViewOperationViewKitchMsgForBatch : public OrderViewOperationViewKitchMsg {
public:
    static inline const QString CANCEL_BATCH = QStringLiteral("detailOpraEventcancleForBatch");

    OrderViewOperationViewKitchMsgForBatch();
    QStringList detailIdArray;

protected:
    QString doneType() const override { return CANCEL_BATCH; }
    void send(const QString& message, std::function<void(const QString&)> answered) override;
};

} // namespace views
