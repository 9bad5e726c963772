// ssoAppFacadeService: the session behind a login-centre token.
#include "posserver/destinations/Destinations.h"
#include "posserver/destinations/Kit.h"

namespace fake::destinations {

using namespace kit;

namespace {

// Builds the login answer for a user code by reading the user first and following its hotelId to
// the work station and the hotel, then the hotel to its group. An unknown user code faults before
// any part of the answer is made.
rt::Value userDto(PosServer& s, const QString& userCode)
{
    PosDatabase& db = s.db();
    auto user = db.record(kEntity + QStringLiteral("User"),
                          QStringLiteral("SELECT id, hotel_group_id, hotel_id, code, name, name_en, cardno, dept_code, "
                                         "job, language, is_halt FROM user WHERE code = ?"),
                          {rt::Value(userCode)});
    if (!user) fail(QStringLiteral("user not found"));
    // The session's shift goes out twice under the name cashier, here on the user entity and at
    // the end on the DTO itself, so both have to come from the same source.
    user->setSealed(QStringLiteral("cashier"), s.session().shift);
    const rt::Value hotelId = user->get(QStringLiteral("hotelId"));
    auto dto = rt::Object::make(kDto + QStringLiteral("UserDto"));
    dto->setDynamic(false);
    dto->setSealed(QStringLiteral("user"), rt::Value(user));
    dto->setSealed(QStringLiteral("workStation"),
                   rt::Value(db.record(kEntity + QStringLiteral("WorkStation"),
                                       QStringLiteral("SELECT * FROM work_station WHERE hotel_id = ? ORDER BY id LIMIT 1"),
                                       {hotelId})));
    auto hotel = db.record(kEntity + QStringLiteral("Hotel"), QStringLiteral("SELECT * FROM hotel WHERE id = ?"), {hotelId});
    dto->setSealed(QStringLiteral("hotel"), rt::Value(hotel));
    // The hotel record can be absent, so the group id falls back to null here instead of being
    // read through an empty pointer.
    dto->setSealed(QStringLiteral("hotelGroup"),
                   rt::Value(db.record(kEntity + QStringLiteral("HotelGroup"),
                                       QStringLiteral("SELECT * FROM hotel_group WHERE id = ?"),
                                       {hotel ? hotel->get(QStringLiteral("hotelGroupId")) : rt::Value::null()})));
    dto->setSealed(QStringLiteral("app"), rt::Value(db.record(kEntity + QStringLiteral("App"),
                                                              QStringLiteral("SELECT * FROM app ORDER BY id LIMIT 1"))));
    dto->setSealed(QStringLiteral("loginType"), QStringLiteral("LOGIN_TYPE_HOTEL"));
    dto->setSealed(QStringLiteral("loginTimeAppServer"), rt::Value(QDateTime::currentDateTimeUtc()));
    dto->setSealed(QStringLiteral("currentDate"), rt::Value(QDateTime::currentDateTimeUtc()));
    dto->setSealed(QStringLiteral("bizDate"), rt::Value(s.bizDate()));
    dto->setSealed(QStringLiteral("cashier"), s.session().shift);
    return rt::Value(dto);
}

} // namespace

void installSsoAppFacade(PosServer& s)
{
    const QString sso = QStringLiteral("ssoAppFacadeService");
    s.setHandler(sso, QStringLiteral("loginAppById"), [&s](const PosServer::Call& c) -> rt::Value {
        const QString token = text(c.arg(0).get(QStringLiteral("token")));
        // The token is only looked up, not taken out of the map, so a repeated login with it finds
        // the same user. The user code is put in the session before the DTO is built.
        auto it = s.session().tokens.find(token);
        if (it == s.session().tokens.end()) fail(QStringLiteral("token invalid"));
        s.session().userCode = it->second;
        return userDto(s, it->second);
    });
    // Answers "1" without touching the session, which is why it captures no server: the user code
    // and tokens stay as they were.
    s.setHandler(sso, QStringLiteral("resetSession"), [](const PosServer::Call&) { return rt::Value(QStringLiteral("1")); });
}

} // namespace fake::destinations
