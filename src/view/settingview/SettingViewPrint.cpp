#include "view/settingview/SettingViewPrint.h"

#include "component/CusAlert.h"
#include "component/CusLabel.h"
#include "component/CusTextInput.h"
#include "component/YesButton.h"
#include "posInterface/IntSocketUtil.h"
#include "runtime/events/MouseEvent.h"
#include "ruvo/component/Alert.h"
#include "ruvo/component/TextInput.h"
#include "ruvo/event/UIEvent.h"
#include "util/config/EncryptedLocalStoreUtil.h"
#include "view/settingview/SettingPageParts.h"
#include "view/settingview/StationParameter.h"

namespace views {

using namespace settingparts;

namespace {

const QString kTitle = QStringLiteral("提示");
const QString kEdit = QStringLiteral("修改");
const QString kSave = QStringLiteral("保存");
constexpr int kLeftRows = 14;
constexpr double kRowStep = 48;

} // namespace

void SettingViewPrint::createChildren()
{
    ruvo::UIComponent::createChildren();
    const auto& params = StationParameter::all();
    m_rows.resize(params.size());
    for (std::size_t i = 0; i < params.size(); ++i) {
        // rows 1 to 14 down the left column, 15 to 18 in the right one beside rows 1 to 4
        const int r = int(i);
        const double x = r < kLeftRows ? 10 : 390;
        const double y = 15 + (r < kLeftRows ? r : r - kLeftRows) * kRowStep;
        Row& row = m_rows[i];
        row.caption = settingparts::caption(*this, QString::fromUtf8(params[i].caption), x, y + 3, 180);
        // the print address takes the program's input (with the on-screen keyboard); the others plain inputs
        row.field = r == 0 ? std::static_pointer_cast<ruvo::TextInput>(rt::make<widgets::CusTextInput>())
                           : rt::make<ruvo::TextInput>();
        place(*row.field, x + 185, y, 115, 34);
        row.field->setEditable(false);
        if (params[i].check == StationParameter::Check::AtLeast30)
            row.field->setRestrict(QStringLiteral("0-9"));
        addChild(row.field);
        row.button = settingparts::button(*this, kEdit, x + 305, y, 64, 34);
        row.button->addEventListener(rt::MouseEvent::CLICK, [this, r](rt::Event&) { buttonClick(r); });
    }
}

void SettingViewPrint::initData()
{
    if (m_rows.empty())
        return;
    const auto& params = StationParameter::all();
    m_rows[0].field->setText(IntSocketUtil::getUrlFromLocalDB(QStringLiteral("fserver_print")));
    for (std::size_t i = 1; i < params.size(); ++i) {
        const QString stored = EncryptedLocalStoreUtil::getItem(QString::fromUtf8(params[i].key));
        m_rows[i].field->setText(stored.isEmpty() ? QString::fromUtf8(params[i].fallback) : stored);
    }
}

void SettingViewPrint::setEditing(int r, bool on)
{
    Row& row = m_rows[std::size_t(r)];
    row.editing = on;
    row.field->setEditable(on);
    row.button->setLabel(on ? kSave : kEdit);
}

void SettingViewPrint::buttonClick(int r)
{
    Row& row = m_rows[std::size_t(r)];
    if (!row.editing) {
        setEditing(r, true);
        if (r == 0) {
            if (auto* input = dynamic_cast<widgets::CusTextInput*>(row.field.get()))
                input->selectAll();
        } else {
            row.field->setFocus();
        }
        return;
    }
    save(r);
}

void SettingViewPrint::store(int r)
{
    EncryptedLocalStoreUtil::setItem(QString::fromUtf8(StationParameter::all()[std::size_t(r)].key),
                                     m_rows[std::size_t(r)].field->text());
    setEditing(r, false);
}

void SettingViewPrint::save(int r)
{
    const StationParameter& p = StationParameter::all()[std::size_t(r)];
    const QString text = m_rows[std::size_t(r)].field->text();
    if (p.check != StationParameter::Check::CardReading) {
        if (p.accepts(text))
            store(r);
        else
            widgets::CusAlert::show(QString::fromUtf8(p.message), kTitle);
        return;
    }
    std::weak_ptr<int> alive = m_alive;
    widgets::CusAlert::show(QStringLiteral("请确保了解该功能如何使用以及设置规则再进行操作,是否继续保存?"), kTitle,
                            ruvo::Alert::OK | ruvo::Alert::CANCEL, nullptr, [this, alive, r](ruvo::UIEvent& e) {
                                if (alive.expired())
                                    return;
                                if (e.detail != ruvo::UIEvent::OK) {
                                    setEditing(r, false);
                                    return;
                                }
                                const StationParameter& row = StationParameter::all()[std::size_t(r)];
                                if (row.accepts(m_rows[std::size_t(r)].field->text()))
                                    store(r);
                                else
                                    widgets::CusAlert::show(QString::fromUtf8(row.message));
                            });
}

} // namespace views
