#pragma once
// A printer of the hotel.

#include "entity/OperationInfo.h"

namespace model {

#define MODEL_FIELDS_PosPrinter(F) \
    F(Text, code, setCode)               \
    F(Text, descript, setDescript)       \
    F(Text, descriptEn, setDescriptEn)   \
    F(Text, ipAddr, setIpAddr)           \
    F(Text, printMode, setPrintMode)     \
    F(Text, printerType, setPrinterType) \
    F(Text, printServer, setPrintServer) \
    F(Text, dishChk, setDishChk)         \
    F(Text, sta, setSta)                 \
    F(Text, osta, setOsta)               \
    F(Text, valueSta, setValueSta)       \
    F(Text, printer1, setPrinter1)       \
    F(Text, set0, setSet0)               \
    F(Text, set1, setSet1)               \
    F(Text, set2, setSet2)               \
    F(Text, set3, setSet3)               \
    F(Text, set4, setSet4)               \
    F(Text, set5, setSet5)               \
    F(Text, set6, setSet6)               \
    F(Text, serverCode, setServerCode)   \
    F(Bool, available, setAvailable)

class PosPrinter : public OperationInfo {
    MODEL_RECORD(PosPrinter, OperationInfo, "com.zarvelle.entity.PosPrinter", MODEL_FIELDS_PosPrinter)
};

} // namespace model
