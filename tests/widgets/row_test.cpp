// Drop-down form rows.
#include "WidgetFixture.h"

#include "component/TitleDropDownList.h"
#include "component/TitleDropDownList2.h"
#include "runtime/value/Object.h"

using namespace widgets;
using namespace widgetstest;

namespace {

class RowTest : public WidgetTest {};

TEST_F(RowTest, SqlRowLooksUpStoredCode)
{
    std::vector<std::function<void(const rt::Value&)>> answers;
    WidgetServices::get().getDataBySql = [&](const QString&, std::function<void(const rt::Value&)> ok,
                                             std::function<void(const rt::Value&)>) { answers.push_back(ok); };
    auto row = rt::make<TitleDropDownList2>();
    row->setLabel(QStringLiteral("市场:"));
    row->setLabelField(QStringLiteral("descript"));
    row->setSql(QStringLiteral("select code, descript from market"));
    ui.root().addChild(row);
    ui.stepFrames(2);
    ASSERT_EQ(answers.size(), 1u);
    auto a = rt::Array::make();
    a->push(rt::Value::array({rt::Value("M1"), rt::Value("散客")}));
    a->push(rt::Value::array({rt::Value("M2"), rt::Value("团队")}));
    answers.back()(rt::Value(a));
    EXPECT_EQ(row->initialValue(QStringLiteral("M2")), 1);
    EXPECT_EQ(row->text(), QStringLiteral("团队"));
    EXPECT_EQ(row->initialValue(QStringLiteral("ZZ")), -1);
    EXPECT_EQ(row->text(), QString());
    EXPECT_TRUE(row->selectedIndices()->empty());
    EXPECT_EQ(row->labelDisplay->text(), QStringLiteral("市场:"));
    EXPECT_DOUBLE_EQ(row->dropDownList->x(), 100);
    EXPECT_DOUBLE_EQ(row->dropDownList->width(), 200);
}

TEST_F(RowTest, OwnEntriesDecideTheText)
{
    auto data = rt::Array::make();
    data->push(rt::Value(QStringLiteral("早班")));
    data->push(rt::Value(QStringLiteral("晚班")));
    auto row = rt::make<TitleDropDownList>();
    row->setDataProvider(data);
    ui.root().addChild(row);
    row->dropDownList->setText(QStringLiteral("x"));
    row->setColor(0);
    ui.stepFrames(2);
    EXPECT_EQ(row->text(), QString());
    row->setSelectedIndex(1);
    ui.stepFrames(2);
    EXPECT_EQ(row->text(), QStringLiteral("晚班"));
}

} // namespace
