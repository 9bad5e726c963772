#include "shell/LoginStatus.h"

#include "runtime/display/BitmapData.h"
#include "runtime/display/Graphics.h"
#include "runtime/events/MouseEvent.h"
#include "shell/AssetImage.h"
#include "shell/TimeOutLock.h"

#include <algorithm>

LoginStatus::LoginStatus()
{
    setWidth(110);
    setHeight(28);
    addEventListener(rt::MouseEvent::CLICK, [this](rt::Event& e) {
        if (auto* m = dynamic_cast<rt::MouseEvent*>(&e))
            clickAt(m->localX);
    });
}
void LoginStatus::setPrintEnabled(bool v) { if (print_ != v) { print_ = v; invalidateDisplayList(); } }
void LoginStatus::setNetEnabled(bool v) { if (net_ != v) { net_ = v; invalidateDisplayList(); } }
void LoginStatus::setCloudEnabled(bool v) { if (cloud_ != v) { cloud_ = v; invalidateDisplayList(); } }

namespace {
// The lock image takes the left 100 x 28; the three 14 x 14 icons follow,
// the last ending 170 pixels from the component's left edge.
constexpr double kLockWidth = 100;
constexpr double kIcon = 14;
constexpr double kIconX[3] = {109, 133, 156};
} // namespace

void LoginStatus::clickAt(double x)
{
    if (x >= 0 && x < kLockWidth) {
        TimeOutLock::open();
    } else if (x >= kIconX[0] && x < kIconX[0] + kIcon) {
        dispatchEvent(std::make_shared<rt::Event>(POS_PRINTER_STA));
    }
}

void LoginStatus::updateDisplayList()
{
    ruvo::UIComponent::updateDisplayList();
    auto& g = graphics();
    g.clear();
    // a transparent strip under the lock image and the icons takes the clicks
    g.beginFill(0x000000, 0);
    g.drawRect(0, 0, kIconX[2] + kIcon, 28);
    g.endFill();
    // the lock picture keeps its proportions (never enlarged), centred in the
    // lock image's box
    bool lockDrawn = false;
    if (auto b = AssetImage::bitmap(QStringLiteral("status_lock.png")); b && b->width() > 0 && b->height() > 0) {
        const double scale = std::min({1.0, kLockWidth / b->width(), 28.0 / b->height()});
        const double w = b->width() * scale, h = b->height() * scale;
        lockDrawn = AssetImage::draw(g, QStringLiteral("status_lock.png"),
                                     QRectF((kLockWidth - w) / 2, (28 - h) / 2, w, h));
    }
    if (!lockDrawn) {
        g.beginFill(0x5A6470, 1);
        g.drawRect(43, 12, 14, 11);
        g.endFill();
        g.lineStyle(2, 0x5A6470, 1);
        g.drawRect(46, 6, 8, 7);
        g.lineStyle();
    }
    const bool flags[3] = {print_, net_, cloud_};
    static const char* const names[3] = {"print", "net", "cloud"};
    for (int i = 0; i < 3; ++i) {
        const QString file = QStringLiteral("status_%1_%2.png")
                                 .arg(QLatin1String(names[i]), flags[i] ? QStringLiteral("enabled") : QStringLiteral("disabled"));
        const QRectF at(kIconX[i], 7, kIcon, kIcon);
        if (AssetImage::draw(g, file, at))
            continue;
        g.beginFill(flags[i] ? 0x2DB84D : 0xB0B0B0, 1);
        g.drawRect(at.x(), at.y(), at.width(), at.height());
        g.endFill();
    }
}
