#include "shell/UserDetailView.h"

#include "ruvo/component/Label.h"
#include "runtime/core/Make.h"
#include "runtime/remoting/RemotingEvents.h"
#include "runtime/value/Array.h"
#include "runtime/value/Decimal.h"
#include "runtime/value/QueryRows.h"
#include "service/PosResFacade.h"
#include "shell/ShellAlert.h"
#include "shell/UserManager.h"
#include "theme/Theme.h"
#include "util/DateUtils.h"
#include "util/config/StaticVar.h"

namespace {
const QStringList kTitles = {QStringLiteral("工号:"), QStringLiteral("班别:"), QStringLiteral("开单:"),
                             QStringLiteral("已结:"), QStringLiteral("未结:"), QStringLiteral("消费:"),
                             QStringLiteral("付款:")};
constexpr double kPoint = 12; // size of the call-out's point
} // namespace

UserDetailView::UserDetailView()
{
    setWidth(250);
    setHeight(300);
}

void UserDetailView::createChildren()
{
    ruvo::UIComponent::createChildren();
    const double rowHeight = (height() - HEADER - 20) / kTitles.size();
    for (int i = 0; i < kTitles.size(); ++i) {
        Row row;
        row.title = kTitles[i];
        row.caption = rt::make<ruvo::Label>();
        row.caption->setText(kTitles[i]);
        row.caption->setFontSize(15);
        row.caption->setColor(0x666666);
        row.caption->setX(25);
        row.caption->setWidth(60);
        row.value = rt::make<ruvo::Label>();
        row.value->setFontSize(15);
        row.value->setColor(0x333333);
        row.value->setX(85);
        row.value->setWidth(width() - 85 - 15);
        for (auto* l : {row.caption.get(), row.value.get()}) {
            l->setTextAlign(QStringLiteral("left"));
            l->setY(HEADER + 10 + i * rowHeight + (rowHeight - 24) / 2);
            l->setHeight(24);
        }
        addChild(row.caption);
        addChild(row.value);
        rows_.push_back(std::move(row));
    }
    // taken once, when the pop-up is made
    setValue(QStringLiteral("工号:"), UserManager::getUserCode());
    setValue(QStringLiteral("班别:"), StaticVar::cashierDescript);
}

void UserDetailView::setValue(const QString& title, const QString& value)
{
    for (auto& r : rows_)
        if (r.title == title)
            r.value->setText(value);
}

QString UserDetailView::valueOf(const QString& title) const
{
    for (const auto& r : rows_)
        if (r.title == title)
            return r.value->text();
    return {};
}

QString UserDetailView::debugText() const
{
    QStringList parts;
    for (const auto& r : rows_)
        parts << r.title + r.value->text();
    return parts.join(QLatin1Char('\n'));
}

void UserDetailView::initPage()
{
    std::weak_ptr<int> alive = alive_;
    PosResFacade::getShiftCloseList(
        UserManager::getHotelGroupId(), UserManager::getHotelId(), QStringLiteral("all"), UserManager::getUserCode(),
        UserManager::getCashier(), DateUtils::formatDate(UserManager::bizDate()), QStringLiteral("U"),
        [this, alive](rt::ResultEvent& e) {
            if (!alive.lock())
                return;
            const auto list = e.result().asArray();
            if (!list || list->length() == 0) {
                ShellAlert::show(QStringLiteral("未查询到相关数据！"), QStringLiteral("提示"));
                return;
            }
            rt::Decimal paid = rt::Decimal::parse(QStringLiteral("0"));
            for (const auto& item : list->items()) {
                const auto row = rt::QueryRows::cells(item);
                const QString kind = row->at(0).toString();
                if (kind == QLatin1String("A1")) {
                    setValue(QStringLiteral("开单:"), row->at(2).toString());
                    setValue(QStringLiteral("消费:"), row->at(3).toString());
                } else if (kind == QLatin1String("A2")) {
                    setValue(QStringLiteral("已结:"), row->at(2).toString());
                } else if (kind == QLatin1String("A3")) {
                    setValue(QStringLiteral("未结:"), row->at(2).toString());
                } else {
                    // a payment row; a figure that is no number counts as nothing
                    const rt::Decimal amount = rt::Decimal::fromValue(row->at(3));
                    if (!amount.isNaN())
                        paid = paid + amount;
                }
            }
            setValue(QStringLiteral("付款:"), paid.toFixed(2));
        });
}

void UserDetailView::updateDisplayList()
{
    ruvo::UIComponent::updateDisplayList();
    auto& g = graphics();
    g.clear();
    const double w = width(), h = height();
    // the body with a blue header band
    g.lineStyle(1, 0xD0D0D0, 1);
    g.beginFill(0xFFFFFF, 1);
    g.drawRoundRect(0, 0, w, h, 8, 8);
    g.endFill();
    g.lineStyle(0, 0, 0);
    g.beginFill(widgets::Theme::THEME_COLOR_BLUE, 1);
    g.drawRect(0, 0, w, HEADER);
    g.endFill();
    // the point of the call-out at the lower-left corner
    g.beginFill(0xFFFFFF, 1);
    g.moveTo(0, h - kPoint * 2.5);
    g.lineTo(-kPoint, h);
    g.lineTo(kPoint * 1.5, h);
    g.lineTo(0, h - kPoint * 2.5);
    g.endFill();
}
