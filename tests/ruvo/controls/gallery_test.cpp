// One stage with every control of the toolkit, written as a PNG for a look.
#include "ControlsFixture.h"

#include <QFileInfo>
#include <QImage>

#include "ruvo/component/Alert.h"
#include "ruvo/component/Button.h"
#include "ruvo/component/ButtonGroup.h"
#include "ruvo/component/DateChooser.h"
#include "ruvo/component/DropDownList.h"
#include "ruvo/component/Group.h"
#include "ruvo/component/Image.h"
#include "ruvo/component/Label.h"
#include "ruvo/component/List.h"
#include "ruvo/component/NumericStepper.h"
#include "ruvo/component/PageList.h"
#include "ruvo/component/Panel.h"
#include "ruvo/component/TextInput.h"
#include "ruvo/layout/PaddedLayout.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Graphics.h"

namespace ctl {
namespace {

using namespace ruvo;

// Turns UTF-8 literals into an array of string values, the form the list controls take as data.
std::shared_ptr<rt::Array> texts(std::initializer_list<const char*> list)
{
    auto a = rt::Array::make();
    for (const char* s : list)
        a->push(rt::Value(QString::fromUtf8(s)));
    return a;
}

// Returns the pointer it was given, so a control can be created, placed and stored under its own
// type in one expression.
template <class T>
std::shared_ptr<T> place(std::shared_ptr<T> c, double x, double y)
{
    c->setX(x);
    c->setY(y);
    return c;
}

class GalleryView : public UIComponent {
protected:
    void updateDisplayList() override
    {
        // Clearing first keeps repeated updates from piling up rectangles, and a smaller size from
        // leaving the old area behind.
        graphics().clear();
        graphics().beginFill(0xEEF3FA, 1);
        graphics().drawRect(0, 0, width(), height());
        graphics().endFill();
    }
};

class GalleryTest : public ControlsTest {};

// Builds the controls at fixed stage positions, lets them settle, samples a few pixels, then opens
// the two pop-ups and saves the picture. Moving a control can make it cover another one, so check
// the coordinates of its neighbours as well.
TEST_F(GalleryTest, EveryControlOnOneStage)
{
    // Background so the stage is not blank between controls.
    auto title = place(rt::make<Label>(), 10, 5);
    title->setText("ruvo 控件一览");
    title->setFontSize(18);
    title->setBold(true);
    app->addChild(title);

    auto label = place(rt::make<Label>(), 10, 40);
    label->setText("标签 Label");
    app->addChild(label);

    auto input = place(rt::make<TextInput>(), 10, 70);
    input->setText("文本输入");
    app->addChild(input);

    auto password = place(rt::make<TextInput>(), 10, 120);
    password->setDisplayAsPassword(true);
    password->setText("secret");
    app->addChild(password);

    auto area = place(rt::make<TextArea>(), 10, 170);
    area->setHeight(100);
    area->setText("多行文本区域，文字会在宽度处自动换行，第二行继续显示。");
    app->addChild(area);

    auto button = place(rt::make<Button>(), 230, 40);
    button->setLabel("按钮");
    app->addChild(button);

    auto toggle = place(rt::make<ToggleButton>(), 360, 40);
    toggle->setLabel("开关 (选中)");
    toggle->setSelected(true);
    app->addChild(toggle);

    auto stepper = place(rt::make<NumericStepper>(), 230, 90);
    stepper->setWidth(200);
    stepper->setValue(8);
    app->addChild(stepper);

    auto row = place(rt::make<HGroup>(), 230, 140);
    row->setGap(6);
    for (const char* t : {"HGroup", "甲", "乙"}) {
        auto b = rt::make<Button>();
        b->setLabel(t);
        // Three buttons of 60 with two gaps of 6 take 192 pixels, so the row ends at x 422, short
        // of the column at 440.
        b->setWidth(60);
        row->addChild(b);
    }
    app->addChild(row);

    auto column = place(rt::make<VGroup>(), 440, 90);
    column->setGap(4);
    for (const char* t : {"VGroup 一", "VGroup 二", "VGroup 三"}) {
        auto l = rt::make<Label>();
        l->setText(t);
        column->addChild(l);
    }
    app->addChild(column);

    auto panel = place(rt::make<Panel>(), 230, 190);
    panel->setTitle("面板 Panel");
    panel->setWidth(200);
    panel->setHeight(120);
    auto tiles = std::make_shared<TileLayout>();
    // Three columns need 6 + 3 × 58 + 2 × 4 = 188 pixels, which fits into the panel's width of
    // 200; the six buttons make two rows.
    tiles->setColumns(3);
    tiles->setGap(4);
    tiles->setPaddingLeft(6);
    tiles->setPaddingTop(6);
    panel->setLayout(tiles);
    for (int i = 1; i <= 6; ++i) {
        auto b = rt::make<Button>();
        b->setLabel(QString::number(i));
        b->setWidth(58);
        b->setHeight(30);
        panel->addChild(b);
    }
    app->addChild(panel);

    auto nav = place(rt::make<ViewNavigator>(), 440, 190);
    nav->setWidth(120);
    nav->setHeight(120);
    app->addChild(nav);
    nav->show<GalleryView>();

    // A dark frame 8 pixels wide around a light square of 24. The same picture is shown unscaled
    // and as a nine-slice, so the two can be compared by eye.
    QImage pic(40, 40, QImage::Format_ARGB32);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            pic.setPixel(x, y, (x < 8 || x >= 32 || y < 8 || y >= 32) ? 0xFF2F6FD6 : 0xFFBFD7F7);
    auto image = place(rt::make<Image>(), 570, 40);
    image->setSource(rt::BitmapData::fromImage(pic));
    app->addChild(image);
    auto nine = place(rt::make<Image>(), 620, 40);
    nine->setWidth(140);
    nine->setHeight(60);
    // The four margins match the 8 pixel frame, so the corners keep their size and only the inside
    // is stretched, to 140 - 16 = 124 by 60 - 16 = 44.
    nine->setScaleGrid(std::vector<double>{8, 8, 8, 8});
    nine->setSource(rt::BitmapData::fromImage(pic));
    app->addChild(nine);

    auto list = place(rt::make<List>(), 10, 330);
    list->setWidth(200);
    list->setHeight(160);
    // A hundred rows are far more than a height of 160 can show, so the list appears in its
    // scrolling state.
    auto many = rt::Array::make();
    for (int i = 0; i < 100; ++i)
        many->push(rt::Value(QStringLiteral("列表行 %1").arg(i)));
    list->setDataProvider(many);
    list->setSelectedIndex(1);
    app->addChild(list);

    auto pages = place(rt::make<PageList>(), 230, 330);
    pages->setWidth(200);
    pages->setHeight(150);
    pages->setDataProvider(texts({"分页 1", "分页 2", "分页 3", "分页 4", "分页 5", "分页 6", "分页 7"}));
    pages->setCurrentPage(2);
    pages->setDisplayItemRendererFull(true);
    pages->setSelectedIndex(5);
    app->addChild(pages);

    auto group = place(rt::make<ButtonGroup>(), 10, 510);
    group->setDataProvider(texts({"全部", "堂食", "外卖"}));
    group->setSelectedIndex(1);
    app->addChild(group);

    auto chooser = place(rt::make<DateChooser>(), 570, 130);
    chooser->setYear(2024);
    // The chooser counts months from 0 and QDate from 1, so 2 here and 3 in the next line both
    // mean March.
    chooser->setMonth(2);
    chooser->setSelectedDate(QDateTime(QDate(2024, 3, 15), QTime(0, 0)));
    app->addChild(chooser);

    auto drop = place(rt::make<DropDownList>(), 890, 130);
    drop->setDataProvider(texts({"简体中文", "English"}));
    drop->setSelectedIndex(0);
    drop->setWidth(120);
    app->addChild(drop);

    // Lets deferred measuring and drawing finish before pixels are read. The samples are taken
    // before the pop-ups open, so neither can lie over them.
    frames(3);
    // A few pixels where things must be: the selected toggle face, the nine-slice
    // corner and the panel's header band.
    auto rgb = [&](QPointF p) { return ui.pixel(int(p.x()), int(p.y())) & 0xFFFFFF; };
    EXPECT_EQ(rgb(at(*toggle, 4, 4)), RuvoUI::themeSelectedColor & 0xFFFFFF);
    // The point (2, 2) is inside the 8 pixel corner and must be frame colour, while (70, 30) is
    // the centre of the 140 by 60 image and must be light. Alpha is masked off, so only the colour
    // counts.
    EXPECT_EQ(rgb(at(*nine, 2, 2)), 0x2F6FD6u);
    EXPECT_EQ(rgb(at(*nine, 70, 30)), 0xBFD7F7u);
    EXPECT_EQ(rgb(at(*panel, 4, 4)), RuvoUI::themeBorderColor & 0xFFFFFF);

    drop->open();
    // The message box centred over the empty lower right part of the stage.
    auto corner = place(rt::make<UIComponent>(), 600, 420);
    // This component draws nothing and only lends its bounds: 600 + 420 / 2 and 420 + 340 / 2 put
    // the middle of the message box at (810, 590).
    corner->setWidth(420);
    corner->setHeight(340);
    app->addChild(corner);
    Alert::show("确定要结账吗？", "提示", Alert::OK | Alert::CANCEL, corner.get());
    frames(3);

    const QString path = ui.savePng("ruvo_controls_gallery");
    ASSERT_FALSE(path.isEmpty());
    // Reading the file back shows that a picture that can be decoded was written, not just that a
    // path was returned.
    QImage shot(path);
    ASSERT_FALSE(shot.isNull());
    EXPECT_EQ(shot.width(), 1024);
    // The list was opened before the message box and has to remain on show beside it, or the
    // picture would lack one of the two.
    EXPECT_TRUE(ui.isShown(drop->listNode()));
    // The pointer returned by show was not kept, so the box is looked up on the stage by its type.
    auto alert = ui.find<Alert>();
    ASSERT_TRUE(alert);
    EXPECT_EQ(shot.pixel(int(at(*alert, 8, 60).x()), int(at(*alert, 8, 60).y())) & 0xFFFFFF, 0xFFFFFFu);
}

} // namespace
} // namespace ctl
