#include "shell/LogoutView.h"

#include "runtime/core/AppDescriptor.h"
#include "runtime/display/Graphics.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/value/Array.h"
#include "runtime/value/Object.h"
#include "runtime/window/Window.h"
#include "ruvo/component/Button.h"
#include "ruvo/component/DropDownList.h"
#include "ruvo/component/Label.h"
#include "ruvo/manager/PopUpManager.h"
#include "shell/AssetPicture.h"
#include "shell/LogoutViewLoginPanel.h"
#include "shell/ServerSettingView.h"
#include "util/config/StaticVar.h"
#include "util/lang/I18N.h"
#include "util/lang/Language.h"

void LogoutView::createChildren()
{
    ruvo::UIComponent::createChildren();
    frame_ = rt::make<LogoutViewLoginPanel>();
    addChild(frame_);
    version_ = rt::make<ruvo::Label>();
    version_->setText(rt::AppDescriptor::current().versionLabel);
    version_->setWidth(150);
    version_->setHeight(20);
    version_->setTextAlign(QStringLiteral("right"));
    version_->setColor(0xFFFFFF);
    version_->setFontSize(12);
    addChild(version_);
    appIcon_ = std::make_shared<AssetPicture>(QStringLiteral("app_icon.png"));
    appIcon_->setX(20);
    appIcon_->setY(20);
    appIcon_->setWidth(48);
    appIcon_->setHeight(48);
    appIcon_->setMouseEnabled(false);
    addChild(appIcon_);
    settings_ = std::make_shared<AssetPicture>(QStringLiteral("loginviewsettingicon.png"),
                                               [](rt::Graphics& g, double w, double h) {
                                                   // a plain cog when the picture is missing
                                                   g.beginFill(0xFFFFFF, 0.9);
                                                   g.drawRect(w / 2 - 1.5, 0, 3, h);
                                                   g.endFill();
                                                   g.beginFill(0xFFFFFF, 0.9);
                                                   g.drawRect(0, h / 2 - 1.5, w, 3);
                                                   g.endFill();
                                                   g.beginFill(0xFFFFFF, 0.9);
                                                   g.drawEllipse(2.5, 2.5, w - 5, h - 5);
                                                   g.endFill();
                                                   g.beginFill(0x1F3A5F, 1);
                                                   g.drawEllipse(w / 2 - 2.5, h / 2 - 2.5, 5, 5);
                                                   g.endFill();
                                               });
    settings_->setWidth(16);
    settings_->setHeight(16);
    settings_->setButtonMode(true);
    addChild(settings_);
    settings_->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { openServerSetting(); });
    // the language picker: shown and acting only on a multi-language build
    language_ = rt::make<ruvo::DropDownList>();
    auto langs = rt::Array::make();
    const std::pair<const char*, const char*> entries[] = {
        {"简体中文", "zh_CN"}, {"繁体中文", "zh_TW"}, {"English", "en_US"}};
    for (const auto& [text, locale] : entries) {
        auto o = rt::Object::make();
        o->set(QStringLiteral("text"), rt::Value(QString::fromUtf8(text)));
        o->set(QStringLiteral("locale"), rt::Value(QString::fromLatin1(locale)));
        langs->push(rt::Value(o));
    }
    language_->setLabelField(QStringLiteral("text"));
    language_->setDataProvider(langs);
    language_->setSelectedIndex(0);
    language_->setWidth(200);
    language_->setHeight(45);
    language_->setFontSize(12);
    language_->setVisible(StaticVar::isMultiLanguage);
    addChild(language_);
    language_->addEventListener(rt::Event::CHANGE, [this](rt::Event&) {
        if (!StaticVar::isMultiLanguage)
            return;
        const QString locale = language_->selectedItem().get(QStringLiteral("locale")).toString();
        if (locale.isEmpty())
            return;
        Language::setLocaleChain({locale});
        I18N::init(locale);
        if (frame_)
            frame_->update();
    });
    // the keyboard-PC build has no title bar: the window moves with the
    // login background
    addEventListener(rt::MouseEvent::MOUSE_DOWN, [this](rt::Event& e) {
        if (e.target() != this || rt::AppDescriptor::current().id != QLatin1String("com.zarvelle.noltforpc"))
            return;
        if (startMove)
            startMove();
        else if (auto* w = rt::Window::current())
            w->startMove();
    });
}

void LogoutView::openServerSetting()
{
    auto dlg = ServerSettingView::getInstance();
    ruvo::PopUpManager::addPopUp(dlg, nullptr, true, true);
    ruvo::PopUpManager::centerPopUp(dlg);
}

void LogoutView::updateDisplayList()
{
    ruvo::UIComponent::updateDisplayList();
    graphics().clear();
    graphics().beginFill(0x1F3A5F, 1);
    graphics().drawRect(0, 0, width(), height());
    graphics().endFill();
    // a lighter upper half and a soft card behind the login frame
    graphics().beginFill(0x27466F, 1);
    graphics().drawRect(0, 0, width(), height() / 2 - 60);
    graphics().endFill();
    graphics().beginFill(0xFFFFFF, 0.08);
    graphics().drawRoundRect((width() - 360) / 2, height() / 2 + 100 - 225 - 40, 360, 450 + 50, 16, 16);
    graphics().endFill();
    if (frame_) {
        frame_->setX((width() - 300) / 2);
        frame_->setY(height() / 2 + 100 - 225);
    }
    if (settings_) {
        // 10 px from the right and bottom edges
        settings_->setX(width() - 10 - 16);
        settings_->setY(height() - 10 - 16);
        version_->setX(width() - 26 - 150);
        version_->setY(height() - 28);
        if (language_) {
            language_->setX(10);
            language_->setY(height() - 55);
        }
    }
}
