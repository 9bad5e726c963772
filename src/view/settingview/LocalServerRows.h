#pragma once
// What the two local-server pages ("服务设置" and "新酒店初始化") share: the
// server's cloud-synchronisation properties (cloud address, hotel group id
// and hotel id in one text joined by ","), and its address rows (`pos_ip`)
// with the rules by which each row takes the page's fields.

#include "runtime/value/Value.h"

#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace rt { class Object; }
namespace widgets { class TitleTextInput; }

namespace views::localserver {

using Rows = std::vector<std::shared_ptr<rt::Object>>;

// The properties text split at every ","; missing pieces are empty, pieces
// after the third ignored.
struct Properties {
    QString cloud, group, hotel;
    static Properties parse(const rt::Value& answer);
    QString text() const;
};

// Whether the row is this installation's registration row.
bool isRegistration(const QString& code);

// A cloud address as the properties keep it: a host (letters, digits, dots,
// hyphens), one ":" and a port 1 to 65535; no scheme, path or list.
bool isCloudAddress(const QString& cloud);
inline const QString kBadCloudAddress = QStringLiteral("云地址输入格式不对，请修改");

// The address the cloud rows take: "http://" + the cloud address + "/pos";
// "" when the cloud address is no such address: it is never written into a row.
QString cloudAddress(const QString& cloud);

// The rows of a getPosIpAll answer (none for an empty or missing answer).
Rows rowsOf(const rt::Value& answer);

// The fields a row update takes.
struct RowFields {
    QString serviceCode, pos, pms, cloud;
};
// Visits every row in order: a row whose field passes its test takes it and
// is sent (`updatePosip`, without handlers); a refused row shows its message
// (title "提示") and the visit goes on. A cloud address that cannot be written
// skips the "RPOS" and the registration rows, with one message.
void updateRows(const Rows& rows, const RowFields& fields);

// An id as the server keys its rows: a whole number above 0, digits only.
bool isId(const QString& id);
// The test of the two ids.
bool validIds(const QString& group, const QString& hotel);

QString text(const rt::Value& v);

// The fields of a page that the properties and the rows fill.
struct PageFields {
    widgets::TitleTextInput *cloud, *group, *hotel, *code, *pos, *pms;
};
// Asks the server for its properties; while `alive` lives, the answer fills
// the cloud address and the two ids.
void loadProperties(const std::weak_ptr<int>& alive, const PageFields& fields);
// Asks the server for its address rows; while `alive` lives, a non-empty
// answer takes `rows`, the "POS" and "PMS" rows fill their addresses, the
// registration row the service code, and `shown` is called.
void loadRows(const std::weak_ptr<int>& alive, const PageFields& fields, Rows& rows,
              std::function<void()> shown = {});

} // namespace views::localserver
