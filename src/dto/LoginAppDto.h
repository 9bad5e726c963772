/*
 * Defines the login record on top of BaseEntity, unlike the other records here that extend Record
 * directly, and adds fixed texts for use with it.
 */
#pragma once
// The login request sent with loginAppById after the login centre's token.

#include "entity/BaseEntity.h"

namespace model {

// No field has a starting value here, clientType included, so the code that builds the request
// must set what it needs, CLIENT_TYPE among it.
#define MODEL_FIELDS_LoginAppDto(F)                 \
    F(Text, token, setToken)                        \
    F(Text, mac, setMac)                            \
    F(Text, computerName, setComputerName)          \
    F(Text, ip, setIp)                              \
    F(Text, appType, setAppType)                    \
    F(Text, loginType, setLoginType)                \
    F(Text, loginTypeCode, setLoginTypeCode)        \
    F(DateTime, loginTimeClient, setLoginTimeClient) \
    F(DateTime, runTimeClient, setRunTimeClient)    \
    F(Text, clientType, setClientType)

class LoginAppDto : public BaseEntity {
    MODEL_RECORD(LoginAppDto, BaseEntity, "com.zarvelle.dto.LoginAppDto", MODEL_FIELDS_LoginAppDto)

    static constexpr const char* LOGIN_TYPE_HOTEL = "LOGIN_TYPE_HOTEL";
    static constexpr const char* LOGIN_TYPE_GROUP = "LOGIN_TYPE_GROUP";
    static constexpr const char* CLIENT_TYPE = "TAVELO";
};

} // namespace model
