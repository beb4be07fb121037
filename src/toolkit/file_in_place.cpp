/*
 * open() comes first: it checks the path, notes an existing file's permissions in oldMode_ and
 * creates the temporary file. commit() needs that file open and applies those permissions. Until
 * the rename succeeds, the temporary file is removed with the object.
 */
#include "file_in_place.h"

#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace toolkit {

// rename() cannot cross file systems, so the temporary file shares the target's folder.
FileInPlace::FileInPlace(const QString& path)
    : path_(path), temporary_(QFileInfo(path).absolutePath() + QStringLiteral("/.") +
                              QFileInfo(path).fileName() + QStringLiteral(".XXXXXX"))
{
}

FileInPlace::Problem FileInPlace::whatStandsThere()
{
    struct stat status {};
    // With nothing at the path, oldMode_ stays 0 and commit() falls back on newFileMode().
    if (::lstat(QFile::encodeName(path_).constData(), &status) != 0)
        return errno == ENOENT ? Problem::None : Problem::CannotWrite;
    if (S_ISLNK(status.st_mode))
        return Problem::IsLink;
    if (S_ISDIR(status.st_mode))
        return Problem::IsFolder;
    if (!S_ISREG(status.st_mode))
        return Problem::NotPlainFile;
    oldMode_ = status.st_mode & 07777;
    return Problem::None;
}

FileInPlace::Problem FileInPlace::open()
{
    if (path_.isEmpty())
        return Problem::CannotWrite;
    if (const Problem problem = whatStandsThere(); problem != Problem::None)
        return problem;
    return temporary_.open() ? Problem::None : Problem::CannotWrite;
}

namespace {

// A new file gets the permissions any program's new file gets, not the temporary file's
// private ones.
mode_t newFileMode()
{
    // The mask can only be read by setting it, so it is put back at once; 022 gives 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

} // namespace

FileInPlace::Problem FileInPlace::commit(const QByteArray& content)
{
    if (!temporary_.isOpen())
        return Problem::CannotWrite;
    const int fd = temporary_.handle();
    // flush() has to empty Qt's buffer into the descriptor before fsync() can send it to the disk.
    const bool written = temporary_.write(content) == content.size() && temporary_.flush() &&
                         ::fchmod(fd, oldMode_ != 0 ? oldMode_ : newFileMode()) == 0 &&
                         ::fsync(fd) == 0;
    if (!written)
        return Problem::CannotWrite;
    temporary_.close();
    if (::rename(QFile::encodeName(temporary_.fileName()).constData(),
                 QFile::encodeName(path_).constData()) != 0)
        return Problem::CannotWrite;
    temporary_.setAutoRemove(false);
    return Problem::None;
}

} // namespace toolkit
