/*
 * Asks why a placed line is written off and passes the reason on. The reason buttons come from a
 * code list read in createChildren; choosing one runs reasonChanged, which asks for confirmation
 * and, on OK, dispatches the reason as one text. The write-off itself is left to whoever listens
 * for that event.
 */
#include "view/operationview/OrderViewOperationViewRevokePlu.h"

#include "component/CusAlert.h"
#include "component/FlagLabel.h"
#include "event/DetailOpraEventTwo.h"
#include "renderer/HandListRenderer2.h"
#include "runtime/core/Make.h"
#include "runtime/value/Array.h"
#include "ruvo/component/Alert.h"
#include "ruvo/component/ButtonGroup.h"
#include "ruvo/event/UIEvent.h"
#include "ruvo/layout/PaddedLayout.h"
#include "util/cache/PosIpUtil.h"
#include "view/PopUpParts.h"

namespace views {

namespace {
constexpr double kPad = 15, kCaptionWidth = 60, kCellWidth = 100, kGap = 8;
} // namespace

OrderViewOperationViewRevokePlu::OrderViewOperationViewRevokePlu() = default;
OrderViewOperationViewRevokePlu::~OrderViewOperationViewRevokePlu() = default;

void OrderViewOperationViewRevokePlu::createChildren()
{
    ruvo::UIComponent::createChildren();
    m_caption = rt::make<widgets::FlagLabel>();
    m_caption->setText(QStringLiteral("理由"));
    m_caption->setFontSize(14);
    addChild(m_caption);

    m_reasons = rt::make<ruvo::ButtonGroup>();
    auto grid = std::make_shared<ruvo::TileLayout>();
    grid->setColumns(3);
    grid->setGap(kGap);
    grid->setHorizontalAlgin(QStringLiteral("left"));
    grid->setVerticalAlgin(QStringLiteral("top"));
    m_reasons->setLayout(grid);
    m_reasons->setItemRendererClass(ruvo::ComponentClass::of<widgets::HandListRenderer2>());
    m_reasons->setLabelField(QStringLiteral("descript"));
    const auto reasons = PosIpUtil::getCodeBaseByParentCode(kReasonList);
    // A null list is replaced by an empty array, so the group then simply has no reasons to offer.
    m_reasons->setDataProvider(reasons ? reasons : rt::Array::make());
    m_reasons->addEventListener(ruvo::UIEvent::CHANGE, [this](rt::Event&) { reasonChanged(); });
    addChild(m_reasons);
}

void OrderViewOperationViewRevokePlu::updateDisplayList()
{
    OpenerForm::updateDisplayList();
    if (m_caption) {
        m_caption->setX(kPad);
        m_caption->setY(kPad + 12);
    }
    if (m_reasons) {
        m_reasons->setX(kPad + kCaptionWidth);
        m_reasons->setY(kPad);
        // Three cells of 100 and two gaps of 8 give 316. The figure follows the three columns set
        // in createChildren, so both have to change together.
        m_reasons->setWidth(3 * kCellWidth + 2 * kGap);
    }
}

void OrderViewOperationViewRevokePlu::reasonChanged()
{
    const rt::Value chosen = m_reasons->selectedItem();
    // Without a chosen object there is no code to build the reason from, so the user is asked to
    // pick one.
    if (!chosen.asObject()) {
        widgets::CusAlert::show(QStringLiteral("请选择冲菜理由！"));
        return;
    }
    // Built before the question is shown, because the handler clears the choice before it answers.
    // Code "01" with description "X" gives "01/X".
    const QString info = fieldText(chosen, QStringLiteral("code")) + QLatin1Char('/') +
                         fieldText(chosen, QStringLiteral("descript"));
    // The user may answer the alert after the form is gone; the weak pointer keeps the handler
    // from using its members then.
    std::weak_ptr<int> alive = m_alive;
    widgets::CusAlert::show(QStringLiteral("是否确认冲销菜品!"), QStringLiteral("提示"), ruvo::Alert::OK | ruvo::Alert::CANCEL,
                            nullptr, [this, alive, info](ruvo::UIEvent& e) {
                                if (alive.expired())
                                    return;
                                // Comes before the test for OK, so a cancelled question clears the
                                // choice too and a reason has to be chosen afresh.
                                m_reasons->setSelectedIndex(-1);
                                if (e.detail != ruvo::UIEvent::OK)
                                    return;
                                auto answer = std::make_shared<model::DetailOpraEventTwo>(ANSWER);
                                answer->info = info;
                                dispatchEvent(answer);
                            });
}

} // namespace views
