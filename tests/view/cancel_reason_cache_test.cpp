// The reasons of a cancelled bill as a login leaves them: the code list
// "pos_del_reason" downloaded from the test server into the local cache, and
// the reason pop-up offering them.
#include "view/OrderEntryFixture.h"

#include "component/ButtonGroupWithMore.h"
#include "renderer/HandListRenderer.h"
#include "util/cache/PosIpUtil.h"
#include "view/orderview/OrderViewTableInfoReasonView.h"

namespace {

using views::OrderViewTableInfoReasonView;

class CachedCancelReasons : public OrderEntryFixture {};

TEST_F(CachedCancelReasons, TheDownloadedReasonsAreOffered)
{
    QStringList cached;
    const auto rows = PosIpUtil::getCodeBaseByParentCode("pos_del_reason");
    for (const rt::Value& r : rows ? rows->items() : std::vector<rt::Value>{})
        cached << text(r.get("code")) + "/" + text(r.get("descript"));
    EXPECT_EQ(cached, (QStringList{"01/点错菜", "02/客人取消", "03/重复开台"}));

    auto p = std::dynamic_pointer_cast<OrderViewTableInfoReasonView>(
        ScreenRegistry::makePopUp("OrderViewTableInfoReasonView"));
    ASSERT_TRUE(p);
    ruvo::PopUpManager::addPopUp(p, nullptr, true, true);
    ruvo::PopUpManager::centerPopUp(p.get());
    settle();
    QStringList shown;
    for (const auto& c : ui->findAll<widgets::HandListRenderer>(p->reasonGroup()))
        shown << c->label()->text();
    EXPECT_EQ(shown, (QStringList{"点错菜", "客人取消", "重复开台"}));
    EXPECT_FALSE(ui->savePng("cancel_reasons_downloaded").isEmpty());
    ASSERT_TRUE(ui->click(p->cancelButton()));
    settle();
    EXPECT_FALSE(testsupport::UiDriver::isShown(p.get()));
}

} // namespace
