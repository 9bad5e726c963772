/*
 * Runs all tests under one offscreen Qt application, whose platform must be set before it is
 * constructed.
 */
#include <QGuiApplication>
#include <gtest/gtest.h>

#include "support/SourceDir.h"

QString testsupport::sourceDir() { return QStringLiteral(POS_SOURCE_DIR); }

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
