#pragma once
// A status cell of a tabular row: its label is not shown; "成功" shows the
// success picture and "失败" the failure picture, 20 x 20 in the middle of the
// cell; any other label shows nothing.

#include "renderer/RendererItem.h"

namespace ruvo { class Image; }

namespace widgets {

class RendererItemForIndicate : public RendererItem {
public:
    void setLabel(const QString& v) override;
    // The picture shown ("" for none).
    QString pictureFile() const { return m_file; }

protected:
    void createChildren() override;
    void updateDisplayList() override;

private:
    std::shared_ptr<ruvo::Image> m_picture;
    QString m_file;
};

} // namespace widgets
