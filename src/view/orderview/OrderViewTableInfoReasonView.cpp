/*
 * Offers the cached reasons as a two-column choice and turns the chosen one into an event for
 * whoever opened the pop-up. createChildren() reads the reasons and wires the two buttons,
 * updateDisplayList() places the button row, and confirm() sends the event before it closes the
 * pop-up. The order screen's bill editor listens for that event and passes its text on as the
 * cancelling reason.
 */
#include "view/orderview/OrderViewTableInfoReasonView.h"

#include "component/ButtonGroupWithMore.h"
#include "component/CusAlert.h"
#include "event/DetailOpraEventThree.h"
#include "renderer/ReasonCellRenderer.h"
#include "runtime/core/Make.h"
#include "runtime/value/Array.h"
#include "ruvo/component/Button.h"
#include "ruvo/component/Label.h"
#include "ruvo/layout/PaddedLayout.h"
#include "ruvo/manager/PopUpManager.h"
#include "util/cache/PosIpUtil.h"
#include "view/PopUpParts.h"

namespace views {

namespace {
constexpr double kGridX = 95, kTop = 15, kGap = 10;
constexpr double kButtonWidth = 100, kButtonHeight = 40;
} // namespace

OrderViewTableInfoReasonView::OrderViewTableInfoReasonView()
{
    setWidth(400);
    setHeight(350);
    setTitle(QStringLiteral("消单理由"));
}

void OrderViewTableInfoReasonView::createChildren()
{
    widgets::CusPanel::createChildren();
    m_caption = rt::make<ruvo::Label>();
    m_caption->setText(QStringLiteral("理由"));
    m_caption->setFontSize(14);
    m_caption->setX(30);
    m_caption->setY(kTop + 12);
    addChild(m_caption);

    m_reasons = rt::make<widgets::ButtonGroupWithMore>();
    auto grid = std::make_shared<ruvo::TileLayout>();
    grid->setColumns(2);
    grid->setGap(kGap);
    m_reasons->setLayout(grid);
    m_reasons->setItemRendererClass(ruvo::ComponentClass::of<widgets::ReasonCellRenderer>());
    m_reasons->setLabelField(QStringLiteral("descript"));
    m_reasons->maxItemRendererCount = -1;
    m_reasons->setX(kGridX);
    m_reasons->setY(kTop);
    const auto reasons = PosIpUtil::getCodeBaseByParentCode(kReasonList);
    // Without a cached list the group gets an empty array, so the pop-up still opens but offers
    // nothing to confirm.
    m_reasons->setDataProvider(reasons ? reasons : rt::Array::make());
    addChild(m_reasons);

    const OkCancel buttons = addOkCancel(*this, [this] { confirm(); }, [this] { close(); });
    m_ok = buttons.ok;
    m_cancel = buttons.cancel;
}

void OrderViewTableInfoReasonView::updateDisplayList()
{
    widgets::CusPanel::updateDisplayList();
    // Until the panel has a content size, its own size less the header stands in for it.
    const double w = contentWidth() > 0 ? contentWidth() : width();
    const double h = contentHeight() > 0 ? contentHeight() : height() - headerHeight();
    // The 50 pixels are measured to the middle of the buttons: a content height of 300 puts their
    // top at 230 and their centre at 250.
    const double y = h - 50 - kButtonHeight / 2;
    // Both buttons and the 20 between them are centred: at width 400 they start at 90 and 210.
    const double left = (w - 2 * kButtonWidth - 20) / 2;
    for (auto* b : {m_ok.get(), m_cancel.get()}) {
        if (!b)
            continue;
        b->setWidth(kButtonWidth);
        b->setHeight(kButtonHeight);
        b->setY(y);
    }
    if (m_ok)
        m_ok->setX(left);
    if (m_cancel)
        m_cancel->setX(left + kButtonWidth + 20);
    if (m_reasons)
        m_reasons->setWidth(2 * 100 + kGap);
}

void OrderViewTableInfoReasonView::confirm()
{
    const rt::Value chosen = m_reasons ? m_reasons->selectedItem() : rt::Value();
    if (!chosen.asObject()) {
        widgets::CusAlert::show(QStringLiteral("请选择消单理由!"));
        return;
    }
    auto e = std::make_shared<model::DetailOpraEventThree>(MASTER_REVOKE);
    // The receiver gets one text, code first: code "03" with the text "X" becomes "03/X".
    e->info = fieldText(chosen, QStringLiteral("code")) + QLatin1Char('/') + fieldText(chosen, QStringLiteral("descript"));
    dispatchEvent(e);
    close();
}

void OrderViewTableInfoReasonView::close()
{
    ruvo::PopUpManager::removePopUp(this);
}

} // namespace views
