#pragma once
// Result of the fan-service QR operations: the login QR code and its scan
// state, and the binding QR code.

#include "entity/Record.h"

namespace model {

#define MODEL_FIELDS_QRCodeRSDto(F)                 \
    F(Int, resultCode, setResultCode)               \
    F(Text, resultMessage, setResultMessage)        \
    F(Int, expireSeconds, setExpireSeconds)         \
    F(Int, sceneId, setSceneId)                     \
    F(Text, url, setUrl)                            \
    F(Bytes, qrCodeByte, setQrCodeByte)             \
    F(Text, token, setToken)                        \
    F(Text, openId, setOpenId)                      \
    F(Text, userCode, setUserCode)                  \
    F(Text, qrcodeId, setQrcodeId)                  \
    F(Text, message, setMessage)                    \
    F(Any, req, setReq)                             \
    F(Text, status, setStatus)                      \
    F(Text, code, setCode)                          \
    F(Text, selectCashier, setSelectCashier)        \
    F(Text, hotelGroupCode, setHotelGroupCode)      \
    F(Text, hotelCode, setHotelCode)                \
    F(Text, hotelGroupId, setHotelGroupId)          \
    F(Text, hotelId, setHotelId)                    \
    F(Text, type, setType)                          \
    F(DateTime, createDatetime, setCreateDatetime)

class QRCodeRSDto : public Record {
    MODEL_RECORD(QRCodeRSDto, Record, "com.zarvelle.dto.QRCodeRSDto", MODEL_FIELDS_QRCodeRSDto)

    // Login QR states.
    static constexpr const char* STATUS_NEW = "new";
    static constexpr const char* STATUS_SCAN = "scan";
    static constexpr const char* STATUS_ERROR = "error";
    static constexpr const char* STATUS_AUTH_FAILED = "authFailed";
    static constexpr const char* STATUS_SUCCESS = "success";

    // A binding code can be reused while createDatetime + expireSeconds is
    // later than `serverTime`; false when no creation time is set.
    bool isValidAt(const QDateTime& serverTime) const;
    // The login QR state answer concerns the code on screen (same qrcodeId).
    bool concerns(const QString& qrcodeIdOnScreen) const { return qrcodeId() == qrcodeIdOnScreen; }
    // The record of a QR answer. An answer that is not the record (no
    // alias) is read by field name (qrcodeId, status, userCode, code,
    // qrCodeByte), so that a plain object still works; nullptr for an answer
    // that is not an object.
    static std::shared_ptr<QRCodeRSDto> fromAnswer(const rt::Value& v);
    // After a successful QR login the record is reported back when both are set.
    bool shouldReportSuccess() const { return !code().isEmpty() && !qrcodeId().isEmpty(); }
};

} // namespace model
