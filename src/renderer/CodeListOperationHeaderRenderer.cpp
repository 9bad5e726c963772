#include "renderer/CodeListOperationHeaderRenderer.h"

namespace widgets {

void CodeListOperationHeaderRenderer::updateDisplayList()
{
    CodeListHeaderRenderer::updateDisplayList();
    if (m_cols.size() == 4) {
        m_cols[2]->setWidth(width() - 150);
        m_cols[3]->setX(width() - 50);
        m_cols[3]->setWidth(50);
        m_cols[3]->setHeight(height());
    }
}

} // namespace widgets
