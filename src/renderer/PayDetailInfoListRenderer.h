#pragma once
// A row of the payment list of the detail pop-up: the line's values and, for
// a place that holds a line, the cancel icon. A press on the icon raises the
// bubbling PayDetailCancelEvent with the line this row shows at that moment.

#include "renderer/DetailColumnsRenderer.h"
#include "runtime/events/Event.h"

namespace widgets {

class CancelItem;

class PayDetailCancelEvent : public rt::Event {
public:
    static inline const QString TYPE = QStringLiteral("payDetailCancel");
    explicit PayDetailCancelEvent(rt::Value line) : rt::Event(TYPE, true), line(std::move(line)) {}
    std::shared_ptr<rt::Event> clone() const override { return std::make_shared<PayDetailCancelEvent>(line); }
    rt::Value line;
};

class PayDetailInfoListRenderer : public DetailColumnsRenderer {
public:
    PayDetailInfoListRenderer() : DetailColumnsRenderer(payDetailColumns()) {}
    CancelItem* cancelItem() const { return m_cancel.get(); }

protected:
    void createChildren() override;
    void commitProperties() override;
    std::vector<ruvo::UIComponent*> columnCells() const override;

private:
    std::shared_ptr<CancelItem> m_cancel;
};

} // namespace widgets
