/*
 * Checks that a sys::Progress object shows a window for as long as it lives, that a wait can be
 * cancelled from that window, and what becomes of keys typed meanwhile. Each test creates
 * ui::ProgressWindows first, and the windows then appear and vanish with the Progress objects.
 * Inner scopes and loop bodies end a Progress at a chosen moment.
 */
#include "platform/ui/ProgressWindows.h"

#include "platform/system/Progress.h"
#include "support/Printing.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

QWidget* shownWindow(const QString& title) {
    // A hidden window may still be among the top-level widgets, so a matching title alone would
    // not show that it is on the screen.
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

        // The pointer found before the restart is used again: a new part changes the label inside
        // the same window.
        progress.restart("Druhá část", 8);
        EXPECT_EQ(window->findChild<QLabel*>()->text(), "Druhá část");
    }
    EXPECT_FALSE(shownWindow("Příprava dat pro sestavu"));
}

TEST(ProgressWindows, AWaitForTheServerCanBeGivenUpByItsButtonOrEsc) {
    ui::ProgressWindows windows;
    for (const bool byEsc : {false, true}) {
        sys::Progress waiting(sys::Work::Reconnecting, "Čekám na spojení se serverem", 30'000);
        QWidget* window = shownWindow("Obnova spojení");
        ASSERT_TRUE(window);
        EXPECT_TRUE(window->isModal());
        // Each round has its own Progress, so a cancellation in the button round must not carry
        // over into the Esc round.
        EXPECT_FALSE(waiting.isCancelled());
        if (const QString folder = qEnvironmentVariable("BRELINDA_SCREENSHOTS"); !folder.isEmpty() && !byEsc)
            window->grab().save(folder + "/reconnecting.png");
        if (byEsc) {
            // sendEvent delivers at once and does not take the event over, so it may live on the
            // stack. postEvent in the last test does take it over and needs one made with new.
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(window, &escape);
        } else {
            window->findChild<QPushButton*>()->click();
        }
        waiting.step(1000);
        EXPECT_TRUE(waiting.isCancelled());
    }
}

namespace {

struct KeyCounter : QWidget {
    int keys = 0;

    void keyPressEvent(QKeyEvent*) override { ++keys; }
};

} // namespace

TEST(ProgressWindows, WhatIsTypedDuringAnImportIsDroppedAndDuringOtherWorkKeptForLater) {
    ui::ProgressWindows windows;
    for (const sys::Work work : {sys::Work::Import, sys::Work::Posting}) {
        // Declared outside the scope of the work, the target outlives it and can still receive a
        // key that was kept.
        KeyCounter target;
        {
            sys::Progress progress(work, "Práce", 2);
            QCoreApplication::postEvent(&target, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
            progress.step();
            EXPECT_EQ(target.keys, 0);
        }
        // The work has ended, so a kept key arrives now: the count is 0 after the import and 1
        // after the posting.
        QCoreApplication::processEvents();
        EXPECT_EQ(target.keys, work == sys::Work::Import ? 0 : 1);
    }
}
