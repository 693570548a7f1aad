/*
 * Plays two starts of a program inside one process: the first instance listens, later ones for the
 * same file path find it and hand over their parameters. Delivery goes through the event loop, so
 * the tests pump events until the parameters arrive or ten seconds pass.
 */
#include "platform/system/SingleInstance.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <gtest/gtest.h>

#include <optional>

namespace {

bool findsAnother(const QString& programFile, const QStringList& parameters = {}) {
    // The instance lives only for this call, so it can't be taken for the first one later.
    const sys::SingleInstance instance(programFile);
    instance.handOver(parameters);
    return instance.isAnotherRunning();
}

TEST(SingleInstance, SecondStartOfTheSameFileHandsItsParametersToTheFirst) {
    std::optional<QStringList> handed;
    {
        sys::SingleInstance first("/opt/a/brelinda");
        first.listen([&](const QStringList& given) { handed = given; });
        EXPECT_FALSE(first.isAnotherRunning());
        EXPECT_FALSE(findsAnother("/opt/b/brelinda"));
        // What arrives is cut to 10 parameters of 300 characters each.
        EXPECT_TRUE(findsAnother("/opt/a/brelinda", QStringList(11, QString(301, u'ž'))));
        for (const QDeadlineTimer deadline(10'000); !handed && !deadline.hasExpired();)
            QCoreApplication::processEvents();
        EXPECT_EQ(handed, QStringList(10, QString(300, u'ž')));
    }
    // Leaving the block destroyed the first instance, which frees its path for a new one.
    EXPECT_FALSE(findsAnother("/opt/a/brelinda"));
}

TEST(SingleInstance, ACallBeforeTheFirstListensIsHeardWhenItDoes) {
    sys::SingleInstance first("/opt/c/brelinda");
    EXPECT_FALSE(first.isAnotherRunning());
    sys::SingleInstance second("/opt/c/brelinda");
    EXPECT_TRUE(second.isAnotherRunning());
    // Nobody listens yet, so the call has to wait until listen() picks it up.
    second.handOver({"F2"});
    std::optional<QStringList> handed;
    first.listen([&](const QStringList& given) { handed = given; });
    for (const QDeadlineTimer deadline(10'000); !handed && !deadline.hasExpired();)
        QCoreApplication::processEvents();
    EXPECT_EQ(handed, QStringList{"F2"});
}

} // namespace
