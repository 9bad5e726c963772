#pragma once
// Column cells of tabular rows and headers.
#include "component/ThemeButton.h"

namespace widgets {

class RendererItem : public ThemeButton {
public:
    RendererItem();
protected:
    void label_resizeHandler(rt::Event&) override {}
    void measure() override;
    void updateDisplayList() override;
    virtual bool bordered() const { return false; }
};

class RendererItemHeader : public ThemeButton {
public:
    RendererItemHeader();
protected:
    void updateDisplayList() override;
    virtual bool bordered() const { return false; }
};

class RendererItem2 : public RendererItem {
protected:
    bool bordered() const override { return true; }
};

class RendererItemHeader2 : public RendererItemHeader {
public:
    RendererItemHeader2();
protected:
    bool bordered() const override { return true; }
};

} // namespace widgets
