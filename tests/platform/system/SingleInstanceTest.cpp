#include "platform/system/SingleInstance.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

TEST(SingleInstance, SecondStartOfTheSameFileCallsTheFirst) {
    int calls = 0;
    {
        const sys::SingleInstance first("/opt/a/brelinda", [&] { ++calls; });
        EXPECT_FALSE(first.isAnotherRunning());
        EXPECT_FALSE(sys::SingleInstance("/opt/b/brelinda", [] {}).isAnotherRunning());
        EXPECT_TRUE(sys::SingleInstance("/opt/a/brelinda", [] {}).isAnotherRunning());
        QCoreApplication::processEvents();
        EXPECT_EQ(calls, 1);
    }
    EXPECT_FALSE(sys::SingleInstance("/opt/a/brelinda", [] {}).isAnotherRunning());
}
