#pragma once
// A card station and the port of its reader.

#include "entity/OperationInfo.h"

namespace model {

#define MODEL_FIELDS_CardStation(F) \
    F(Text, stationCode, setStationCode, "") \
    F(Text, descript, setDescript, "") \
    F(Text, descriptEn, setDescriptEn, "") \
    F(Text, portType, setPortType, "") \
    F(Text, portParm, setPortParm, "") \
    F(Text, isHalt, setIsHalt, "") \
    F(Text, listOrder, setListOrder, "")

class CardStation : public OperationInfo {
    MODEL_RECORD(CardStation, OperationInfo, "com.zarvelle.card.entity.CardStation", MODEL_FIELDS_CardStation)
};

} // namespace model
