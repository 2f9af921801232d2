#include "platform/UpdateLock.h"

#include "tests/support/ScratchFolder.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

namespace varolis {
namespace {

namespace fs = std::filesystem;

QString Q(const fs::path& path)
{
    return QString::fromStdString(path.string());
}

// One holder at a time; the lock is free again once its holder lets go.
TEST(UpdateLockTest, OneHolderAtATime)
{
    const test::ScratchFolder scratch{"lock"};
    const QString program = Q(scratch.path() / "varolis");
    std::optional<UpdateLock> first(std::in_place, program);
    ASSERT_EQ(first->state(), UpdateLock::State::Held);
    EXPECT_EQ(QDir::toNativeSeparators(first->path()), Q(scratch.path() / "varolis.lock"));
    {
        const UpdateLock second(program);
        EXPECT_EQ(second.state(), UpdateLock::State::TakenByAnother);
    }
    first.reset();
    const UpdateLock third(program);
    EXPECT_EQ(third.state(), UpdateLock::State::Held);
}

// A lock file left by a process that has ended is taken over.
TEST(UpdateLockTest, ALockOfAnEndedProcessIsTakenOver)
{
    const test::ScratchFolder scratch{"lock"};
    const QString program = Q(scratch.path() / "varolis");
    // The lock file's own format: the process id (one above any the system
    // gives), the application name and the host name, as the lock file names
    // this machine (on Windows, the computer's name).
    QString host;
    {
        QLockFile probe(Q(scratch.path() / "probe.lock"));
        ASSERT_TRUE(probe.tryLock(0));
        qint64 pid = 0;
        QString application;
        ASSERT_TRUE(probe.getLockInfo(&pid, &host, &application));
    }
    QFile left(Q(scratch.path() / "varolis.lock"));
    ASSERT_TRUE(left.open(QIODevice::WriteOnly));
    left.write("999999999\nvarolis\n" + host.toUtf8() + "\n");
    left.close();
    const UpdateLock lock(program);
    EXPECT_EQ(lock.state(), UpdateLock::State::Held);
}

TEST(UpdateLockTest, AFolderThatTakesNoFileMakesTheLockUnavailable)
{
    if (!fs::is_directory("/proc/self")) {
        GTEST_SKIP() << "no /proc here";
    }
    const UpdateLock lock(QStringLiteral("/proc/self/varolis"));
    EXPECT_EQ(lock.state(), UpdateLock::State::Unavailable);
}

}  // namespace
}  // namespace varolis
