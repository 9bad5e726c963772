#pragma once
// State of a fan-service binding (the binding-state poll answer).

#include "entity/OperationInfo.h"

namespace model {

#define MODEL_FIELDS_PlumoraPolling(F)              \
    F(Number, sceneId, setSceneId)                  \
    F(Number, expireSeconds, setExpireSeconds)      \
    F(DateTime, lastCheckTime, setLastCheckTime)    \
    F(Text, isDone, setIsDone)                      \
    F(Text, resultCode, setResultCode)              \
    F(Text, resultMessage, setResultMessage)        \
    F(Text, imgUrl, setImgUrl)                      \
    F(Text, remark, setRemark)

class PlumoraPolling : public OperationInfo {
    MODEL_RECORD(PlumoraPolling, OperationInfo, "com.zarvelle.entity.PlumoraPolling",
                 MODEL_FIELDS_PlumoraPolling)

    enum class BindState {
        Pending,        // "" or "1304": not bound yet, poll again
        Bound,          // "0": bound, the workstation notes the linked account
        BoundNoNote,    // "1306": ends like "0" without the note
        Expired,        // "1303", "1305": "二维码过期,刷新重试"
        ScanError,      // anything else: "扫描出错,刷新重试"
    };
    static BindState bindState(const QString& resultCode);
    BindState bindState() const { return bindState(resultCode()); }
};

} // namespace model
