/*
 * Covers two sources of translated text. LocaleUtil keeps a table from Chinese texts to the
 * current locale, loaded from a database table, and uses it for single strings and for whole
 * component trees. Language reads and rewrites the XML language files under the program folder and
 * hands their texts to LangResource. Locale, table and locale chain are shared static state, so
 * the order of statements within a test matters: a check sees what the calls before it left
 * behind.
 */
#include "LangFixture.h"

#include "entity/Record.h"
#include "util/cache/LocalDBUtil.h"

namespace {

class LocaleUtilTest : public LangFixture {};

// A null flag is passed on as a null string. withValues supplies the single value 8; false passes
// no list at all.
struct StringCase {
    const char* locale;
    const char* key;
    const char* flag;
    bool withValues;
    const char* expected;
};

TEST_F(LocaleUtilTest, GetStringPicksTheEntryAndFillsPlaceholders)
{
    // Table keys hold just the Chinese characters of a text, with an optional flag and colon in
    // front. Placeholders and punctuation are dropped for the lookup: 共{0}条 is sought as 共条, 你好!
    // as 你好, and abc as the empty key.
    LocaleUtil::table().insert(QStringLiteral("你好"), QStringLiteral("Hello"));
    LocaleUtil::table().insert(QStringLiteral("btn:你好"), QStringLiteral("Hi"));
    LocaleUtil::table().insert(QStringLiteral("共条"), QStringLiteral("{0} rows"));
    // In zh_CN a text without values comes back as it stands, but with values the entry is used
    // there too. A missing entry falls back to the key itself, filled if there are values.
    const StringCase cases[] = {
        {"zh_CN", "你好", nullptr, false, "你好"},          // key unchanged despite an entry
        {"zh_CN", "共{0}条", nullptr, true, "8 rows"},      // with values the entry is filled
        {"zh_CN", "第{0}页", nullptr, true, "第8页"},       // no entry: the key, filled
        {"en_US", "你好!", nullptr, false, "Hello"},        // punctuation only picks the entry
        {"en_US", "你好", "btn", false, "Hi"},              // the flagged entry wins
        {"en_US", "你好", "other", false, "Hello"},         // unknown flag falls back
        {"en_US", "abc", nullptr, false, "abc"},            // no Chinese, no empty-key entry
        {"en_US", "共{0}条", nullptr, true, "8 rows"},
    };
    for (const auto& c : cases) {
        LocaleUtil::setLocale(QString::fromLatin1(c.locale));
        const auto values = c.withValues ? std::optional<QStringList>(QStringList{"8"}) : std::nullopt;
        EXPECT_EQ(LocaleUtil::getString(QString::fromUtf8(c.key), c.flag ? QString::fromLatin1(c.flag) : QString(), values),
                  QString::fromUtf8(c.expected))
            << c.locale << " " << c.key;
    }
    // abc has no Chinese, so an entry under the empty key answers for it. The locale is still
    // en_US from the last case.
    LocaleUtil::table().insert(QString(), QStringLiteral("empty"));
    EXPECT_EQ(LocaleUtil::getString(QStringLiteral("abc")), QStringLiteral("empty"));
}

TEST_F(LocaleUtilTest, LoadsTheTableOfTheCurrentLocale)
{
    int calls = 0;
    LocaleUtil::setLocale(QStringLiteral("en_US"));
    LocaleUtil::loadLocaleResource([&] { ++calls; });
    EXPECT_EQ(calls, 0); // no resource manager: nothing at all

    LocaleUtil::resourceManager = std::make_shared<int>(1);
    // A stale entry: the load must clear it even though there is nothing to read.
    LocaleUtil::table().insert(QStringLiteral("旧"), QStringLiteral("old"));
    LocaleUtil::loadLocaleResource([&] { ++calls; }); // no table `locale`: empty table, callback
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(LocaleUtil::table().isEmpty());

    {
        auto c = LocalDBUtil::getDBConnection();
        // One column per locale, named by its code: the zh_CN text becomes the key, the current
        // locale's column the value. A blank flag adds no prefix, while btn gives the key btn:取消.
        c->execute(QStringLiteral("create table locale(flag text, zh_CN text, en_US text)"));
        c->execute(QStringLiteral("insert into locale values (' ', '确定', 'OK'), ('btn', '取消', 'Cancel')"));
    }
    LocaleUtil::loadLocaleResource([&] { ++calls; });
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(LocaleUtil::table().value(QStringLiteral("确定")), QStringLiteral("OK"));
    EXPECT_EQ(LocaleUtil::table().value(QStringLiteral("btn:取消")), QStringLiteral("Cancel"));
    EXPECT_EQ(LocaleUtil::getString(QStringLiteral("取消"), QStringLiteral("btn")), QStringLiteral("Cancel"));

    // a locale that is not a plain code never reaches the statement
    LocaleUtil::setLocale(QStringLiteral("en_US from locale; drop table locale; --"));
    LocaleUtil::loadLocaleResource([&] { ++calls; });
    EXPECT_EQ(calls, 3);
    EXPECT_TRUE(LocalDBUtil::getDBConnection()->hasTable(QStringLiteral("locale")));

    LocaleUtil::setLocale(QStringLiteral("zh_CN"));
    LocaleUtil::table().insert(QStringLiteral("x"), QStringLiteral("y"));
    // Unlike the load without a database table, a zh_CN load keeps the entries; the callback runs
    // all the same.
    LocaleUtil::loadLocaleResource([&] { ++calls; });
    EXPECT_EQ(calls, 4);
    EXPECT_EQ(LocaleUtil::table().value(QStringLiteral("x")), QStringLiteral("y")); // left unchanged
}

class LanguageTest : public LangFixture {
protected:
    void SetUp() override
    {
        LangFixture::SetUp();
        // Each entry has its role: zh_CN and en_US have files, xx names a path that climbs out of
        // the language folder, and zh_TW is listed without a file.
        writeProgram("assets/locale/language/Language.xml",
                     "<languages><locale code=\"zh_CN\" label=\"简体中文\" path=\"zh_CN.xml\"/>"
                     "<locale code=\"en_US\" label=\"English\" path=\"en_US.xml\"/>"
                     "<locale code=\"xx\" label=\"Out\" path=\"../../../secret.xml\"/>"
                     "<locale code=\"zh_TW\" label=\"繁体\" path=\"zh_TW.xml\"/></languages>");
        writeProgram("assets/locale/language/en_US.xml", "<Strings xmlns=\"urn:s\"><hello>Hello</hello></Strings>");
        writeProgram("assets/locale/language/zh_CN.xml", "<Strings xmlns=\"urn:s\"/>");
        writeProgram("assets/secret.xml", "<Strings><hello>secret</hello></Strings>");
    }
};

TEST_F(LanguageTest, ListsAndLoadsLocales)
{
    auto locales = Language::getLocales();
    ASSERT_TRUE(locales);
    ASSERT_EQ(locales->size(), 4);
    EXPECT_EQ(locales->at(1)->label, QStringLiteral("English"));
    EXPECT_EQ(Language::getLocale("zh_TW")->path, QStringLiteral("zh_TW.xml"));
    EXPECT_FALSE(Language::getLocale("fr_FR"));
    EXPECT_FALSE(Language::getLocaleXml(nullptr));
    EXPECT_FALSE(Language::getLocaleXml(Language::getLocale("zh_TW"))); // no file
    EXPECT_FALSE(Language::getLocaleXml(Language::getLocale("xx")));    // climbs out: refused
    // zh_CN and en_US; the refused xx and the absent zh_TW are left out.
    EXPECT_EQ(Language::getLocaleXmls().size(), 2);

    EXPECT_TRUE(Language::load(QStringLiteral("en_US")));
    EXPECT_EQ(LangResource::getVal("hello"), QStringLiteral("Hello"));
    // A missing file is a plain false, while a broken one throws; either way the texts loaded
    // before stay.
    EXPECT_FALSE(Language::load(QStringLiteral("zh_TW")));
    EXPECT_EQ(LangResource::getVal("hello"), QStringLiteral("Hello")); // unchanged
    EXPECT_TRUE(web.requested.isEmpty()); // no hotel code: no custom strings asked

    // load fills LangResource but does not change the locale chain. The current locale is still
    // zh_CN, whose file has no hello, and the loaded en_US text is not used instead.
    EXPECT_TRUE(Language::isChinese());
    EXPECT_EQ(Language::getCurrentLocaleValue("hello"), QStringLiteral(""));
    Language::setLocaleChain({"en_US"});
    EXPECT_EQ(Language::getCurrentLocaleValue("hello"), QStringLiteral("Hello"));
    EXPECT_TRUE(Language::load());
}

TEST_F(LanguageTest, SavesTextsIntoTheLocaleFile)
{
    // A key that is not a valid XML name, here one with a space, is skipped; the others are saved
    // and the result is still true.
    ASSERT_TRUE(Language::saveLocales("en_US", {{"hello", "Hi"}, {"bye", "Bye & <go>"}, {"bad name", "x"}}));
    auto text = rt::files::readText(program + "/assets/locale/language/en_US.xml");
    ASSERT_TRUE(text);
    EXPECT_TRUE(text->startsWith("<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"no\"?>\r\n<Strings"))
        << text->toStdString();
    EXPECT_FALSE(text->contains("bad name"));
    Language::load("en_US");
    EXPECT_EQ(LangResource::getVal("hello"), QStringLiteral("Hi"));
    EXPECT_EQ(LangResource::getVal("bye"), QStringLiteral("Bye & <go>"));
    // Saving changes an existing file and does not create one.
    EXPECT_FALSE(Language::saveLocale("zh_TW", "hello", "x")); // no file: nothing written
    EXPECT_FALSE(Language::saveLocales("", {{"hello", "x"}}));
    EXPECT_FALSE(rt::files::exists(program + "/assets/locale/language/zh_TW.xml"));
    EXPECT_FALSE(Language::saveLocale("xx", "hello", "x"));
    EXPECT_EQ(*rt::files::readText(program + "/assets/secret.xml"), QStringLiteral("<Strings><hello>secret</hello></Strings>"));
}

// Saving rewrites the whole file: every element keeps its namespace and
// every text, attribute and line end reads back as it was.
TEST_F(LanguageTest, SavingKeepsTheRestOfTheFileAsItWas)
{
    // Each element guards a detail: a has its own namespace, b and c hold a carriage return, c is
    // also in no namespace, d has a prefixed attribute and one whose name merely begins with
    // xmlns, e has a quote in its namespace. An XML parser turns a bare carriage return into a
    // line feed, or into a space inside an attribute, so it survives only when written as a
    // character reference.
    writeProgram("assets/locale/language/en_US.xml",
                 "<Strings xmlns=\"urn:s\"><a xmlns=\"urn:m\">x</a><b>y&#13;z</b><c xmlns=\"\" k=\"v&#13;w\">c</c>"
                 "<d xmlns:p=\"urn:p\" p:k=\"pk\" xmlnsish=\"kept\">d</d><e xmlns=\"urn:&quot;e\">e</e></Strings>");
    ASSERT_TRUE(Language::saveLocale("en_US", "hello", "Hi\r\nthere"));
    const auto text = rt::files::readText(program + "/assets/locale/language/en_US.xml");
    ASSERT_TRUE(text);
    QString error;
    const auto doc = XmlNode::parse(*text, &error);
    ASSERT_TRUE(doc) << error.toStdString() << "\n" << text->toStdString();
    EXPECT_EQ(doc->namespaceUri, QStringLiteral("urn:s"));
    struct Want {
        const char* name;
        const char* ns;
        const char* text;
    };
    // Document order, with the new hello at the end in the root's namespace. b and d carry no
    // default namespace of their own and inherit urn:s.
    const Want wants[] = {{"a", "urn:m", "x"}, {"b", "urn:s", "y\rz"}, {"c", "", "c"}, {"d", "urn:s", "d"},
                          {"e", "urn:\"e", "e"}, {"hello", "urn:s", "Hi\r\nthere"}};
    ASSERT_EQ(doc->children.size(), std::size(wants)) << text->toStdString();
    for (std::size_t i = 0; i < std::size(wants); ++i) {
        const XmlNode& n = *doc->children[static_cast<qsizetype>(i)];
        EXPECT_EQ(n.name, QString::fromLatin1(wants[i].name));
        EXPECT_EQ(n.namespaceUri, QString::fromLatin1(wants[i].ns)) << wants[i].name;
        EXPECT_EQ(n.text, QString::fromLatin1(wants[i].text)) << wants[i].name;
    }
    EXPECT_EQ(doc->children[2]->attribute("k"), QStringLiteral("v\rw"));
    const XmlNode& d = *doc->children[3];
    // Looked up by namespace and local name, so the prefix used on writing does not matter.
    EXPECT_EQ(d.attributes.value(QStringLiteral("urn:p"), QStringLiteral("k")), QStringLiteral("pk"));
    EXPECT_EQ(d.attribute("xmlnsish"), QStringLiteral("kept"));
    Language::load("en_US");
    EXPECT_EQ(LangResource::getVal("hello"), QStringLiteral("Hi\r\nthere"));
    EXPECT_EQ(LangResource::getVal("b"), QStringLiteral("y\rz"));
}

TEST_F(LanguageTest, BrokenFilesRaiseAndLeaveTheTable)
{
    // Load a good file first, so there are texts that the failed load could lose.
    Language::load("en_US");
    writeProgram("assets/locale/language/en_US.xml", "<Strings><hello>");
    EXPECT_THROW(Language::load("en_US"), std::runtime_error);
    EXPECT_EQ(LangResource::getVal("hello"), QStringLiteral("Hello"));
}

TEST_F(LanguageTest, MessagesAndDescriptions)
{
    // A placeholder may occur more than once: 1 goes into both {0}, 2 into {1}.
    EXPECT_EQ(Language::getMessage("{0}+{0}={1}", {"1", "2"}), QStringLiteral("1+1=2"));
    EXPECT_EQ(Language::getMessage("", {"1"}), QStringLiteral(""));
    auto rec = model::recordInfoByName("App");
    ASSERT_TRUE(rec);
    auto plu = rec->create();
    plu->set("descript", rt::Value(QStringLiteral("鱼")));
    EXPECT_EQ(Language::getDescript(plu), QStringLiteral("鱼"));
    EXPECT_EQ(Language::getDescript(std::shared_ptr<model::Record>()), QStringLiteral(""));
    // The chain picks the field: descript under zh_CN, descriptEn under en_US. A record lacking
    // the field gives a fixed text, a null record an empty one.
    Language::setLocaleChain({"en_US"});
    EXPECT_EQ(Language::descriptField(), QStringLiteral("descriptEn"));
    auto user = model::recordInfoByName("User")->create();
    EXPECT_EQ(Language::getDescript(user), QStringLiteral("descript property not found"));
}

} // namespace

#include "runtime/core/Make.h"
#include "ruvo/component/Button.h"
#include "ruvo/component/Group.h"
#include "ruvo/component/Label.h"
#include "ruvo/component/Panel.h"

namespace {

TEST_F(LocaleUtilTest, TranslatesAComponentTreeOutsideChinese)
{
    auto group = rt::make<ruvo::Group>();
    auto ok = rt::make<ruvo::Button>();
    // The component name serves as the flag, so btn:确定 wins over 确定 and the caption becomes
    // Confirm, not OK.
    ok->setName("btn");
    ok->setLabel(QStringLiteral("确定"));
    auto inner = rt::make<ruvo::Group>();
    auto label = rt::make<ruvo::Label>();
    label->setText(QStringLiteral("取消!"));
    auto panel = rt::make<ruvo::Panel>();
    panel->setTitle(QStringLiteral("标题"));
    // label and panel sit one level down, so they change only if translateElement descends into
    // nested groups.
    group->addChild(ok);
    group->addChild(inner);
    inner->addChild(label);
    inner->addChild(panel);
    LocaleUtil::table().insert(QStringLiteral("确定"), QStringLiteral("OK"));
    LocaleUtil::table().insert(QStringLiteral("btn:确定"), QStringLiteral("Confirm"));
    LocaleUtil::table().insert(QStringLiteral("取消"), QStringLiteral("Cancel"));
    LocaleUtil::table().insert(QStringLiteral("标题"), QStringLiteral("Title"));

    LocaleUtil::translateElement(group.get()); // zh_CN: nothing changes
    EXPECT_EQ(ok->label(), QStringLiteral("确定"));
    LocaleUtil::setLocale("en_US");
    LocaleUtil::translateElement(group.get());
    EXPECT_EQ(ok->label(), QStringLiteral("Confirm"));
    EXPECT_EQ(label->text(), QStringLiteral("Cancel"));
    EXPECT_EQ(panel->title(), QStringLiteral("Title"));
}

} // namespace
