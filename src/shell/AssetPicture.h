#pragma once

#include "ruvo/core/UIComponent.h"
#include "shell/AssetImage.h"

#include <QString>

#include <functional>

namespace rt {
class Graphics;
}

// A picture of the asset folders, drawn into its own area; without the
// picture the fallback draws (width, height).
class AssetPicture : public ruvo::UIComponent {
public:
    AssetPicture(QString name, std::function<void(rt::Graphics&, double, double)> fallback = {})
        : name_(std::move(name)), fallback_(std::move(fallback))
    {
        // decoded now, while a start still reads the font configuration,
        // rather than in the first frame's layout, which waits for it
        (void)AssetImage::bitmap(name_);
    }

protected:
    void updateDisplayList() override;

private:
    QString name_;
    std::function<void(rt::Graphics&, double, double)> fallback_;
};
