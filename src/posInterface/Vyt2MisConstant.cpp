#include "posInterface/Vyt2MisConstant.h"

namespace {

const QMap<QString, QString>& typeTexts()
{
    static const QMap<QString, QString> texts = {
        {Vyt2MisConstant::DEAL_09, QStringLiteral("签到")},
        {Vyt2MisConstant::DEAL_10, QStringLiteral("余额查询")},
        {Vyt2MisConstant::DEAL_52, QStringLiteral("其它")},
        {Vyt2MisConstant::DEAL_05, QStringLiteral("消费")},
        {Vyt2MisConstant::DEAL_04, QStringLiteral("撤销/退货")},
        {Vyt2MisConstant::DEAL_12, QStringLiteral("分期付款交易")},
        {Vyt2MisConstant::DEAL_19, QStringLiteral("积分兑奖")},
        {Vyt2MisConstant::DEAL_13, QStringLiteral("重打印")},
        {Vyt2MisConstant::DEAL_21, QStringLiteral("快速消费")},
        {Vyt2MisConstant::DEAL_15, QStringLiteral("结算")},
        {Vyt2MisConstant::DEAL_01, QStringLiteral("预授权")},
        {Vyt2MisConstant::DEAL_02, QStringLiteral("预授权完成")},
        {Vyt2MisConstant::DEAL_03, QStringLiteral("预授权撤销")},
        {Vyt2MisConstant::DEAL_06, QStringLiteral("预授权追加")},
        {Vyt2MisConstant::DEAL_07, QStringLiteral("预授权完成撤销")},
    };
    return texts;
}

} // namespace

const QMap<QString, QString> Vyt2MisConstant::wantType = {
    {QStringLiteral("consumeLow"), QStringLiteral("05")},
    {QStringLiteral("consumeCancel"), QStringLiteral("04")},
    {QStringLiteral("creditCardAuthorization"), QStringLiteral("01")},
    {QStringLiteral("creditCardAuthorizationFinish"), QStringLiteral("02")},
    {QStringLiteral("creditCardAuthorizationCancel"), QStringLiteral("03")},
    {QStringLiteral("creditCardAuthorizationFinishCancel"), QStringLiteral("07")},
};

const QMap<QString, QString> Vyt2MisConstant::transName = [] {
    QMap<QString, QString> names;
    for (auto it = wantType.cbegin(); it != wantType.cend(); ++it)
        names.insert(it.key(), typeTexts().value(it.value()));
    return names;
}();

QString Vyt2MisConstant::getTransTypeByCode(const QString& code)
{
    return typeTexts().value(code);
}

QString Vyt2MisConstant::getMsgByCode(const QString& code)
{
    if (code == DEAL_52)
        return QStringLiteral("正在进行其它操作，请稍候...");
    const QString type = getTransTypeByCode(code);
    return type.isEmpty() ? QString() : QStringLiteral("正在进行") + type + QStringLiteral("，请稍候...");
}
