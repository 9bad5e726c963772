// The UI driver's generic paths: finding by class and text, clicking through
// hit-testing, typing into the focused input.
#include "Box.h"
#include "support/UiDriver.h"

#include "runtime/display/TextField.h"
#include "ruvo/manager/PopUpManager.h"
#include "runtime/events/KeyboardEvent.h"

#include <gtest/gtest.h>

using namespace ruvotest;
using testsupport::UiDriver;

namespace {

// A box with a text to be found by: the driver's text search goes by debugText.
class Caption : public Box {
public:
    QString text;
    QString debugText() const override { return text; }
};

TEST(UiDriverTest, FindsClicksAndTypesThroughTheStage)
{
    UiDriver ui;
    auto ok = rt::make<Caption>();
    ok->text = QStringLiteral("确定");
    ok->setX(600);
    ok->setY(300);
    ok->setWidth(90);
    ok->setHeight(35);
    // Captures the raw pointer, because a shared one held by the box's own listener would keep the
    // box alive for good.
    ok->addEventListener(QStringLiteral("click"), [raw = ok.get()](rt::Event&) { ++raw->clicks; });
    auto hidden = rt::make<Caption>();
    hidden->text = QStringLiteral("确定");
    hidden->setVisible(false);
    // Added first and with the same text, so a search that ignored visibility would return this
    // one.
    ui.root().addChild(hidden);
    ui.root().addChild(ok);

    auto field = std::make_shared<rt::TextField>();
    field->setType(rt::TextField::INPUT);
    field->setX(100);
    field->setY(100);
    field->setWidth(200);
    field->setHeight(30);
    ui.root().addChild(field);
    ui.stepFrame();

    EXPECT_EQ(ui.findAll<Caption>().size(), 2u);
    EXPECT_EQ(ui.find<rt::TextField>(), field);
    EXPECT_EQ(ui.findByText(QStringLiteral("确定")), ok);   // the shown one
    EXPECT_TRUE(ui.clickText(QStringLiteral("确定")));
    EXPECT_EQ(ok->clicks, 1);

    // The click moves the focus to the field, which typing depends on.
    EXPECT_TRUE(ui.click(field));
    EXPECT_EQ(ui.stage().focus(), field.get());
    ui.type(QStringLiteral("a1中"));
    // Takes back the last character typed, leaving "a1".
    ui.key(rt::Keyboard::BACKSPACE);
    EXPECT_EQ(field->text(), QStringLiteral("a1"));
    EXPECT_EQ(ui.findByText(QStringLiteral("a")), field);   // contains
    EXPECT_EQ(ui.findByText(QStringLiteral("nothing")), nullptr);

    // A node covered by a modal pop-up is not reachable by a click.
    auto cover = Box::make(0, 0, 10, 10, 0);
    ruvo::PopUpManager::addPopUp(cover, nullptr, true);
    ui.stepFrame();
    // The cover is a small box in the corner, so it is the modal background that lies over the
    // button. The driver reports false and the count stays at 1.
    EXPECT_FALSE(ui.click(ok));
    EXPECT_EQ(ok->clicks, 1);
    EXPECT_TRUE(ui.dump().contains(QStringLiteral("\"确定\"")));
}

} // namespace
