#pragma once
// A cell of the home screen's module rail: the module's picture over its
// name, drawn as a rounded blue box while selected.

#include "renderer/ThemedItemRenderer.h"

namespace ruvo {
class Image;
class Label;
}

class OperationListRenderer : public widgets::ThemedItemRenderer {
public:
    OperationListRenderer();
    QString label() const;

protected:
    void createChildren() override;
    void commitProperties() override;
    void updateDisplayList() override;

private:
    std::shared_ptr<ruvo::Image> icon_;
    std::shared_ptr<ruvo::Label> label_;
};
