#include "view/tableselectview/pages/GroupQueryBillView.h"

#include "component/CusDropDownList2.h"
#include "component/CusDropDownList3.h"
#include "component/NoButton.h"
#include "component/YesButton.h"
#include "renderer/HandListRenderer.h"
#include "runtime/core/Make.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/remoting/RemotingEvents.h"
#include "runtime/value/Array.h"
#include "runtime/value/Object.h"
#include "ruvo/component/ButtonGroup.h"
#include "ruvo/component/Label.h"
#include "ruvo/layout/PaddedLayout.h"
#include "ruvo/manager/PopUpManager.h"
#include "service/PosTableFacade.h"
#include "shell/UserManager.h"
#include "theme/Theme.h"
#include "util/SQLHelper.h"

#include <stdexcept>

namespace views {

namespace {

constexpr double kWidth = 620, kCaptionW = 90, kCellW = 100, kCellH = 40, kGap = 6, kFieldH = 38, kHeaderH = 40;

class ChoiceCell : public widgets::HandListRenderer {
public:
    ChoiceCell()
    {
        setWidth(kCellW);
        setHeight(kCellH);
    }
};

std::shared_ptr<ruvo::ButtonGroup> toggles()
{
    auto g = rt::make<ruvo::ButtonGroup>();
    auto layout = std::make_shared<ruvo::HorizontalOrderLayout>();
    layout->setGap(kGap);
    g->setLayout(layout);
    g->setItemRendererClass(ruvo::ComponentClass::of<ChoiceCell>());
    g->setLabelField(QStringLiteral("descript"));
    g->setAllowMultipleSelection(true);
    g->setDataProvider(rt::Array::make());
    return g;
}

std::shared_ptr<rt::Array> recordsOf(const rt::Value& answer)
{
    auto out = rt::Array::make();
    if (const auto list = answer.asArray())
        for (const auto& r : list->items())
            out->push(r);
    return out;
}

QString codesOf(const std::vector<rt::Value>& items)
{
    QString out;
    for (const rt::Value& v : items) {
        if (v.isNullOrUndefined())
            continue;
        const rt::Value c = v.get(QStringLiteral("code"));
        out += (c.isNullOrUndefined() ? QString() : c.toString()) + QLatin1Char(',');
    }
    return out;
}

QString chosenCodes(const ruvo::ButtonGroup& g)
{
    std::vector<rt::Value> items;
    const auto data = g.dataProvider();
    const auto indices = g.selectedIndices();
    if (data && indices)
        for (int i : *indices)
            if (i >= 0 && std::size_t(i) < data->length())
                items.push_back(data->at(std::size_t(i)));
    return codesOf(items);
}

void clearToggles(ruvo::ButtonGroup& g)
{
    g.setSelectedIndices(std::make_shared<std::vector<int>>());
    g.setSelectedIndex(-1);
    g.invalidateProperties();
}

void clearField(widgets::CusDropDownList2& f)
{
    f.setSelectedIndices(std::make_shared<std::vector<int>>());
    f.setSelectedIndex(-1);
    f.setText(QStringLiteral(""));
}

} // namespace

GroupQueryBillView::GroupQueryBillView()
{
    setTitle(QStringLiteral("请选择查询条件"));
    setWidth(kWidth);
    setHeight(360);
}

GroupQueryBillView::~GroupQueryBillView() = default;

void GroupQueryBillView::createChildren()
{
    widgets::CusPanel::createChildren();
    const QString captions[] = {QStringLiteral("营业点："), QStringLiteral("班别："), QStringLiteral("工号："),
                                QStringLiteral("支付方式：")};
    for (int i = 0; i < 4; ++i) {
        auto l = rt::make<ruvo::Label>();
        l->setText(captions[i]);
        l->setFontSize(14);
        l->setColor(widgets::Theme::DEFAULT_COLOR_BLACK);
        l->setWidth(kCaptionW);
        l->setHeight(24);
        m_captions[i] = l;
        addChild(l);
    }
    m_outlets = toggles();
    m_shifts = toggles();
    addChild(m_outlets);
    addChild(m_shifts);

    m_userField = rt::make<widgets::CusDropDownList2>();
    m_userField->setTitle(QStringLiteral("工号选择"));
    m_userField->setLabelField(QStringLiteral("descript"));
    m_userField->setAllowMultipleSelection(true);
    m_userField->setUseSoftKeyBoard(false);
    m_userField->setHeight(kFieldH);
    addChild(m_userField);
    m_payField = rt::make<widgets::CusDropDownList3>();
    m_payField->setTitle(QStringLiteral("支付方式选择"));
    m_payField->setLabelField(QStringLiteral("descript"));
    m_payField->setAllowMultipleSelection(true);
    m_payField->setUseSoftKeyBoard(false);
    m_payField->setHeight(kFieldH);
    addChild(m_payField);

    m_ok = rt::make<widgets::YesButton>();
    m_ok->setLabel(QStringLiteral("确定"));
    m_ok->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { confirm(); });
    addChild(m_ok);
    m_cancel = rt::make<widgets::NoButton>();
    m_cancel->setLabel(QStringLiteral("取消"));
    m_cancel->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { cancel(); });
    addChild(m_cancel);

    // the choice lists, loaded once for the life of the pop-up
    std::weak_ptr<int> alive = m_alive;
    PosTableFacade::getPosPccode([this, alive](rt::ResultEvent& e) {
        if (!alive.expired()) {
            m_outlets->setDataProvider(recordsOf(e.result()));
            invalidateDisplayList();
        }
    });
    PosTableFacade::getCashierData([this, alive](rt::ResultEvent& e) {
        if (!alive.expired()) {
            m_shifts->setDataProvider(recordsOf(e.result()));
            invalidateDisplayList();
        }
    });
    try {
        m_userField->setSql(QStringLiteral(" select code,name as descript from user where hotel_group_id = ") +
                            SqlText::number(UserManager::getHotelGroupId()) + QStringLiteral(" and hotel_id = ") +
                            SqlText::number(UserManager::getHotelId()));
    } catch (const std::invalid_argument&) {
        // ids that are no numbers: the user row stays empty
    }
}

void GroupQueryBillView::updateDisplayList()
{
    // rows of toggles wrap; the panel grows so that both fit
    const double inner = kWidth - kCaptionW - 30;
    const auto rowsFor = [inner](const ruvo::ButtonGroup& g) {
        const int n = g.dataLength();
        const int perRow = std::max(1, int((inner + kGap) / (kCellW + kGap)));
        return std::max(1, (n + perRow - 1) / perRow);
    };
    const double outletsH = rowsFor(*m_outlets) * (kCellH + kGap);
    const double shiftsH = rowsFor(*m_shifts) * (kCellH + kGap);
    double y = 15;
    const auto place = [&](int i, ruvo::UIComponent& c, double h) {
        m_captions[i]->setX(15);
        m_captions[i]->setY(y + 8);
        c.setX(15 + kCaptionW);
        c.setY(y);
        c.setWidth(inner);
        c.setHeight(h);
        y += h + 12;
    };
    place(0, *m_outlets, outletsH);
    place(1, *m_shifts, shiftsH);
    place(2, *m_userField, kFieldH);
    place(3, *m_payField, kFieldH);
    m_ok->setX(kWidth / 2 - 100);
    m_ok->setY(y + 6);
    m_cancel->setX(kWidth / 2 + 10);
    m_cancel->setY(y + 6);
    const double wanted = kHeaderH + y + 6 + 35 + 20;
    if (height() != wanted)
        setHeight(wanted);
    widgets::CusPanel::updateDisplayList();
}

void GroupQueryBillView::setUsers(const QString& v)
{
    m_users = v;
    if (m_userField)
        clearField(*m_userField);
}

void GroupQueryBillView::setPayWay(const QString& v)
{
    m_payWay = v;
    if (m_payField)
        clearField(*m_payField);
}

void GroupQueryBillView::initPage()
{
    if (m_outlets)
        clearToggles(*m_outlets);
    if (m_shifts)
        clearToggles(*m_shifts);
    setUsers(QStringLiteral(""));
    setPayWay(QStringLiteral(""));
    pccode = shift = QStringLiteral("");
}

void GroupQueryBillView::confirm()
{
    pccode = chosenCodes(*m_outlets);
    shift = chosenCodes(*m_shifts);
    m_users = codesOf(m_userField->selectedItems());
    m_payWay = codesOf(m_payField->selectedItems());
    if (callBackFunction)
        callBackFunction();
    ruvo::PopUpManager::removePopUp(this);
}

void GroupQueryBillView::cancel() { ruvo::PopUpManager::removePopUp(this); }

} // namespace views
