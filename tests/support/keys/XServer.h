#pragma once

#include "platform/ui/Window.h"

#include <QMainWindow>

#include <gmock/gmock.h>

/// Keys and clicks that come from an X server, while a window manager moves the focus in its own time.
/// These tests run under scripts/with-window-manager, and skip themselves elsewhere.
struct XServerTest : testing::Test {
    void SetUp() override;

    /// Runs the window while a shell follows the script of xdotool commands. If keys are lost, the test fails and
    /// every window is closed.
    bool run(ui::Window& window, const std::function<QString()>& script);

    QMainWindow home;
};
