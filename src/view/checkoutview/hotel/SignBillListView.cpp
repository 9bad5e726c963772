/*
 * Shows the signers of an AR account as a list, with the photo and signature of the one tapped. A
 * caller takes the shared instance, fills it with setListGuestData() and listens for SELECTED or
 * CANCELED. Rows may be set before or after the children exist, because m_rows keeps them for
 * createChildren(). Pictures are loaded from the PMS server, whose address is asked for with each
 * new list; while no web address is known, show() falls back to the placeholder.
 */
#include "view/checkoutview/hotel/SignBillListView.h"

#include "component/CusAlert.h"
#include "component/YesButton.h"
#include "entity/PosIp.h"
#include "ruvo/component/Image.h"
#include "ruvo/component/List.h"
#include "ruvo/event/UIEvent.h"
#include "ruvo/manager/PopUpManager.h"
#include "runtime/core/Make.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/remoting/RemotingEvents.h"
#include "runtime/value/Array.h"
#include "service/PosCodeFacade.h"
#include "shell/AssetImage.h"
#include "view/checkoutview/hotel/ItemRendererForSignBillList.h"
#include "view/checkoutview/hotel/ItemRendererHeaderForSignBillList.h"
#include "view/PopUpParts.h"

namespace views {

namespace {
constexpr double kWidth = 620;
constexpr double kHeight = 560;
constexpr double kHeaderH = 32;
constexpr double kButtonW = 110;
constexpr double kButtonH = 40;
} // namespace

SignBillListView::SignBillListView()
{
    // Counts living instances, as the destructor counts down again. A second one alive at the same
    // time raises the alert but is still built.
    if (s_made++ > 0)
        widgets::CusAlert::show(QStringLiteral("必须为单例"), QStringLiteral("提醒"));
    setTitle(QStringLiteral("AR签单人"));
    setWidth(kWidth);
    setHeight(kHeight);
}

SignBillListView::~SignBillListView() { --s_made; }

std::shared_ptr<SignBillListView> SignBillListView::getInstance()
{
    if (!s_instance)
        s_instance = rt::make<SignBillListView>();
    return s_instance;
}

// Gives up only the shared reference. A caller still holding the view keeps it alive, and a
// getInstance() during that time makes a second one and raises the alert.
void SignBillListView::reset() { s_instance.reset(); }

void SignBillListView::createChildren()
{
    widgets::CusPanel::createChildren();
    m_photo = rt::make<ruvo::Image>();
    addChild(m_photo);
    m_sign = rt::make<ruvo::Image>();
    addChild(m_sign);
    show(m_photo.get(), m_photoSource, QString());
    show(m_sign.get(), m_signSource, QString());
    m_header = rt::make<ItemRendererHeaderForSignBillList>();
    addChild(m_header);
    m_list = rt::make<ruvo::List>();
    m_list->setItemRendererClass(ruvo::ComponentClass::of<ItemRendererForSignBillList>());
    m_list->setColumns(1);
    // Takes up rows set before the list existed; without them the list gets an empty array, not
    // null.
    m_list->setDataProvider(m_rows ? m_rows : rt::Array::make());
    m_list->addEventListener(ruvo::UIEvent::CHANGE, [this](rt::Event&) {
        const rt::Value row = m_list->selectedItem();
        // A change without a record is ignored here; setListGuestData() clears the choice itself.
        if (row.asObject())
            choose(row);
    });
    addChild(m_list);
    for (const QString& label : {QStringLiteral("选中确定"), QStringLiteral("不选中确定"), QStringLiteral("取消")}) {
        auto b = rt::make<widgets::YesButton>();
        b->setLabel(label);
        // The label is captured by value, since the loop's string is gone by the time of a click.
        // SELECTED is only dispatched: unlike cancel(), this path does not close the pop-up.
        b->addEventListener(rt::MouseEvent::CLICK, [this, label](rt::Event&) {
            if (label == QStringLiteral("取消"))
                cancel();
            else
                dispatchEvent(std::make_shared<rt::Event>(SELECTED));
        });
        addChild(b);
        m_buttons.push_back(b);
    }
}

void SignBillListView::updateDisplayList()
{
    widgets::CusPanel::updateDisplayList();
    if (!m_list)
        return;
    // Until the panel knows its content size, the full size less the title bar is used.
    const double w = contentWidth() > 0 ? contentWidth() : width();
    const double h = contentHeight() > 0 ? contentHeight() : height() - headerHeight();
    // The two pictures leave three equal gaps: with w at 620 and pictures of 160, the gap is 100
    // and they start at 100 and 360.
    const double gap = (w - 2 * kPicture) / 3;
    m_photo->setX(gap);
    m_photo->setY(10);
    m_photo->setWidth(kPicture);
    m_photo->setHeight(kPicture);
    m_sign->setX(2 * gap + kPicture);
    m_sign->setY(10);
    m_sign->setWidth(kPicture);
    m_sign->setHeight(kPicture);
    const double top = 20 + kPicture;
    m_header->setX(10);
    m_header->setY(top);
    m_header->setWidth(w - 20);
    m_header->setHeight(kHeaderH);
    const double footer = kButtonH + 20;
    m_list->setX(10);
    m_list->setY(top + kHeaderH);
    m_list->setWidth(w - 20);
    m_list->setHeight(std::max(0.0, h - top - kHeaderH - footer));
    // Right-aligns the row; the last + 10 takes back the gap counted after the final button. With
    // w at 620 and three buttons, x starts at 260, then 380 and 500, and the row ends at 610.
    double x = w - 10 - double(m_buttons.size()) * (kButtonW + 10) + 10;
    for (const auto& b : m_buttons) {
        b->setWidth(kButtonW);
        b->setHeight(kButtonH);
        b->setX(x);
        b->setY(h - footer + 10);
        x += kButtonW + 10;
    }
}

// Finds a button by its exact label; null for an unknown label or before createChildren().
widgets::YesButton* SignBillListView::button(const QString& label) const
{
    for (const auto& b : m_buttons)
        if (b->label() == label)
            return b.get();
    return nullptr;
}

void SignBillListView::setListGuestData(const std::shared_ptr<rt::Array>& rows)
{
    // Builds an array of its own, so entries that are not objects are left out and the caller's
    // array stays unchanged.
    m_rows = rt::Array::make();
    if (rows)
        for (const rt::Value& r : rows->items())
            if (r.asObject())
                m_rows->push(r);
    // A signer chosen for an earlier account must not carry over, nor the pictures shown for that
    // signer.
    m_chosen = rt::Value();
    show(m_photo.get(), m_photoSource, QString());
    show(m_sign.get(), m_signSource, QString());
    if (m_list) {
        m_list->setSelectedIndex(-1);
        m_list->setDataProvider(m_rows);
    }
    std::weak_ptr<int> alive = m_alive;
    PosCodeFacade::getPosIpByCode(QStringLiteral("PMS"), [this, alive](rt::ResultEvent& e) {
        if (alive.expired())
            return;
        const auto list = e.result().asArray();
        // An empty or non-array answer leaves the address known so far in place.
        if (!list || list->length() == 0)
            return;
        const rt::Value first = list->items().front();
        // The entry may be a typed PosIp or a plain record; both give the server address.
        if (auto ip = first.as<model::PosIp>())
            m_base = ip->serverIp();
        else
            m_base = fieldText(first, QStringLiteral("serverIp"));
    });
}

void SignBillListView::choose(const rt::Value& row)
{
    m_chosen = row;
    show(m_photo.get(), m_photoSource, fieldText(row, QStringLiteral("picPhoto")));
    show(m_sign.get(), m_signSource, fieldText(row, QStringLiteral("picSign")));
}

// Records the picture's address in source even when there is no image yet, as before
// createChildren(). For the file id 7 the address is the server's followed by /filedownload?id=7.
void SignBillListView::show(ruvo::Image* picture, QString& source, const QString& fileId)
{
    // only a web address of the PMS server is asked for a picture
    const bool web = m_base.startsWith(QLatin1String("http://")) || m_base.startsWith(QLatin1String("https://"));
    source = fileId.isEmpty() || !web ? PLACEHOLDER : m_base + QStringLiteral("/filedownload?id=") + fileId;
    if (!picture)
        return;
    // The placeholder is a bundled bitmap, so it is set directly and nothing is requested.
    if (source == PLACEHOLDER) {
        picture->setSource(AssetImage::bitmap(PLACEHOLDER));
        return;
    }
    // empty until the PMS server's picture has come (a failed load leaves it empty)
    picture->setBitmapdata(nullptr);
    picture->setSource(source);
}

void SignBillListView::cancel()
{
    // Closed before CANCELED goes out, so listeners run with the pop-up already removed. A view
    // that is not popped up just dispatches the event.
    if (isPopUp())
        ruvo::PopUpManager::removePopUp(this);
    dispatchEvent(std::make_shared<rt::Event>(CANCELED));
}

} // namespace views
