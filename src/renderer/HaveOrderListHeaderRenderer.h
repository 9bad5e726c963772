#pragma once
// The header row over a list of ordered lines: "序号", "描述", "数量/单价" and
// "总额" in the columns of HaveOrderListRenderer. A click on "序号" sends
// "sortPluId", one on "描述" sends "sortPluDescript"; the list that places
// the header decides what they do.

#include <QStringList>
#include <memory>
#include <vector>

#include "renderer/ThemedItemRenderer.h"

namespace widgets {

class RendererItemHeader;

class HaveOrderListHeaderRenderer : public ThemedItemRenderer {
public:
    static inline const QString SORT_PLU_ID = QStringLiteral("sortPluId");
    static inline const QString SORT_PLU_DESCRIPT = QStringLiteral("sortPluDescript");

    HaveOrderListHeaderRenderer();
    const std::vector<std::shared_ptr<RendererItemHeader>>& cells() const { return m_cells; }
    QStringList labels() const;

protected:
    void createChildren() override;
    void updateDisplayList() override;

private:
    std::vector<std::shared_ptr<RendererItemHeader>> m_cells;
};

} // namespace widgets
