/*
 * Takes a table opening from the form through the server calls to the next screen. setTableData()
 * stores a row that commitProperties() writes into the fields; a button click goes through the
 * checks of startOpening() to save(). The answer reaches saved(), which fetches the stored header
 * for completeHeader(), and finish() closes the paths on which a bill exists. m_sent, the form as
 * it stood at saving, feeds the later steps, m_opening bars further clicks meanwhile, and doType
 * tells finish() which screen follows.
 */
#include "view/tableopenview/TableOpenView.h"

#include "view/ScreenHandover.h"

#include "component/CusAlert.h"
#include "component/CusDropDownList2.h"
#include "component/CusTextArea.h"
#include "component/CusTextInput.h"
#include "component/NoButton.h"
#include "component/YesButton.h"
#include "dto/UserDto.h"
#include "event/ChangeTableEvent.h"
#include "ruvo/component/Label.h"
#include "ruvo/component/NumericStepper.h"
#include "ruvo/component/Button.h"
#include "ruvo/manager/PopUpManager.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/value/Object.h"
#include "service/PosCodeFacade.h"
#include "service/PosMasterFacade.h"
#include "service/PosSycFacade.h"
#include "service/PosSystemFacade.h"
#include "service/Service.h"
#include "shell/ExceptUtil.h"
#include "shell/LoginView.h"
#include "shell/UserManager.h"
#include "shell/UserPosAuthUtil.h"
#include "util/cache/SysOptionUtil.h"
#include "util/config/StaticVar.h"
#include "view/tableopenview/TableOpenBaseInfoView.h"
#include "view/tableopenview/TableOpenExtTableView.h"

namespace views {

namespace {

const QString kInfoTitle = QStringLiteral("提示信息:");
const QString kTitle = QStringLiteral("提示");

// Null and undefined become an empty string, so a missing field is not sent or shown as a word.
QString text(const rt::Value& v) { return v.isNullOrUndefined() ? QString() : v.toString(); }

QString chosenCode(const widgets::CusDropDownList2& l)
{
    return text(l.selectedItem().get(QStringLiteral("code")));
}

// A pick list counts as chosen only when its selected item is an object; text alone in the control
// is not a choice.
bool chosen(const widgets::CusDropDownList2& l) { return l.selectedItem().isObject(); }

// A fault after the bill exists is shown as the general fault path shows it.
void showFault(rt::FaultEvent* e)
{
    // The event arrives as a raw pointer owned by the caller, so a clone with shared ownership is
    // passed on. A null event or one without a message shows nothing.
    if (e && e->errorMessage())
        ExceptUtil::routeAsUnhandled(e->errorMessage(), std::static_pointer_cast<rt::FaultEvent>(e->clone()));
}

} // namespace

TableOpenView::TableOpenView() = default;
TableOpenView::~TableOpenView() = default;

// Only stores the row, since the fields may not have been created yet; commitProperties() fills
// them. m_pccode is kept apart from the row because clearForm() empties the row, and formChoices()
// reads the code from here.
void TableOpenView::setTableData(const model::TableMapRow& row)
{
    m_tableData = row;
    m_pccode = row.pccode();
    m_rowPending = true;
    invalidateProperties();
}

QString TableOpenView::requiredOption()
{
    const QString v = SysOptionUtil::getSysOptionByCatalogItem(QStringLiteral("pos"), QStringLiteral("open_item_limit"));
    // A text under five characters is dropped as a whole: "11" gives "00000", so no field is
    // required, not the first two. The result therefore has at least five characters, which
    // initPage() relies on when it reads position 0.
    return v.length() < 5 ? QStringLiteral("00000") : v;
}

void TableOpenView::createChildren()
{
    ruvo::UIComponent::createChildren();
    m_info = rt::make<TableOpenBaseInfoView>();
    addChild(m_info);
    m_info->tableLinkNoBody->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { openPicker(); });

    m_order = rt::make<widgets::YesButton>();
    m_order->setLabel(QStringLiteral("点菜"));
    m_order->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { orderClick(); });
    m_open = rt::make<widgets::YesButton>();
    m_open->setLabel(QStringLiteral("开台"));
    m_open->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { openClick(); });
    m_cancel = rt::make<widgets::NoButton>();
    m_cancel->setLabel(QStringLiteral("取消"));
    m_cancel->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { cancelClick(); });
    for (const auto& b : {m_order, m_open, m_cancel}) {
        b->setWidth(100);
        b->setHeight(40);
        addChild(b);
    }
}

void TableOpenView::commitProperties()
{
    ruvo::UIComponent::commitProperties();
    // Waits until there is both a new row and a form to write to. The flag is cleared so that
    // later passes do not overwrite the table number or load the statistics codes again.
    if (m_rowPending && m_info) {
        m_rowPending = false;
        m_info->tableNoBody->setText(m_tableData.tableCode());
        m_info->loadStatistics(m_tableData.pccode());
    }
}

void TableOpenView::updateDisplayList()
{
    ruvo::UIComponent::updateDisplayList();
    // The form and its button row are centred as one block: 55 units are set aside for the 8-unit
    // gap and the 40-unit buttons. In a small window the position stops at 0 and does not go
    // negative.
    const double x = std::max(0.0, (width() - m_info->width()) / 2);
    const double y = std::max(0.0, (height() - m_info->height() - 55) / 2);
    m_info->setX(x);
    m_info->setY(y);
    const double row = y + m_info->height() + 8;
    // Three buttons of 100 with two gaps of 30: a width of 1000 gives left = 320, so the buttons
    // stand at 320, 450 and 580.
    const double left = (width() - 3 * 100 - 2 * 30) / 2;
    m_order->setX(left);
    m_open->setX(left + 130);
    m_cancel->setX(left + 260);
    for (const auto& b : {m_order, m_open, m_cancel})
        b->setY(row);
}

// Readies the form for a new bill. The option is read even when the controls do not exist yet, so
// missingRequired() later works with the current setting.
void TableOpenView::initPage()
{
    m_option = requiredOption();
    if (!m_info)
        return;
    auto& f = *m_info;
    f.idNoBody->setText(QStringLiteral("新开单"));
    f.tableLinkNoBody->setText(QStringLiteral(""));
    // When the guest count is required it starts at 0, which missingRequired() rejects, so the
    // cashier has to enter one. Otherwise it starts at 1.
    f.personNumBody->setValue(m_option.at(0) == QLatin1Char('1') ? 0 : 1);
    // The statistics list is not among these: loadStatistics() resets its choice when a new row is
    // committed.
    for (const auto& l : {f.saleTi, f.type1Ti, f.waiterBody, f.marketTi, f.sourceTi})
        TableOpenBaseInfoView::clearChoice(*l);
    f.noteBody->setText(QStringLiteral(""));
    f.isOrderPlu->setSelected(false);
    f.isOrderPlu->setLabel(QStringLiteral(""));
}

// Checks in option order and stops at the first gap, so the cashier sees one message at a time.
// Needs m_info to exist.
QString TableOpenView::missingRequired() const
{
    const auto& f = *m_info;
    // Positions count from 1, and one beyond the end of the option counts as off. With "00000" the
    // sixth check is off; "100001" requires the guest count and the menu type.
    const auto on = [this](int position) { return m_option.length() >= position && m_option.at(position - 1) == QLatin1Char('1'); };
    if (on(1) && f.personNumBody->value() == 0)
        return QStringLiteral("必须输入人数！");
    if (on(2) && !chosen(*f.marketTi))
        return QStringLiteral("必须选择市场码！");
    if (on(3) && !chosen(*f.sourceTi))
        return QStringLiteral("必须选择来源码！");
    if (on(4) && !chosen(*f.staticTi))
        return QStringLiteral("必须选择统计码！");
    if (on(5) && !chosen(*f.saleTi))
        return QStringLiteral("必须选择销售员！");
    if (on(6) && !chosen(*f.type1Ti))
        return QStringLiteral("必须选择餐单类别！");
    return QString();
}

// With copyTable "CP-1001" the part after the third character is "1001", and the table number must
// contain it, as "1001-1" does. A copyTable that is shorter than four characters or does not start
// with "CP" passes unchecked.
bool TableOpenView::copyCheckPasses() const
{
    if (copyTable.length() > 3 && copyTable.startsWith(QLatin1String("CP")) &&
        !m_info->tableNoBody->text().contains(copyTable.mid(3))) {
        widgets::CusAlert::show(QStringLiteral("输入桌号的格式不对，赋值台请用原桌号后面再跟数字，比如1001-1,1001-2...！"),
                                kInfoTitle);
        return false;
    }
    return true;
}

void TableOpenView::orderClick()
{
    if (!m_opening)
        startOpening(QStringLiteral("1"), QStringLiteral("pos!posOrder!order"));
}

void TableOpenView::openClick()
{
    if (m_opening)
        return;
    // Refused only when both values are empty; one of them is enough to go on.
    if (StaticVar::serverCode.isEmpty() && StaticVar::serverUrl.isEmpty()) {
        widgets::CusAlert::show(QStringLiteral("服务注册错误,请检查pos_ip表设置!"), kTitle);
        return;
    }
    startOpening(QStringLiteral("2"), QStringLiteral("pos!posOrder!create"));
}

// The right comes first, then the copy format, the table number and the required fields. Each
// failing check shows its own message and ends the attempt before anything is sent.
void TableOpenView::startOpening(const QString& button, const QString& right)
{
    // The answer is "1" when the user has the right; any other answer is itself the message to
    // show.
    const QString allowed = UserPosAuthUtil::checkUserPosAuthByCode(right);
    if (allowed != QLatin1String("1")) {
        widgets::CusAlert::show(allowed, kInfoTitle);
        return;
    }
    if (!copyCheckPasses())
        return;
    if (m_info->tableNoBody->text().isEmpty()) {
        widgets::CusAlert::show(QStringLiteral("请先选择桌号！"), kInfoTitle);
        return;
    }
    // Has to be set before save(), because finish() reads it once the answers are in.
    doType = button;
    if (const QString missing = missingRequired(); !missing.isEmpty()) {
        widgets::CusAlert::show(missing, kInfoTitle);
        return;
    }
    save();
}

void TableOpenView::cancelClick()
{
    // Ignored during an opening: the answers still to come use doType and lead to a screen change
    // of their own.
    if (m_opening)
        return;
    doType = QStringLiteral("3");
    copyTable = QStringLiteral("");
    LoginView::show(QStringLiteral("TableSelectView"));
}

// Takes one snapshot of session and form, so the later server steps do not depend on what the
// controls hold by then.
model::PosMaster::OpenTableForm TableOpenView::formChoices() const
{
    const auto& f = *m_info;
    model::PosMaster::OpenTableForm c;
    c.hotelGroupId = UserManager::getHotelGroupId();
    c.hotelId = UserManager::getHotelId();
    c.bizDate = UserManager::bizDate();
    c.shift = UserManager::getCashier();
    c.pccode = m_pccode;
    // Each code is followed by a comma, the last one too: waiters 01 and 02 give "01,02,", no
    // waiter gives an empty text.
    QString waiters;
    for (const rt::Value& w : f.waiterBody->selectedItems())
        if (w.isObject())
            waiters += text(w.get(QStringLiteral("code"))) + QLatin1Char(',');
    c.empid = waiters;
    c.tableno = f.tableNoBody->text();
    c.exttableno = f.tableLinkNoBody->text();
    c.gsts = QString::number(f.personNumBody->value());
    c.info = f.noteBody->text();
    c.createUser = UserManager::getUserCode();
    c.chefArranges = f.isOrderPlu->selected();
    c.menuType = chosenCode(*f.type1Ti);
    // The same test as in copyCheckPasses(), so the table taken here is the one that was checked
    // against the typed number.
    if (copyTable.length() > 3 && copyTable.startsWith(QLatin1String("CP")))
        c.copiedTable = copyTable.mid(3);
    c.statisticsCode = chosenCode(*f.staticTi);
    // Without a chosen salesman both fields keep the defaults of the form structure.
    if (chosen(*f.saleTi)) {
        c.saleid = chosenCode(*f.saleTi);
        c.saleinfo = text(f.saleTi->selectedItem().get(QStringLiteral("descript")));
    }
    c.market = chosenCode(*f.marketTi);
    c.source = chosenCode(*f.sourceTi);
    return c;
}

void TableOpenView::save()
{
    m_sent = formChoices();
    m_statisticsCode = m_sent.statisticsCode;
    if (!m_sent.copiedTable.isEmpty())
        copyTable = QStringLiteral("");
    auto header = model::PosMaster::openingRequest(m_sent);
    // Set before the request goes out, so that an answer arriving at once finds it set and can
    // clear it.
    m_opening = true;
    // The callbacks hold only a weak pointer to m_alive and test it before they use `this`, since
    // the view may be gone when the answer comes.
    std::weak_ptr<int> alive = m_alive;
    PosMasterFacade::savePosMaster(
        header, UserManager::getWorkStationId(),
        [this, alive](rt::ResultEvent& e) {
            if (!alive.expired())
                saved(text(e.result()));
        },
        [this, alive](rt::FaultEvent* e) {
            if (alive.expired())
                return;
            // nothing was opened: the form stays for another try
            m_opening = false;
            showFault(e);
        });
}

// An answer without an account number means no bill: its text is shown as it is and the form stays
// open for another try. From the account number on, the paths lead to finish().
void TableOpenView::saved(const QString& answer)
{
    const QString accnt = model::PosMaster::accntFromOpeningAnswer(answer);
    if (accnt.isEmpty()) {
        m_opening = false;
        widgets::CusAlert::show(answer, kTitle);
        return;
    }
    // The key carries just the account number and the two hotel ids; the header itself comes back
    // in the answer.
    auto key = std::make_shared<model::PosMaster>();
    key->setAccnt(accnt);
    key->setHotelGroupId(UserManager::getHotelGroupId());
    key->setHotelId(UserManager::getHotelId());
    std::weak_ptr<int> alive = m_alive;
    PosSystemFacade::getCodeDetailHistory(
        QStringLiteral("PosMaster"), key,
        [this, alive, accnt](rt::ResultEvent& e) {
            if (!alive.expired())
                completeHeader(accnt, e.result());
        },
        [this, alive, accnt](rt::FaultEvent* e) {
            if (alive.expired())
                return;
            // the bill exists: the opening finishes without the extra fields
            finish(accnt);
            showFault(e);
        });
    // the registration's audit flag, not waited for (nothing to flag while the
    // registration is not known)
    const bool registered = !StaticVar::serverCode.isEmpty() || !StaticVar::serverUrl.isEmpty();
    // This call runs beside the header request and does not hold up the opening. Its callback uses
    // no member, so it needs no test of m_alive.
    if (registered && !accnt.startsWith(QLatin1String("0001")))
        PosSycFacade::updatePosServerRegisterAuditFlag(StaticVar::serverUrl, StaticVar::serverCode, Service::userDto,
                                                       QStringLiteral("T"), [](rt::ResultEvent& e) {
                                                           const QString a = text(e.result());
                                                           // Any answer but "1" is shown to the user as text.
                                                           if (a != QLatin1String("1"))
                                                               widgets::CusAlert::show(a, kTitle);
                                                       });
}

void TableOpenView::completeHeader(const QString& accnt, const rt::Value& answer)
{
    // Gives null when the answer is not a bill header; the opening then finishes without an
    // update.
    auto stored = answer.as<model::PosMaster>();
    // only the stored header of this bill is sent back
    if (!stored || stored->accnt() != accnt || !model::PosMaster::openingNeedsUpdate(m_sent)) {
        finish(accnt);
        return;
    }
    // The choices are written into the header the server returned and not into a new one, so the
    // values it already holds go back with the update.
    model::PosMaster::applyOpeningChoices(*stored, m_sent);
    std::weak_ptr<int> alive = m_alive;
    PosCodeFacade::updateCode(
        stored,
        [this, alive, accnt](rt::ResultEvent&) {
            if (!alive.expired())
                finish(accnt);
        },
        [this, alive, accnt](rt::FaultEvent* e) {
            if (alive.expired())
                return;
            // The opening is finished before the fault is shown, because the bill exists whether
            // or not the extra fields were saved.
            finish(accnt);
            showFault(e);
        });
}

void TableOpenView::finish(const QString& accnt)
{
    // Releases the buttons for the next opening; this instance is used again.
    m_opening = false;
    // Read from m_sent and not from the controls, which may have changed while the answers were
    // awaited.
    const QString table = m_sent.tableno;
    const QString pccode = m_sent.pccode;
    if (doType == QLatin1String("1")) {
        dispatchEvent(std::make_shared<rt::Event>(OPEN_SUCCESS));
        const QString order = QStringLiteral("OrderView");
        // LoginView::show() is evaluated as an argument, so the order screen has been shown before
        // the account number, table and code are handed to it.
        ScreenHandover::handBill(order, LoginView::show(order), {accnt, table, pccode});
        clearForm();
        return;
    }
    if (doType == QLatin1String("2"))
        dispatchEvent(std::make_shared<rt::Event>(OPEN_SUCCESS));
    clearForm();
    LoginView::show(QStringLiteral("TableSelectView"));
}

// Empties what belongs to the finished bill. The pick lists' choices and the option's starting
// guest count are left to initPage(), so that has to run before the form is used again.
void TableOpenView::clearForm()
{
    m_tableData = model::TableMapRow();
    // A row still waiting for commitProperties() is dropped, or the next pass would write the
    // emptied row into the form.
    m_rowPending = false;
    auto& f = *m_info;
    f.tableNoBody->setText(QStringLiteral(""));
    f.idNoBody->setText(QStringLiteral("新开单"));
    f.tableLinkNoBody->setText(QStringLiteral(""));
    f.waiterBody->setText(QStringLiteral(""));
    f.noteBody->setText(QStringLiteral(""));
    f.personNumBody->setValue(1);
    f.isOrderPlu->setSelected(false);
    f.isOrderPlu->setLabel(QStringLiteral(""));
}

void TableOpenView::openPicker()
{
    // A new picker is made for each click, so it starts with no tables chosen and loads the
    // current list.
    m_picker = rt::make<TableOpenExtTableView>();
    // Both values must be set before the picker is shown, because it runs its query with them
    // while creating its children.
    m_picker->currentPccode = m_tableData.pccode();
    m_picker->tableno = m_tableData.tableCode();
    // The pop-up is placed in global coordinates, so the point just below the auxiliary-table
    // row's top is converted from the form's own.
    const QPointF at = m_info->localToGlobal(QPointF(-60, m_info->linkRowY() + 5));
    m_picker->setX(at.x());
    m_picker->setY(at.y());
    std::weak_ptr<int> alive = m_alive;
    m_picker->addEventListener(TableOpenExtTableView::EXT_TABLE_EVENT, [this, alive](rt::Event& e) {
        if (!alive.expired())
            m_info->tableLinkNoBody->setText(static_cast<model::ChangeTableEvent&>(e).tableNo);
    });
    ruvo::PopUpManager::addPopUp(m_picker, nullptr, false, true);
}

} // namespace views
