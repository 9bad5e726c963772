// Renders the main widgets into PNGs (POS_SCREEN_DIR or /tmp/pos-screens) for a look by eye.
#include "WidgetFixture.h"

#include <QImage>

#include "component/AppPageList.h"
#include "component/CalculateView.h"
#include "component/CusAlert.h"
#include "component/CusDropDownList.h"
#include "component/LoadingView.h"
#include "component/PageBar.h"
#include "component/SoftKeyBoard.h"
#include "component/TitleTextInput.h"
#include "renderer/CodeListHeaderRenderer.h"
#include "renderer/HandListRenderer.h"
#include "runtime/value/Object.h"
#include "ruvo/manager/PopUpManager.h"

using namespace widgets;
using namespace widgetstest;

namespace {

// Builds typical screens from the main widgets, saves each as a PNG and adds a few checks on
// pixels and texts. A test arranges its widgets on the stage and calls shoot, which lets frames
// pass, writes the picture and reads it back from disk.
class GalleryTest : public WidgetTest {
protected:
    void shoot(const QString& name)
    {
        ui.stepFrames(3);
        const QString path = ui.savePng(name);
        // A failed assertion here returns from shoot only; the calling test goes on with its own
        // checks.
        ASSERT_FALSE(path.isEmpty()) << name.toStdString();
        QImage img(path);
        EXPECT_EQ(img.size(), QSize(1024, 769));
    }
    // Makes n entries with only a label, going round the twelve names: entry 12 is named like
    // entry 0, so 20 entries repeat the first eight.
    std::shared_ptr<rt::Array> dishes(int n)
    {
        static const char* const names[] = {"宫保鸡丁", "鱼香肉丝", "麻婆豆腐", "回锅肉", "水煮鱼", "清炒时蔬",
                                            "酸辣汤", "米饭", "可乐", "啤酒", "凉拌黄瓜", "红烧肉"};
        auto a = rt::Array::make();
        for (int i = 0; i < n; ++i) {
            auto o = rt::Object::make();
            o->set(QStringLiteral("label"), rt::Value(QString::fromUtf8(names[i % 12])));
            a->push(rt::Value(o));
        }
        return a;
    }
};

TEST_F(GalleryTest, MessageBoxes)
{
    auto ok = CusAlert::show(QStringLiteral("操作成功!"));
    shoot(QStringLiteral("widgets_alert_ok"));
    EXPECT_EQ(ui.pixel(500, 430), 0xFFFFFFu); // the OK button face at the bottom of the box
    // Taken down so that the second picture shows the question box alone.
    ruvo::PopUpManager::removePopUp(ok.get());
    CusAlert::show(QStringLiteral("确定要删除这道菜吗?"), QStringLiteral("提示"), 4 | 8);
    shoot(QStringLiteral("widgets_alert_question"));
}

TEST_F(GalleryTest, BusyMask)
{
    auto* mask = LoadingView::getInstance();
    mask->setText(QStringLiteral("正在同步数据..."));
    mask->setValue(37.5);
    mask->open();
    ui.stepFrames(5);
    shoot(QStringLiteral("widgets_busymask"));
    // 0.8 black over white leaves 255 * 0.2 = 51, or 0x33 per channel. Masking with 0xF0 drops the
    // low four bits, so small blending differences do not fail the test.
    EXPECT_EQ(ui.pixel(420, 300) & 0xF0F0F0, 0x303030u & 0xF0F0F0); // dark box: 0.8 black over white
}

TEST_F(GalleryTest, KeyboardAndKeypad)
{
    // Must be set before the row gets the focus, since the focus is what brings up the keyboard.
    WidgetServices::get().useSoftKeyBoard = [] { return true; };
    auto row = rt::make<TitleTextInput>();
    row->setLabel(QStringLiteral("数量:"));
    row->setText(QStringLiteral("12"));
    row->setX(40);
    row->setY(60);
    ui.root().addChild(row);
    auto pad = rt::make<CalculateView>();
    pad->setX(400);
    pad->setY(40);
    // The keypad gets a raw pointer; the row stays alive through the local shared pointer.
    pad->setInput(row.get());
    ui.root().addChild(pad);
    ui.stepFrame();
    row->setFocus();
    shoot(QStringLiteral("widgets_keyboard_keypad"));
    EXPECT_TRUE(SoftKeyBoard::isOpen());
}

TEST_F(GalleryTest, PickerAndPagedList)
{
    // This path is static and outlives the test, so it is set again at the end for whoever uses
    // the renderer next.
    HandListRenderer::arrowPath = QDir(assetDir()).absoluteFilePath(QStringLiteral("icon_right_small.png"));
    auto list = rt::make<AppPageList>();
    list->setX(20);
    list->setY(20);
    list->setWidth(380);
    list->setHeight(300);
    // 3 columns by 5 rows make 15 entries a page, so the 20 dishes need two pages and the bar
    // reads "1/2".
    list->setColumns(3);
    list->setRows(5);
    list->setGap(5);
    list->setItemRendererClass(ruvo::ComponentClass::of<HandListRenderer>());
    list->setDataProvider(dishes(20));
    ui.root().addChild(list);
    auto bar = rt::make<PageBar>();
    bar->setX(20);
    bar->setY(330);
    bar->setWidth(380);
    bar->setPageList(list);
    ui.root().addChild(bar);
    auto field = rt::make<CusDropDownList>();
    field->setDataProvider(dishes(8));
    field->setItemRendererClass(ruvo::ComponentClass::of<HandListRenderer>());
    field->setItemRendererHeaderClass(ruvo::ComponentClass::of<CodeListHeaderRenderer>());
    field->setListWidth(360);
    field->setListHeight(420);
    field->setX(20);
    field->setY(400);
    ui.root().addChild(field);
    // One frame passes first so that the field is laid out before its list opens.
    ui.stepFrame();
    field->open();
    shoot(QStringLiteral("widgets_picker_pagedlist"));
    EXPECT_EQ(bar->label()->text(), QStringLiteral("1/2"));
    HandListRenderer::arrowPath = QStringLiteral("assets/icon_right_small.png");
}

} // namespace
