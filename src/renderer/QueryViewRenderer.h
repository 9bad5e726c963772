#pragma once
// The lookup's rows and their header: number in the whole result (from 0),
// account or card number, description, title, state, discount mode and
// salesman.

#include "renderer/ColumnCells.h"

#include <QString>

namespace widgets {

class QueryViewHeaderRenderer : public ColumnHeaderRenderer {
public:
    // "1" and "2" title the second column "账号", anything else "卡号".
    void setSearchType(const QString& v) { m_searchType = v; invalidateProperties(); }

protected:
    QStringList titles() const override;
    std::vector<double> weights() const override;

private:
    QString m_searchType;
};

class QueryViewRenderer : public ColumnRowRenderer {
protected:
    QStringList texts() const override;
    std::vector<double> weights() const override;
};

} // namespace widgets
