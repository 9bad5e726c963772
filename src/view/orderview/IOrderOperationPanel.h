#pragma once
// What the order screen hands to the line-operation pop-up (registered as
// "OrderOperationView") before it opens it over the right side. The pop-up
// answers by the plain events named here.

#include <QString>
#include <memory>

namespace rt {
class Array;
class Object;
}
namespace model {
class PosMaster;
}

namespace views {

class IOrderOperationPanel {
public:
    static inline const QString DEAL_BACK = QStringLiteral("dealBack");
    static inline const QString UP_DETAIL = QStringLiteral("upDetail");
    static inline const QString DOWN_DETAIL = QStringLiteral("downDetail");
    static inline const QString ADD_RE_POS_ORDER = QStringLiteral("addRePosOrder");
    static inline const QString NO_POS_DISH = QStringLiteral("noPosDish");
    static inline const QString RECOVER_POS_DISH = QStringLiteral("recoverPosDish");

    virtual ~IOrderOperationPanel() = default;
    virtual void setIsFastFood(bool v) = 0;
    virtual void setPm(const std::shared_ptr<model::PosMaster>& v) = 0;
    virtual void setTableNo(const QString& v) = 0;
    virtual void setSelItem(const std::shared_ptr<rt::Object>& line) = 0;
    virtual void setOrderarr(const std::shared_ptr<rt::Array>& lines) = 0;
    virtual void initPage() = 0;
};

} // namespace views
