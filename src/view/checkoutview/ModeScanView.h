#pragma once
// The scan-pay form of the wallet codes. Scanner mode ("扫码枪扫码"): the
// scanner gun types the guest's pay code into "授权:" and the code travels
// with the posting as card number. QR mode ("主动扫码", only when option
// pos/scanOnlinePay is "T"): the server makes a payment QR code for the
// amount due, the form shows it and posts once the guest has paid.
//
// The guest's pay code is emptied whenever the mode changes and at each
// initPage, so a code read for one payment never goes with another; it is
// never written to the trace.

#include "runtime/value/Value.h"
#include "shell/IOpenerFields.h"
#include "view/checkoutview/ModeFormBase.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

namespace ruvo {
class ButtonGroup;
class Image;
}

namespace views {

class ModeScanView : public ModeFormBase, public IOpenerFields {
public:
    static inline const QString SCANNER_MODE = QStringLiteral("扫码枪扫码");
    static inline const QString QR_MODE = QStringLiteral("主动扫码");
    // The workstation setting naming the folder of the QR picture.
    static inline const QString QR_DIR_SETTING = QStringLiteral("scanpay_qrcode_dir");
    static inline const QString QR_FILE_NAME = QStringLiteral("qrcodeForScanpay.png");

    ModeScanView();
    ~ModeScanView() override;

    bool setOpenerField(const QString& name, const rt::Value& value) override;
    bool runOpenerOperation(const QString& name) override;

    // Empties the pay code; scanner mode focuses it, QR mode makes the QR
    // code of an open bill (and clears it otherwise).
    void initPage();
    // Asks the server for the payment QR code of this amount and shows it.
    void createQrCode(const QString& amount);
    void doOk() override;

    bool qrMode() const { return m_qrMode; }
    // The QR picture's path: the folder of QR_DIR_SETTING, by default
    // "c:/scanPic" on Windows and "scanPic" in the storage folder elsewhere.
    static QString qrPicturePath();
    // The bytes of a QR answer ("137,80,78,71,..."; each number's low eight
    // bits); nothing when it holds anything but integers.
    static std::optional<QByteArray> pictureBytes(const QString& answer);

    ruvo::ButtonGroup* modeBar() const { return m_modeBar.get(); }
    widgets::ModeTitleTextInput* authRow() const { return m_authRow.get(); }
    ruvo::Image* qrImage() const { return m_qrImage.get(); }

protected:
    void createChildren() override;
    bool stretched(const ruvo::UIComponent* child) const override;

private:
    void modeChanged();
    void showMode();
    void showPicture(const QString& answer);
    void clearPicture();
    void post(const QString& cardno);

    bool m_online = false;
    bool m_qrMode = false;
    std::shared_ptr<ruvo::ButtonGroup> m_modeBar;
    std::shared_ptr<widgets::ModeTitleTextInput> m_authRow;
    std::shared_ptr<ruvo::Image> m_qrImage;
};

} // namespace views
