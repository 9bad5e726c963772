/*
 * Gives tests a rectangle to see and click: make() places it and counts its clicks, and each
 * layout pass repaints it at the current size.
 */
#pragma once
// A component that fills its logical size with one colour.
#include "ruvo/core/UIComponent.h"

namespace ruvotest {

class Box : public ruvo::UIComponent {
public:
    quint32 color = 0x888888;
    int clicks = 0;

    static std::shared_ptr<Box> make(double x, double y, double w, double h, quint32 color)
    {
        auto b = rt::make<Box>();
        b->setX(x);
        b->setY(y);
        b->setWidth(w);
        b->setHeight(h);
        b->color = color;
        // Captures a raw pointer, since a shared one would make the box own itself.
        b->addEventListener(QStringLiteral("click"), [raw = b.get()](rt::Event&) { ++raw->clicks; });
        return b;
    }

protected:
    void updateDisplayList() override
    {
        graphics().clear();
        graphics().beginFill(color, 1);
        graphics().drawRect(0, 0, width(), height());
        graphics().endFill();
    }
};

} // namespace ruvotest
