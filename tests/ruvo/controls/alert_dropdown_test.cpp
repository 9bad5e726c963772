// Alert and DropDownList through the pop-up layer.
#include "ControlsFixture.h"

#include "ruvo/component/Alert.h"
#include "ruvo/component/Button.h"
#include "ruvo/component/DropDownList.h"
#include "ruvo/component/ItemRenderer.h"
#include "ruvo/component/Label.h"
#include "ruvo/component/List.h"
#include "ruvo/event/UIEvent.h"
#include "runtime/display/TextField.h"
#include "runtime/value/Object.h"

namespace ctl {
namespace {

using namespace ruvo;

class AlertTest : public ControlsTest {};

TEST_F(AlertTest, ButtonFlagsAndHeader)
{
    // Flag 4 asks for the OK button and 8 for Cancel, so 12 asks for both. The title of three
    // spaces expects no header, just like the empty one.
    struct Case { unsigned flags; const char* title; bool ok; bool cancel; bool header; };
    const Case cases[] = {
        {0, "", false, false, false},
        {4, "提示", true, false, true},
        {8, "   ", false, true, false},
        {12, "标题", true, true, true},
    };
    for (const auto& c : cases) {
        auto a = Alert::show("消息", QString::fromUtf8(c.title), c.flags);
        flush();
        EXPECT_EQ(a->okButtonNode() != nullptr, c.ok) << c.flags;
        EXPECT_EQ(a->cancelButtonNode() != nullptr, c.cancel) << c.flags;
        EXPECT_EQ(a->header(), c.header) << c.flags;
        EXPECT_EQ(a->foot(), c.ok || c.cancel);
        EXPECT_DOUBLE_EQ(a->width(), 240);
        EXPECT_DOUBLE_EQ(a->height(), 150);
        // Centred in the window.
        const QPointF tl = a->localToGlobal(QPointF(0, 0));
        // With a 240 by 150 box on the 1024 by 769 stage the corner falls at (392, 309.5); the
        // half pixel is kept, not rounded.
        EXPECT_DOUBLE_EQ(tl.x(), (1024 - 240) / 2.0);
        EXPECT_DOUBLE_EQ(tl.y(), (769 - 150) / 2.0);
        if (c.ok && c.cancel) {
            EXPECT_DOUBLE_EQ(a->okButtonNode()->x(), 0);
            EXPECT_DOUBLE_EQ(a->okButtonNode()->width(), 120);
            // The two buttons share one pixel column: OK covers 0 to 120 and Cancel starts at 119
            // and ends at 238.
            EXPECT_DOUBLE_EQ(a->cancelButtonNode()->x(), 119);
            EXPECT_DOUBLE_EQ(a->cancelButtonNode()->width(), 119);
            EXPECT_EQ(a->okButtonNode()->label(), QStringLiteral("确定"));
            EXPECT_EQ(a->cancelButtonNode()->label(), QStringLiteral("取消"));
        }
        // Taken down inside the loop so that the next case starts without the previous box on the
        // stage.
        PopUpManager::removePopUp(a);
        flush();
    }
}

TEST_F(AlertTest, ButtonSendsOneCloseBeforeTheBoxGoes)
{
    struct Case { const char* button; int detail; };
    for (const auto& c : {Case{"确定", 4}, Case{"取消", 8}}) {
        std::vector<std::pair<int, bool>> closes;
        // Declared before the call because the listener captures it by reference and reads it
        // later, when the button is clicked.
        std::shared_ptr<Alert> a;
        a = Alert::show("要继续吗？", "", 12, nullptr, [&](UIEvent& e) {
            // Records whether the box is on the stage at the moment of the call; afterwards it
            // would be too late to tell the order of closing and notifying.
            closes.push_back({e.detail, a->stage() != nullptr});
        });
        flush();
        ASSERT_TRUE(ui.clickText(QString::fromUtf8(c.button)));
        flush();
        ASSERT_EQ(closes.size(), 1u);
        // The detail is the flag of the clicked button, 4 or 8, so a listener can compare it with
        // the flags passed to show.
        EXPECT_EQ(closes[0].first, c.detail);
        EXPECT_TRUE(closes[0].second); // still shown while its listeners run
        EXPECT_EQ(a->stage(), nullptr);
        EXPECT_FALSE(a->isPopUp());
    }
}

TEST_F(AlertTest, OutsideClickClosesOnlyWhenAskedAndSendsNothing)
{
    int closes = 0;
    auto keep = Alert::show("a", "", 4, nullptr, [&](UIEvent&) { ++closes; });
    flush();
    // The point (5, 5) lies outside the box, whose left edge is at 392 and top edge at 309.5.
    ui.clickAt(5, 5);
    flush();
    EXPECT_NE(keep->stage(), nullptr);
    PopUpManager::removePopUp(keep);
    // The last argument turns on closing by an outside click; the first box was shown without it
    // and stayed.
    auto closable = Alert::show("b", "", 4, nullptr, [&](UIEvent&) { ++closes; }, true);
    flush();
    ui.clickAt(5, 5);
    flush();
    EXPECT_EQ(closable->stage(), nullptr);
    // Covers both boxes: neither the removal by code nor the outside click may call the close
    // listener.
    EXPECT_EQ(closes, 0);
}

TEST_F(AlertTest, LongMessageWidensTheBox)
{
    auto a = Alert::show("这是一条很长很长的消息，它会比二百四十像素更宽，所以消息框要跟着变宽才能放下全部文字", "标题", 4);
    flush();
    flush();
    // The extra 4 is the text field's own margin around the measured text; the box then adds 20
    // more.
    const double textWidth = a->textLabelNode()->textFieldNode()->textWidth() + 4;
    // Guards the next check: with a text that fits into 240 the box would keep its least width and
    // widening would not be tested.
    ASSERT_GT(textWidth + 20, 240);
    EXPECT_DOUBLE_EQ(a->width(), textWidth + 20);
    EXPECT_DOUBLE_EQ(a->textLabelNode()->y(), 40);
    // A title set after the box was shown adds no header.
    auto b = Alert::show("x", "", 4);
    flush();
    b->setTitle("迟到的标题");
    flush();
    EXPECT_FALSE(b->header());
    EXPECT_EQ(b->titleLabelNode(), nullptr);
}

class DropDownTest : public ControlsTest {
protected:
    // Sets position and data before adding, so the flush inside add already sees them. The label
    // field is left to the tests, since plain strings need none.
    std::shared_ptr<DropDownList> dropDown(std::shared_ptr<rt::Array> data)
    {
        auto d = rt::make<DropDownList>();
        d->setX(100);
        d->setY(50);
        d->setDataProvider(data);
        return add(d);
    }
    // Finds the renderer that currently shows the given data index by a linear search. It works on
    // renderers in use, so the list has to be open and flushed first; an index without a renderer
    // gives null.
    UIComponent* row(DropDownList& d, int index)
    {
        for (const auto& c : *d.listNode()->helper().usedItemRenderers)
            if (asItemRenderer(c.get())->index() == index)
                return c.get();
        return nullptr;
    }
};

// Builds a data item with two string properties, for the tests that pick the shown text through a
// label field.
rt::Value lang(const char* label, const char* locale)
{
    rt::Value v = rt::Value::object();
    v.asObject()->set("label", rt::Value(QString::fromUtf8(label)));
    v.asObject()->set("locale", rt::Value(QString::fromUtf8(locale)));
    return v;
}

TEST_F(DropDownTest, OpensUnderItselfAndChoosingClosesIt)
{
    auto d = dropDown(rt::Array::make({lang("简体中文", "zh_CN"), lang("English", "en_US")}));
    d->setLabelField("label");
    flush();
    EXPECT_EQ(d->text(), QString());
    int changes = 0;
    // Starts at 99, a value the control would not send here, so that reading 0 later proves the
    // listener wrote it.
    int oldIndex = 99;
    d->addEventListener(UIEvent::CHANGE, [&](rt::Event& e) {
        ++changes;
        oldIndex = static_cast<UIEvent&>(e).oldIndex;
    });
    const QPointF p = center(*d);
    stage->mouseDown(p.x(), p.y());
    stage->mouseUp(p.x(), p.y());
    flush();
    ASSERT_TRUE(d->isOpened());
    // Kept as a raw pointer and read again after the drop-down has closed, so the test relies on
    // the list outliving its removal from the stage.
    List* list = d->listNode();
    const QPointF listTopLeft = list->localToGlobal(QPointF(0, 0));
    EXPECT_DOUBLE_EQ(listTopLeft.x(), 100);
    EXPECT_DOUBLE_EQ(listTopLeft.y(), 50 + d->height());
    EXPECT_DOUBLE_EQ(list->width(), d->width());
    EXPECT_DOUBLE_EQ(list->height(), 200);
    EXPECT_TRUE(asItemRenderer(row(*d, 0))->selected()); // requestSelection highlights the first row
    // Opening only highlights a row. The choice stays at -1, and the field stays without a
    // selection until a row is clicked.
    EXPECT_EQ(d->selectedIndex(), -1);

    ASSERT_TRUE(ui.click(row(*d, 1)));
    flush();
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(oldIndex, 0); // the copy sent on carries no indices
    EXPECT_EQ(d->selectedIndex(), 1);
    EXPECT_EQ(d->selectedItem().get("locale").toString(), QStringLiteral("en_US"));
    EXPECT_EQ(d->text(), QStringLiteral("English"));
    EXPECT_FALSE(d->isOpened());
    EXPECT_EQ(list->stage(), nullptr);
}

TEST_F(DropDownTest, PressOutsideClosesAndPressOnItselfToggles)
{
    auto d = dropDown(rt::Array::make({rt::Value("a"), rt::Value("b")}));
    d->open();
    flush();
    // Well clear of both the field at (100, 50) and its list, which is 200 high and opens right
    // below the field.
    ui.clickAt(900, 700);
    EXPECT_FALSE(d->isOpened());
    const QPointF p = center(*d);
    stage->mouseDown(p.x(), p.y());
    // Checked between press and release: the press alone opens the list, and the later press alone
    // closes it, with no need to wait for the click.
    EXPECT_TRUE(d->isOpened());
    stage->mouseUp(p.x(), p.y());
    flush();
    stage->mouseDown(p.x(), p.y());
    EXPECT_FALSE(d->isOpened());
    stage->mouseUp(p.x(), p.y());
}

TEST_F(DropDownTest, TextFollowsTheSelectedItem)
{
    auto data = rt::Array::make({rt::Value("甲"), rt::Value(3), lang("乙", "x")});
    auto d = dropDown(data);
    // One drop-down runs through these cases in order, so a case that expects no text also shows
    // that the text before it is cleared. The number 3 yields no text, the object yields its label
    // property, and 7 and -1 lie outside the three entries.
    struct Case { int index; QString label; QString text; };
    const Case cases[] = {
        {0, QString(), QStringLiteral("甲")},
        {1, QString(), QString()},
        {2, QStringLiteral("label"), QStringLiteral("乙")},
        {7, QString(), QString()},
        {-1, QString(), QString()},
    };
    for (const auto& c : cases) {
        d->setLabelField(c.label);
        d->setSelectedIndex(c.index);
        flush();
        EXPECT_EQ(d->text(), c.text) << c.index;
        if (c.index == 7) {
            EXPECT_TRUE(d->selectedItem().isUndefined());
        }
    }
    // Typing over the text does not change the choice; the next update puts it back.
    d->setLabelField(QString());
    d->setSelectedIndex(0);
    flush();
    d->setFocus();
    flush();
    ui.type("xyz");
    EXPECT_EQ(d->selectedIndex(), 0);
    // Handing over the same array is what brings about the update; the choice at index 0 survives
    // it, so the first entry's text returns.
    d->setDataProvider(data);
    flush();
    EXPECT_EQ(d->text(), QStringLiteral("甲"));
}

} // namespace
} // namespace ctl
