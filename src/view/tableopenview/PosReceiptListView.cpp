/*
 * Shows the invoice records of an account in pages of seven and keeps their total for the owner.
 * initData() resets the toggles and calls load(); loaded() takes the answer, refills the list and
 * recomputes the totals. Voiding a record and finishing the edit form both lead back to
 * initData(), so the list is fetched again rather than patched. back() hands the last totals to
 * the owner and closes the window.
 */
#include "view/tableopenview/PosReceiptListView.h"

#include "component/PageBar.h"
#include "component/YesButton.h"
#include "dto/PosReceiptListDto.h"
#include "renderer/HandListRenderer80.h"
#include "renderer/PosReceiptDataRenderer.h"
#include "ruvo/component/ButtonGroup.h"
#include "ruvo/component/Label.h"
#include "ruvo/component/PageList.h"
#include "ruvo/event/UIEvent.h"
#include "ruvo/layout/PaddedLayout.h"
#include "ruvo/manager/PopUpManager.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/remoting/RemotingEvents.h"
#include "runtime/value/Array.h"
#include "runtime/value/Decimal.h"
#include "runtime/value/Object.h"
#include "service/PosMasterFacade.h"
#include "view/PopUpParts.h"
#include "view/tableopenview/PosReceiptEditView.h"

namespace views {

namespace {

constexpr double kRowH = 40;
constexpr int kRows = 7;

// Wraps plain texts in objects with a "label" field, the field toggles() tells the group to
// display.
std::shared_ptr<rt::Array> labels(std::initializer_list<const char*> texts)
{
    auto a = rt::Array::make();
    for (const char* t : texts) {
        auto o = rt::Object::make();
        o->set(QStringLiteral("label"), rt::Value(QString::fromUtf8(t)));
        a->push(rt::Value(o));
    }
    return a;
}

std::shared_ptr<ruvo::ButtonGroup> toggles(std::initializer_list<const char*> texts)
{
    auto g = rt::make<ruvo::ButtonGroup>();
    auto row = std::make_shared<ruvo::HorizontalLayout>();
    row->setGap(5);
    g->setLayout(row);
    g->setItemRendererClass(ruvo::ComponentClass::of<widgets::HandListRenderer80>());
    g->setLabelField(QStringLiteral("label"));
    g->setDataProvider(labels(texts));
    return g;
}

} // namespace

PosReceiptListView::PosReceiptListView()
{
    setWidth(1020);
    setHeight(550);
    setTitle(QStringLiteral("发票记录"));
}

PosReceiptListView::~PosReceiptListView() = default;

// Voided records count neither in the sum nor in the numbers. A record whose amount cannot be
// parsed adds nothing to the sum, but its number is still listed.
PosReceiptListView::Totals PosReceiptListView::totalsOf(const rt::Array& records)
{
    rt::Decimal sum;
    QStringList numbers;
    for (const rt::Value& r : records.items()) {
        if (fieldText(r, QStringLiteral("sta")) == QLatin1String("X"))
            continue;
        const rt::Decimal a = rt::Decimal::parse(fieldText(r, QStringLiteral("amount")));
        if (!a.isNaN())
            sum += a;
        numbers << fieldText(r, QStringLiteral("receiptNo"));
    }
    Totals t;
    t.amount = sum.toFixed(2);
    // The limit of 50 includes the commas. Five numbers of 10 digits join to 54 characters, so the
    // last one keeps 6 digits.
    t.numbers = numbers.join(QLatin1Char(',')).left(50);
    return t;
}

void PosReceiptListView::createChildren()
{
    widgets::CusPanel::createChildren();
    // load() reads the choice by position: 0 is the current account, 1 the linked ones.
    m_accounts = toggles({"当前账户", "联单账户"});
    m_accounts->addEventListener(ruvo::UIEvent::CHANGE, [this](rt::Event&) { load(); });
    addChild(m_accounts);
    // A group of a single button acts as a switch: index 0 is on, -1 is off.
    m_voided = toggles({"显示作废"});
    m_voided->addEventListener(ruvo::UIEvent::CHANGE, [this](rt::Event&) { load(); });
    addChild(m_voided);

    // The labels are also keys: button() looks buttons up by them, and updateDisplayList() picks
    // out "返回" to place it at the bottom.
    const std::pair<const char*, void (PosReceiptListView::*)()> actions[] = {
        {"作废", &PosReceiptListView::voidSelected},
        {"新建", &PosReceiptListView::create},
        {"修改", &PosReceiptListView::modify},
        {"返回", &PosReceiptListView::back}};
    for (const auto& [label, action] : actions) {
        auto b = rt::make<widgets::YesButton>();
        b->setLabel(QString::fromUtf8(label));
        b->setWidth(90);
        b->setHeight(40);
        b->addEventListener(rt::MouseEvent::CLICK, [this, action](rt::Event&) { (this->*action)(); });
        addChild(b);
        m_buttons.push_back(b);
    }

    m_header = rt::make<widgets::PosReceiptListRenderer>();
    addChild(m_header);
    m_list = rt::make<ruvo::PageList>();
    m_list->setItemRendererClass(ruvo::ComponentClass::of<widgets::PosReceiptDataRenderer>());
    m_list->setColumns(1);
    m_list->setRows(kRows);
    m_list->setDisplayItemRendererFull(true);
    m_list->setDataProvider(rt::Array::make());
    addChild(m_list);
    m_pager = rt::make<widgets::PageBar>();
    m_pager->setPageList(m_list);
    addChild(m_pager);
    m_total = rt::make<ruvo::Label>();
    m_total->setFontSize(22);
    m_total->setBold(true);
    m_total->setText(QStringLiteral("合计：0"));
    addChild(m_total);
}

void PosReceiptListView::updateDisplayList()
{
    widgets::CusPanel::updateDisplayList();
    const double w = contentWidth() > 0 ? contentWidth() : width();
    const double h = contentHeight() > 0 ? contentHeight() : height() - headerHeight();
    // The controls placed below do not exist before createChildren() has run.
    if (!m_list)
        return;
    m_accounts->setX(10);
    m_accounts->setY(8);
    m_accounts->setWidth(165);
    m_accounts->setHeight(45);
    m_voided->setX(195);
    m_voided->setY(8);
    m_voided->setWidth(80);
    m_voided->setHeight(45);
    // Three buttons at a step of 100 and 90 wide end 10 before the right edge, in line with the
    // back button at w - 100.
    double x = w - 3 * 100;
    for (const auto& b : m_buttons) {
        if (b->label() == QStringLiteral("返回")) {
            b->setX(w - 100);
            b->setY(h - 46);
            continue;
        }
        b->setX(x);
        b->setY(10);
        x += 100;
    }
    m_header->setX(10);
    m_header->setY(60);
    m_header->setWidth(w - 20);
    m_header->setHeight(kRowH);
    m_list->setX(10);
    m_list->setY(60 + kRowH);
    m_list->setWidth(w - 20);
    // Exactly seven rows of 40, so the list runs from y = 100 to 380. Changing kRows changes this
    // height and the page count in loaded() together.
    m_list->setHeight(kRows * kRowH);
    m_pager->setX(10);
    m_pager->setY(h - 44);
    m_pager->setWidth(160);
    m_pager->setHeight(36);
    m_total->setX(200);
    m_total->setY(h - 42);
    m_total->setWidth(400);
    m_total->setHeight(32);
}

widgets::YesButton* PosReceiptListView::button(const QString& label) const
{
    for (const auto& b : m_buttons)
        if (b->label() == label)
            return b.get();
    return nullptr;
}

QString PosReceiptListView::totalText() const { return m_total ? m_total->text() : QString(); }

// Goes back to the current account with voided records hidden, whatever was chosen before.
void PosReceiptListView::initData()
{
    m_accounts->setSelectedIndex(0);
    m_voided->setSelectedIndex(-1);
    load();
}

void PosReceiptListView::load()
{
    const QString showX = m_voided->selectedIndex() == 0 ? QStringLiteral("T") : QStringLiteral("F");
    const QString showLink = m_accounts->selectedIndex() == 0 ? QStringLiteral("F") : QStringLiteral("T");
    std::weak_ptr<int> alive = m_alive;
    // Numbers the requests so that a late answer cannot overwrite a newer one. If requests 4 and 5
    // are under way and the answer to 4 comes last, it no longer equals m_loadNo and is dropped.
    const unsigned no = ++m_loadNo;
    PosMasterFacade::getPosReceiptDto(maccnt, mpcrec, showX, showLink, [this, alive, no](rt::ResultEvent& e) {
        if (!alive.expired() && no == m_loadNo)
            loaded(e.result());
    });
}

// An answer that is not an array gives an empty list, and entries that are not objects are left
// out.
void PosReceiptListView::loaded(const rt::Value& answer)
{
    auto rows = rt::Array::make();
    if (const auto list = answer.asArray())
        for (const rt::Value& r : list->items())
            if (r.asObject())
                rows->push(r);
    // Read before the data is replaced, so a reload can stay on the page being viewed.
    const int page = m_list->currentPage();
    m_list->setSelectedIndex(-1);
    m_list->setDataProvider(rows);
    // Rounds up, with one page at least: 15 records give 21 / 7 = 3, 14 give 20 / 7 = 2, none give
    // 1. A user on page 3 whose list shrinks from 15 to 14 is therefore moved to page 2.
    const int pages = std::max(1, static_cast<int>((rows->length() + kRows - 1) / kRows));
    m_list->setCurrentPage(std::min(page, pages));
    m_totals = totalsOf(*rows);
    m_total->setText(QStringLiteral("合计：") + m_totals.amount);
}

void PosReceiptListView::voidSelected()
{
    auto record = m_list->selectedItem().asObject();
    if (!record)
        return;
    // Voiding is a status change sent as a modification ("M"), not a deletion. The list is fetched
    // again once the server has answered.
    record->set(QStringLiteral("sta"), rt::Value(QStringLiteral("X")));
    std::weak_ptr<int> alive = m_alive;
    PosMasterFacade::updatePosReceiptCashier(QStringLiteral("M"), QStringLiteral("F"), record,
                                             [this, alive](rt::ResultEvent&) {
                                                 if (!alive.expired())
                                                     initData();
                                             });
}

// The keys and the record are set before the form is shown, and initData() follows addPopUp()
// because it writes into inputs that the form makes in createChildren().
void PosReceiptListView::openEditor(bool isNew)
{
    auto form = rt::make<PosReceiptEditView>();
    form->isNew = isNew;
    form->maccnt = maccnt;
    form->mpcrec = mpcrec;
    form->mtableno = mtableno;
    if (!isNew)
        form->receiptDto = m_list->selectedItem().as<model::PosReceiptListDto>();
    std::weak_ptr<int> alive = m_alive;
    // The form keeps this callback and may call it after the list is gone, hence the test of the
    // weak reference.
    form->callBackFunction = [this, alive] {
        if (!alive.expired())
            initData();
    };
    ruvo::PopUpManager::addPopUp(form, nullptr, true, true);
    form->initData();
    ruvo::PopUpManager::centerPopUp(form.get());
}

void PosReceiptListView::create() { openEditor(true); }

void PosReceiptListView::modify()
{
    // Does nothing without a selected record of this type, so openEditor(false) gets a record to
    // edit.
    if (m_list->selectedItem().as<model::PosReceiptListDto>())
        openEditor(false);
}

void PosReceiptListView::back()
{
    // The owner receives the totals of the last answer loaded. It is called before the window is
    // removed, since removal can release this object and its members.
    if (callBackFunction)
        callBackFunction(m_totals.amount, m_totals.numbers);
    ruvo::PopUpManager::removePopUp(this);
}

} // namespace views
