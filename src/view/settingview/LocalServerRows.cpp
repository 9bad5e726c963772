/*
 * Moves the local server settings between the server and the page's input fields. loadProperties
 * and loadRows fill the fields from asynchronous answers, and loadRows also keeps the received
 * rows in the caller's list. updateRows later writes the checked field texts into such rows and
 * sends them back one by one. The small functions before it parse and check the texts. The row's
 * code decides which field belongs to it.
 */
#include "view/settingview/LocalServerRows.h"

#include "component/CusAlert.h"
#include "component/TitleTextInput.h"
#include "entity/PosIp.h"
#include "runtime/value/Array.h"
#include "runtime/value/Object.h"
#include "service/PosCodeFacade.h"
#include "service/PosSystemFacade.h"

#include <QRegularExpression>
#include <QStringList>

namespace views::localserver {

namespace {

const QString kTitle = QStringLiteral("提示");

} // namespace

QString text(const rt::Value& v) { return v.isNullOrUndefined() ? QString() : v.toString(); }

// Splits "cloud,group,hotel" at the commas. QStringList::value gives an empty string for a missing
// piece, so a short or null answer leaves the remaining members empty; pieces after the third are
// dropped.
Properties Properties::parse(const rt::Value& answer)
{
    const QStringList pieces = localserver::text(answer).split(QLatin1Char(','));
    Properties p;
    p.cloud = pieces.value(0);
    p.group = pieces.value(1);
    p.hotel = pieces.value(2);
    return p;
}

QString Properties::text() const { return cloud + QLatin1Char(',') + group + QLatin1Char(',') + hotel; }

bool isRegistration(const QString& code)
{
    return code.contains(QLatin1String("CLOUD")) || code.contains(QLatin1String("LOCAL"));
}

// Accepts a host and port only, without scheme or path. The pattern limits the port to five
// digits, and the range check then refuses values such as 0 or 65536.
bool isCloudAddress(const QString& cloud)
{
    static const QRegularExpression re(
        QRegularExpression::anchoredPattern(QStringLiteral("[A-Za-z0-9.-]+:([0-9]{1,5})")));
    const auto m = re.match(cloud);
    if (!m.hasMatch())
        return false;
    const int port = m.captured(1).toInt();
    return port >= 1 && port <= 65535;
}

// An empty result means the input was refused; updateRows tests for exactly that.
QString cloudAddress(const QString& cloud)
{
    if (!isCloudAddress(cloud))
        return QString();
    return QStringLiteral("http://") + cloud + QStringLiteral("/pos");
}

// Entries that are no objects are skipped, and an answer that is no array gives no rows.
Rows rowsOf(const rt::Value& answer)
{
    Rows out;
    if (auto list = answer.asArray())
        for (const rt::Value& v : list->items())
            if (auto o = v.asObject())
                out.push_back(o);
    return out;
}

// Each row is checked on its own: a refused one shows a message and is skipped by continue, while
// the others are still changed and sent.
void updateRows(const Rows& rows, const RowFields& fields)
{
    const QString cloud = cloudAddress(fields.cloud);
    // Several rows can depend on the cloud address, so the flag limits its message to one per
    // call.
    bool cloudRefused = false;
    const auto refuseCloud = [&] {
        if (!cloudRefused)
            widgets::CusAlert::show(QStringLiteral("云地址输入格式不对，请修改"), kTitle);
        cloudRefused = true;
    };
    for (const auto& row : rows) {
        const QString code = text(row->get(QStringLiteral("code")));
        if (code == QLatin1String("POS")) {
            if (!fields.pos.contains(QLatin1String("http")) || !fields.pos.contains(QLatin1String("pos"))) {
                widgets::CusAlert::show(QStringLiteral("POS后台地址输入格式不对，请检查"), kTitle);
                continue;
            }
            row->set(QStringLiteral("serverIp"), rt::Value(fields.pos));
        } else if (code == QLatin1String("PMS")) {
            if (!fields.pms.contains(QLatin1String("http")) || !fields.pms.contains(QLatin1String("orvy"))) {
                widgets::CusAlert::show(QStringLiteral("PMS后台地址输入格式不对，请检查"), kTitle);
                continue;
            }
            row->set(QStringLiteral("serverIp"), rt::Value(fields.pms));
        } else if (code == QLatin1String("RPOS")) {
            if (cloud.isEmpty()) {
                refuseCloud();
                continue;
            }
            row->set(QStringLiteral("serverIp"), rt::Value(cloud));
        } else if (isRegistration(code)) {
            // The row's present code selects this branch; the typed code must pass the same test,
            // or the row would no longer be recognised as a registration after the change.
            if (!isRegistration(fields.serviceCode)) {
                widgets::CusAlert::show(QStringLiteral("服务代码输入格式不对，请检查"), kTitle);
                continue;
            }
            if (cloud.isEmpty()) {
                refuseCloud();
                continue;
            }
            row->set(QStringLiteral("serverIp"), rt::Value(cloud));
            row->set(QStringLiteral("code"), rt::Value(fields.serviceCode));
        } else {
            // Rows with other codes are left as they are and not sent.
            continue;
        }
        PosCodeFacade::updatePosip(row);
    }
}

bool isId(const QString& id)
{
    // at most 18 digits: the id fits the server's 64-bit key
    static const QRegularExpression re(QRegularExpression::anchoredPattern(QStringLiteral("0*[1-9][0-9]{0,17}")));
    // Leading zeros are allowed and not counted among the 18 digits, but there must be a digit
    // other than zero: "007" passes, "0" and "" do not.
    return re.match(id).hasMatch();
}

bool validIds(const QString& group, const QString& hotel) { return isId(group) && isId(hotel); }

void loadProperties(const std::weak_ptr<int>& alive, const PageFields& fields)
{
    PosSystemFacade::getSyncProperties([alive, fields](rt::ResultEvent& e) {
        // The answer may arrive after the page is gone. The caller's token then has expired, and
        // the fields must not be touched.
        if (alive.expired())
            return;
        const auto p = Properties::parse(e.result());
        fields.cloud->setText(p.cloud);
        fields.group->setText(p.group);
        fields.hotel->setText(p.hotel);
    });
}

// The callback keeps the address of rows, not a copy, so the list must live at least as long as
// the object behind alive.
void loadRows(const std::weak_ptr<int>& alive, const PageFields& fields, Rows& rows, std::function<void()> shown)
{
    PosCodeFacade::getPosIpAll(std::make_shared<model::PosIp>(),
                               [alive, fields, kept = &rows, shown = std::move(shown)](rt::ResultEvent& e) {
        if (alive.expired())
            return;
        auto answered = rowsOf(e.result());
        // An empty answer keeps the earlier rows and field texts, and shown is not called.
        if (answered.empty())
            return;
        *kept = std::move(answered);
        // If several rows match the same field, the last one determines its text. RPOS rows are
        // kept but fill no field here.
        for (const auto& r : *kept) {
            const QString code = text(r->get(QStringLiteral("code")));
            const QString address = text(r->get(QStringLiteral("serverIp")));
            if (code == QLatin1String("POS"))
                fields.pos->setText(address);
            else if (code == QLatin1String("PMS"))
                fields.pms->setText(address);
            else if (isRegistration(code))
                fields.code->setText(code);
        }
        // Called last, when the rows and the fields are already up to date; an empty function is
        // allowed.
        if (shown)
            shown();
    });
}

} // namespace views::localserver
