#pragma once

#include "ruvo/core/UIComponent.h"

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
    }

protected:
    void updateDisplayList() override;

private:
    QString name_;
    std::function<void(rt::Graphics&, double, double)> fallback_;
};
