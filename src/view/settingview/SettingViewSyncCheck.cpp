/*
 * Closes a business day through a chain of server calls in which the answer to one step starts the
 * next, and shows two lists beside it. A step whose test fails shows a message or writes a trace
 * and stops, so the next press starts again from the right check. The registration step fills
 * m_url and m_serverCode, which the last step sends. m_data holds the complete set of records not
 * uploaded: the search filters only what is shown, while the audit counts m_data itself. Answers
 * may arrive after the page is gone, so callbacks check m_alive before they touch it.
 */
#include "view/settingview/SettingViewSyncCheck.h"

#include "component/AppPageList.h"
#include "component/CusAlert.h"
#include "component/PageBar.h"
#include "component/YesButton.h"
#include "dto/UserDto.h"
#include "entity/PosRightCodes.h"
#include "runtime/core/Trace.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/process/Relaunch.h"
#include "runtime/sql/SqlText.h"
#include "runtime/time/Timer.h"
#include "runtime/value/Array.h"
#include "runtime/value/Object.h"
#include "ruvo/component/Alert.h"
#include "ruvo/event/UIEvent.h"
#include "ruvo/util/Platform.h"
#include "service/PosMasterFacade.h"
#include "service/PosSycFacade.h"
#include "service/PosSystemFacade.h"
#include "service/Service.h"
#include "shell/MainView.h"
#include "shell/UserManager.h"
#include "shell/UserPosAuthUtil.h"
#include "util/DateUtils.h"
#include "util/config/StaticVar.h"
#include "view/settingview/CheckAuditListRenderer.h"
#include "view/settingview/CheckSyncListRenderer.h"
#include "view/settingview/SettingPageParts.h"

#include <QLocale>
#include <stdexcept>

namespace views {

using namespace settingparts;

namespace {

const QString kTip = QStringLiteral("提示");

constexpr double kRowHeight = 36;
constexpr double kMargin = 10;

// Null and undefined become an empty string, so a missing answer differs from "1" and counts as a
// refusal in the audit steps.
QString text(const rt::Value& v) { return v.isNullOrUndefined() ? QString() : v.toString(); }

QString bizDay() { return DateUtils::format(UserManager::bizDate(), DateUtils::dateformat); }

// The day of the hotel the session is logged in to: a closed day is one
// hotel's own, never another's on the same date.
QString hotelDay()
{
    // The bars keep the ids apart: without them group 1 with hotel 23 and group 12 with hotel 3
    // would both begin with "123". startAudit compares this key with the one stored in
    // m_closedDay, so both have to be built here.
    return UserManager::getHotelGroupId() + QLatin1Char('|') + UserManager::getHotelId() + QLatin1Char('|') + bizDay();
}

void tell(const QString& message, const QString& title) { widgets::CusAlert::show(message, title); }

std::shared_ptr<widgets::AppPageList> makeList(const ruvo::ComponentClass* cell, int rows)
{
    auto l = rt::make<widgets::AppPageList>();
    l->setItemRendererClass(cell);
    l->setRows(rows);
    l->setColumns(1);
    l->setDisplayItemRendererFull(true);
    l->setDataProvider(rt::Array::make());
    return l;
}

// The rows of a list answer; an empty list for an empty or missing one.
std::shared_ptr<rt::Array> rowsOf(const rt::Value& answer)
{
    // After this call an empty list and no list look the same. Where the difference matters,
    // checkOpenBills and loadSyncList look at the raw answer as well.
    auto list = answer.asArray();
    return list ? list : rt::Array::make();
}

// Whether the field's text holds the key, both lower-cased by the locale's rules.
bool holds(const rt::Value& row, const QString& field, const QString& lowerKey)
{
    // The caller must have lowered the key already: "b1" finds "AB12", while "B1" would find
    // nothing. A null field matches no key.
    const rt::Value v = row.get(field);
    if (v.isNullOrUndefined())
        return false;
    return QLocale().toLower(v.toString()).contains(lowerKey);
}

} // namespace

QString SettingViewSyncCheck::registrationSql()
{
    // The ids stand unquoted in the statement. If SqlText::number throws on one of them, the
    // result is an empty statement, on which checkRegistration stops without asking the server.
    try {
        return QStringLiteral("SELECT * FROM pos_ip WHERE hotel_group_id = %1 AND hotel_id = %2 "
                              "AND (code LIKE 'CLOUD%' OR code LIKE 'LOCAL%')")
            .arg(SqlText::number(UserManager::getHotelGroupId()), SqlText::number(UserManager::getHotelId()));
    } catch (const std::invalid_argument&) {
        return QString();
    }
}

QString SettingViewSyncCheck::openBillSql()
{
    try {
        // checkOpenBills only needs to know whether there are rows, so the id alone is selected.
        // One bill in state 'I' or 'C' is enough to keep the day open.
        return QStringLiteral("SELECT id FROM pos_master WHERE hotel_group_id = %1 AND hotel_id = %2 "
                              "AND (sta = 'I' OR sta = 'C')")
            .arg(SqlText::number(UserManager::getHotelGroupId()), SqlText::number(UserManager::getHotelId()));
    } catch (const std::invalid_argument&) {
        return QString();
    }
}

void SettingViewSyncCheck::createChildren()
{
    ruvo::UIComponent::createChildren();
    m_data = rt::Array::make();
    m_posMasterArr = rt::Array::make();
    m_auditList = makeList(ruvo::ComponentClass::of<CheckAuditListRenderer>(), AUDIT_ROWS);
    addChild(m_auditList);
    m_syncList = makeList(ruvo::ComponentClass::of<CheckSyncListRenderer>(), SYNC_ROWS);
    addChild(m_syncList);
    // The pager works on m_syncList, which therefore has to exist before this point.
    m_pager = rt::make<widgets::PageBar>();
    m_pager->setPageList(m_syncList);
    addChild(m_pager);
    m_audit = button(*this, QStringLiteral("清机关账"), 0, 0, 120, 40);
    m_refresh = button(*this, QStringLiteral("刷新"), 0, 0, 120, 40);
    m_sync = button(*this, QStringLiteral("云同步"), 0, 0, 120, 40);
    m_audit->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { startAudit(); });
    m_refresh->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { initData(); });
    m_sync->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { cloudSync(); });

    // the page also loads once on its own, shortly after it is made
    std::weak_ptr<int> alive = m_alive;
    // The timer can fire after the page is destroyed. The page holds the only shared pointer to
    // m_alive, so the weak copy expires with it and `this` is left alone.
    rt::setTimeout([this, alive] {
        if (!alive.expired())
            initData();
    }, 300);
}

void SettingViewSyncCheck::updateDisplayList()
{
    ruvo::UIComponent::updateDisplayList();
    // A page narrower than the two margins gets lists of width 0 instead of a negative width.
    const double w = std::max(0.0, width() - 2 * kMargin);
    // With 7 and 8 rows of 36 the check list runs from 10 to 262, the second list from 272 to 560,
    // and the pager starts at 570. The buttons are 4 lower in height than the pager, so 2 more on
    // top centres them beside it.
    double y = kMargin;
    place(*m_auditList, kMargin, y, w, AUDIT_ROWS * kRowHeight);
    y += AUDIT_ROWS * kRowHeight + kMargin;
    place(*m_syncList, kMargin, y, w, SYNC_ROWS * kRowHeight);
    y += SYNC_ROWS * kRowHeight + kMargin;
    place(*m_pager, kMargin, y, 200, 44);
    place(*m_audit, kMargin + 220, y + 2, 120, 40);
    place(*m_refresh, kMargin + 360, y + 2, 120, 40);
    place(*m_sync, kMargin + w - 120, y + 2, 120, 40);
}

void SettingViewSyncCheck::initData()
{
    // initData is public and may be called before createChildren has made the lists.
    if (!m_auditList)
        return;
    std::weak_ptr<int> alive = m_alive;
    // On the cloud the upload button is hidden and the upload list is not asked for; the check
    // list below is loaded on both deployments.
    m_sync->setVisible(!StaticVar::isCloud);
    if (!StaticVar::isCloud)
        loadSyncList();
    PosMasterFacade::updatePosAuditProcessCkeck(bizDay(), [this, alive](rt::ResultEvent& e) {
        if (!alive.expired())
            takeCheckRows(e.result());
    });
}

void SettingViewSyncCheck::takeCheckRows(const rt::Value& answer)
{
    m_auditList->setDataProvider(rowsOf(answer));
}

void SettingViewSyncCheck::takeSyncRows(const rt::Value& answer)
{
    // The whole answer is kept, then shown, so a reload also drops a search filter that was in
    // force.
    m_data = rowsOf(answer);
    showSyncRows(m_data);
}

void SettingViewSyncCheck::loadSyncList(std::function<void(bool listed)> then)
{
    // `then` runs after takeSyncRows, so it finds the new rows in m_data. Its argument is true for
    // an empty list and false for an answer that is no list, which m_data alone cannot tell. If
    // the page is gone, `then` is not called.
    std::weak_ptr<int> alive = m_alive;
    PosMasterFacade::getPosAccntSyncList([this, alive, then](rt::ResultEvent& e) {
        if (alive.expired())
            return;
        takeSyncRows(e.result());
        if (then)
            then(e.result().asArray() != nullptr);
    });
}

void SettingViewSyncCheck::showSyncRows(const std::shared_ptr<rt::Array>& rows)
{
    // m_data stays untouched here, so a filtered view never changes what the audit counts.
    m_syncList->setDataProvider(rows);
}

void SettingViewSyncCheck::doSearch(const QString& key)
{
    if (!m_data)
        return;
    // An empty key brings back the full set.
    if (key.isEmpty()) {
        showSyncRows(m_data);
        return;
    }
    if (m_data->length() == 0)
        return;
    const QString lower = QLocale().toLower(key);
    const QString code = QStringLiteral("code"), descript = QStringLiteral("descript");
    auto found = rt::Array::make();
    // The search starts from m_data and not from the rows on show, so a second key does not narrow
    // the result of the first. A row that matches in both fields is still added once.
    for (const rt::Value& row : m_data->items())
        if (holds(row, code, lower) || holds(row, descript, lower))
            found->push(row);
    showSyncRows(found);
}

// ---- the audit chain: each step goes on from the answer of the one before

void SettingViewSyncCheck::startAudit()
{
    // The check answers "1" when the right is granted; anything else is the text shown to the
    // operator.
    const QString right = UserPosAuthUtil::checkUserPosAuthByCode(model::rights::kAudit);
    if (right != QLatin1String("1")) {
        tell(right, UserPosAuthUtil::ALERT_TITLE);
        return;
    }
    // this hotel's local run of this day is done: only the registration's flag is left
    if (!StaticVar::isCloud && !m_closedDay.isEmpty() && m_closedDay == hotelDay()) {
        // the flag of that hotel's own registration row, whatever ran since
        m_url = m_closedUrl;
        m_serverCode = m_closedCode;
        setAuditFlag();
        return;
    }
    // A cloud session, another hotel or another business day comes here and runs the full chain.
    checkRegistration();
}

void SettingViewSyncCheck::checkRegistration()
{
    const QString sql = registrationSql();
    if (sql.isEmpty()) {
        rt::trace(QStringLiteral("night audit: the session's hotel ids are not numbers"));
        return;
    }
    std::weak_ptr<int> alive = m_alive;
    PosSystemFacade::getDataBySql(sql, [this, alive](rt::ResultEvent& e) {
        if (alive.expired())
            return;
        auto rows = e.result().asArray();
        // Exactly one registration row is accepted. None or several would leave it open which
        // server's flag to set, so the audit ends before anything has been changed.
        auto row = rows && rows->length() == 1 ? rows->at(0).asArray() : nullptr;
        if (!row || row->length() < 6) {
            tell(QStringLiteral("服务设置错误,请检查pos_ip表设置,夜审未完成"), UserPosAuthUtil::ALERT_TITLE);
            return;
        }
        // The statement selects *, so the cells come in the table's column order: position 5 is
        // used as the address and 3 as the server code. The length test above makes position 5
        // valid, and a change of the table's columns has to be followed here.
        m_url = text(row->at(5));
        m_serverCode = text(row->at(3));
        checkOpenBills();
    });
}

void SettingViewSyncCheck::checkOpenBills()
{
    const QString sql = openBillSql();
    if (sql.isEmpty()) {
        rt::trace(QStringLiteral("night audit: the session's hotel ids are not numbers"));
        return;
    }
    std::weak_ptr<int> alive = m_alive;
    PosSystemFacade::getDataBySql(sql, [this, alive](rt::ResultEvent& e) {
        if (alive.expired())
            return;
        // an answer that is no list says nothing about the open bills: the
        // day is not closed on it
        m_posMasterArr = rowsOf(e.result());
        // The length alone would not do: rowsOf turns a missing list into an empty one, which
        // would read as no open bills.
        if (!e.result().asArray() || m_posMasterArr->length() > 0) {
            tell(QStringLiteral("还有未结账的主单,请先进行结账或临时挂账处理!"), kTip);
            return;
        }
        prepare();
    });
}

void SettingViewSyncCheck::prepare()
{
    std::weak_ptr<int> alive = m_alive;
    // The content of the answer is not read; its arrival starts the next step.
    PosMasterFacade::updatePrepareBeginAudit(UserManager::bizDate(), [this, alive](rt::ResultEvent&) {
        if (!alive.expired())
            checkUnsynchronised();
    });
}

void SettingViewSyncCheck::checkUnsynchronised()
{
    // a cloud deployment holds no such records: the test passes
    if (StaticVar::isCloud) {
        // The upload list is not loaded on the cloud, so there is nothing to count.
        confirm();
        return;
    }
    // a local server is asked again now, so that records left since the
    // last load are seen too
    // (an answer that is no list does not tell that all were uploaded)
    loadSyncList([this](bool listed) {
        // m_data already holds the rows of this very load. `this` needs no check of its own,
        // because loadSyncList returns before calling back when the page is gone.
        if (!listed || (m_data && m_data->length() > 0)) {
            tell(QStringLiteral("有未完成同步的数据,请先进行云同步或者检查PMS网络"), kTip);
            return;
        }
        confirm();
    });
}

void SettingViewSyncCheck::confirm()
{
    std::weak_ptr<int> alive = m_alive;
    // Any choice but OK ends the chain here, after the preparation was already sent. The next
    // press goes through all the checks again.
    widgets::CusAlert::show(QStringLiteral("是否确定进行夜间稽核？"), kTip, ruvo::Alert::OK | ruvo::Alert::CANCEL, nullptr,
                            [this, alive](ruvo::UIEvent& e) {
                                if (!alive.expired() && e.detail == ruvo::UIEvent::OK)
                                    updatePosAuditProcess();
                            });
}

void SettingViewSyncCheck::updatePosAuditProcess()
{
    // There is no local run on the cloud, so only the registration flag remains to be set.
    if (StaticVar::isCloud) {
        setAuditFlag();
        return;
    }
    std::weak_ptr<int> alive = m_alive;
    // The key is taken before the two calls, so the day remembered is the one the run was started
    // for, even if the session's date changes while the answers are awaited.
    const QString day = hotelDay();
    PosMasterFacade::updatePosAuditBeginCheck(
        UserManager::getHotelGroupId(), UserManager::getHotelId(), bizDay(), [this, alive, day](rt::ResultEvent&) {
            if (alive.expired())
                return;
            PosSystemFacade::updatePosAuditProcess([this, alive, day](rt::ResultEvent& e) {
                if (alive.expired())
                    return;
                const QString answer = text(e.result());
                // Only the part before the first comma decides: "1,text" is a success, "10,text"
                // is not.
                if (answer.section(QLatin1Char(','), 0, 0) == QLatin1String("1")) {
                    // Remembered before the flag is sent. If the flag is then refused, the next
                    // press repeats only the flag and not the local run.
                    m_closedDay = day;
                    m_closedUrl = m_url;
                    m_closedCode = m_serverCode;
                    setAuditFlag();
                    return;
                }
                // hidden while the refusal is read; shown again once it is closed
                m_audit->setVisible(false);
                widgets::CusAlert::show(answer, kTip, ruvo::Alert::OK, nullptr, [this, alive](ruvo::UIEvent&) {
                    if (!alive.expired())
                        m_audit->setVisible(true);
                });
                // A refused run may have left other check results, so the lists are loaded again.
                initData();
            });
        });
}

void SettingViewSyncCheck::setAuditFlag()
{
    std::weak_ptr<int> alive = m_alive;
    // m_url and m_serverCode must be set by now, either by checkRegistration or from the closed
    // day's copies in startAudit.
    PosSycFacade::updatePosServerRegisterAuditFlag(
        m_url, m_serverCode, Service::userDto, QStringLiteral("F"), [alive](rt::ResultEvent& e) {
            if (alive.expired())
                return;
            const QString answer = text(e.result());
            // Here the whole answer has to be "1", unlike the audit run, where text may follow a
            // comma.
            if (answer != QLatin1String("1")) {
                tell(answer + QStringLiteral(",云服务器未完成关账,请与客服联系！"), kTip);
                return;
            }
            widgets::CusAlert::show(QStringLiteral("稽核完成,请重新登陆系统！"), kTip,
                                    ruvo::Alert::OK | ruvo::Alert::CANCEL, nullptr, [](ruvo::UIEvent&) {
                                        if (!ruvo::Platform::isDesktop())
                                            return;
                                        // the next login, on the next business day, is on a
                                        // program started anew; should it not start, this one
                                        // still ends and the operator starts it
                                        rt::process::relaunch();
                                        // closeWindow is tested first because it may not have been
                                        // set.
                                        if (MainView::closeWindow)
                                            MainView::closeWindow();
                                    });
        });
}

// ---- the upload of the local server's records

void SettingViewSyncCheck::cloudSync()
{
    // The upload has a right of its own, apart from the one for the audit.
    const QString right = UserPosAuthUtil::checkUserPosAuthByCode(model::rights::kSyncUp);
    if (right != QLatin1String("1")) {
        tell(right, kTip);
        return;
    }
    std::weak_ptr<int> alive = m_alive;
    PosSycFacade::saveSyncMaster([this, alive](rt::ResultEvent&) {
        if (alive.expired())
            return;
        tell(QStringLiteral("数据上传操作,请等待刷新"), kTip);
        // This is the refresh the message tells the operator to wait for: both lists are loaded
        // again three seconds after the server's answer.
        rt::setTimeout([this, alive] {
            if (!alive.expired())
                initData();
        }, 3000);
    });
}

} // namespace views
