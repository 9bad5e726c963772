// The busy mask over the whole window while a masked remote call runs: it
// takes the input away from the screens, never the text of the focused input.
#include "support/AppFixture.h"

#include "component/CusDropDownList2.h"
#include "component/LoadingView.h"
#include "component/SoftKeyBoard.h"
#include "component/SoftKeyBoardItem.h"
#include "runtime/value/Object.h"
#include "service/PosSystemFacade.h"

namespace {

rt::Value entry(const char* code, const char* descript)
{
    auto o = rt::Object::make();
    o->set(QStringLiteral("code"), rt::Value(code));
    o->set(QStringLiteral("descript"), rt::Value(QString::fromUtf8(descript)));
    return rt::Value(o);
}

class BusyMask : public testsupport::AppFixture {
protected:
    bool focusedIn(const rt::DisplayObject* node)
    {
        auto* f = ui->stage().focus();
        auto* c = dynamic_cast<const rt::DisplayObjectContainer*>(node);
        return f && c && (f == node || c->contains(f));
    }
    const rt::DisplayObject* keyNode(const QString& label)
    {
        for (auto& k : ui->findAll<widgets::SoftKeyBoardItem>())
            if (k->label() == label)
                return k.get();
        return nullptr;
    }
};

TEST_F(BusyMask, AMaskedCallKeepsTheFocusedSearchBoxItsTextAndTheKeyboard)
{
    testsupport::loginAs("ADMIN");
    Service::session_invalid = false;
    StaticVar::useSoftKeyBoard = true;
    auto field = rt::make<widgets::CusDropDownList2>();
    field->setLabelField(QStringLiteral("descript"));
    auto data = rt::Array::make();
    data->push(entry("01", "现金"));
    data->push(entry("02", "银行卡"));
    data->push(entry("A3", "支付宝"));
    field->setDataProvider(data);
    ui->root().addChild(field);
    ui->stepFrame();
    field->open();
    ui->stepFrames(2);
    auto* box = field->panel()->searchInput.get();
    ASSERT_TRUE(ui->click(box));
    ui->stepFrames(2);
    ASSERT_TRUE(widgets::SoftKeyBoard::isOpen());
    ui->type(QStringLiteral("现"));
    ui->stepFrames(2);
    ASSERT_EQ(box->text(), QStringLiteral("现"));

    // A screen's query, held by the server for a moment so the mask stays up.
    server->scriptDelay(QStringLiteral("getDataBySql"), 400);
    bool answered = false;
    PosSystemFacade::getDataBySql(QStringLiteral("SELECT code, descript FROM code_base WHERE code = 'x'"),
                                  [&](rt::ResultEvent&) { answered = true; });
    auto* mask = widgets::LoadingView::getInstance();
    ASSERT_TRUE(until([&] { return mask->isShown(); }));
    ui->stepFrame();
    ui->savePng(QStringLiteral("shell_busy_mask_over_search"));
    EXPECT_TRUE(focusedIn(box));
    EXPECT_EQ(box->text(), QStringLiteral("现"));
    // Nothing reaches the box while the mask is up: typed keys stop at the
    // stage, taps land on the mask's layer, the on-screen keys included.
    ui->type(QStringLiteral("x"));
    ui->key(66, 66);
    ui->stepFrames(2);
    EXPECT_EQ(box->text(), QStringLiteral("现"));
    const QPointF keyA = testsupport::UiDriver::centreOf(keyNode(QStringLiteral("A")));
    auto* hit = ui->stage().hitTarget(keyA.x(), keyA.y());
    EXPECT_FALSE(widgets::SoftKeyBoard::instance->contains(hit));
    EXPECT_FALSE(box->contains(ui->stage().hitTarget(testsupport::UiDriver::centreOf(box).x(),
                                                     testsupport::UiDriver::centreOf(box).y())));

    ASSERT_TRUE(until([&] { return answered && !mask->isShown(); }));
    ui->stepFrames(2);
    EXPECT_TRUE(focusedIn(box));
    EXPECT_EQ(box->text(), QStringLiteral("现"));
    EXPECT_TRUE(widgets::SoftKeyBoard::isOpen());
    // Typing goes on where it was, on either keyboard.
    ui->type(QStringLiteral("金"));
    tapKey(QStringLiteral("A"));
    EXPECT_EQ(box->text(), QStringLiteral("现金A"));
    tapKey(QStringLiteral("删除"));
    EXPECT_EQ(box->text(), QStringLiteral("现金"));
    ui->advance(250);
    ASSERT_TRUE(field->panel()->searchMode());
    ASSERT_TRUE(field->panel()->list()->dataProvider());
    EXPECT_EQ(field->panel()->list()->dataProvider()->length(), 1u);
}

} // namespace
