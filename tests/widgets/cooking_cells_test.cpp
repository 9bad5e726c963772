// The cells of the cooking-request forms: what a requirement and a group
// tab show, and how a choice is drawn.
#include "WidgetFixture.h"

#include "renderer/ButtonGroupButtonForFlagInPractice.h"
#include "renderer/HandListRenderer9.h"
#include "runtime/value/Object.h"
#include "ruvo/component/Label.h"
#include "theme/Theme.h"

using namespace widgets;
using namespace widgetstest;

namespace {

// Puts single cells of the cooking-request forms on the stage and checks their texts, colours and
// selected look. Data goes in as an rt::Value, a label field names the property to show, and two
// frames are stepped before texts and pixels are read.
class CookingCellTest : public WidgetTest {};

// Builds the data of one cell. A null price or unit leaves that property out altogether, which is
// a different case from an empty text.
rt::Value requirement(const char* name, const char* price, const char* unit)
{
    auto o = rt::Object::make();
    o->set(QStringLiteral("descript"), rt::Value(QString::fromUtf8(name)));
    if (price)
        o->set(QStringLiteral("price"), rt::Value(QString::fromUtf8(price)));
    if (unit)
        o->set(QStringLiteral("unit"), rt::Value(QString::fromUtf8(unit)));
    return rt::Value(o);
}

TEST_F(CookingCellTest, RequirementShowsItsPriceUnlessItIsTheTextZero)
{
    const struct {
        const char* price;
        const char* unit;
        // Expected price text; empty also means that the price label must be hidden.
        const char* second;
    } cases[] = {{"0", "份", ""}, {"5", "份", "5元/份"}, {"0.00", "份", "0.00元/份"}, {nullptr, "份", ""}, {"3.5", nullptr, "3.5元/"}};
    // The price is compared as text: "0" hides the label, yet "0.00" is shown as it stands. A
    // missing price hides it too, and a missing unit leaves the slash at the end, as in "3.5元/".
    for (const auto& c : cases) {
        auto cell = rt::make<HandListRenderer9>();
        cell->setLabelField(QStringLiteral("descript"));
        cell->setData(requirement("加辣", c.price, c.unit));
        ui.root().addChild(cell);
        ui.stepFrames(2);
        EXPECT_EQ(cell->label()->text(), "加辣");
        EXPECT_EQ(cell->priceLabel()->text(), QString::fromUtf8(c.second)) << (c.price ? c.price : "(none)");
        EXPECT_EQ(cell->priceLabel()->visible(), *c.second != 0);
        // The next cell is added at the same place, so the old one has to leave first.
        ui.root().removeChild(cell.get());
    }
}

// A chosen requirement keeps its white face with a blue border; a chosen
// tab turns blue with a white label.
TEST_F(CookingCellTest, ChoiceLooks)
{
    auto cell = rt::make<HandListRenderer9>();
    cell->setLabelField(QStringLiteral("descript"));
    cell->setData(requirement("加辣", "5", "份"));
    cell->setSelected(true);
    ui.root().addChild(cell);
    auto tab = rt::make<ButtonGroupButtonForFlagInPractice>();
    tab->setLabelField(QStringLiteral("type"));
    tab->setData(rt::Value(QStringLiteral("私有烧法")));
    // Moved right so that the tab does not cover the cell at x 0, whose pixels are probed too.
    tab->setX(200);
    tab->setSelected(true);
    ui.root().addChild(tab);
    ui.stepFrames(2);
    // x 1 falls on the cell's left border, while (40, 3) is already inside its face. (205, 17) is
    // 5 pixels into the tab.
    EXPECT_EQ(ui.pixel(1, 20), Theme::THEME_COLOR_BLUE);
    EXPECT_EQ(ui.pixel(40, 3), Theme::DEFAULT_COLOR_WHITE);
    EXPECT_EQ(ui.pixel(205, 17), Theme::THEME_COLOR_BLUE);
    EXPECT_EQ(tab->label(), "私有烧法");
    EXPECT_EQ(tab->caption()->color(), 0xFFFFFFu);
    // Clearing the choice must bring back both the white face and the black label.
    tab->setSelected(false);
    ui.stepFrames(2);
    EXPECT_EQ(ui.pixel(205, 17), Theme::DEFAULT_COLOR_WHITE);
    EXPECT_EQ(tab->caption()->color(), 0x000000u);
}

} // namespace
