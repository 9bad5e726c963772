#include "view/tableselectview/pages/GroupQueryView.h"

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
#include "theme/Theme.h"

#include <algorithm>

namespace views {

namespace {

constexpr double kWidth = 620, kCaptionW = 90, kCellW = 100, kCellH = 40, kGap = 6, kHeaderH = 40;

class ChoiceCell : public widgets::HandListRenderer {
public:
    ChoiceCell()
    {
        setWidth(kCellW);
        setHeight(kCellH);
    }
};

std::shared_ptr<ruvo::ButtonGroup> choices()
{
    auto g = rt::make<ruvo::ButtonGroup>();
    auto layout = std::make_shared<ruvo::HorizontalOrderLayout>();
    layout->setGap(kGap);
    g->setLayout(layout);
    g->setItemRendererClass(ruvo::ComponentClass::of<ChoiceCell>());
    g->setLabelField(QStringLiteral("descript"));
    g->setDataProvider(rt::Array::make());
    return g;
}

// The answered records followed by the entry that stands for all of them.
std::shared_ptr<rt::Array> withAll(const rt::Value& answer, const QString& allLabel)
{
    auto out = rt::Array::make();
    if (const auto list = answer.asArray())
        for (const auto& r : list->items())
            out->push(r);
    auto all = rt::Object::make();
    all->set(QStringLiteral("code"), rt::Value(QStringLiteral("")));
    all->set(QStringLiteral("descript"), rt::Value(allLabel));
    out->push(rt::Value(all));
    return out;
}

QString chosenCode(const ruvo::ButtonGroup& g)
{
    const rt::Value item = g.selectedItem();
    if (item.isNullOrUndefined())
        return QStringLiteral("");
    const rt::Value c = item.get(QStringLiteral("code"));
    return c.isNullOrUndefined() ? QStringLiteral("") : c.toString();
}

} // namespace

GroupQueryView::GroupQueryView()
{
    setTitle(QStringLiteral("请选择查询条件"));
    setWidth(kWidth);
    setHeight(200);
}

GroupQueryView::~GroupQueryView() = default;

void GroupQueryView::createChildren()
{
    widgets::CusPanel::createChildren();
    const QString captions[] = {QStringLiteral("营业点："), QStringLiteral("班别：")};
    for (int i = 0; i < 2; ++i) {
        auto l = rt::make<ruvo::Label>();
        l->setText(captions[i]);
        l->setFontSize(14);
        l->setColor(widgets::Theme::DEFAULT_COLOR_BLACK);
        l->setWidth(kCaptionW);
        l->setHeight(24);
        m_captions[i] = l;
        addChild(l);
    }
    m_outlets = choices();
    m_shifts = choices();
    addChild(m_outlets);
    addChild(m_shifts);

    m_ok = rt::make<widgets::YesButton>();
    m_ok->setLabel(QStringLiteral("确定"));
    m_ok->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { confirm(); });
    addChild(m_ok);
    m_cancel = rt::make<widgets::NoButton>();
    m_cancel->setLabel(QStringLiteral("取消"));
    m_cancel->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { cancel(); });
    addChild(m_cancel);

    // the choice lists, loaded once for the life of the dialog
    std::weak_ptr<int> alive = m_alive;
    PosTableFacade::getPosPccodeAll([this, alive](rt::ResultEvent& e) {
        if (!alive.expired()) {
            m_outlets->setDataProvider(withAll(e.result(), QStringLiteral("所有营业点")));
            invalidateDisplayList();
        }
    });
    PosTableFacade::getCashierData([this, alive](rt::ResultEvent& e) {
        if (!alive.expired()) {
            m_shifts->setDataProvider(withAll(e.result(), QStringLiteral("所有班次")));
            invalidateDisplayList();
        }
    });
}

void GroupQueryView::updateDisplayList()
{
    // rows of choices wrap; the dialog grows so that both fit
    const double inner = kWidth - kCaptionW - 30;
    const auto rowsFor = [inner](const ruvo::ButtonGroup& g) {
        const int n = g.dataLength();
        const int perRow = std::max(1, int((inner + kGap) / (kCellW + kGap)));
        return std::max(1, (n + perRow - 1) / perRow);
    };
    const double outletsH = rowsFor(*m_outlets) * (kCellH + kGap);
    const double shiftsH = rowsFor(*m_shifts) * (kCellH + kGap);
    double y = 10;
    const auto place = [&](int i, ruvo::UIComponent& c, double h) {
        m_captions[i]->setX(15);
        m_captions[i]->setY(y + 8);
        c.setX(15 + kCaptionW);
        c.setY(y);
        c.setWidth(inner);
        c.setHeight(h);
        y += h + 6;
    };
    place(0, *m_outlets, outletsH);
    place(1, *m_shifts, shiftsH);
    m_ok->setX(kWidth - 220);
    m_ok->setY(y + 4);
    m_cancel->setX(kWidth - 110);
    m_cancel->setY(y + 4);
    const double wanted = std::max(200.0, kHeaderH + 70 + outletsH + shiftsH);
    if (height() != wanted)
        setHeight(wanted);
    widgets::CusPanel::updateDisplayList();
}

void GroupQueryView::initPage()
{
    for (auto* g : {m_outlets.get(), m_shifts.get()})
        if (g) {
            g->setSelectedIndex(-1);
            g->invalidateProperties();
        }
}

void GroupQueryView::confirm()
{
    pccode = chosenCode(*m_outlets);
    shift = chosenCode(*m_shifts);
    if (callBackFunction)
        callBackFunction();
    ruvo::PopUpManager::removePopUp(this);
}

void GroupQueryView::cancel() { ruvo::PopUpManager::removePopUp(this); }

} // namespace views
