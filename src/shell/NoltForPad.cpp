#include "shell/NoltForPad.h"

#include "ruvo/core/FontScale.h"

#include <cmath>
#include "shell/WidgetServicesInstall.h"
#include "shell/KeyboardManager.h"
#include "shell/FocusManager.h"

#include "component/LoadingView.h"
#include "component/SoftKeyBoardController.h"
#include "component/SoftKeyBoardLift.h"
#include "entity/QRCodeRSDto.h"
#include "event/AppEvent.h"
#include "event/SoftKeyBoardEvent.h"
#include "ruvo/core/RuvoUI.h"
#include "ruvo/manager/PopUpManager.h"
#include "runtime/process/Process.h"
#include "runtime/core/Trace.h"
#include "runtime/core/Uncaught.h"
#include "runtime/display/Stage.h"
#include "runtime/storage/SettingsStore.h"
#include "runtime/time/Timer.h"
#include "service/AppEventDispatcher.h"
#include "service/vo/RemoteResults.h"
#include "shell/LoginSupport.h"
#include "shell/LogoutView.h"
#include "shell/MainView.h"
#include "shell/ShellAlert.h"
#include "shell/TimeOutUtil.h"
#include "shell/UserManager.h"
#include "util/update/MySin.h"

NoltForPad::NoltForPad()
{
    // asks the update server for a newer version and offers it
    MySin::getInstance().erase(
        [](const MySin::Prompt& p) {
            const QString url = p.url;
            ShellAlert::show(p.descript, p.title, 4, [url](int detail) {
                if (detail == 4)
                    LoginSupport::openUrl(url);
            });
        },
        [](const MySin::Prompt&) { rt::trace(QStringLiteral("update check failed")); });

    auto store = rt::SettingsStore::getLocal(QStringLiteral("nolt_pc"));
    const double scale = store ? store->value(QStringLiteral("fontScale")).toDouble() : 0;
    // only a readable scale is taken; anything else stored counts as 1
    ruvo::RuvoUI::fontScale = ruvo::usableFontScale(scale) ? scale : 1;

    setWidth(1024);
    setHeight(769);
    if (rt::process::isWindows())
        ruvo::RuvoUI::fontFamily = QStringLiteral("Microsoft YaHei");

    registerServiceAliases();
    // the QR-code login answers decode into their record from the first call
    model::registerRecord<model::QRCodeRSDto>();
    UserManager::installProviders();
    installWidgetServices();

    addEventListener(rt::Event::ADDED_TO_STAGE, [this](rt::Event&) {
        if (auto* st = stage())
            TimeOutUtil::attach(*st);
        // hardware keys and the focus keeper follow the one application object
        auto self = std::static_pointer_cast<rt::DisplayObject>(sharedFromThis());
        if (!KeyboardManager::application()) {
            KeyboardManager::reset();
            KeyboardManager::setApplication(self);
        }
        if (!FocusManager::application()) {
            FocusManager::reset();
            FocusManager::setApplication(self);
        }
        // The on-screen keyboard lifts the whole window, pop-ups included,
        // and stays itself at the bottom of the window.
        widgets::SoftKeyBoardLift::install(self, [this](double lift) {
            lift_ = lift;
            placeOnStage();
        });
        // the last stop of an error escaping a handler: traced and ignored
        rt::setUncaughtErrorHandler([](const std::exception_ptr& err) {
            try {
                if (err)
                    std::rethrow_exception(err);
            } catch (const std::exception& e) {
                rt::trace(QStringLiteral("uncaught error: %1").arg(QString::fromUtf8(e.what())));
            } catch (...) {
                rt::trace(QStringLiteral("uncaught error"));
            }
        });
    });

    AppEventDispatcher::getInstance().addEventListener(model::AppEvent::MASK_ADD, this, &NoltForPad::onMaskAdd);
    AppEventDispatcher::getInstance().addEventListener(model::AppEvent::MASK_REMOVE, this, &NoltForPad::onMaskRemove);
    scheduleCollection();
}

NoltForPad::~NoltForPad()
{
    // attached to this object, the router and the keeper see it gone by now
    if (KeyboardManager::application().get() == nullptr)
        KeyboardManager::reset();
    if (FocusManager::application().get() == nullptr)
        FocusManager::reset();
    if (gcTimer_)
        rt::clearTimeout(gcTimer_);
}

void NoltForPad::scheduleCollection()
{
    // Memory is reference counted here: nothing to collect; the period is kept.
    gcTimer_ = rt::setTimeout([this] { scheduleCollection(); }, 30000);
}

void NoltForPad::createChildren()
{
    ruvo::Application::createChildren();
    mainView_ = rt::make<MainView>();
    addChild(mainView_);
    MainView::show<LogoutView>();
}

void NoltForPad::layoutFor(double w, double h, double* scale, double* x, double* y)
{
    *scale = (w / 1024.0 * 769.0 <= h) ? w / 1024.0 : h / 769.0;
    *x = (w - 1024.0 * *scale) / 2;
    *y = (h - 769.0 * *scale) / 2;
}

void NoltForPad::updateDisplayList()
{
    ruvo::Application::updateDisplayList();
    if (mainView_) {
        mainView_->setWidth(1024);
        mainView_->setHeight(769);
    }
    placeOnStage();
}

void NoltForPad::placeOnStage()
{
    auto* st = stage();
    if (!st)
        return;
    double s, x, y;
    layoutFor(st->stageWidth(), st->stageHeight(), &s, &x, &y);
    setScaleX(s);
    setScaleY(s);
    setX(x);
    // The lift is in window units, the position in stage pixels; a display
    // update keeps it.
    setY(y - lift_ * s);
}

void NoltForPad::onMaskAdd(rt::Event& e)
{
    auto& ae = static_cast<model::AppEvent&>(e);
    auto* mask = widgets::LoadingView::getInstance();
    if (!mask)
        return;
    mask->setText(ae.text);
    mask->setValue(ae.value);
    mask->open();
}

void NoltForPad::onMaskRemove(rt::Event&)
{
    if (auto* mask = widgets::LoadingView::getInstance())
        mask->close();
}
