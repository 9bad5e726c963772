#pragma once
// The guest list's rows (OrderDetailRenderer) and header (OrderDetailHeaderRenderer):
// 序号 (from 0), 代码, 描述, 价格/数量, 金额, 服务费, 税费, 折扣, 状态, 做法,
// 备注, 用户, 销售员, 时间 ("MM-DD HH:MM"). Code and name of an unsent line
// (type "1") are red; a line held back from the kitchen ticket (flag1
// position 7 "1") has a short black bar across its number. The header's
// 序号, 代码 and 描述 cells send "sortArrayPluId", "sortArrayPluCode" and
// "sortArrayPluDesc".

#include "renderer/TextColumns.h"

namespace widgets {

const TextColumns& orderDetailColumns();

class OrderDetailRenderer : public TextColumnsRenderer {
public:
    OrderDetailRenderer() : TextColumnsRenderer(orderDetailColumns()) { setHeight(40); }
    // Whether the row carries the bar of a line held back from the kitchen ticket.
    bool heldBack() const;

protected:
    void drawMarks() override;
};

class OrderDetailHeaderRenderer : public TextColumnsHeader {
public:
    static inline const QString SORT_ID = QStringLiteral("sortArrayPluId");
    static inline const QString SORT_CODE = QStringLiteral("sortArrayPluCode");
    static inline const QString SORT_DESC = QStringLiteral("sortArrayPluDesc");
    OrderDetailHeaderRenderer() : TextColumnsHeader(orderDetailColumns()) { setHeight(36); }
};

} // namespace widgets
