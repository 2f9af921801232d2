#include "platform/UpdateLock.h"

#include <QFileInfo>
#include <QLockFile>

namespace varolis {

namespace {

QString LockPathOf(const QString& programPath)
{
    const QFileInfo program(programPath);
    return program.absolutePath() + u'/' + program.completeBaseName() + QStringLiteral(".lock");
}

}  // namespace

UpdateLock::UpdateLock(const QString& programPath) : file_(std::make_unique<QLockFile>(LockPathOf(programPath)))
{
    // An update may take longer than any age after which a lock would count
    // as abandoned; only a lock whose process has ended is.
    file_->setStaleLockTime(0);
    if (file_->tryLock(0)) {
        state_ = State::Held;
    } else if (file_->error() == QLockFile::LockFailedError) {
        state_ = State::TakenByAnother;
    }
}

UpdateLock::~UpdateLock() = default;

QString UpdateLock::path() const
{
    return file_->fileName();
}

}  // namespace varolis
