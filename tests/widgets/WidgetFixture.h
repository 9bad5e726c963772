#pragma once
// Shared set-up of the widget tests: a driven stage, bundled assets, and every
// process-wide holder of the widget set put back afterwards.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "support/SourceDir.h"
#include "support/UiDriver.h"
#include "component/WidgetServices.h"
#include "ruvo/animation/Juggler.h"
#include "theme/ThemeManager.h"
#include "component/WidgetState.h"

namespace widgetstest {

inline QString assetDir()
{
    return testsupport::sourceDir() + QStringLiteral("/assets");
}

inline void resetWidgets() { widgets::resetWidgetState(); }

class WidgetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetWidgets();
        widgets::WidgetServices::get().getFileUrl = [](const QString& name) {
            const QString p = QDir(assetDir()).absoluteFilePath(name);
            return QFileInfo::exists(p) ? p : QString();
        };
    }
    void TearDown() override { resetWidgets(); }

    void flush() { ui.stepFrame(); }

    testsupport::UiDriver ui;
};

} // namespace widgetstest
