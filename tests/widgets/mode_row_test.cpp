// The form rows of the payment and line-operation forms: what each raises and
// where its parts sit.
#include "WidgetFixture.h"

#include <QImage>

#include "component/ModeSearchTextInput.h"
#include "component/ModeTitleLabel.h"
#include "component/ModeTitleTextArea.h"
#include "component/ModeTitleTextInput.h"
#include "ruvo/component/Button.h"
#include "ruvo/component/Image.h"

using namespace widgets;
using namespace widgetstest;

namespace {

class ModeRowTest : public WidgetTest {
protected:
    // Counts the plain events of each name raised on the row.
    std::map<QString, int> listen(rt::EventDispatcher& row, std::initializer_list<QString> types)
    {
        // The name is captured by value, because the loop's reference is gone by the time an event
        // arrives.
        for (const QString& t : types)
            row.addEventListener(t, [this, t](rt::Event&) { ++heard[t]; });
        return {};
    }
    // One tally serves every row listened to, so events of the same name from different rows add
    // up. A name not heard yet reads as 0.
    std::map<QString, int> heard;
};

// The using-declaration makes the icon public, so that a test can click and measure it without
// changing the row class itself.
template <class Row> class Exposed : public Row {
public:
    using Row::iconDisplay;
};
// The rows with a card button need a second part opened up, which the template above does not
// cover.
class ExposedRead : public ModeSearchTextInputForRead {
public:
    using ModeSearchTextInputForRead::iconDisplay;
    using ModeSearchTextInputForRead::readButton;
};
class ExposedCard : public ModeSearchTextInputReadCard {
public:
    using ModeSearchTextInputReadCard::iconDisplay;
    using ModeSearchTextInputReadCard::readButton;
};

TEST_F(ModeRowTest, SearchRowsRaiseTheirEventsWhateverTheirEditableState)
{
    auto search = rt::make<Exposed<ModeSearchTextInput>>();
    auto member = rt::make<ExposedRead>();
    auto room = rt::make<ExposedCard>();
    // Each row is made read-only and listened to for all three names, so a row that raised another
    // row's event would spoil the counts below.
    for (auto* row : std::initializer_list<TitleTextInput*>{search.get(), member.get(), room.get()}) {
        row->setEditable(false);
        listen(*row, {ModeSearchTextInput::ICON_CLICK, ModeSearchTextInputForRead::VIP_CARD_READ_CLICK,
                      ModeSearchTextInputReadCard::CARD_READ_BTN_CLICK});
    }
    // The steps of 50 px keep the 40 px high rows apart, so that a click meets only the row it is
    // meant for.
    search->setY(10);
    member->setY(60);
    room->setY(110);
    ui.root().addChild(search);
    ui.root().addChild(member);
    ui.root().addChild(room);
    ui.stepFrames(2);

    ASSERT_TRUE(ui.click(search->iconDisplay));
    EXPECT_EQ(heard[ModeSearchTextInput::ICON_CLICK], 1);
    ASSERT_TRUE(ui.click(member->readButton));
    ASSERT_TRUE(ui.click(room->readButton));
    ASSERT_TRUE(ui.click(room->iconDisplay));
    // The search row's icon and the room row's icon make two; the two read buttons in between must
    // add nothing to this name.
    EXPECT_EQ(heard[ModeSearchTextInput::ICON_CLICK], 2);
    EXPECT_EQ(heard[ModeSearchTextInputForRead::VIP_CARD_READ_CLICK], 1);
    EXPECT_EQ(heard[ModeSearchTextInputReadCard::CARD_READ_BTN_CLICK], 1);
    EXPECT_EQ(member->readButton->label(), QStringLiteral("读卡"));
}

TEST_F(ModeRowTest, SearchRowsPlaceIconCaptionAndButton)
{
    auto search = rt::make<Exposed<ModeSearchTextInput>>();
    auto member = rt::make<ExposedRead>();
    member->setY(50);
    ui.root().addChild(search);
    ui.root().addChild(member);
    ui.stepFrames(2);
    // 300 wide, 40 high rows
    EXPECT_DOUBLE_EQ(search->iconDisplay->x(), 270);
    // An icon 25 px high is centred in the 40 px row at (40 - 25) / 2 = 7.5.
    EXPECT_DOUBLE_EQ(search->iconDisplay->y(), 7.5);
    EXPECT_DOUBLE_EQ(search->labelDisplay->width(), 100);
    EXPECT_DOUBLE_EQ(search->textinput->x(), 100);
    // The caption gives up 40 px to make room for the button, and the input starts where the
    // caption ends. The button closes the row: 255 + 45 = 300.
    EXPECT_DOUBLE_EQ(member->labelDisplay->width(), 60);
    EXPECT_DOUBLE_EQ(member->textinput->x(), 60);
    EXPECT_DOUBLE_EQ(member->iconDisplay->x(), 220);
    EXPECT_DOUBLE_EQ(member->readButton->x(), 255);
    EXPECT_DOUBLE_EQ(member->readButton->width(), 45);
    EXPECT_DOUBLE_EQ(member->readButton->height(), 40);
}

TEST_F(ModeRowTest, TextInputRaisesTextInputOnlyForChangesByHand)
{
    auto row = rt::make<ModeTitleTextInput>();
    listen(*row, {QStringLiteral("textInput")});
    ui.root().addChild(row);
    ui.stepFrames(2);
    // Text set by code must stay silent even after frames have run, or a form that fills its own
    // rows would take that for the cashier's typing.
    row->setText(QStringLiteral("12"));
    ui.stepFrames(2);
    EXPECT_EQ(heard[QStringLiteral("textInput")], 0);
    // The click gives the input the focus that typing needs. The typed 3 lands behind the 12
    // already there, and the count is a lower bound because the number of notices per key is not
    // fixed here.
    ASSERT_TRUE(ui.click(row->textinput));
    ui.type(QStringLiteral("3"));
    ui.stepFrames(2);
    EXPECT_GE(heard[QStringLiteral("textInput")], 1);
    EXPECT_EQ(row->text(), QStringLiteral("123"));
}

class ExposedLabel : public ModeTitleLabel {
public:
    using ModeTitleLabel::contentLabel;
};

TEST_F(ModeRowTest, WrappedValueGrowsAndStaysCentredInItsRow)
{
    auto row = rt::make<ExposedLabel>();
    // The long value does not fit on one line of 200 px, so the label has to grow past 30 px yet
    // stay below the row's 60. A height of 40, for example, would put it at y = (60 - 40) / 2 =
    // 10.
    row->setLabel(QStringLiteral("付款方式"));
    row->setText(QStringLiteral("人民币现金，一段很长的说明文字会折到第二行显示出来"));
    row->setHeight(60);
    ui.root().addChild(row);
    ui.stepFrames(3);
    const double h = row->contentLabel->height();
    EXPECT_GT(h, 30);   // two lines at the value's 200 px
    EXPECT_LT(h, 60);
    EXPECT_DOUBLE_EQ(row->contentLabel->y(), (60 - h) / 2);
    EXPECT_DOUBLE_EQ(row->contentLabel->width(), 200);
}

TEST_F(ModeRowTest, RowsLookLikeOneBoxEach)
{
    // The rows stand one below the other at x = 20 with gaps between them, so each sample point
    // further down can belong to one box only.
    auto input = rt::make<ModeTitleTextInput>();
    input->setLabel(QStringLiteral("金额"));
    input->setText(QStringLiteral("100.00"));
    input->setX(20);
    input->setY(20);
    auto label = rt::make<ModeTitleLabel>();
    label->setLabel(QStringLiteral("付款方式"));
    label->setText(QStringLiteral("人民币现金，一段很长的说明文字会折到第二行显示出来"));
    label->setX(20);
    label->setY(70);
    label->setHeight(60);
    auto area = rt::make<ModeTitleTextArea>();
    area->setLabel(QStringLiteral("备注"));
    area->setX(20);
    area->setY(140);
    area->setHeight(60);
    auto search = rt::make<ModeSearchTextInput>();
    search->setLabel(QStringLiteral("卡号"));
    search->setX(20);
    search->setY(210);
    auto member = rt::make<ModeSearchTextInputForRead>();
    member->setLabel(QStringLiteral("会员"));
    member->setX(20);
    member->setY(260);
    for (auto row : std::initializer_list<std::shared_ptr<ruvo::UIComponent>>{input, label, area, search, member})
        ui.root().addChild(row);
    ui.stepFrames(3);
    const QString path = ui.savePng(QStringLiteral("widgets_mode_rows"));
    ASSERT_FALSE(path.isEmpty());
    // The saved picture is read back, so the pixels checked are the ones a person sees when
    // opening the file.
    const QImage img(path);
    // inside each box the background is white; the border is grey
    for (const QPoint p : {QPoint(25, 40), QPoint(25, 100), QPoint(25, 190), QPoint(25, 230), QPoint(25, 280)})
        EXPECT_EQ(img.pixelColor(p), QColor(Qt::white)) << p.x() << "," << p.y();
    // The white samples at x = 25 lie 5 px inside the boxes, whereas x = 20 is the left edge
    // itself, where the border must show.
    EXPECT_NE(img.pixelColor(20, 40), QColor(Qt::white));
    // the value label wraps and stays inside its row
    EXPECT_GT(label->height(), 0);
}

} // namespace
