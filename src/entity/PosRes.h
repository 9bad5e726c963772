#pragma once
// A table reservation (ReservationRules.h has the registration checks).

#include "entity/OperationInfo.h"

namespace model {

#define MODEL_FIELDS_PosRes(F) \
    F(Text, accnt, setAccnt)           \
    F(Text, type1, setType1)           \
    F(Text, type2, setType2)           \
    F(Text, type3, setType3)           \
    F(Text, type4, setType4)           \
    F(Text, type5, setType5)           \
    F(DateTime, resDate, setResDate)   \
    F(Text, resName, setResName)       \
    F(Text, pccode, setPccode)         \
    F(Text, mode, setMode)             \
    F(Text, shift, setShift)           \
    F(Text, empid, setEmpid)           \
    F(Text, sta, setSta)               \
    F(Text, osta, setOsta)             \
    F(DateTime, bizDate, setBizDate)   \
    F(Text, tableType, setTableType)   \
    F(Text, tableno, setTableno)       \
    F(Text, exttableno, setExttableno) \
    F(Text, numb, setNumb)             \
    F(Text, gsts, setGsts)             \
    F(Text, children, setChildren)     \
    F(Text, market, setMarket)         \
    F(Text, source, setSource)         \
    F(Text, haccnt, setHaccnt)         \
    F(Text, name, setName)             \
    F(Text, cusno, setCusno)           \
    F(Text, cusinfo, setCusinfo)       \
    F(Text, cardno, setCardno)         \
    F(Text, cardinfo, setCardinfo)     \
    F(Text, saleid, setSaleid)         \
    F(Text, saleinfo, setSaleinfo)     \
    F(Text, phone, setPhone)           \
    F(Text, email, setEmail)           \
    F(Text, beginTime, setBeginTime)   \
    F(Text, endTime, setEndTime)       \
    F(Text, arrtime, setArrtime)       \
    F(Decimal, amount, setAmount)      \
    F(Text, type, setType)             \
    F(Text, paytype, setPaytype)       \
    F(Text, pay, setPay)               \
    F(Text, charge, setCharge)         \
    F(Text, toaccnt, setToaccnt)       \
    F(Text, accntinfo, setAccntinfo)   \
    F(Text, cmscode, setCmscode)       \
    F(Text, info, setInfo)             \
    F(Text, love, setLove)             \
    F(Text, qrCode, setQrCode)

class PosRes : public OperationInfo {
    MODEL_RECORD(PosRes, OperationInfo, "com.zarvelle.entity.PosRes", MODEL_FIELDS_PosRes)
};

} // namespace model
