/*
 * Takes wallet payments either by a scanned pay code or by a QR picture fetched from the server.
 * m_qrMode decides which rows are shown, whether the amount can be edited and whether doOk demands
 * a pay code. modeChanged sets it, empties the typed fields and has showMode rearrange the rows.
 * For a picture, createQrCode asks the service, and showPicture decodes the answer, stores it and
 * displays it. Both modes end in post, whose reply goes to checkedOut.
 */
#include "view/checkoutview/ModeScanView.h"

#include "component/CusAlert.h"
#include "component/ModeTitleLabel.h"
#include "component/ModeTitleTextArea.h"
#include "component/ModeTitleTextInput.h"
#include "entity/BillRules.h"
#include "entity/CodeTransaction.h"
#include "entity/PosMaster.h"
#include "runtime/core/Make.h"
#include "runtime/display/BitmapData.h"
#include "runtime/files/Files.h"
#include "runtime/storage/Folders.h"
#include "runtime/value/Array.h"
#include "runtime/value/Object.h"
#include "ruvo/component/ButtonGroup.h"
#include "ruvo/component/Image.h"
#include "ruvo/event/UIEvent.h"
#include "service/PosPluFacade.h"
#include "util/cache/SysOptionUtil.h"
#include "util/config/EncryptedLocalStoreUtil.h"
#include "view/checkoutview/TerminalPayment.h"

namespace views {

namespace {

const QString kTitle = QStringLiteral("提示");
constexpr double kBarHeight = 30;
constexpr double kQrSize = 140;

QString option(const QString& catalog, const QString& item)
{
    return SysOptionUtil::getSysOptionByCatalogItem(catalog, item);
}

} // namespace

ModeScanView::ModeScanView() : ModeFormBase(QStringLiteral("扫码支付"), 140) {}

ModeScanView::~ModeScanView() = default;

QString ModeScanView::qrPicturePath()
{
    // A blank setting counts as not set. A folder "D:/qr" gives "D:/qr/qrcodeForScanpay.png".
    QString dir = EncryptedLocalStoreUtil::getItem(QR_DIR_SETTING).trimmed();
    if (dir.isEmpty()) {
#if defined(Q_OS_WIN)
        dir = QStringLiteral("c:/scanPic");
#else
        dir = rt::Folders::storageDir() + QStringLiteral("/scanPic");
#endif
    }
    return dir + QLatin1Char('/') + QR_FILE_NAME;
}

void ModeScanView::createChildren()
{
    ModeFormBase::createChildren();
    // The mode bar is built only when the option is "T". Otherwise m_modeBar stays null and the
    // form remains in scanner mode.
    m_online = option(QStringLiteral("pos"), QStringLiteral("scanOnlinePay")) == QLatin1String("T");
    if (m_online) {
        auto modes = rt::Array::make();
        for (const QString& label : {SCANNER_MODE, QR_MODE}) {
            auto o = rt::Object::make();
            o->set(QStringLiteral("label"), rt::Value(label));
            modes->push(rt::Value(o));
        }
        m_modeBar = rt::make<ruvo::ButtonGroup>();
        m_modeBar->setRequestSelection(true);
        m_modeBar->setDataProvider(modes);
        // Scanner mode comes first in the list, so index 0 agrees with the initial m_qrMode of
        // false; modeChanged relies on index 1 meaning QR mode.
        m_modeBar->setSelectedIndex(0);
        m_modeBar->setHeight(kBarHeight);
        m_modeBar->addEventListener(ruvo::UIEvent::CHANGE, [this](rt::Event&) { modeChanged(); });
        addChild(m_modeBar);
    }
    addChild(m_caption);
    addChild(m_amountRow);
    m_authRow = inputRow(QStringLiteral("授权:"));
    addChild(m_authRow);
    addChild(m_remark);
    // The picture is created but not added here; showMode adds it when QR mode is on.
    m_qrImage = rt::make<ruvo::Image>();
    m_qrImage->setWidth(kQrSize);
    m_qrImage->setHeight(kQrSize);
    showMode();
}

bool ModeScanView::stretched(const ruvo::UIComponent* child) const
{
    // The picture alone is exempt, so that it keeps its square size; a QR code drawn out of
    // proportion is harder to scan.
    return child != m_qrImage.get();
}

// The rows of the mode shown, in order.
void ModeScanView::showMode()
{
    // Adds or removes a row only when its present parent calls for it, so showMode can be run
    // again without adding a row twice or removing one that is not there.
    const auto place = [this](const std::shared_ptr<ruvo::UIComponent>& row, bool shown) {
        const bool there = row->parent() == this;
        if (shown && !there)
            addChild(row);
        else if (!shown && there)
            removeChild(row.get());
    };
    place(m_authRow, !m_qrMode);
    // Remark and picture are taken out first because addChild appends. Back in scanner mode the
    // pay code row would otherwise land below the remark; removing and adding again gives pay
    // code, then remark.
    place(m_remark, false);
    place(m_qrImage, false);
    // In QR mode the remark gives up 80 of its 140 units of height to make room for the picture.
    m_remark->setHeight(m_qrMode ? 60 : 140);
    place(m_remark, true);
    place(m_qrImage, m_qrMode);
    // the typed amount stays: the row writes its kept text back when it commits
    m_amountRow->setText(m_amountRow->text());
    m_amountRow->setEditable(!m_qrMode);
    invalidateDisplayList();
}

void ModeScanView::modeChanged()
{
    const bool qr = m_modeBar && m_modeBar->selectedIndex() == 1;
    // Without this test, choosing the current mode again would empty the rows and, in QR mode,
    // request another code.
    if (qr == m_qrMode)
        return;
    // The flag must change before showMode and the branch below, since both read it.
    m_qrMode = qr;
    // a pay code read before the switch never goes with the other mode's posting
    clear(*m_authRow);
    clear(*m_remark);
    showMode();
    if (m_qrMode)
        createQrCode(m_amount);
    else
        clearPicture();
}

bool ModeScanView::setOpenerField(const QString& name, const rt::Value& value)
{
    // Null and undefined become empty text, so the setters are not given a word such as "null".
    const QString text = value.isNullOrUndefined() ? QString() : value.toString();
    if (name == QLatin1String("amount"))
        setAmount(text);
    else if (name == QLatin1String("accnts"))
        setAccnts(text);
    else if (name == QLatin1String("accnt"))
        setAccnt(text);
    else if (name == QLatin1String("tableNo"))
        setTableNo(text);
    else
        return false;
    return true;
}

bool ModeScanView::runOpenerOperation(const QString& name)
{
    if (name != QLatin1String("initPage"))
        return false;
    initPage();
    return true;
}

void ModeScanView::initPage()
{
    // The pay code row is made in createChildren, so the form must be initialized before the row
    // is emptied or focused.
    initialize();
    clear(*m_authRow);
    if (!m_qrMode) {
        m_authRow->setFocus();
        return;
    }
    // A code is requested only for a bill whose state is "I". With no bill or another state, a
    // picture left from before is removed.
    if (m_pm && m_pm->sta() == QLatin1String("I"))
        createQrCode(m_amount);
    else
        clearPicture();
}

std::optional<QByteArray> ModeScanView::pictureBytes(const QString& answer)
{
    // Empty text splits into one empty piece, which is no integer, so an empty answer gives
    // nothing and not an empty picture. A trailing comma is refused for the same reason.
    const QStringList numbers = answer.split(QLatin1Char(','));
    QByteArray bytes;
    bytes.reserve(numbers.size());
    for (const QString& n : numbers) {
        bool ok = false;
        const int v = n.trimmed().toInt(&ok);
        if (!ok)
            return std::nullopt;
        // The mask lets signed byte values through as well: -119 and 137 both give the byte 0x89.
        bytes.append(char(v & 0xFF));
    }
    return bytes;
}

void ModeScanView::createQrCode(const QString& amount)
{
    // Without an account no request is sent and no message appears.
    if (m_accnt.isEmpty())
        return;
    const QString code = m_ta ? m_ta->code() : QString();
    QString channel;
    // The empty code is ruled out first, because it would match an option that is itself empty and
    // select a channel by accident.
    if (!code.isEmpty() && code == option(QStringLiteral("scanpay"), QStringLiteral("wx_pay_code")))
        channel = QStringLiteral("WEIXIN");
    else if (!code.isEmpty() && code == option(QStringLiteral("scanpay"), QStringLiteral("alipay_pay_code")))
        channel = QStringLiteral("ALIPAY");
    if (channel.isEmpty()) {
        widgets::CusAlert::show(QStringLiteral("扫码支付付款码出错!"), kTitle);
        return;
    }
    // The answer may come after the form is gone; the weak pointer lets the callback find out
    // before it uses this.
    std::weak_ptr<int> alive = m_alive;
    service::PosPluFacade::createQrCode(m_pm, amount, channel, QStringLiteral("1"), [this, alive](rt::ResultEvent& e) {
        if (alive.expired())
            return;
        const QString answer = e.result().isNullOrUndefined() ? QString() : e.result().toString();
        // "-1" and "0" must be caught before showPicture: both are valid integers, so pictureBytes
        // would turn each into a one-byte picture.
        if (answer == QLatin1String("-1")) {
            widgets::CusAlert::show(QStringLiteral("远程连接获取二维码失败!"), kTitle);
            return;
        }
        if (answer == QLatin1String("0")) {
            widgets::CusAlert::show(QStringLiteral("获取订单信息失败!"), kTitle);
            return;
        }
        showPicture(answer);
    });
}

void ModeScanView::clearPicture()
{
    m_qrImage->setSource(ruvo::ImageSource());
}

// Written to the picture file, then shown from the bytes just written (never
// from the picture store, which keeps the last picture of that path).
void ModeScanView::showPicture(const QString& answer)
{
    // The old picture goes first, so a failure in any later step leaves the area empty and not
    // showing the code of an earlier request.
    clearPicture();
    const auto bytes = pictureBytes(answer);
    // Nothing is written unless the whole answer could be read as numbers, so a bad answer does
    // not replace the stored picture.
    if (!bytes || !rt::files::writeAll(qrPicturePath(), *bytes))
        return;
    const auto written = rt::files::readAll(qrPicturePath());
    if (!written)
        return;
    if (auto bitmap = rt::BitmapData::decode(*written))
        m_qrImage->setSource(bitmap);
}

void ModeScanView::doOk()
{
    const QString pay = m_amountRow->text();
    if (!model::bill::isAmountText(pay)) {
        widgets::CusAlert::show(TerminalPayment::ILLEGAL_AMOUNT, kTitle);
        return;
    }
    const QString cardno = m_authRow->text();
    // Only scanner mode needs the code. In QR mode the row was emptied at the switch and is off
    // the form, so an empty card number is normal there.
    if (!m_qrMode && cardno.isEmpty()) {
        widgets::CusAlert::show(QStringLiteral("请扫码！"), kTitle);
        return;
    }
    post(cardno);
}

void ModeScanView::post(const QString& cardno)
{
    const QString pay = m_amountRow->text();
    std::weak_ptr<int> alive = m_alive;
    // Both reason fields are empty here; the pay code travels in the card number field.
    service::PosPluFacade::updateCheckOut(model::bill::coiFor(pay, m_amount), m_pm, m_tableNo, m_accnts,
                                 m_ta ? m_ta->code() : QString(), pay, QString(""), QString(""), cardno,
                                 m_remark->text(), QString(""), [this, alive](rt::ResultEvent& e) {
                                     if (!alive.expired())
                                         checkedOut(e.result().isNullOrUndefined() ? QString()
                                                                                   : e.result().toString());
                                 });
}

} // namespace views
