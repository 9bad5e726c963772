/*
 * Runs the invoicing pop-up of one settled bill. initData asks the server for the bill's items and
 * fills the upper list; rows chosen there are kept in m_chosen, shown by showLower in the lower
 * list, and can be narrowed there through m_lowerChosen. issue checks the medium, the rows and
 * their figures, then sends them with the buyer inputs; issued reads the answer, reloads the items
 * and opens the invoice page. Answers may come after the view is gone or has moved to another
 * bill, so callbacks test m_alive, and those tied to a bill also compare m_loadSeq. The opener
 * fields must be set before initData.
 */
#include "view/historyview/FerrowView.h"

#include "component/AppPageList.h"
#include "component/CusAlert.h"
#include "component/FillGroup.h"
#include "component/FlagLabel.h"
#include "component/NoButton.h"
#include "component/PageBar.h"
#include "component/ThemeButtonGroupButton.h"
#include "component/TitleTextInput.h"
#include "component/YesButton.h"
#include "entity/InvoiceRules.h"
#include "renderer/ferrowInvoiceListRenderer.h"
#include "renderer/ferrowInvoiceListRenderer2.h"
#include "ruvo/component/Label.h"
#include "ruvo/component/PageList.h"
#include "ruvo/event/UIEvent.h"
#include "ruvo/manager/PopUpManager.h"
#include "runtime/events/FocusEvent.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/value/Array.h"
#include "service/PosMasterFacade.h"
#include "shell/LoginSupport.h"
#include "shell/UserManager.h"
#include "theme/Theme.h"
#include "util/StringUtils.h"
#include "view/historyview/InvoiceUtil.h"
#include "view/historyview/ferrowCompanyMessageView.h"

#include <algorithm>
#include <set>

namespace views {

namespace {
// Rows per page of both lists; everything below a list is placed from it. With 42 per row the
// upper list ends at 46 + 6 * 42 = 298 and its pager starts at 302.
constexpr int kRows = 6;
// These texts serve as button data, as the value of m_material and as the keys of materialButton.
// The initial m_material in the header repeats the first one, so changing it here alone would open
// the view with neither button marked.
const QString kPaper = QStringLiteral("纸票");
const QString kElectronic = QStringLiteral("电票");
const QString kHint = QStringLiteral(
    "温馨提示:输入名称、纳税人识别、点击公司信息按钮可查询历史开过的公司抬头，如需扫码输入，请配合支持支付宝或者微信解码"
    "功能的二维码扫码设备，并将光标定位在名称输入");

using Item = std::shared_ptr<model::FerrowBusinessItemDto>;

// An answer of two pieces carries an invoice the server has issued; when its
// page cannot be opened the cashier is told both, one box after the other.
const QString kIssued = QStringLiteral("发票已开具");
QString pageNotOpened(const QString& link) { return QStringLiteral("发票页面无法打开:") + link; }

// The rows chosen by code; the single index follows, since the list adds it
// back to the chosen rows when it draws.
void choose(ruvo::PageList& list, std::vector<int> rows)
{
    // The first row is read here, before the vector is moved from on the next line. An empty
    // choice becomes index -1 with an empty list of rows.
    list.setSelectedIndex(rows.empty() ? -1 : rows.front());
    list.setSelectedIndices(std::make_shared<std::vector<int>>(std::move(rows)));
}

// The rows a list has chosen, by record.
std::vector<Item> chosenOf(const ruvo::PageList& list)
{
    // Indices outside the current rows, and rows that are not invoice items, are skipped, so the
    // result can be shorter than the list's own choice. A list without rows gives an empty result.
    std::vector<Item> out;
    const auto rows = list.dataProvider();
    if (!rows) return out;
    for (int i : *list.selectedIndices())
        if (i >= 0 && std::size_t(i) < rows->length())
            if (auto item = rows->at(std::size_t(i)).as<model::FerrowBusinessItemDto>()) out.push_back(item);
    return out;
}

// `kept` in its order without those no longer in `now`, then the new ones of
// `now` in list order.
void follow(std::vector<Item>& kept, const std::vector<Item>& now)
{
    // Records are compared by pointer, so two items with equal contents stay distinct. With kept =
    // C, A, B and now = A, C, D, B is dropped, C and A keep their order and D is appended: C, A,
    // D.
    const std::set<Item> in(now.begin(), now.end());
    kept.erase(std::remove_if(kept.begin(), kept.end(), [&](const Item& i) { return !in.count(i); }), kept.end());
    for (const auto& i : now)
        if (std::find(kept.begin(), kept.end(), i) == kept.end()) kept.push_back(i);
}

// A decimal text above zero; a decimal text.
bool positiveDecimal(const QString& t)
{
    // Blank text is refused before the number is looked at, and NaN, the mark of an unreadable
    // number, is refused too. "0.01" passes, while "0", "-5" and "" do not.
    const rt::Decimal d = rt::Decimal::parse(t);
    return !t.trimmed().isEmpty() && !d.isNaN() && d > rt::Decimal(0);
}
bool decimalText(const QString& t)
{
    // Unlike positiveDecimal this sets no lower bound: "0" passes, blank text does not.
    return !t.trimmed().isEmpty() && !rt::Decimal::parse(t).isNaN();
}
} // namespace

FerrowView::FerrowView()
{
    // createChildren places its parts by fixed coordinates for this size; the buyer box, for one,
    // ends at 615 + 405 = 1020, the right edge.
    setWidth(1020);
    setHeight(732);
    setHeaderHeight(0);
}

// m_alive has no other owner than the view, so destroying the view expires the weak pointers held
// by pending callbacks, which then return without touching a member.
FerrowView::~FerrowView() = default;

// Takes the three fields by name and returns false for an unknown one, leaving the view unchanged.
// A null or undefined text becomes an empty QString without going through toString. Nothing is
// loaded here; that waits for initData.
bool FerrowView::setOpenerField(const QString& name, const rt::Value& value)
{
    if (name == QLatin1String("posMaster")) posMaster = value.as<model::PosMaster>();
    else if (name == QLatin1String("accnts")) accnts = value.isNullOrUndefined() ? QString() : value.toString();
    else if (name == QLatin1String("source")) source = value.isNullOrUndefined() ? QString() : value.toString();
    else return false;
    return true;
}

// initData is the one operation that can be run by name; for other names the false result tells
// the caller that nothing was done.
bool FerrowView::runOpenerOperation(const QString& name)
{
    if (name != QLatin1String("initData")) return false;
    initData();
    return true;
}

// Builds the fixed layout once, with small local builders for the repeated parts, each of which
// also adds its part as a child. Other methods use these members without a null check, so this
// must have run before initData fills the lists or a text is read.
void FerrowView::createChildren()
{
    widgets::CusPanel::createChildren();
    auto label = [this](double x, double y, double w, unsigned color = 0x333333) {
        auto l = rt::make<ruvo::Label>();
        l->setX(x);
        l->setY(y);
        l->setWidth(w);
        l->setHeight(22);
        l->setFontSize(14);
        l->setColor(color);
        l->setTextAlign(QStringLiteral("left"));
        l->setMouseEnabled(false);
        addChild(l);
        return l;
    };
    auto list = [this](const ruvo::ComponentClass* cls, double x, double y, double w, double rowH) {
        auto l = rt::make<widgets::AppPageList>();
        l->setItemRendererClass(cls);
        l->setColumns(1);
        l->setRows(kRows);
        l->setDisplayItemRendererFull(true);
        l->setAllowMultipleSelection(true);
        l->setDataProvider(rt::Array::make());
        l->setX(x);
        l->setY(y);
        l->setWidth(w);
        l->setHeight(kRows * rowH);
        addChild(l);
        return l;
    };
    auto pager = [this](const std::shared_ptr<ruvo::PageList>& l, double x, double y) {
        auto p = rt::make<widgets::PageBar>();
        p->setPageList(l);
        p->setX(x);
        p->setY(y);
        p->setWidth(130);
        p->setHeight(36);
        addChild(p);
        return p;
    };
    // the bill's items with their totals
    m_upperHead = rt::make<widgets::ferrowInvoiceHeaderRenderer>();
    m_upperHead->setX(10);
    m_upperHead->setY(10);
    m_upperHead->setWidth(600);
    addChild(m_upperHead);
    m_upper = list(ruvo::ComponentClass::of<widgets::ferrowInvoiceListRenderer>(), 10, 46, 600, 42);
    m_upper->addEventListener(ruvo::UIEvent::CHANGE, [this](rt::Event&) { upperChanged(); });
    m_upperPager = pager(m_upper, 10, 46 + kRows * 42 + 4);
    m_totalLabel = label(150, 46 + kRows * 42 + 12, 150);
    m_usedLabel = label(300, 46 + kRows * 42 + 12, 150);
    m_residueLabel = label(450, 46 + kRows * 42 + 12, 160, 0xFF0000);

    // the medium and the buyer
    auto box = rt::make<widgets::FillGroup>();
    box->setX(615);
    box->setY(0);
    box->setWidth(405);
    box->setHeight(390);
    box->setBackgroundColor(0xF2F2F2);
    addChild(box);
    auto caption = rt::make<widgets::FlagLabel>();
    caption->setText(QStringLiteral("发 票 材 质:"));
    caption->setX(635);
    caption->setY(26);
    caption->setWidth(110);
    caption->setHeight(24);
    addChild(caption);
    auto medium = [this](const QString& text, double x) {
        auto b = rt::make<widgets::ThemeButtonGroupButton>();
        b->setData(rt::Value(text));
        b->setX(x);
        b->setY(18);
        b->setWidth(100);
        b->setHeight(38);
        // The text is captured by value because the click comes long after this builder's
        // parameter is gone.
        b->addEventListener(rt::MouseEvent::CLICK, [this, text](rt::Event&) { materialTapped(text); });
        addChild(b);
        return b;
    };
    m_paper = medium(kPaper, 755);
    m_electronic = medium(kElectronic, 865);
    auto input = [this](const QString& title, double y) {
        auto t = rt::make<widgets::TitleTextInput>();
        t->setLabel(title);
        t->setTitleWidth(120);
        t->setX(630);
        t->setY(y);
        t->setWidth(375);
        t->setHeight(40);
        addChild(t);
        return t;
    };
    m_companyName = input(QStringLiteral("名         称:  "), 70);
    m_taxpayerId = input(QStringLiteral("纳税人识别号:  "), 118);
    m_address = input(QStringLiteral("地址 、 电话:  "), 166);
    m_bank = input(QStringLiteral("开户行及账号:  "), 214);
    // Leaving this input is what starts the lookup by taxpayer id; the other three inputs have no
    // such listener.
    m_taxpayerId->addEventListener(rt::FocusEvent::FOCUS_OUT, [this](rt::Event&) { taxpayerLeft(); });
    m_companyInfo = rt::make<widgets::YesButton>();
    m_companyInfo->setLabel(QStringLiteral("公司信息"));
    m_clear = rt::make<widgets::NoButton>();
    m_clear->setLabel(QStringLiteral("清除"));
    double x = 750;
    for (const auto& b : {m_companyInfo, m_clear}) {
        b->setX(x);
        b->setY(264);
        b->setWidth(110);
        b->setHeight(40);
        addChild(b);
        x += 125;
    }
    // The null pointer stands for "no rows found yet", so the search pop-up opens without a preset
    // list.
    m_companyInfo->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { showInvoiceInfoTw(nullptr); });
    m_clear->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { clearBuyer(); });
    auto hint = rt::make<ruvo::Label>();
    hint->setText(kHint);
    hint->setWordWrap(true);
    hint->setFontSize(13);
    hint->setColor(widgets::Theme::THEME_COLOR_BLUE);
    hint->setTextAlign(QStringLiteral("left"));
    hint->setX(635);
    hint->setY(314);
    hint->setWidth(365);
    hint->setHeight(66);
    hint->setMouseEnabled(false);
    addChild(hint);

    // the items chosen, with their quantity and amount
    m_lowerHead = rt::make<widgets::ferrowInvoiceHeaderRenderer2>();
    m_lowerHead->setX(10);
    m_lowerHead->setY(398);
    m_lowerHead->setWidth(1000);
    addChild(m_lowerHead);
    m_lower = list(ruvo::ComponentClass::of<widgets::ferrowInvoiceListRenderer2>(), 10, 434, 1000, 38);
    m_lower->addEventListener(ruvo::UIEvent::CHANGE, [this](rt::Event&) { lowerChanged(); });
    m_accommodationLabel = label(10, 434 + kRows * 38 + 6, 620, 0xFF0000);
    m_lowerPager = pager(m_lower, 10, 434 + kRows * 38 + 36);
    m_issue = rt::make<widgets::YesButton>();
    m_issue->setLabel(QStringLiteral("开    票"));
    m_query = rt::make<widgets::YesButton>();
    m_query->setLabel(QStringLiteral("发票查询"));
    m_exit = rt::make<widgets::YesButton>();
    m_exit->setLabel(QStringLiteral("退出"));
    x = 660;
    // Each button is 110 wide with a step of 118, so they start at 660, 778 and 896 and the last
    // ends at 1006. The first starts right of the summary label, which ends at 630.
    for (const auto& b : {m_issue, m_query, m_exit}) {
        b->setX(x);
        b->setY(434 + kRows * 38 + 20);
        b->setWidth(110);
        b->setHeight(44);
        addChild(b);
        x += 118;
    }
    m_issue->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { issue(); });
    m_exit->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { exit(); });
    // 发票查询 has no action
    materialTapped(QString());
    m_totalLabel->setText(QStringLiteral("消费合计:0"));
    m_usedLabel->setText(QStringLiteral("已开发票:0"));
    m_residueLabel->setText(QStringLiteral("剩余可开:0"));
}

// Returns null for a text that names neither medium, the empty text included. The view keeps
// ownership of the button.
widgets::ThemeButtonGroupButton* FerrowView::materialButton(const QString& label) const
{
    if (label == kPaper) return m_paper.get();
    if (label == kElectronic) return m_electronic.get();
    return nullptr;
}

// Finds a button by its exact label, inner spaces included, so "开票" does not find "开    票". The
// null test on each member lets it be called before createChildren, when it returns null.
ruvo::Button* FerrowView::button(const QString& label) const
{
    for (const auto& b : {m_companyInfo, m_clear, m_issue, m_query, m_exit})
        if (b && b->label() == label) return b.get();
    return nullptr;
}

// The order is fixed: total, already invoiced, still open. The labels must exist, so
// createChildren has to have run.
QStringList FerrowView::totalsTexts() const
{
    return {m_totalLabel->text(), m_usedLabel->text(), m_residueLabel->text()};
}

QString FerrowView::summaryText() const { return m_accommodationLabel->text(); }

// Also called by issued to refresh the same bill, so the medium and the buyer inputs are left
// alone here; exit is what empties the buyer.
void FerrowView::initData()
{
    // The lists and labels below exist only after initialization, and an opener may call this
    // before the pop-up is first shown.
    if (!initialized()) initialize();
    // nothing of an earlier bill stays: its rows would go out under this bill's number
    ++m_loadSeq;
    // A request still open for the earlier load must not block the issue button for this one.
    m_issuing = false;
    // Both choices are emptied together with the lists, since rowsToSend reads these vectors and
    // not what the lists show.
    m_chosen.clear();
    m_lowerChosen.clear();
    m_upper->setDataProvider(rt::Array::make());
    choose(*m_upper, {});
    m_lower->setDataProvider(rt::Array::make());
    choose(*m_lower, {});
    m_accommodationLabel->setText(QString());
    m_totalLabel->setText(QStringLiteral("消费合计:0"));
    m_usedLabel->setText(QStringLiteral("已开发票:0"));
    m_residueLabel->setText(QStringLiteral("剩余可开:0"));
    // Only a bill in status "O" is asked for; with another status or no bill the view stays empty
    // with zero totals.
    if (!posMaster || posMaster->sta() != QLatin1String("O")) return;
    const int seq = m_loadSeq;
    std::weak_ptr<int> alive = m_alive;
    PosMasterFacade::getMakeInvoiceList(posMaster, accnts, source, [this, alive, seq](rt::ResultEvent& e) {
        // m_alive is tested first because m_loadSeq is itself a member of the view. If bill A was
        // loaded with number 1 and bill B then raised it to 2, a late answer for A fails 1 == 2
        // and cannot overwrite B's rows.
        if (alive.expired() || seq != m_loadSeq) return;
        const auto got = e.result().asArray();
        // An answer that is not an array leaves the emptied lists and zero totals as they are.
        if (!got) return;
        auto rows = rt::Array::make();
        std::vector<Item> items;
        for (const rt::Value& r : got->items())
            if (auto item = r.as<model::FerrowBusinessItemDto>()) {
                // The shown rows and the records summed for the totals are gathered in one pass,
                // so the three totals cover exactly the rows in the upper list.
                rows->push(r);
                items.push_back(item);
            }
        m_upper->setDataProvider(rows);
        choose(*m_upper, {});
        // The user may have chosen rows before the answer came; the vectors are emptied before
        // showLower, which rebuilds the lower list from m_chosen.
        m_chosen.clear();
        m_lowerChosen.clear();
        showLower();
        const auto totals = model::invoiceTotals(items);
        m_totalLabel->setText(QStringLiteral("消费合计：") + totals.charge);
        m_usedLabel->setText(QStringLiteral("已开发票：") + totals.invoiced);
        m_residueLabel->setText(QStringLiteral("剩余可开：") + totals.remaining);
    });
}

// Merges the list's choice into m_chosen instead of replacing it, so items already in the lower
// list keep their places and a newly chosen one is added at its end.
void FerrowView::upperChanged()
{
    follow(m_chosen, chosenOf(*m_upper));
    showLower();
}

// Needs no redraw: marking rows below changes what is sent, not which rows are shown.
void FerrowView::lowerChanged() { follow(m_lowerChosen, chosenOf(*m_lower)); }

// Rebuilds the lower list, its marked rows and the summary line from m_chosen. Call it after each
// change to m_chosen, or the lower list would show rows that differ from those rowsToSend returns.
void FerrowView::showLower()
{
    auto rows = rt::Array::make();
    // The pointer cast keeps the same record, which matters because follow and the searches below
    // recognise a record by its pointer.
    for (const auto& i : m_chosen) rows->push(rt::Value(std::static_pointer_cast<rt::Object>(i)));
    m_lower->setDataProvider(rows);
    // the lower choice stays with its rows, wherever they now stand
    m_lowerChosen.erase(std::remove_if(m_lowerChosen.begin(), m_lowerChosen.end(),
                                       [&](const Item& i) {
                                           return std::find(m_chosen.begin(), m_chosen.end(), i) == m_chosen.end();
                                       }),
                        m_lowerChosen.end());
    std::vector<int> at;
    // Turns records back into row numbers. Items missing from m_chosen were erased just above;
    // otherwise the search would yield m_chosen.size(), one past the last row. With m_chosen = C,
    // A, D and m_lowerChosen = D, C this gives 2, 0, sorted to 0, 2.
    for (const auto& i : m_lowerChosen) at.push_back(int(std::find(m_chosen.begin(), m_chosen.end(), i) - m_chosen.begin()));
    std::sort(at.begin(), at.end());
    // Must follow setDataProvider, as these row numbers refer to the new rows.
    choose(*m_lower, std::move(at));
    m_accommodationLabel->setText(m_chosen.empty() ? QString() : model::chosenItemsLine(m_chosen));
}

// An empty label keeps the current medium and only repaints the two buttons, which is how
// createChildren shows the default. From "纸票", a tap on "电票" switches to it, and a second tap on
// it leaves m_material empty, which issue refuses.
void FerrowView::materialTapped(const QString& label)
{
    // a tap on the chosen medium leaves none
    m_material = label == m_material ? QString() : (label.isEmpty() ? m_material : label);
    m_paper->setSelected(m_material == kPaper);
    m_electronic->setSelected(m_material == kElectronic);
}

// Marks in the lower list narrow the request: with five items chosen above and two of them marked
// below, two are sent; with none marked, all five. The result is empty only when nothing is chosen
// above.
std::vector<Item> FerrowView::rowsToSend() const
{
    if (!m_lowerChosen.empty()) return m_lowerChosen;
    return m_chosen;
}

void FerrowView::issue()
{
    // A second press is ignored only while a request of this view is open and Service::num is
    // above zero; the flag alone does not block, so it cannot lock the button once that count is
    // back at zero.
    if (m_issuing && Service::num > 0) return;
    if (m_material.isEmpty()) {
        widgets::CusAlert::show(QStringLiteral("请选择发票材质"), kTitle);
        return;
    }
    const auto rows = rowsToSend();
    if (rows.empty()) {
        widgets::CusAlert::show(QStringLiteral("请选择有效记录进行操作"), kTitle);
        return;
    }
    // All rows are checked before anything is sent, so one bad row stops the whole request. The
    // amount must be above zero, while the quantity need only be a number.
    for (const auto& r : rows)
        if (!positiveDecimal(r->invoiceMoney()) || !decimalText(r->quantity())) {
            widgets::CusAlert::show(QStringLiteral("开票金额或数量不正确,请修改"), kTitle);
            return;
        }
    // Checked after the messages above, so without a bill a press that passes them ends silently;
    // the header below needs the bill's number.
    if (!posMaster) return;
    const auto header = model::invoiceRequestHeader(posMaster->accnt(), UserManager::bizDate(), m_material == kElectronic,
                                                    m_companyName->text(), m_address->text(), m_taxpayerId->text(),
                                                    m_bank->text());
    // empty inputs go out as empty texts
    if (header->company().isNull()) header->setCompany(QStringLiteral(""));
    // isNull separates a QString that was never set from an empty one, so a text that is already
    // empty is left as it is.
    if (header->address().isNull()) header->setAddress(QStringLiteral(""));
    if (header->taxpayerId().isNull()) header->setTaxpayerId(QStringLiteral(""));
    if (header->bank().isNull()) header->setBank(QStringLiteral(""));
    auto list = rt::Array::make();
    for (const auto& r : rows) list->push(rt::Value(std::static_pointer_cast<rt::Object>(r)));
    // Set before the call, so that the callback that clears it cannot run first.
    m_issuing = true;
    const int seq = m_loadSeq;
    std::weak_ptr<int> alive = m_alive;
    PosMasterFacade::savePosInvoceInterfaceWebByItem(UserManager::getHotelGroupId(), UserManager::getHotelId(), header,
                                                     list, [this, alive, seq](rt::ResultEvent& e) {
                                                         if (alive.expired()) return;
                                                         m_issuing = false;
                                                         // If initData has run since the request was sent,
                                                         // the view has moved on and this answer must not
                                                         // reset what it now shows.
                                                         if (seq == m_loadSeq) issued(e.result());
                                                     });
}

// Handles the answer to issue. A null link means failure and leaves rows, choices and inputs as
// they were, so the cashier can correct them and press again.
void FerrowView::issued(const rt::Value& answer)
{
    // A missing answer is passed on as a null QString, so it goes through the same parsing as any
    // other.
    const QString link = model::invoiceLinkFromAnswer(answer.isNullOrUndefined() ? QString() : answer.toString());
    if (link.isNull()) {
        widgets::CusAlert::show(model::invoiceFailedMessage(), kTitle);
        return;
    }
    // the invoice is issued, whether its page opens or not: the amounts have
    // changed on the server, so the items again, nothing chosen, and what
    // was invoiced is no longer open for a second press
    initData();
    if (LoginSupport::openUrl(link))
        return;
    // The link is captured by value because the second box is opened from the first one's
    // callback, after this method has returned.
    widgets::CusAlert::show(kIssued, kTitle, 4, nullptr, [link](ruvo::UIEvent&) {
        widgets::CusAlert::show(pageNotOpened(link), kTitle);
    });
}

// Empties the inputs only; m_currentInvoice keeps the last row taken over.
void FerrowView::clearBuyer()
{
    for (const auto& t : {m_companyName, m_taxpayerId, m_address, m_bank}) t->setText(QString());
}

// Takes the pop-up off the screen without destroying it. Its opener may show it again, so buyer,
// choices and rows are emptied first.
void FerrowView::exit()
{
    clearBuyer();
    choose(*m_upper, {});
    m_chosen.clear();
    m_lowerChosen.clear();
    m_upper->setDataProvider(rt::Array::make());
    m_lower->setDataProvider(rt::Array::make());
    ruvo::PopUpManager::removePopUp(this);
}

// Looks up the buyer by taxpayer id to save typing the rest. One match fills the inputs at once,
// several open the search pop-up for a choice, and none leaves the inputs as typed.
void FerrowView::taxpayerLeft()
{
    // Runs only with a taxpayer id and no company name, so a name already entered is not
    // overwritten by starting a lookup.
    if (!StringUtils::isEmpty(m_companyName->text()) || !StringUtils::isNotEmpty(m_taxpayerId->text())) return;
    std::weak_ptr<int> alive = m_alive;
    InvoiceUtil::searchInvoiceInfo(InvoiceUtil::FOCUS, InvoiceUtil::TAX, m_taxpayerId->text(), [this, alive](rt::ResultEvent& e) {
        if (alive.expired()) return;
        const auto rows = e.result().asArray();
        if (!rows || rows->length() == 0) return;
        if (rows->length() == 1) setCurrentInvoice(rows->at(0));
        else showInvoiceInfoTw(rows);
    });
}

// Each call makes a new search pop-up and replaces the one held in m_search. The row picked there
// comes back through callBackFunction to setCurrentInvoice.
void FerrowView::showInvoiceInfoTw(const std::shared_ptr<rt::Array>& rows)
{
    m_search = rt::make<ferrowCompanyMessageView>();
    std::weak_ptr<int> alive = m_alive;
    // Set before the pop-up is shown, so no pick can arrive without a receiver. The m_alive test
    // covers a pop-up that outlives this view.
    m_search->callBackFunction = [this, alive](const rt::Value& row) {
        if (!alive.expired()) setCurrentInvoice(row);
    };
    ruvo::PopUpManager::addPopUp(m_search, this, false, true);
    // Given before init runs; with a null pointer the pop-up's own list is left untouched.
    if (rows) m_search->invoiceInfoList = rows;
    m_search->init();
    ruvo::PopUpManager::centerPopUp(m_search.get());
}

// Overwrites all four inputs, so a field missing from the row empties its input and no text of an
// earlier buyer is mixed in. A value that is not an object is ignored entirely.
void FerrowView::setCurrentInvoice(const rt::Value& row)
{
    if (!row.isObject()) return;
    m_currentInvoice = row;
    auto text = [&](const char* f) {
        const rt::Value v = row.get(QString::fromLatin1(f));
        return v.isNullOrUndefined() ? QString() : v.toString();
    };
    m_taxpayerId->setText(text("customerTaxpayerId"));
    m_companyName->setText(text("customerName"));
    const QString phone = text("customerPhone"), account = text("customerBankAccount");
    // Phone and bank account share an input with the address and the bank. Address "X" with phone
    // "123" gives "X 123"; without a phone no trailing space is added.
    m_address->setText(text("customerAddress") + (StringUtils::isNotEmpty(phone) ? QLatin1Char(' ') + phone : QString()));
    m_bank->setText(text("customerBank") + (StringUtils::isNotEmpty(account) ? QLatin1Char(' ') + account : QString()));
}

} // namespace views
