#pragma once
// The program's application object: the outermost component of the window.
// It starts the update check, scales the 1024 x 769 window to the stage,
// hosts the busy mask and the lift for the on-screen keyboard, ignores
// errors that escape event handlers and shows the login screen in the root
// window.

#include "ruvo/core/Application.h"

#include <memory>

class MainView;

class NoltForPad : public ruvo::Application {
public:
    NoltForPad();
    ~NoltForPad() override;

    MainView* mainView() const { return mainView_.get(); }
    // The scale and position for a stage size.
    static void layoutFor(double stageW, double stageH, double* scale, double* x, double* y);

protected:
    void createChildren() override;
    void updateDisplayList() override;

private:
    void onMaskAdd(rt::Event& e);
    void onMaskRemove(rt::Event& e);
    void scheduleCollection();
    // Scale and position on the stage, less the keyboard's lift.
    void placeOnStage();
    std::shared_ptr<MainView> mainView_;
    // Window units the on-screen keyboard lifts the whole window by.
    double lift_ = 0;
    unsigned gcTimer_ = 0;
};
