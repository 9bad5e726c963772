#pragma once

#include <QString>

#include "component/CusDropDownList2.h"

namespace widgets {

// Filled once from the cached payment codes; `sql` is only stored.
class CusDropDownList3 : public CusDropDownList2 {
public:
    void setSql(const QString& v) override { m_storedSql = v; }
protected:
    void createChildren() override;
private:
    QString m_storedSql;
};

} // namespace widgets
