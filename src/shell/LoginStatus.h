#pragma once

#include "ruvo/core/UIComponent.h"

#include <QString>

// Lock image and the print, network and cloud icons.
class LoginStatus : public ruvo::UIComponent {
public:
    LoginStatus();
    static inline const QString POS_PRINTER_STA = QStringLiteral("posPrinterSta");
    bool printEnabled() const { return print_; }
    bool netEnabled() const { return net_; }
    bool cloudEnabled() const { return cloud_; }
    void setPrintEnabled(bool v);
    void setNetEnabled(bool v);
    void setCloudEnabled(bool v);
    // Clicks at a point of the component (lock image, print icon).
    void clickAt(double x);

protected:
    void updateDisplayList() override;

private:
    bool print_ = false, net_ = false, cloud_ = false;
};

