// Every registered record class: fresh instances travel and print soundly.

#include "entity/ModelAliases.h"
#include "entity/Record.h"
#include "runtime/amf/Amf3.h"
#include "runtime/value/ClassRegistry.h"

#include <QJsonDocument>
#include <QSet>
#include <gtest/gtest.h>

using namespace model;

namespace {

TEST(AllRecords, FreshInstancesRoundTripAndPrintValidJson)
{
    // Decoding builds a typed record only for a registered alias; without this call the
    // as<Record>() check below would get null.
    registerModelAliases();
    const auto infos = registeredRecordInfos();
    // An empty list would let the loop pass without checking a single class.
    ASSERT_FALSE(infos.empty());
    QSet<QString> aliases;
    for (const RecordInfo* info : infos) {
        SCOPED_TRACE(info->name.toStdString());
        ASSERT_FALSE(info->alias.isEmpty());
        EXPECT_FALSE(aliases.contains(info->alias)) << "alias used twice";
        aliases.insert(info->alias);
        EXPECT_TRUE(info->alias.startsWith(QLatin1String("com.zarvelle.")));

        auto rec = info->create();
        ASSERT_TRUE(rec);
        // Compared by address: a class has one RecordInfo, shared by its instances.
        EXPECT_EQ(&rec->recordInfo(), info);
        EXPECT_EQ(rec->className(), info->alias);

        const QByteArray bytes = rt::amf3Encode(rt::Value(rec));
        const rt::Value back = rt::amf3Decode(bytes);
        auto typed = back.as<Record>();
        ASSERT_TRUE(typed);
        EXPECT_EQ(&typed->recordInfo(), info);
        // Equal bytes after a second encoding show that decoding neither lost nor added a member,
        // without comparing fields one by one.
        EXPECT_EQ(rt::amf3Encode(back), bytes);

        QJsonParseError err;
        const QJsonDocument doc = QJsonDocument::fromJson(rec->toJson().toUtf8(), &err);
        EXPECT_EQ(err.error, QJsonParseError::NoError) << rec->toJson().toStdString();
        EXPECT_TRUE(doc.isObject());

        auto copy = rec->clone();
        ASSERT_TRUE(copy);
        EXPECT_EQ(rt::amf3Encode(rt::Value(copy)), bytes);
    }
    // The registry is global to the process, so aliases left here would reach later tests.
    rt::ClassRegistry::reset();
}

} // namespace
