#include "view/ViewInstall.h"
#include "view/historyview/HistoryViews.h"

#include "shell/ScreenRegistry.h"
#include "view/ScreenHandover.h"
#include "view/checkoutview/member/ModeArView.h"
#include "view/checkoutview/member/ModeCahView.h"
#include "view/checkoutview/member/ModeFoView.h"
#include "view/checkoutview/member/ModeRcvScanView.h"
#include "view/checkoutview/member/ModeVipView.h"
#include "view/checkoutview/member/ModeVipViewOne.h"
#include "view/checkoutview/member/ModeVipViewQC.h"
#include "view/checkoutview/member/ModeVipViewTwo.h"
#include "view/checkoutview/CheckOutPmsAddView.h"
#include "view/checkoutview/ModeCardView.h"
#include "view/checkoutview/ModeCashView.h"
#include "view/checkoutview/ModeOnlyCashView.h"
#include "view/checkoutview/PaymentLineCanceller.h"
#include "view/checkoutview/PriceDetailView.h"
#include "view/dialogs/KitchenMessageChange.h"
#include "view/dialogs/NumberOfCompyFoodView.h"
#include "view/operationview/OrderViewOperationViewCopyPlu.h"
#include "view/operationview/OrderViewOperationViewKitchMsgForBatch.h"
#include "view/operationview/OrderViewOperationViewNineBatch.h"
#include "view/operationview/OrderViewOperationViewRevokePluBatch.h"
#include "view/operationview/OrderViewOperationViewSevenForBatch.h"
#include "view/pmsview/PmsInstall.h"
#include "view/checkoutview/ModeTreatView.h"
#include "view/checkoutview/hotel/HotelTransferView.h"
#include "view/checkoutview/hotel/ModeArViewOne.h"
#include "view/checkoutview/hotel/ModeArViewTwo.h"
#include "view/checkoutview/hotel/ModeFoViewOne.h"
#include "view/checkoutview/hotel/ModeFoViewTwo.h"
#include "view/checkoutview/hotel/SignBillListView.h"
#include "view/checkoutview/PriceDecView.h"
#include "view/checkoutview/PriceDecView2.h"
#include "view/dialogs/AuthorizationWnd.h"
#include "view/dialogs/FunctionPasswordView.h"
#include "view/checkoutview/OrderViewCheckOutView.h"
#include "view/operationview/OrderOperationView.h"
#include "view/operationview/OrderViewOperationViewEight.h"
#include "view/operationview/OrderViewOperationViewFive.h"
#include "view/operationview/OrderViewOperationViewFour.h"
#include "view/operationview/OrderViewOperationViewOne.h"
#include "view/operationview/OrderViewOperationViewSales.h"
#include "view/operationview/OrderViewOperationViewSix.h"
#include "view/operationview/OrderViewOperationViewSix2.h"
#include "view/operationview/OrderViewOperationViewTen.h"
#include "view/operationview/OrderViewOperationViewThree.h"
#include "view/operationview/OrderViewOperationViewTwo.h"
#include "view/orderview/OrderView.h"
#include "view/orderview/FoodNumberSelectPanel.h"
#include "view/orderview/OrderViewSelectView.h"
#include "view/orderview/OpenFoodOrderView.h"
#include "view/orderview/OrderDetailView.h"
#include "view/orderview/TimingFoodControlView.h"
#include "view/orderview/OrderViewTableInfoReasonView.h"
#include "view/orderview/OrderViewTableInfoView.h"
#include "view/checkoutview/ModeScanView.h"
#include "view/checkoutview/ModeVyt2View.h"
#include "view/checkoutview/ModeBreloxCouPonCheck.h"
#include "view/checkoutview/ModePiaoQuanView.h"
#include "view/checkoutview/ModePosPayView.h"
#include "view/checkoutview/PosPayChooseView.h"
#include "view/settingview/SettingInstall.h"
#include "view/checkoutview/member/ModeCahViewOne.h"
#include "view/checkoutview/member/ModeCahViewTwo.h"
#include "view/checkoutview/member/ModeRcvScanViewOne.h"
#include "view/checkoutview/member/ModeVipRcpViewTwo.h"
#include "view/checkoutview/member/ModeVipRntViewTwo.h"
#include "view/tableopenview/PosReceiptEditView.h"
#include "view/tableopenview/PosReceiptListView.h"
#include "view/tableopenview/QueryView.h"
#include "view/tableopenview/RemarkTextView.h"
#include "view/tableopenview/TableOpenExtTableView.h"
#include "view/tableopenview/TableOpenView.h"
#include "view/tableselectview/TableSelectView.h"
#include "view/tableselectview/TableSelectViewBillView.h"
#include "view/tableselectview/pages/BillListInstall.h"
#include "view/tableselectview/pages/ReservationInstall.h"
#include "view/tableselectview/TableSelectViewChangeTableView.h"
#include "view/tableselectview/TableSelectViewLinkTableView.h"
#include "view/tableselectview/TableSelectViewTableView.h"
#include "view/tableselectview/TableSelectViewTakeAwayView.h"
#include "view/tableselectview/TableSelectViewOfflineView.h"
#include "view/batchview/OrderBatchView.h"
#include "view/fastfood/FastFoodScreens.h"
#include "view/fastfoodforauto/QuickCashierScreens.h"
#include "view/operationview/OrderViewOperationViewSixForBatch.h"
#include "view/operationview/OrderViewOperationViewTenForBatch.h"

namespace views {

void installViews()
{
    // the home frame's navigator
    ScreenRegistry::add<TableSelectView>(QStringLiteral("TableSelectView"));
    ScreenRegistry::add<OrderView>(QStringLiteral("OrderView"));
    ScreenHandover::addBill<OrderView>(QStringLiteral("OrderView"));
    ScreenRegistry::add<TableOpenView>(QStringLiteral("TableOpenView"));
    ScreenHandover::addTable<TableOpenView>(QStringLiteral("TableOpenView"));
    // the menu browser of the order screens' navigators
    ScreenRegistry::add<OrderViewSelectView>(QStringLiteral("OrderViewSelectView"));
    // the home screen's module screens
    ScreenRegistry::add<TableSelectViewTableView>(QStringLiteral("TableSelectViewTableView"));
    ScreenRegistry::add<TableSelectViewBillView>(QStringLiteral("TableSelectViewBillView"));
    installBillListPages();
    installReservationPages();
    ScreenRegistry::add<TableSelectViewTakeAwayView>(QStringLiteral("TableSelectViewTakeAwayView"));
    // the settings module with its pages, and the printer pop-up opened from the frame
    installSettingViews();
    // the settings module's PMS information pages
    installPmsViews();
    // pop-ups of the table map: linking tables, changing a table, the
    // reason of a cancelled bill (also opened by the bill header editor)
    ScreenRegistry::addPopUp<TableSelectViewLinkTableView>(QStringLiteral("TableSelectViewLinkTableView"));
    ScreenRegistry::addPopUp<TableSelectViewChangeTableView>(QStringLiteral("TableSelectViewChangeTableView"));
    ScreenRegistry::addPopUp<OrderViewTableInfoReasonView>(QStringLiteral("OrderViewTableInfoReasonView"));
    ScreenRegistry::addPopUp<TableOpenExtTableView>(QStringLiteral("TableOpenExtTableView"));
    // the quantity panel is one instance for the process
    ScreenRegistry::addPopUp(QStringLiteral("FoodNumberSelectPanel"),
                             [] { return std::static_pointer_cast<ruvo::UIComponent>(FoodNumberSelectPanel::shared()); });
    // checkout: the cash and bank-card forms of the form navigator, the
    // payment info panel, the price and payment detail pop-up and the
    // payment-line cancellation
    ScreenRegistry::add<ModeCashView>(QStringLiteral("ModeCashView"));
    ScreenRegistry::add<ModeOnlyCashView>(QStringLiteral("ModeOnlyCashView"));
    ScreenRegistry::add<ModeCardView>(QStringLiteral("ModeCardView"));
    ScreenRegistry::add<CheckOutPmsAddView>(QStringLiteral("CheckOutPmsAddView"));
    ScreenRegistry::addPopUp<PriceDetailView>(QStringLiteral("PriceDetailView"));
    PaymentLineCanceller::install();
    // line operations: cooking requests, kitchen messages, write-offs,
    // transfers and copies (forms of the line and batch panels), the
    // whole-bill kitchen message and the number of copies
    ScreenRegistry::add<OrderViewOperationViewSeven>(QStringLiteral("OrderViewOperationViewSeven"));
    ScreenRegistry::add<OrderViewOperationViewSevenForBatch>(QStringLiteral("OrderViewOperationViewSevenForBatch"));
    ScreenRegistry::add<OrderViewOperationViewKitchMsg>(QStringLiteral("OrderViewOperationViewKitchMsg"));
    ScreenRegistry::add<OrderViewOperationViewKitchMsgForBatch>(QStringLiteral("OrderViewOperationViewKitchMsgForBatch"));
    ScreenRegistry::add<OrderViewOperationViewRevokePlu>(QStringLiteral("OrderViewOperationViewRevokePlu"));
    ScreenRegistry::add<OrderViewOperationViewRevokePluBatch>(QStringLiteral("OrderViewOperationViewRevokePluBatch"));
    ScreenRegistry::add<OrderViewOperationViewNine>(QStringLiteral("OrderViewOperationViewNine"));
    ScreenRegistry::add<OrderViewOperationViewNineBatch>(QStringLiteral("OrderViewOperationViewNineBatch"));
    ScreenRegistry::add<OrderViewOperationViewCopyPlu>(QStringLiteral("OrderViewOperationViewCopyPlu"));
    ScreenRegistry::addPopUp<KitchenMessageChange>(QStringLiteral("KitchenMessageChange"));
    ScreenRegistry::addPopUp<NumberOfCompyFoodView>(QStringLiteral("NumberOfCompyFoodView"));
    // whole-bill discounts, the treat form and the supervisor dialogs
    ScreenRegistry::add<ModeTreatView>(QStringLiteral("ModeTreatView"));
    ScreenRegistry::addPopUp<PriceDecView>(QStringLiteral("PriceDecView"));
    ScreenRegistry::addPopUp<PriceDecView2>(QStringLiteral("PriceDecView2"));
    ScreenRegistry::addPopUp<FunctionPasswordView>(QStringLiteral("FunctionPasswordView"));
    ScreenRegistry::addPopUp<AuthorizationWnd>(QStringLiteral("AuthorizationWnd"));
    // checkout: the checkout screen of the order screen's check-out mode
    ScreenRegistry::add<OrderViewCheckOutView>(QStringLiteral("OrderViewCheckOutView"));
    // line operations: the panel over the order screen and its forms (the
    // staged ordering shows the quantity and price forms as well)
    ScreenRegistry::addPopUp<OrderOperationView>(QStringLiteral("OrderOperationView"));
    ScreenRegistry::add<OrderViewOperationViewOne>(QStringLiteral("OrderViewOperationViewOne"));
    ScreenRegistry::add<OrderViewOperationViewTwo>(QStringLiteral("OrderViewOperationViewTwo"));
    ScreenRegistry::add<OrderViewOperationViewThree>(QStringLiteral("OrderViewOperationViewThree"));
    ScreenRegistry::add<OrderViewOperationViewFour>(QStringLiteral("OrderViewOperationViewFour"));
    ScreenRegistry::add<OrderViewOperationViewFive>(QStringLiteral("OrderViewOperationViewFive"));
    ScreenRegistry::add<OrderViewOperationViewSix>(QStringLiteral("OrderViewOperationViewSix"));
    ScreenRegistry::add<OrderViewOperationViewSix2>(QStringLiteral("OrderViewOperationViewSix2"));
    ScreenRegistry::add<OrderViewOperationViewTen>(QStringLiteral("OrderViewOperationViewTen"));
    ScreenRegistry::add<OrderViewOperationViewSales>(QStringLiteral("OrderViewOperationViewSales"));
    ScreenRegistry::add<OrderViewOperationViewEight>(QStringLiteral("OrderViewOperationViewEight"));
    // the bill header: the editor the order screen slides in, its lookup,
    // invoice records and remark editor
    ScreenRegistry::add<OrderViewTableInfoView>(QStringLiteral("OrderViewTableInfoView"));
    ScreenRegistry::addPopUp<QueryView>(QStringLiteral("QueryView"));
    ScreenRegistry::addPopUp<PosReceiptListView>(QStringLiteral("PosReceiptListView"));
    ScreenRegistry::addPopUp<PosReceiptEditView>(QStringLiteral("PosReceiptEditView"));
    ScreenRegistry::addPopUp<RemarkTextView>(QStringLiteral("RemarkTextView"));
    // the bank-terminal and scan-pay forms of the checkout screen's form navigator
    ScreenRegistry::add<ModeVyt2View>(QStringLiteral("ModeVyt2View"));
    ScreenRegistry::add<ModeScanView>(QStringLiteral("ModeScanView"));
    // staged ordering, open dishes, timed dishes and the guest list
    ScreenRegistry::add<TableSelectViewOfflineView>(QStringLiteral("TableSelectViewOfflineView"));
    ScreenRegistry::addPopUp(QStringLiteral("OpenFoodOrderView"),
                             [] { return std::static_pointer_cast<ruvo::UIComponent>(OpenFoodOrderView::shared()); });
    ScreenRegistry::addPopUp(QStringLiteral("TimingFoodControlView"),
                             [] { return std::static_pointer_cast<ruvo::UIComponent>(TimingFoodControlView::shared()); });
    ScreenRegistry::addPopUp<OrderDetailView>(QStringLiteral("OrderDetailView"));
    // the deposit, ticket and coupon payments of the checkout screen
    ScreenRegistry::add<ModePosPayView>(QStringLiteral("ModePosPayView"));
    ScreenRegistry::addPopUp<PosPayChooseView>(QStringLiteral("PosPayChooseView"));
    ScreenRegistry::add<ModePiaoQuanView>(QStringLiteral("ModePiaoQuanView"));
    ScreenRegistry::addPopUp<ModeBreloxCouPonCheck>(QStringLiteral("ModeBreloxCouPonCheck"));
    // member payments by points, two accounts, member coupons and pay codes (steps of the member navigators)
    ScreenRegistry::add<ModeVipRcpViewTwo>(QStringLiteral("ModeVipRcpViewTwo"));
    ScreenRegistry::add<ModeVipRntViewTwo>(QStringLiteral("ModeVipRntViewTwo"));
    ScreenRegistry::add<ModeCahViewOne>(QStringLiteral("ModeCahViewOne"));
    ScreenRegistry::add<ModeCahViewTwo>(QStringLiteral("ModeCahViewTwo"));
    ScreenRegistry::add<ModeRcvScanViewOne>(QStringLiteral("ModeRcvScanViewOne"));
    // member cards, coupons, pay codes and hotel-account transfers: the payment-form navigators
    ScreenRegistry::add<ModeVipView>(QStringLiteral("ModeVipView"));
    ScreenRegistry::add<ModeCahView>(QStringLiteral("ModeCahView"));
    ScreenRegistry::add<ModeRcvScanView>(QStringLiteral("ModeRcvScanView"));
    ScreenRegistry::add<ModeFoView>(QStringLiteral("ModeFoView"));
    ScreenRegistry::add<ModeArView>(QStringLiteral("ModeArView"));
    // member cards: the card search, the stored-value and the QC-card steps
    ScreenRegistry::add<ModeVipViewOne>(QStringLiteral("ModeVipViewOne"));
    ScreenRegistry::add<ModeVipViewTwo>(QStringLiteral("ModeVipViewTwo"));
    ScreenRegistry::add<ModeVipViewQC>(QStringLiteral("ModeVipViewQC"));
    // hotel accounts: the other-hotel target chooser, the room and AR transfer steps, the AR signer list
    ScreenRegistry::addPopUp<HotelTransferView>(QStringLiteral("HotelTransferView"));
    ScreenRegistry::add<ModeFoViewOne>(QStringLiteral("ModeFoViewOne"));
    ScreenRegistry::add<ModeFoViewTwo>(QStringLiteral("ModeFoViewTwo"));
    ScreenRegistry::add<ModeArViewOne>(QStringLiteral("ModeArViewOne"));
    ScreenRegistry::add<ModeArViewTwo>(QStringLiteral("ModeArViewTwo"));
    ScreenRegistry::addPopUp(QStringLiteral("SignBillListView"),
                             [] { return std::static_pointer_cast<ruvo::UIComponent>(SignBillListView::getInstance()); });
    // the batch screen of the order screen's 批量处理, and the discount and service-charge forms of its panel
    ScreenRegistry::add<OrderBatchView>(QStringLiteral("OrderBatchView"));
    ScreenHandover::addBill(QStringLiteral("OrderBatchView"), [](ruvo::UIComponent& c, const BillHandover& b) {
        auto* v = dynamic_cast<OrderBatchView*>(&c);
        if (!v || b.checkOut)
            return false;
        v->accnt = b.accnt;
        v->tableNo = b.tableNo;
        v->pcCode = b.pcCode;
        v->initBtn();
        return true;
    });
    ScreenRegistry::add<OrderViewOperationViewSixForBatch>(QStringLiteral("OrderViewOperationViewSixForBatch"));
    ScreenRegistry::add<OrderViewOperationViewTenForBatch>(QStringLiteral("OrderViewOperationViewTenForBatch"));
    installFastFoodScreens();
    installQuickCashierScreens();
    installHistoryViews();
}

} // namespace views
