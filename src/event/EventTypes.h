/*
 * Gives one shared spelling to the texts that tell one kind of hub event from another. A sender
 * puts a constant in an event's type and a listener registers with the same constant, so the two
 * meet only when the texts are equal to the letter. There is no state beyond the constants and
 * nothing to call first. Since the compiler checks a constant's name but not a text typed by hand,
 * a mistyped name fails to build while a mistyped text would simply match no event.
 */
#pragma once
// Type texts of the CommonEvent hub (EventLocator). Only the first three are
// sent; the rest are kept as the catalogue of the hub's types.

#include <QString>

namespace model {

// Serves only as a scope for the constants. They are inline static members, so every source file
// that includes the header shares one object per constant and no separate definition is needed. A
// static object defined after the include in a source file may use them in its own initialisation,
// because they are set up before it.
class EventTypes {
public:
    // Deleted because the class has no per-object data; the constants are reached as
    // EventTypes::LOGOUT, without an instance.
    EventTypes() = delete;

    // From here to CHECKBOX_RENDERER_CHANGED each text repeats its constant's name exactly, so a
    // type seen in a log can be searched for directly. These are QString objects and not
    // compile-time constants, so they are compared with == and cannot be case labels in a switch.
    static inline const QString CLIENT_SESSION_INVALID = QStringLiteral("CLIENT_SESSION_INVALID");
    static inline const QString CLIENT_ERROR_MSG = QStringLiteral("CLIENT_ERROR_MSG");
    static inline const QString CLIENT_ERROR_BIZ_MSG = QStringLiteral("CLIENT_ERROR_BIZ_MSG");
    static inline const QString SWITCH_WINDOW = QStringLiteral("SWITCH_WINDOW");
    static inline const QString SWITCH_TOOLBAR = QStringLiteral("SWITCH_TOOLBAR");
    static inline const QString LOGOUT = QStringLiteral("LOGOUT");
    static inline const QString SYNC_SUCCESS = QStringLiteral("SYNC_SUCCESS");
    static inline const QString STEP_SELECTED_CHANGE = QStringLiteral("STEP_SELECTED_CHANGE");
    static inline const QString SCALELIST_SELECTED_CHANGE = QStringLiteral("SCALELIST_SELECTED_CHANGE");
    static inline const QString BREADTRAIL_SELECTED_CHANGE = QStringLiteral("BREADTRAIL_SELECTED_CHANGE");
    static inline const QString WALKIN_CONTENT_SELECTED_CHANGE = QStringLiteral("WALKIN_CONTENT_SELECTED_CHANGE");
    static inline const QString RESERVATION_CONTENT_SELECTED_CHANGE = QStringLiteral("RESERVATION_CONTENT_SELECTED_CHANGE");
    static inline const QString PREVIEW_SELECTED_REPORT = QStringLiteral("PREVIEW_SELECTED_REPORT");
    static inline const QString INCLUDE_AGENT = QStringLiteral("INCLUDE_AGENT");
    static inline const QString AC_CUR_ROOM_SELECTED = QStringLiteral("AC_CUR_ROOM_SELECTED");
    // AC_CUR_ROOM_SELECTED is the whole beginning of this text, so a test by prefix would take one
    // for the other; compare complete texts.
    static inline const QString AC_CUR_ROOM_SELECTED_ACK = QStringLiteral("AC_CUR_ROOM_SELECTED_ACK");
    static inline const QString RESRV_STATISTIC_PRODUCTION_RM = QStringLiteral("RESRV_STATISTIC_PRODUCTION_RM");
    static inline const QString READ_SERIALNUMBER = QStringLiteral("READ_SERIALNUMBER");
    static inline const QString GET_CARD_LIST = QStringLiteral("GET_CARD_LIST");
    static inline const QString GET_IMAGE_SOUCRE = QStringLiteral("GET_IMAGE_SOUCRE");
    static inline const QString SERIALNUMBER_READED = QStringLiteral("SERIALNUMBER_READED");
    static inline const QString CARD_LIST_GETED = QStringLiteral("CARD_LIST_GETED");
    static inline const QString IMAGE_LOAD_BEGIN = QStringLiteral("IMAGE_LOAD_BEGIN");
    static inline const QString IMAGE_LOAD_END = QStringLiteral("IMAGE_LOAD_END");
    static inline const QString IMAGE_LOAD_PROGRESS = QStringLiteral("IMAGE_LOAD_PROGRESS");
    static inline const QString RN_RELATION_DETAIL = QStringLiteral("RN_RELATION_DETAIL");
    static inline const QString CLIENT_INIT = QStringLiteral("CLIENT_INIT");
    static inline const QString CLIENT_INIT_COMPLETE = QStringLiteral("CLIENT_INIT_COMPLETE");
    static inline const QString CHECKBOX_RENDERER_CHANGED = QStringLiteral("CHECKBOX_RENDERER_CHANGED");
    // From here on the text is no longer the same as the constant's name, and it cannot be worked
    // out from it: some differ only in case, others in wording. Look up the value when tracing a
    // type, and keep it unchanged when renaming a constant.
    static inline const QString HOTEL_CHANGE = QStringLiteral("hotelChange");
    static inline const QString TASKBAR_TRIGGER_CHANGE = QStringLiteral("taskbar_trigger_change");
    static inline const QString NEXT_STEPENABLE = QStringLiteral("nextStepEnable");
    static inline const QString RUSH_ACCOUNT_CHANGE = QStringLiteral("rushAccountEvent");
    static inline const QString DATAGRID_CHANGE = QStringLiteral("dgDataChange");
    // Extends the text of DATAGRID_CHANGE by "Ar": "dgDataChange" and "dgDataChangeAr" are two
    // separate types.
    static inline const QString DATAGRID_CHANGE_AR = QStringLiteral("dgDataChangeAr");
    static inline const QString RESRV_DTO_CHANGED = QStringLiteral("resrvDtoChanged");
    static inline const QString RESRV_REFRESH_RESRV_LIST = QStringLiteral("refreshResrvList");
    static inline const QString RESRV_REFRESH_RESRV = QStringLiteral("refreshResrvView");
    static inline const QString MASTER_QUICK_REFRESH_DETAIL_LIST = QStringLiteral("refreshMasterQuickDetailList");
    static inline const QString MASTER_QUICK_CURRENT_DTO_CHANGED = QStringLiteral("masterQuickCurrentDtoChanged");
    static inline const QString MASTER_QUICK_SELECTED_RESRVLISTDTO_CHANGED = QStringLiteral("masterQuickSelectedResrvListDtoChanged");
    static inline const QString MASTER_QUICK_CLOSE_CLIENT = QStringLiteral("masterQuickCloseClient");
    static inline const QString RMRELATION_CHANGE = QStringLiteral("rmrelationInfoChanged");
    static inline const QString RMTYPE_CHANGE = QStringLiteral("rmtypeChangeEvent");
    static inline const QString HOURRMTYPE_CHANGE = QStringLiteral("hourrmtypeChangeEvent");
    static inline const QString LIVEHOUR_CHANGE = QStringLiteral("liveHourChangeEvent");
    static inline const QString VIP_WALKIN = QStringLiteral("vipWalkinEvent");
    static inline const QString VIP_WALKOUT = QStringLiteral("vipWalkOutEvent");
    static inline const QString AUTH_CLICK = QStringLiteral("auth_click");
    // Contains the whole text of AUTH_CLICK, so a substring search for "auth_click" finds both
    // types.
    static inline const QString AR_AUTH_CLICK = QStringLiteral("ar_auth_click");
    static inline const QString OPENRMRELATION = QStringLiteral("openRmRelationEvent");
    static inline const QString RSVCLASS_CHANGE = QStringLiteral("rsvclass_chnage");
    // The text shares no word stem with the name except the change itself: searching for "guest"
    // will not find "labelChanged".
    static inline const QString GUESTINFO_CHANGE = QStringLiteral("labelChanged");
    static inline const QString RATECODE_CHANGE = QStringLiteral("ratecodeChange");
    static inline const QString MASTER_REFRESH = QStringLiteral("master_refresh");
    // The text ends in "Change" although the name says REFRESH, while DATAGRID_REFRESH just below
    // does end in "Refresh".
    static inline const QString MTDATA_REFRESH = QStringLiteral("mtDataChange");
    static inline const QString DATAGRID_REFRESH = QStringLiteral("dgDataRefresh");
    static inline const QString REGISTSUCCESS = QStringLiteral("registSuccess");
    static inline const QString ARMASTERREFRESH = QStringLiteral("armasterfresh");
    static inline const QString ARLINKDEL = QStringLiteral("arlinkdel");
    static inline const QString ARSTEPINFO5REFRESH = QStringLiteral("arstep5fresh");
    static inline const QString AROPENLINK = QStringLiteral("openarlink");
    static inline const QString ARDTOCHANGE = QStringLiteral("ardtochange");
    static inline const QString ARPROFILECHANGE = QStringLiteral("arprofilechange");
    static inline const QString ARACCOUNTDTOCHANGE = QStringLiteral("araccountdtochange");
    static inline const QString TIME_REFRESH = QStringLiteral("time_refresh");
};

} // namespace model
