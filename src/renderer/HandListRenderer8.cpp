/*
 * Changes only the cell's size; children, text and drawing all come from HandListRenderer.
 */
#include "renderer/HandListRenderer8.h"

#include "ruvo/component/Image.h"
#include "ruvo/component/Label.h"

namespace widgets {

HandListRenderer8::HandListRenderer8()
{
    setWidth(80);
    setHeight(40);
}

QString HandListRenderer8::labelText() const { return m_label ? m_label->text() : QString(); }

} // namespace widgets
