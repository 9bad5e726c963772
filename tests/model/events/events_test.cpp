/*
 * Checks the UI and local-service events: their type strings, the start values of their payloads,
 * what clone() carries over, and the small static helpers that check line-operation input.
 * Listeners are matched by type string, so the literals are compared one by one. The copy tests
 * matter because clone() differs by class: some events bring their payload along, others start
 * with a fresh one. Two tests build sprites, one to pass an event on while it is still being
 * dispatched, the other to let NavigatorEvent find the right child by walking up the parents.
 */
#include "event/AssetsEvent.h"
#include "event/CheckOutEvent.h"
#include "event/CodeInputExEvent.h"
#include "event/DetailOpraEventNine.h"
#include "event/DetailOpraEventOne.h"
#include "event/DetailOpraEventSeven.h"
#include "event/DetailOpraEventSix.h"
#include "event/DetailOpraEventTen.h"
#include "event/DetailOpraEventTwo.h"
#include "event/IntServerEvent.h"
#include "event/NavigatorEvent.h"
#include "event/QueryViewEvent.h"
#include "event/ResourceLoadEvent.h"
#include "event/SoftKeyBoardEvent.h"
#include "event/UpdateEvent.h"
#include "event/ViewEvent.h"

#include "entity/PosConddtl.h"
#include "runtime/core/Make.h"
#include "runtime/display/Sprite.h"
#include "runtime/events/EventDispatcher.h"

#include <gtest/gtest.h>

using namespace model;

TEST(Events, TypeConstants)
{
    // The expected side is spelled out as literals so that a changed constant fails here. Equal
    // strings such as "checkResult" in UpdateEvent and AssetsEvent mean that the type alone does
    // not tell these classes apart.
    const std::pair<QString, const char*> cases[] = {
        {SoftKeyBoardEvent::KEY_DOWN, "softKeyBoardKeyDown"}, {SoftKeyBoardEvent::CAPS_LOCK, "capsLock"},
        {SoftKeyBoardEvent::OPEN, "softKeyBoardOpen"},        {SoftKeyBoardEvent::CLOSE, "softKeyBoardClose"},
        {ViewEvent::SHOW, "show"},                            {IntServerEvent::ERROR, "INTSERVER_ERROR"},
        {UpdateEvent::CHECK_RESULT, "checkResult"},           {UpdateEvent::CHECK_FAULT, "checkFault"},
        {UpdateEvent::PROGRESS, "progress"},                  {UpdateEvent::DOWNLOAD_RESULT, "downloadResult"},
        {UpdateEvent::DOWNLAOD_FAULT, "downloadFault"},       {AssetsEvent::CHECK_RESULT, "checkResult"},
        {AssetsEvent::CHECK_FAULT, "checkFault"},             {AssetsEvent::UPDATE_RESULT, "updateResult"},
        {AssetsEvent::UPDATE_FAULT, "updateFault"},           {AssetsEvent::UPDATE_PROGRESS, "updateProgress"},
        {ResourceLoadEvent::UPDATE_PROGRESS, "updateProgress"}, {NavigatorEvent::ADD_TO_NAVIGATOR, "ADD_TO_NAVIGATOR"},
        {NavigatorEvent::REMOVE_FROM_NAVIGATOR, "REMOVE_FROM_NAVIGATOR"}, {NavigatorEvent::ADD_TO_POPUP, "ADD_TO_POPUP"},
        {NavigatorEvent::REMOVE_FROM_POPUP, "REMOVE_FROM_POPUP"}, {CodeInputExEvent::OK, "ok"},
        {CodeInputExEvent::CANCEL, "cancel"},                 {CodeInputExEvent::TEXT_CHANGE, "textChange"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.first, QString::fromLatin1(c.second));
    // The error code is appended to the base type, so a listener for plain INTSERVER_ERROR is not
    // registered for INTSERVER_ERROR208. A null code adds nothing.
    EXPECT_EQ(IntServerEvent::typeFor(QStringLiteral("208")), QStringLiteral("INTSERVER_ERROR208"));
    EXPECT_EQ(IntServerEvent::typeFor(QString()), QStringLiteral("INTSERVER_ERROR"));
}

TEST(Events, DefaultsOfThePayloads)
{
    SoftKeyBoardEvent k(SoftKeyBoardEvent::OPEN);
    EXPECT_TRUE(k.capsLocak);
    EXPECT_EQ(k.moveY, 0.0);
    EXPECT_FALSE(k.bubbles());
    // An input whose bottom edge lies above the keyboard gives a negative moveY.
    EXPECT_EQ(SoftKeyBoardEvent::moveYFor(400, 40), -38.0);
    // Both results equal the sum of the two arguments minus 478: 400 + 40 gives -38 and 460 + 40
    // gives 22. The result is not cut off at zero.
    EXPECT_EQ(SoftKeyBoardEvent::moveYFor(460, 40), 22.0);
    UpdateEvent u(UpdateEvent::PROGRESS);
    EXPECT_EQ(u.progressValue, 0);
    EXPECT_FALSE(u.available);
    AssetsEvent a(AssetsEvent::CHECK_RESULT);
    EXPECT_FALSE(a.force);
    // isNull() is stricter than a comparison with "", which a null QString would also pass.
    EXPECT_TRUE(a.name.isNull());
    DetailOpraEventTwo two(QStringLiteral("detailOpraEventTwo"));
    // The start values differ between these classes: number begins as the text "0" here, while num
    // of DetailOpraEventNine below begins as null.
    EXPECT_EQ(two.number, QStringLiteral("0"));
    EXPECT_EQ(two.info, QStringLiteral(""));
    DetailOpraEventNine nine(QStringLiteral("detailOpraEventNine"));
    EXPECT_TRUE(nine.num.isNull());
    EXPECT_TRUE(nine.pccode.isNull());
    DetailOpraEventSeven seven(QStringLiteral("detailOpraEventSeven"));
    EXPECT_TRUE(seven.addFlag);
    EXPECT_TRUE(seven.cookList.empty());
    QueryViewEvent q(QStringLiteral("queryCardEvent"));
    EXPECT_EQ(q.tempCardNo, QStringLiteral(""));
    NavigatorEvent n(NavigatorEvent::ADD_TO_POPUP);
    // NavigatorEvent bubbles unless told otherwise, unlike SoftKeyBoardEvent above, so an ancestor
    // in the display list can hear it.
    EXPECT_TRUE(n.bubbles());
    EXPECT_TRUE(n.modal);
}

TEST(Events, OnlySomeClassesCopyTheirPayload)
{
    // Both flags are set to true so that a copy falling back to false would show.
    IntServerEvent err(IntServerEvent::typeFor(QStringLiteral("303")), QStringLiteral("请检查127.0.0.1服务是否开启"),
                       true, true);
    const auto errCopy = std::dynamic_pointer_cast<IntServerEvent>(err.clone());
    ASSERT_TRUE(errCopy);
    EXPECT_EQ(errCopy->type(), QStringLiteral("INTSERVER_ERROR303"));
    EXPECT_EQ(errCopy->msg, err.msg);
    EXPECT_TRUE(errCopy->bubbles());
    EXPECT_TRUE(errCopy->cancelable());

    CodeInputExEvent code(CodeInputExEvent::OK, rt::Value("T1|2|3"), rt::Value::object(), true, true);
    const auto codeCopy = std::dynamic_pointer_cast<CodeInputExEvent>(code.clone());
    ASSERT_TRUE(codeCopy);
    EXPECT_EQ(codeCopy->item.toString(), QStringLiteral("T1|2|3"));
    EXPECT_EQ(codeCopy->obj, code.obj);
    // This copy keeps item and obj but drops both flags, although the original was built with true
    // for each. Dispatched again, it would reach only listeners on its target.
    EXPECT_FALSE(codeCopy->bubbles());
    EXPECT_FALSE(codeCopy->cancelable());

    // The others keep class, type and flags; the payload starts afresh.
    CheckOutEvent paid(QStringLiteral("checkOutEvent"), true);
    paid.billNo = QStringLiteral("P001");
    const auto paidCopy = std::dynamic_pointer_cast<CheckOutEvent>(paid.clone());
    ASSERT_TRUE(paidCopy);
    EXPECT_EQ(paidCopy->type(), QStringLiteral("checkOutEvent"));
    EXPECT_TRUE(paidCopy->bubbles());
    EXPECT_EQ(paidCopy->billNo, QStringLiteral(""));

    DetailOpraEventSeven seven(QStringLiteral("detailOpraEventSeven"));
    // The list is filled and addFlag is turned away from its default of true, so the checks can
    // tell a fresh payload from a copied one.
    seven.cookList.push_back(std::make_shared<PosConddtl>());
    seven.addFlag = false;
    const auto sevenCopy = std::dynamic_pointer_cast<DetailOpraEventSeven>(seven.clone());
    ASSERT_TRUE(sevenCopy);
    EXPECT_TRUE(sevenCopy->cookList.empty());
    EXPECT_TRUE(sevenCopy->addFlag);
}

TEST(Events, RedispatchedWhileDispatchingKeepsTheClass)
{
    auto outer = rt::make<rt::Sprite>();
    auto inner = rt::make<rt::Sprite>();
    QString seenType;
    bool sameClass = false;
    // Both locals are captured by reference and written during dispatch, so they can be read as
    // soon as outer->dispatchEvent() returns.
    inner->addEventListener(QStringLiteral("checkOutEvent"), [&](rt::Event& e) {
        seenType = e.type();
        // The pointer form of dynamic_cast yields null on a class mismatch, where the reference
        // form would throw inside the listener.
        sameClass = dynamic_cast<CheckOutEvent*>(&e) != nullptr;
    });
    // The event is still in dispatch on outer when it is handed to inner. Whatever object the
    // inner listener receives must keep both type and class, since listeners cast by type.
    outer->addEventListener(QStringLiteral("checkOutEvent"), [&](rt::Event& e) { inner->dispatchEvent(e); });
    CheckOutEvent e(QStringLiteral("checkOutEvent"));
    e.billNo = QStringLiteral("P1");
    outer->dispatchEvent(e);
    EXPECT_EQ(seenType, QStringLiteral("checkOutEvent"));
    EXPECT_TRUE(sameClass);
}

TEST(Events, RemoveFromNavigatorNamesTheChildOfTheListeningNavigator)
{
    auto navigator = rt::make<rt::Sprite>();
    auto page = rt::make<rt::Sprite>();
    auto panel = rt::make<rt::Sprite>();
    auto button = rt::make<rt::Sprite>();
    // The chain is navigator > page > panel > button, deep enough to tell the direct child of the
    // navigator from the direct parent of the button.
    navigator->addChild(page);
    page->addChild(panel);
    panel->addChild(button);

    // Nobody listens: the given object itself.
    EXPECT_EQ(NavigatorEvent(NavigatorEvent::REMOVE_FROM_NAVIGATOR, button).relatedObject(), button);
    // The listener does nothing; its mere registration marks this sprite as the navigator to look
    // for.
    navigator->addEventListener(NavigatorEvent::REMOVE_FROM_NAVIGATOR, [](rt::Event&) {});
    const NavigatorEvent remove(NavigatorEvent::REMOVE_FROM_NAVIGATOR, button);
    // The search climbs from button through panel and page until the parent is the one listening,
    // and so ends at page.
    EXPECT_EQ(remove.relatedObject(), page);
    // The other types keep the given object.
    EXPECT_EQ(NavigatorEvent(NavigatorEvent::REMOVE_FROM_POPUP, button).relatedObject(), button);
    // Resolving again from page gives page as well, because its parent is the listening navigator,
    // so a copy names the same child.
    const auto copy = std::dynamic_pointer_cast<NavigatorEvent>(remove.clone());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->relatedObject(), page);
}

TEST(LineOperationEvents, FormChecks)
{
    // checkNum() returns the message to show, and an empty text means the input is accepted. A
    // leading minus passes, but one inside the number, as in "3-1", does not.
    EXPECT_EQ(DetailOpraEventOne::checkNum(QStringLiteral("0")), QStringLiteral("数量不允许为0！"));
    EXPECT_EQ(DetailOpraEventOne::checkNum(QStringLiteral("3-1")), QStringLiteral("数量输入有误！"));
    EXPECT_TRUE(DetailOpraEventOne::checkNum(QStringLiteral("-1")).isEmpty());
    EXPECT_TRUE(DetailOpraEventOne::checkNum(QStringLiteral("2.5")).isEmpty());

    // Equal quantities, 2 of 2, append only "A" to the reason. A part, 1 of 3, appends ":3免1B".
    EXPECT_EQ(DetailOpraEventTwo::freeReason(QStringLiteral("[01]老顾客"), QStringLiteral("2"), QStringLiteral("2")),
              QStringLiteral("[01]老顾客A"));
    EXPECT_EQ(DetailOpraEventTwo::freeReason(QStringLiteral("[01]老顾客"), QStringLiteral("3"), QStringLiteral("1")),
              QStringLiteral("[01]老顾客:3免1B"));

    // Each rate is run through both checks, which share their limits and differ only in wording.
    // Empty and non-numeric input have messages of their own, and 0 and 1 themselves are allowed.
    struct Case {
        const char* rate;
        const char* six;
        const char* ten;
    } cases[] = {
        {"", "折扣比例不能为空", "服务费比例不能为空"},
        {"abc", "折扣请输入数字", "服务费请输入数字"},
        {"1.2", "折扣比例必須在0到1之间", "服务费比例必須在0到1之间"},
        {"-0.1", "折扣比例必須在0到1之间", "服务费比例必須在0到1之间"},
        {"0.85", "", ""}, {"1", "", ""}, {"0", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DetailOpraEventSix::checkRate(QString::fromUtf8(c.rate)), QString::fromUtf8(c.six)) << c.rate;
        EXPECT_EQ(DetailOpraEventTen::checkRate(QString::fromUtf8(c.rate)), QString::fromUtf8(c.ten)) << c.rate;
    }
    EXPECT_EQ(DetailOpraEventSix::checkTitle(), QStringLiteral("折扣提醒"));
    EXPECT_EQ(DetailOpraEventTen::checkTitle(), QStringLiteral("服务费提醒"));
}
