/*
 * Stores a posting line and makes sure its amounts are rounded on both ways in, by typed setter
 * and by field name. The field table gives the amounts setters called store..., and the class puts
 * public-style set... methods in front of them that round first. Writes by name go through the
 * set() override, which uses the same roundAmount(), so both ways store the same value.
 */
#pragma once
// One posting line of a hotel account. The twelve amounts from `quantity`
// to `balance` are stored rounded to two decimals, by their setters and by
// set().

#include "entity/OperationInfo.h"

namespace model {

// A new rounded amount needs three matching edits: a store... entry here, a set... method in the
// class, and its name in the list inside isRoundedAmount(). If the last is left out, set() by name
// would keep the extra decimals. Entries without a fourth argument, such as subaccnt or
// transAccnt, get no start value from this table, whereas accnt starts at 0.
#define MODEL_FIELDS_Account(F) \
    F(Number, accnt, setAccnt, 0.0) \
    F(Number, subaccnt, setSubaccnt) \
    F(Int, number, setNumber) \
    F(Number, inumber, setInumber) \
    F(Text, moduCode, setModuCode, "") \
    F(DateTime, bizDate, setBizDate) \
    F(DateTime, genDate, setGenDate) \
    F(Text, taCode, setTaCode, "") \
    F(Text, arrangeCode, setArrangeCode, "") \
    F(Text, articleCode, setArticleCode, "") \
    F(Number, quantity, storeQuantity, 0.0) \
    F(Number, charge, storeCharge, 0.0) \
    F(Number, chargeBase, storeChargeBase, 0.0) \
    F(Number, chargeDsc, storeChargeDsc, 0.0) \
    F(Number, chargeSrv, storeChargeSrv, 0.0) \
    F(Number, chargeTax, storeChargeTax, 0.0) \
    F(Number, chargeOth, storeChargeOth, 0.0) \
    F(Number, packageUse, storePackageUse, 0.0) \
    F(Number, packageLimit, storePackageLimit, 0.0) \
    F(Number, packageRate, storePackageRate, 0.0) \
    F(Number, pay, storePay, 0.0) \
    F(Number, balance, storeBalance, 0.0) \
    F(Int, cashier, setCashier) \
    F(Text, actFlag, setActFlag, "") \
    F(Text, acceptBank, setAcceptBank, "") \
    F(Text, market, setMarket, "") \
    F(Text, reason, setReason, "") \
    F(Text, transFlag, setTransFlag) \
    F(Number, transAccnt, setTransAccnt) \
    F(Number, transSubaccnt, setTransSubaccnt) \
    F(Text, taDescript, setTaDescript, "") \
    F(Text, taDescriptEn, setTaDescriptEn, "") \
    F(Text, taNo, setTaNo, "") \
    F(Text, taRemark, setTaRemark, "") \
    F(Text, cardNo, setCardNo) \
    F(Number, cardId, setCardId) \
    F(Text, rmno, setRmno, "") \
    F(Number, grpAccnt, setGrpAccnt) \
    F(Text, rmpostMode, setRmpostMode, "") \
    F(Text, closeFlag, setCloseFlag, "") \
    F(Number, closeId, setCloseId) \
    F(Text, splitFlag, setSplitFlag, "") \
    F(Text, splitUser, setSplitUser, "") \
    F(DateTime, splitDatetime, setSplitDatetime) \
    F(Number, splitCashier, setSplitCashier) \
    F(Text, mode1, setMode1, "") \
    F(Number, pkgNumber, setPkgNumber)

class Account : public OperationInfo {
    MODEL_RECORD(Account, OperationInfo, "com.zarvelle.entity.Account", MODEL_FIELDS_Account)
    // to the nearest hundredth (NaN stays NaN)
    static double roundAmount(double v);
    // Each amount is rounded by itself, so parts may not add up to their total: three shares of 10
    // / 3 are stored as 3.33 each and sum to 9.99.
    void setQuantity(double v) { storeQuantity(roundAmount(v)); }
    void setCharge(double v) { storeCharge(roundAmount(v)); }
    void setChargeBase(double v) { storeChargeBase(roundAmount(v)); }
    void setChargeDsc(double v) { storeChargeDsc(roundAmount(v)); }
    void setChargeSrv(double v) { storeChargeSrv(roundAmount(v)); }
    void setChargeTax(double v) { storeChargeTax(roundAmount(v)); }
    void setChargeOth(double v) { storeChargeOth(roundAmount(v)); }
    void setPackageUse(double v) { storePackageUse(roundAmount(v)); }
    void setPackageLimit(double v) { storePackageLimit(roundAmount(v)); }
    // The rate is cut to two decimals like the money amounts, so 0.0625 is stored as 0.06.
    void setPackageRate(double v) { storePackageRate(roundAmount(v)); }
    void setPay(double v) { storePay(roundAmount(v)); }
    // The balance is a stored value of its own; setCharge() and setPay() do not update it.
    void setBalance(double v) { storeBalance(roundAmount(v)); }
    void set(const QString& name, const rt::Value& v) override;
    // Compares the exact, case-sensitive field name.
    static bool isRoundedAmount(const QString& name);

};

} // namespace model
