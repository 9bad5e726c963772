/*
 * Shows two lists in the same place, price rows and payment lines, and lets the tab bar decide
 * which one is visible and what is asked from the server. A tab press goes through tabChanged() to
 * ask(), whose answer fills the list and moves the pager to it. The opener sets `accnts` by name
 * and then runs initPage(), which needs the children to exist. Server answers and cancellations
 * arrive later, so their handlers test `m_alive`, which expires with the view.
 */
#include "view/checkoutview/PriceDetailView.h"

#include "component/AppPageList.h"
#include "component/PageBar.h"
#include "component/ThemeButtonGroupButton.h"
#include "entity/PosAccount.h"
#include "renderer/PayDetailInfoHeaderRenderer.h"
#include "renderer/PayDetailInfoListRenderer.h"
#include "renderer/PriceDetailListHeaderRenderer.h"
#include "renderer/PriceDetailListRenderer.h"
#include "ruvo/component/ButtonGroup.h"
#include "ruvo/event/UIEvent.h"
#include "runtime/display/Graphics.h"
#include "runtime/value/Array.h"
#include "runtime/value/Object.h"
#include "service/PosMasterFacade.h"
#include "shell/UserManager.h"
#include "theme/Theme.h"
#include "util/DateUtils.h"
#include "util/config/StaticVar.h"
#include "view/checkoutview/PaymentLineCancel.h"

namespace views {

namespace {

constexpr double kPad = 10;
constexpr double kRowHeight = 35;

class DetailTabButton : public widgets::ThemeButtonGroupButton {
public:
    DetailTabButton()
    {
        setWidth(90);
        setHeight(36);
        setFontSize(14);
    }
};

// Reads one position of a server row as text. A missing row, a row that is too short and a null
// value all give an empty string, so callers need no length test of their own.
QString cell(const std::shared_ptr<rt::Array>& row, std::size_t i)
{
    if (!row || i >= row->length())
        return QString();
    const rt::Value v = row->at(i);
    return v.isNullOrUndefined() ? QString() : v.toString();
}

std::shared_ptr<widgets::AppPageList> makeList(const ruvo::ComponentClass* cellClass)
{
    auto l = rt::make<widgets::AppPageList>();
    l->setItemRendererClass(cellClass);
    l->setRows(PriceDetailView::ROWS);
    l->setColumns(1);
    l->setDisplayItemRendererFull(true);
    l->setDataProvider(rt::Array::make());
    return l;
}

} // namespace

PriceDetailView::PriceDetailView()
{
    setWidth(800);
    // Ten rows plus the header line: 10 + 35 * 11 + 60 = 455. updateDisplayList() counts with the
    // same constants, so a change of ROWS moves the bottom bar and the frame together.
    setHeight(10 + kRowHeight * (ROWS + 1) + 60);
}

PriceDetailView::~PriceDetailView() = default;

void PriceDetailView::createChildren()
{
    ruvo::UIComponent::createChildren();
    m_priceHeader = rt::make<widgets::PriceDetailListHeaderRenderer>();
    addChild(m_priceHeader);
    m_priceList = makeList(ruvo::ComponentClass::of<widgets::PriceDetailListRenderer>());
    addChild(m_priceList);
    m_payHeader = rt::make<widgets::PayDetailInfoHeaderRenderer>();
    addChild(m_payHeader);
    m_payList = makeList(ruvo::ComponentClass::of<widgets::PayDetailInfoListRenderer>());
    m_payList->addEventListener(widgets::PayDetailCancelEvent::TYPE, [this](rt::Event& e) {
        cancelLine(static_cast<widgets::PayDetailCancelEvent&>(e).line);
    }, false, 0, this);
    addChild(m_payList);

    m_tabs = rt::make<ruvo::ButtonGroup>();
    m_tabs->setItemRendererClass(ruvo::ComponentClass::of<DetailTabButton>());
    m_tabs->setDataProvider(rt::Array::make({rt::Value(QStringLiteral("明细")), rt::Value(QStringLiteral("按菜类")),
                                             rt::Value(QStringLiteral("按桌号")), rt::Value(QStringLiteral("按类别")),
                                             rt::Value(QStringLiteral("付款信息"))}));
    // The index is set before the CHANGE listener is added, so building the view cannot reach
    // tabChanged() and asks nothing from the server.
    m_tabs->setSelectedIndex(Detail);
    m_tabs->addEventListener(ruvo::UIEvent::CHANGE, [this](rt::Event&) { tabChanged(); }, false, 0, this);
    addChild(m_tabs);

    m_pager = rt::make<widgets::PageBar>();
    m_pager->setPageList(m_priceList);
    addChild(m_pager);
    showLists(false);
}

void PriceDetailView::updateDisplayList()
{
    ruvo::UIComponent::updateDisplayList();
    auto& g = graphics();
    g.clear();
    g.lineStyle(2, widgets::Theme::THEME_COLOR_BLUE, 1);
    g.beginFill(widgets::Theme::DEFAULT_COLOR_WHITE, 1);
    g.drawRect(1, 1, width() - 2, height() - 2);
    g.endFill();
    g.lineStyle();
    const double w = width() - 2 * kPad;
    // Both headers get the same place, as do both lists below; showLists() must keep one pair
    // hidden or they would cover each other.
    for (rt::DisplayObject* header : {static_cast<rt::DisplayObject*>(m_priceHeader.get()),
                                      static_cast<rt::DisplayObject*>(m_payHeader.get())}) {
        header->setX(kPad);
        header->setY(kPad);
        header->setWidth(w);
        header->setHeight(kRowHeight);
    }
    for (rt::DisplayObject* list : {static_cast<rt::DisplayObject*>(m_priceList.get()),
                                    static_cast<rt::DisplayObject*>(m_payList.get())}) {
        list->setX(kPad);
        list->setY(kPad + kRowHeight);
        list->setWidth(w);
        list->setHeight(kRowHeight * ROWS);
    }
    // With ten rows this is 10 + 385 + 8 = 403. The tabs end at x = 470 and the pager starts at
    // 530 in a view 800 wide; its lower edge at 443 stays inside the height of 455.
    const double bottom = kPad + kRowHeight * (ROWS + 1) + 8;
    m_tabs->setX(kPad);
    m_tabs->setY(bottom);
    m_tabs->setWidth(5 * 92);
    m_tabs->setHeight(36);
    m_pager->setX(width() - kPad - 260);
    m_pager->setY(bottom - 4);
    m_pager->setWidth(260);
    m_pager->setHeight(44);
}

int PriceDetailView::tab() const
{
    // Before the children exist there is no choice to read, and Detail stands in for it.
    return m_tabs ? m_tabs->selectedIndex() : Detail;
}

void PriceDetailView::showLists(bool payments)
{
    m_payHeader->setVisible(payments);
    m_payList->setVisible(payments);
    m_priceHeader->setVisible(!payments);
    m_priceList->setVisible(!payments);
}

void PriceDetailView::initPage()
{
    if (!m_tabs)
        return;
    // The tab is put back before the rows are asked, because an answer for Detail is dropped while
    // another tab is chosen.
    m_tabs->setSelectedIndex(Detail);
    showLists(false);
    m_pager->setPageList(m_priceList);
    getTheData(accnts);
}

// Stores the accounts and asks for Detail but leaves the tab bar alone, so the rows land only if
// Detail is the chosen tab when the answer comes.
void PriceDetailView::getTheData(const QString& forAccnts)
{
    accnts = forAccnts;
    ask(Detail);
}

void PriceDetailView::tabChanged()
{
    const int t = tab();
    showLists(t == Payments);
    // a second press on the chosen tab clears the choice: the price list
    // keeps its rows and nothing is asked
    if (t >= 0)
        ask(t);
}

// Asks for the rows of tab `t`. The index of a price tab is also the mode sent to the server, "0"
// for Detail up to "3" for ByClass, so the order of the enum, the tab labels and the server's
// modes must stay in step. Payments has a call of its own.
void PriceDetailView::ask(int t)
{
    const QString day = DateUtils::formatDate(UserManager::bizDate());
    std::weak_ptr<bool> alive = m_alive;
    // an answer fills its list only while its own tab is still chosen, so
    // that a late answer of one grouping never lands under another
    auto placed = [this, alive, t] { return !alive.expired() && tab() == t; };
    if (t == Payments) {
        PosMasterFacade::getPosAccountPayView(day, accnts, [this, placed](rt::ResultEvent& e) {
            if (!placed())
                return;
            auto rows = e.result().asArray();
            // The payment records go into the list as they came, without a copy into new records;
            // cancelLine() relies on finding PosAccount objects there.
            m_payList->setDataProvider(rows ? rows : rt::Array::make());
            m_pager->setPageList(m_payList);
        });
        return;
    }
    PosMasterFacade::getPosDetailModeView(day, accnts, QString::number(t), [this, placed, t](rt::ResultEvent& e) {
        if (!placed())
            return;
        m_priceList->setDataProvider(priceRows(e.result(), t == Detail));
        // The pager changes lists here, once the rows are in place, and not at the tab press.
        m_pager->setPageList(m_priceList);
    });
}

// Turns positional rows into named records. An answer that is no array gives an empty list, and a
// row that is no array is skipped. A row with "Tea" at 2, "20" at 3 and "1" at 9 becomes descript
// "**Tea", amount "20" and mark "1"; with anything else at 9 the name stays plain. Without
// `withQuantity` the field "number" is still set, but empty.
std::shared_ptr<rt::Array> PriceDetailView::priceRows(const rt::Value& answer, bool withQuantity)
{
    auto out = rt::Array::make();
    const auto rows = answer.asArray();
    if (!rows)
        return out;
    for (const rt::Value& r : rows->items()) {
        const auto row = r.asArray();
        if (!row)
            continue;
        auto rec = rt::Object::make();
        const QString name = cell(row, 2);
        rec->set(QStringLiteral("accnt"), cell(row, 0));
        rec->set(QStringLiteral("tableno"), cell(row, 1));
        rec->set(QStringLiteral("descript"), cell(row, 9) == QLatin1String("1") ? QStringLiteral("**") + name : name);
        rec->set(QStringLiteral("amount"), cell(row, 3));
        rec->set(QStringLiteral("dsc"), cell(row, 4));
        rec->set(QStringLiteral("srv"), cell(row, 5));
        rec->set(QStringLiteral("tax"), cell(row, 6));
        rec->set(QStringLiteral("net"), cell(row, 7));
        rec->set(QStringLiteral("number"), withQuantity ? cell(row, 8) : QString());
        rec->set(QStringLiteral("mark"), cell(row, 9));
        out->push(rt::Value(rec));
    }
    return out;
}

// Starts the cancellation of one payment line and, once it went through, brings the records and
// the visible rows up to date. A value that is no PosAccount is ignored.
void PriceDetailView::cancelLine(const rt::Value& value)
{
    auto line = std::dynamic_pointer_cast<model::PosAccount>(value.asObject());
    if (!line)
        return;
    std::weak_ptr<bool> alive = m_alive;
    PaymentLineCancel::start(line, PaymentLineSource::DetailRow, this, [this, alive, line] {
        // The line and `payCancel` are set before the test of `alive`: they live outside this
        // view, and the cancellation holds even if the pop-up was closed meanwhile.
        line->setSta(QString::fromLatin1(model::PosAccount::STA_CANCELLED));
        StaticVar::payCancel = true;
        if (alive.expired())
            return;
        // the row of that line shows its new state at once, also when the
        // list was filled again meanwhile
        if (auto rows = m_payList->dataProvider())
            for (const rt::Value& r : rows->items())
                if (auto shown = std::dynamic_pointer_cast<model::PosAccount>(r.asObject());
                    shown && shown->id() == line->id())
                    shown->setSta(line->sta());
        // Gives each row in use the record it already has, so that it takes in the changed state
        // without a new data provider, which the loop above leaves in place.
        for (const auto& r : *m_payList->helper().usedItemRenderers)
            if (auto* cellRow = dynamic_cast<widgets::PayDetailInfoListRenderer*>(r.get()))
                cellRow->setData(cellRow->data());
    });
}

bool PriceDetailView::setOpenerField(const QString& name, const rt::Value& value)
{
    if (name != QLatin1String("accnts"))
        return false;
    // Only stores the accounts; the rows are asked when initPage runs, so this field has to be set
    // first.
    accnts = value.isNullOrUndefined() ? QString() : value.toString();
    return true;
}

bool PriceDetailView::runOpenerOperation(const QString& name)
{
    if (name != QLatin1String("initPage"))
        return false;
    initPage();
    return true;
}

} // namespace views
