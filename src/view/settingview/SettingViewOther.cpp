#include "view/settingview/SettingViewOther.h"

#include "component/CusTextInput.h"
#include "component/YesButton.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/storage/Folders.h"
#include "runtime/storage/SettingsStore.h"
#include "runtime/value/Value.h"
#include "ruvo/component/Alert.h"
#include "ruvo/component/FileOpenDialog.h"
#include "ruvo/core/FontScale.h"
#include "view/settingview/SettingPageParts.h"

#include <QRegularExpression>
#include <cmath>

namespace views {

using namespace settingparts;

namespace {

const QString kPathKey = QStringLiteral("softKeyBoardFileUrl");
const QString kScaleKey = QStringLiteral("fontScale");

std::shared_ptr<rt::SettingsStore> store() { return rt::SettingsStore::getLocal(SettingViewOther::STORE); }

// A scale the program can start with: every text stays readable.
bool usableScale(double v) { return ruvo::usableFontScale(v); }

// A scale as typed: a plain decimal ("1", "1.25", ".8"); no sign, exponent or other digits.
bool plainScale(const QString& text)
{
    static const QRegularExpression re(QRegularExpression::anchoredPattern(QStringLiteral("[0-9]+(\\.[0-9]*)?|\\.[0-9]+")));
    return re.match(text).hasMatch();
}

} // namespace

void SettingViewOther::createChildren()
{
    ruvo::UIComponent::createChildren();
    caption(*this, QStringLiteral("软键盘程序:"), 40, 62, 120);
    m_path = input(*this, 170, 60, 420);
    m_path->setEditable(false);
    m_choose = button(*this, QStringLiteral("选择路径"), 170, 104, 120, 38);
    m_choose->addEventListener(rt::MouseEvent::CLICK, this, &SettingViewOther::chooseButton_clickHandler);

    caption(*this, QStringLiteral("字体缩放:"), 40, 182, 120);
    m_scale = input(*this, 170, 180, 120);
    m_ok = button(*this, QStringLiteral("确定"), 170, 224, 120, 38);
    m_ok->addEventListener(rt::MouseEvent::CLICK, this, &SettingViewOther::okButton_clickHandler);
}

void SettingViewOther::commitProperties()
{
    ruvo::UIComponent::commitProperties();
    if (m_filled)
        return;
    m_filled = true;
    auto s = store();
    const QVariant path = s ? s->value(kPathKey) : QVariant();
    if (path.typeId() == QMetaType::QString && !path.toString().isEmpty())
        m_path->setText(path.toString());
    const QVariant scale = s ? s->value(kScaleKey) : QVariant();
    bool number = false;
    const double v = scale.toDouble(&number);
    m_scale->setText(number && usableScale(v) ? rt::Value(v).toString() : QStringLiteral("1"));
}

void SettingViewOther::chooseButton_clickHandler(rt::Event&)
{
    std::weak_ptr<int> alive = m_alive;
    ruvo::FileOpenDialog::browse(QStringLiteral("请选择软件键盘程序"), rt::Folders::desktopDir(),
                                 {{QStringLiteral("EXE"), QStringLiteral("*.exe;*.EXE;*.txt")}},
                                 [this, alive](const QString& path) {
                                     if (auto s = store()) {
                                         s->setValue(kPathKey, path);
                                         s->flush();
                                     }
                                     if (!alive.expired())
                                         m_path->setText(path);
                                 });
}

void SettingViewOther::okButton_clickHandler(rt::Event&)
{
    const QString typed = m_scale->text().trimmed();
    const double v = rt::Value(typed).toNumber();
    if (!plainScale(typed) || !usableScale(v)) {
        ruvo::Alert::show(QStringLiteral("请输入有效的字体缩放值"));
        return;
    }
    if (auto s = store()) {
        s->setValue(kScaleKey, v);
        s->flush();
    }
    ruvo::Alert::show(QStringLiteral("保存成功...请重启程序生效"));
}

} // namespace views
