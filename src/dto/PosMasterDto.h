#pragma once
// The bill bundle: header, placed, unplaced and payment lines, the checkout
// totals, and the accounts and tables the checkout covers.

#include "entity/PosAccount.h"
#include "entity/PosDetail.h"
#include "entity/PosMaster.h"
#include "entity/PosOrder.h"

namespace model {

#define MODEL_FIELDS_PosMasterDto(F)            \
    F(Rec<PosMaster>, posMaster, setPosMaster)  \
    F(ListOf<PosDetail>, list1, setList1)       \
    F(ListOf<PosOrder>, list2, setList2)        \
    F(ListOf<PosAccount>, list3, setList3)      \
    F(Text, accnts, setAccnts)                  \
    F(Text, tablenos, setTablenos)              \
    F(Decimal, amount, setAmount)               \
    F(Decimal, srvamount, setSrvamount)         \
    F(Decimal, taxamount, setTaxamount)         \
    F(Decimal, dscamount, setDscamount)         \
    F(Decimal, credit, setCredit)

class PosMasterDto : public Record {
    MODEL_RECORD(PosMasterDto, Record, "com.zarvelle.dto.PosMasterDto", MODEL_FIELDS_PosMasterDto)

    std::vector<std::shared_ptr<PosDetail>> placedLines() const { return recordsOf<PosDetail>(list1()); }
    std::vector<std::shared_ptr<PosOrder>> unplacedLines() const { return recordsOf<PosOrder>(list2()); }
    std::vector<std::shared_ptr<PosAccount>> paymentLines() const { return recordsOf<PosAccount>(list3()); }

    // Amount due (应收): amount + srvamount − dscamount − credit, two decimals.
    QString amountDue() const;
    // Number of non-empty entries of tablenos.
    int tableCount() const;
    // More than one account: whole-bill discounts ask whether to change all linked bills.
    QStringList accountList() const;
    bool coversLinkedBills() const { return accountList().size() > 1; }

    // The four payment slots of the checkout page: description and amount of
    // the first four payment lines; "付款方式" and "0" for empty slots.
    struct PaySlot {
        QString descript;
        QString credit;
    };
    std::vector<PaySlot> checkoutSlots() const;

    // Even split into `parts` (≥ 1) bundles: full copies whose headers carry
    // gsts "1", tableno = table + "-" + part number and type2 "FD", and whose
    // placed lines are scaled (the first part takes the rounding remainder;
    // set-menu components keep their amount in every part but the first,
    // which takes the difference).
    std::vector<std::shared_ptr<PosMasterDto>> splitEvenly(int parts) const;
    // One part of a manual split: a header for part `partNumber` and the
    // placed lines moved to it.
    std::shared_ptr<PosMasterDto> manualSplitPart(int partNumber,
                                                  const std::vector<std::shared_ptr<PosDetail>>& lines) const;
    // The split is sent only with at least two bundles.
    static bool maySendSplit(const std::vector<std::shared_ptr<PosMasterDto>>& parts) { return parts.size() >= 2; }
    static QString splitConfirmQuestion() { return QStringLiteral("分单不可恢复,是否确认要进行分单!"); }
    static QString splitAnswerText(const QString& answer) { return answer + QStringLiteral("\n同时注意分单后人数"); }
};

#define MODEL_FIELDS_OrderPageDto(F)    \
    F(List, list1, setList1)            \
    F(List, list2, setList2)            \
    F(List, list3, setList3)

class OrderPageDto : public Record {
    MODEL_RECORD(OrderPageDto, Record, "com.zarvelle.dto.OrderPageDto", MODEL_FIELDS_OrderPageDto)
};

} // namespace model
