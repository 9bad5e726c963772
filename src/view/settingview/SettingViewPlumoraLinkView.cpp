#include "view/settingview/SettingViewPlumoraLinkView.h"

#include "component/CusLabel.h"
#include "component/ViewNotices.h"
#include "entity/PlumoraPolling.h"
#include "entity/QRCodeRSDto.h"
#include "runtime/display/BitmapData.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/time/Timer.h"
#include "runtime/value/ByteArray.h"
#include "ruvo/component/Image.h"
#include "service/PlumoraMainFacadeService.h"
#include "shell/LoginButton.h"
#include "shell/UserManager.h"
#include "util/DateUtils.h"
#include "util/config/StaticVar.h"
#include "util/update/Assets.h"
#include "view/settingview/SettingPageParts.h"

namespace views {

using namespace settingparts;

namespace {

const QString kAsk = QStringLiteral("获取二维码");
const QString kShown = QStringLiteral("二维码获取成功");
const QString kBound = QStringLiteral("绑定成功");
const QString kExpired = QStringLiteral("二维码过期,刷新重试");
const QString kScanError = QStringLiteral("扫描出错,刷新重试");
const QString kUnavailable = QStringLiteral("服务不可用,刷新重试");
// the pause between two status queries of a code shown, in ms
constexpr int kQueryPause = 1000;

} // namespace

SettingViewPlumoraLinkView::Requester& SettingViewPlumoraLinkView::cachedFor()
{
    static Requester r;
    return r;
}

SettingViewPlumoraLinkView::Requester SettingViewPlumoraLinkView::now()
{
    return {UserManager::getHotelGroupId(), UserManager::getHotelId(), UserManager::getUserCode()};
}

void SettingViewPlumoraLinkView::createChildren()
{
    ruvo::UIComponent::createChildren();
    m_divider = rt::make<ruvo::Image>();
    m_divider->setSource(Assets::getFileUrl(QStringLiteral("loginview_line.png")));
    place(*m_divider, 180, 70, 400, 20);
    addChild(m_divider);
    caption(*this, QStringLiteral("扫码绑定微信账号快捷登录"), 180, 64, 400, 30, QStringLiteral("center"));
    m_qr = rt::make<ruvo::Image>();
    place(*m_qr, 280, 120, 200, 200);
    addChild(m_qr);
    m_button = rt::make<LoginButton>();
    m_button->setLabel(kAsk);
    place(*m_button, 280, 350, 200, 44);
    m_button->addEventListener(rt::MouseEvent::CLICK, this, &SettingViewPlumoraLinkView::linkButton_clickHandler);
    // a page left asks the server no more
    addEventListener(widgets::VIEW_HIDE, [this](rt::Event&) { ++m_round; });
    addChild(m_button);
}

QString SettingViewPlumoraLinkView::status() const { return m_button ? m_button->label() : QString(); }

void SettingViewPlumoraLinkView::setStatus(const QString& text)
{
    if (m_button)
        m_button->setLabel(text);
}

void SettingViewPlumoraLinkView::linkButton_clickHandler(rt::Event&)
{
    const Requester who = now();
    const auto cached = StaticVar::curLinkQRDto;
    if (cached && cachedFor() == who && cached->isValidAt(DateUtils::serverTime())) {
        show(cached, who);
        return;
    }
    std::weak_ptr<int> alive = m_alive;
    PlumoraMainFacadeService::generateLinkQRCode(
        who.group, who.hotel, who.user,
        [this, alive, who](rt::ResultEvent& e) {
            auto code = model::QRCodeRSDto::fromAnswer(e.result());
            if (!code) {
                if (!alive.expired())
                    failed();
                return;
            }
            code->setCreateDatetime(DateUtils::serverTime());
            StaticVar::curLinkQRDto = code;
            cachedFor() = who;
            if (alive.expired())
                return;
            setStatus(kShown);
            show(code, who);
        },
        [this, alive](rt::FaultEvent*) {
            if (!alive.expired())
                failed();
        });
}

void SettingViewPlumoraLinkView::show(const std::shared_ptr<model::QRCodeRSDto>& code, const Requester& who)
{
    m_sceneId = QString::number(code->sceneId());
    const auto bytes = code->qrCodeByte();
    if (!bytes || bytes->length() == 0) {
        failed();
        return;
    }
    auto pixels = rt::BitmapData::decode(bytes->data());
    if (!pixels)
        return;   // not a picture at all: the attempt ends, label and image as they were
    m_qr->setSource(pixels);
    setStatus(kShown);
    query(who, ++m_round);
}

void SettingViewPlumoraLinkView::query(const Requester& who, int round)
{
    if (m_sceneId.isEmpty() || round != m_round)
        return;
    std::weak_ptr<int> alive = m_alive;
    PlumoraMainFacadeService::getLinkStatus(
        who.group, who.hotel, m_sceneId,
        [this, alive, who, round](rt::ResultEvent& e) {
            StaticVar::curLinkQRDto.reset();
            if (alive.expired())
                return;
            const rt::Value answer = e.result();
            if (!answer.asObject())
                return;   // not a binding state: the queries end
            const rt::Value code = answer.get(QStringLiteral("resultCode"));
            switch (model::PlumoraPolling::bindState(code.isNullOrUndefined() ? QString() : code.toString())) {
            case model::PlumoraPolling::BindState::Pending:
                // asked again a second later, not back to back
                rt::setTimeout([this, alive, who, round] {
                    if (!alive.expired())
                        query(who, round);
                }, kQueryPause);
                return;
            case model::PlumoraPolling::BindState::Bound:
            case model::PlumoraPolling::BindState::BoundNoNote:
                PlumoraMainFacadeService::updatePlumoraPopAfter(who.group, who.hotel, who.user);
                m_qr->setSource(ruvo::ImageSource{});
                setStatus(kBound);
                return;
            case model::PlumoraPolling::BindState::Expired:
                setStatus(kExpired);
                return;
            case model::PlumoraPolling::BindState::ScanError:
                setStatus(kScanError);
                return;
            }
        },
        [this, alive](rt::FaultEvent*) {
            if (!alive.expired())
                failed();
        });
}

void SettingViewPlumoraLinkView::failed()
{
    StaticVar::curLinkQRDto.reset();
    setStatus(kUnavailable);
}

} // namespace views
