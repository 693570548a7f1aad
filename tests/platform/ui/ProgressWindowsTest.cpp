#include "platform/ui/ProgressWindows.h"

#include "support/Printing.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>

#include <gtest/gtest.h>

namespace {

QWidget* shownWindow(const QString& title) {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->windowTitle() == title) return window;
    return nullptr;
}

} // namespace

TEST(ProgressWindows, AWindowFollowsTheWorkAndGoesWithIt) {
    ui::ProgressWindows windows;
    {
        sys::Progress progress(sys::Work::Report, "Příprava dat", 0);
        const QWidget* window = shownWindow("Příprava dat pro sestavu");
        ASSERT_TRUE(window);
        EXPECT_EQ(window->findChild<QProgressBar*>()->value(), 0);

        progress.restart("Druhá část", 8);
        EXPECT_EQ(window->findChild<QLabel*>()->text(), "Druhá část");
    }
    EXPECT_FALSE(shownWindow("Příprava dat pro sestavu"));
}
