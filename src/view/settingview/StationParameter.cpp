/*
 * Holds the settings as one static table and checks a typed text by the kind of check its row
 * names. Numeric checks go through number(), where text that is no number makes the comparison
 * false and is thereby refused. Adding a setting means adding a row; a new kind of check also
 * needs a case in accepts().
 */
#include "view/settingview/StationParameter.h"

#include "runtime/value/Value.h"
#include "util/config/PrintCopies.h"

namespace views {

namespace {

// Text as a number: blanks around it ignored, empty text 0, anything else
// that is not a number fails every comparison.
double number(const QString& text) { return rt::Value(text).toNumber(); }

} // namespace

const std::vector<StationParameter>& StationParameter::all()
{
    using C = Check;
    // Built on the first call and kept until the program ends, so references to rows stay valid.
    // Values follow the order of the struct's fields.
    static const std::vector<StationParameter> rows = {
        {"打印dorvane地址:", "fserver_print", "", C::None, ""},
        {"餐位图是否自动刷新:", "tpmapAutoRefresh", "F", C::TrueFalse, "输入格式不对 T:自动刷新 F 不自动刷新"},
        {"餐位图刷新间隔:", "tpmapRefreshTime", "60", C::AtLeast30, "输入格式不对，或刷新时间不能小于30秒"},
        {"启用键盘点菜:", "isKeyBoard", "F", C::TrueFalse, "输入格式不对,输入T或F"},
        {"酒店收银模式:", "isHotel", "T", C::TrueFalse, "输入格式不对,输入T或F"},
        {"快餐收银模式:", "isKuaiCan", "F", C::TrueFalse, "输入格式不对,输入T或F"},
        {"快餐收银对应营业点:", "kaiCanPccode", "100", C::None, ""},
        {"快餐点菜界面列数:", "KAICAN_ORDER_NUM", "4", C::ThreeToFive, "菜单列数必须在3-5之间"},
        {"客人清单默认打印份数:", "posListNum", "1", C::Copies, "打印份数必须在1-9之间"},
        {"客人账单默认打印份数:", "posBillNum", "1", C::Copies, "打印份数必须在1-9之间"},
        {"是否不允许点菜:", "NOT_ARROW_ORDER", "F", C::None, ""},
        {"触摸屏软键盘点菜:", "IS_TOUCH_ORDER", "F", C::None, ""},
        {"快捷收银模式:", "IS_AUTO_KC", "F", C::None, ""},
        {"自动读卡设置(T2|F2|F3):", "IS_AUTO_RD", "暂未设置", C::CardReading, "输入错误,格式请参考:T2|F2|F3"},
        {"是否弹自带软件盘:", "IS_USER_OWNER_KEYBORD", "F", C::None, ""},
        {"点菜界面显示列数:", "PLU_COLUMNS", "5", C::ThreeToFive, "菜单列数必须在3-5之间"},
        {"快捷收银启用被动读卡:", "AUTO_READ_CARD_MODE", "T", C::TrueFalse,
         "请输入“T”或者“F”，“T：表示启用；F表示不启用”"},
        {"锁屏时间-秒(0不锁屏):", "IDLE_TIMES", "0", C::AtLeast0, "请输入大于等于0的数字!”"},
    };
    return rows;
}

bool StationParameter::accepts(const QString& text) const
{
    switch (check) {
    case Check::None:
        return true;
    case Check::TrueFalse:
        // Case and blanks count: "t" and "T " are refused.
        return text == QLatin1String("T") || text == QLatin1String("F");
    case Check::AtLeast30:
        return number(text) >= 30;
    case Check::ThreeToFive: {
        const double n = number(text);
        return n >= 3 && n <= 5 && !text.trimmed().isEmpty();
    }
    case Check::AtLeast0:
        // Empty text counts as 0 and passes here, while AtLeast30 refuses it for the same reason.
        return number(text) >= 0;
    case Check::Copies:
        return printcopies::isCopies(text);
    case Check::CardReading:
        // Tests the shape: "T2|F2|F3" has three parts, 8 characters and no 0. The letters and
        // digits themselves are not compared.
        return text.split(QLatin1Char('|')).size() == 3 && text.size() == 8 && !text.contains(QLatin1Char('0'));
    }
    // Reached by a check value that has no case above, which is refused.
    return false;
}

} // namespace views
