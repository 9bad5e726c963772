/*
 * Shows a guest's special requests in a list and prints them together with the profile. The opener
 * hands over fields by name and then runs initPage, which sets the title and asks the server for
 * the requests. The answer lands in m_specials, which feeds both the list and printParams.
 * m_specials is never null, so both can use it before an answer has come.
 */
#include "view/pmsview/SettingViewPmsGuestSpecial.h"

#include "component/ListWithMouseWheel.h"
#include "component/NoButton.h"
#include "component/YesButton.h"
#include "posInterface/BillUtil.h"
#include "ruvo/manager/PopUpManager.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/value/Array.h"
#include "runtime/value/Object.h"
#include "service/PosMasterFacade.h"
#include "util/DateUtils.h"
#include "view/pmsview/PmsQuerySpecialsRenderer.h"

namespace views {

namespace {

constexpr double kWidth = 600, kHeight = 520, kHeaderH = 40, kPad = 20, kButtonW = 110, kButtonH = 44;
constexpr int kRows = 8;

QString textOf(const std::shared_ptr<rt::Object>& o, const char* name)
{
    const rt::Value v = o ? o->get(QString::fromLatin1(name)) : rt::Value();
    return v.isNullOrUndefined() ? QString() : v.toString();
}

} // namespace

SettingViewPmsGuestSpecial::SettingViewPmsGuestSpecial()
{
    setWidth(kWidth);
    setHeight(kHeight);
    m_specials = rt::Array::make();
}

SettingViewPmsGuestSpecial::~SettingViewPmsGuestSpecial() = default;

void SettingViewPmsGuestSpecial::createChildren()
{
    widgets::CusPanel::createChildren();
    m_list = rt::make<widgets::ListWithMouseWheel>();
    m_list->setItemRendererClass(ruvo::ComponentClass::of<PmsQuerySpecialsRenderer>());
    m_list->setColumns(1);
    // initPage may have run before the children exist, so the list takes whatever m_specials holds
    // by now.
    m_list->setDataProvider(m_specials);
    m_list->setX(kPad);
    m_list->setY(kPad);
    m_list->setWidth(kWidth - 2 * kPad);
    m_list->setHeight(kRows * PmsQuerySpecialsRenderer::HEIGHT);
    addChild(m_list);

    // Gives 416. The list ends at 20 + 8 * 46 = 388, which leaves 28 between the two.
    const double barY = kHeight - kHeaderH - kPad - kButtonH;
    m_print = rt::make<widgets::YesButton>();
    m_print->setLabel(QStringLiteral("打印"));
    // The buttons stand 20 apart around the middle: this one spans 180 to 290, the other 310 to
    // 420.
    m_print->setX(kWidth / 2 - kButtonW - 10);
    m_print->setY(barY);
    m_print->setWidth(kButtonW);
    m_print->setHeight(kButtonH);
    m_print->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { print(); });
    addChild(m_print);

    m_back = rt::make<widgets::NoButton>();
    m_back->setLabel(QStringLiteral("返回"));
    m_back->setX(kWidth / 2 + 10);
    m_back->setY(barY);
    m_back->setWidth(kButtonW);
    m_back->setHeight(kButtonH);
    m_back->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { close(); });
    addChild(m_back);
}

// Returns false for a name it does not know and changes nothing then. A null text becomes empty,
// and a `gustInfo` that is no object leaves the profile empty, which printParams allows for.
bool SettingViewPmsGuestSpecial::setOpenerField(const QString& name, const rt::Value& value)
{
    const auto textOf = [&value] { return value.isNullOrUndefined() ? QString() : value.toString(); };
    if (name == QLatin1String("guestId"))
        guestId = textOf();
    else if (name == QLatin1String("guestName"))
        guestName = textOf();
    else if (name == QLatin1String("gustInfo"))
        gustInfo = value.asObject();
    else
        return false;
    return true;
}

bool SettingViewPmsGuestSpecial::runOpenerOperation(const QString& name)
{
    if (name != QLatin1String("initPage"))
        return false;
    initPage();
    return true;
}

// Reads guestName and guestId at once, so both must be set before it runs. The requests shown
// earlier are dropped first and cannot stand under the new name while the lookup is under way.
void SettingViewPmsGuestSpecial::initPage()
{
    setTitle(guestName);
    m_specials = rt::Array::make();
    if (m_list)
        m_list->setDataProvider(m_specials);
    // The answer may come after the pop-up is gone. m_alive dies with it, so an expired token
    // means `this` must not be touched.
    std::weak_ptr<int> alive = m_alive;
    PosMasterFacade::getGuestSpecials(guestId, QStringLiteral("POS"), [this, alive](rt::ResultEvent& e) {
        if (!alive.expired())
            loaded(e.result());
    });
}

void SettingViewPmsGuestSpecial::loaded(const rt::Value& answer)
{
    auto rows = answer.asArray();
    // An answer that is no list becomes an empty one, which keeps the iteration in printParams
    // valid.
    m_specials = rows ? rows : rt::Array::make();
    if (m_list)
        m_list->setDataProvider(m_specials);
}

std::shared_ptr<rt::Object> SettingViewPmsGuestSpecial::printParams() const
{
    auto p = rt::Object::make();
    const auto put = [&](const char* key, const QString& value) { p->set(QString::fromLatin1(key), rt::Value(value)); };
    put("NAME", textOf(gustInfo, "name"));
    // the stored code ("1", "2", ...), not its text
    put("SEX", textOf(gustInfo, "sex"));
    const QString birthday =
        gustInfo ? DateUtils::format(gustInfo->get(QStringLiteral("birth")), DateUtils::dateformat) : QString();
    // A missing birthday is passed as null, while the other missing personal fields are passed as
    // empty texts.
    p->set(QStringLiteral("BIRTHDAY"), birthday.isEmpty() ? rt::Value::null() : rt::Value(birthday));
    put("MOBILE", textOf(gustInfo, "mobil"));
    put("COMPANYNAME", textOf(gustInfo, "companyName"));
    put("CITY", textOf(gustInfo, "city"));
    put("TITLE", textOf(gustInfo, "title"));
    put("OCCUPATION", textOf(gustInfo, "occupation"));
    // A request with code "A1" and remark "no nuts" adds the parameter A1 = "no nuts". Requests
    // come after the personal data, so a code equal to one of the keys above would replace that
    // value. Rows without a code have no key and are left out.
    for (const rt::Value& row : m_specials->items()) {
        auto o = row.asObject();
        const QString code = textOf(o, "code");
        if (!o || code.isEmpty())
            continue;
        p->set(code, rt::Value(textOf(o, "remark")));
    }
    return p;
}

void SettingViewPmsGuestSpecial::print()
{
    // The parameters are gathered at the click. Before the server has answered, they hold the
    // personal data alone.
    BillUtil::print(1, QStringLiteral("1"), PRINT_CODE, QString(), QString(), printParams(), QStringLiteral("C"));
}

void SettingViewPmsGuestSpecial::close() { ruvo::PopUpManager::removePopUp(this); }

} // namespace views
