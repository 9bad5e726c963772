#pragma once
// What each row of a fault matrix does on the screen it pays on: a button
// pressed once, past the guard against a double press, and the row finished:
// every call answered, then the boxes it left read (as "title|text", into
// `seen`) and closed by their first button.

#include "component/LoadingView.h"
#include "service/Service.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <functional>

namespace testsupport {

template <class Fixture>
class FaultRowSteps : public Fixture {
protected:
    static bool maskShown()
    {
        auto* mask = widgets::LoadingView::getInstance();
        return mask && mask->isShown();
    }
    template <class Button>
    void pressButton(const Button& button, bool wait)
    {
        this->ui->advance(1100);
        ASSERT_TRUE(this->ui->click(button));
        this->ui->stepFrames(2);
        if (wait)
            this->settle();
    }
    // `alsoEnded`: what else must be over before the boxes are read.
    void finish(const std::function<bool()>& alsoEnded = {})
    {
        this->until([&] { return (!alsoEnded || alsoEnded()) && Service::num == 0 && !maskShown(); }, 15000);
        this->settle();
        for (int guard = 0; guard < 6 && !this->boxes().empty(); ++guard) {
            const auto b = this->boxes().back();
            seen << b.title + "|" + b.text;
            this->answer(b.buttons.value(0));
            this->settle();
        }
    }

    QStringList seen;
};

} // namespace testsupport
