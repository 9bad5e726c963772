#pragma once
// The quick-cashier screen whose card reads the local interface service
// pushes over the automatic card client: it holds the code "208" while a bill
// is open and the screen is on show, and hands it to its card panel while the
// panel is open.

#include "view/fastfoodforauto/FastFoodViewAutoBase.h"

namespace views {

class FastFoodVipAutoQueryView;

class FastFoodViewAuto : public FastFoodViewAutoBase {
public:
    FastFoodViewAuto();
    ~FastFoodViewAuto() override;

    // Takes the reader (automatic reading on) and asks for a read.
    void IntSocketUtilRegister();
    // Gives the reader back, whoever of the screen and its panel holds it.
    void IntSocketUtilRemove();

    // Card texts the reader pushed to this screen, taken or not.
    int pushedReads = 0;

    void startReading() override { IntSocketUtilRegister(); }
    void stopReading() override { IntSocketUtilRemove(); }

protected:
    void createChildren() override;
    std::shared_ptr<FastFoodVipAutoQueryBase> makeCardPanel() override;
    void panelSlidIn() override;
    void panelSlidOut() override;
    void lookupEnded() override { m_isSearch = false; }

private:
    void cardRead(const QString& text);
    void readerError();
    FastFoodVipAutoQueryView* panel() const;
    bool m_listening = false;
};

} // namespace views
