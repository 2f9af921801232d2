#include "platform/UpdateLock.h"

#include "tests/support/ScratchFolder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#endif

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
        EXPECT_EQ(second.LockFault().doing, Doing::Lock);
    }
    first.reset();
    const UpdateLock third(program);
    EXPECT_EQ(third.state(), UpdateLock::State::Held);
}

// Whatever a lock file holds, it blocks nobody unless a running update holds
// the system's lock on it: an empty file, another program's text, or the file
// of an update that was killed.
TEST(UpdateLockTest, OnlyALockHeldByARunningUpdateBlocks)
{
    const test::ScratchFolder scratch{"lock"};
    const QString program = Q(scratch.path() / "varolis");
    for (const QByteArray& left : {QByteArray(), QByteArray("999999999\nvarolis\nhost\n")}) {
        SCOPED_TRACE(left.toStdString());
        QFile file(Q(scratch.path() / "varolis.lock"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(left);
        file.close();
        const UpdateLock lock(program);
        EXPECT_EQ(lock.state(), UpdateLock::State::Held);
    }
#ifndef _WIN32
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const UpdateLock held(program);
        ::kill(::getpid(), SIGKILL);  // killed while it holds the lock: no destructor runs
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_TRUE(fs::exists(scratch.path() / "varolis.lock")) << "the killed update left its file";
    const UpdateLock after(program);
    EXPECT_EQ(after.state(), UpdateLock::State::Held);
#endif
}

TEST(UpdateLockTest, AFolderThatTakesNoFileMakesTheLockUnavailable)
{
    if (!fs::is_directory("/proc/self")) {
        GTEST_SKIP() << "no /proc here";
    }
    const UpdateLock lock(QStringLiteral("/proc/self/varolis"));
    EXPECT_EQ(lock.state(), UpdateLock::State::Unavailable);
    EXPECT_EQ(lock.LockFault().doing, Doing::Lock);
    EXPECT_EQ(lock.LockFault().subject, "/proc/self/varolis.lock");
    EXPECT_TRUE(lock.LockFault().code) << "no system error";
}

}  // namespace
}  // namespace varolis
