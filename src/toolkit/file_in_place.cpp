/*
 * Writes a file so that its name shows either the old content or the whole new one. A folder is
 * opened once and later steps work relative to its descriptor, so they stay in that folder even if
 * its path is renamed meanwhile. FileInPlace::open looks at what stands under the name and
 * prepares a NewFile; commit must follow it, fills that file, looks again and renames it over the
 * name. NewFile can also add a file under a name not yet taken. Its functions return 0 or an errno
 * value, which FileInPlace turns into a Problem.
 */
#include "file_in_place.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace toolkit {

Descriptor::~Descriptor()
{
    if (fd_ >= 0)
        ::close(fd_);
}

Descriptor& Descriptor::operator=(Descriptor&& other) noexcept
{
    // Without this check a move onto itself would close the descriptor and then keep its number.
    if (this != &other) {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = other.release();
    }
    return *this;
}

int Descriptor::release()
{
    // Leaves -1 behind, which the destructor skips, so the number is closed by its new holder
    // alone.
    return std::exchange(fd_, -1);
}

namespace {

#ifdef O_PATH
constexpr int searchOnly = O_PATH;
#else
constexpr int searchOnly = O_RDONLY;
#endif

bool linksUnsupported(int error)
{
    return error == EPERM || error == EOPNOTSUPP || error == ENOSYS;
}

// Where a file system cannot make a file without a name, or /proc is not there to give it one.
bool unnamedUnsupported(int error)
{
    // A kernel that does not know O_TMPFILE sees an attempt to open a folder for writing and
    // answers EISDIR.
    return error == EOPNOTSUPP || error == EISDIR || error == EINVAL || error == ENOENT ||
           linksUnsupported(error);
}

QByteArray hiddenName()
{
    // Padded to 16 hex digits, so the names are all of one length: 0x1f becomes 000000000000001f.
    return ".tallowmere-" +
           QByteArray::number(QRandomGenerator::system()->generate64(), 16).rightJustified(16, '0');
}

int writeWhole(int fd, const QByteArray& bytes)
{
    qsizetype done = 0;
    // A write may take only part of the bytes, so the loop goes on from done until the rest is
    // out. An interrupted call is repeated.
    while (done < bytes.size()) {
        const ssize_t wrote = ::write(fd, bytes.constData() + done, bytes.size() - done);
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote < 0)
            return errno;
        // A write that takes nothing sets no errno; counting it as a full disk also keeps the loop
        // from running for ever.
        if (wrote == 0)
            return ENOSPC;
        done += wrote;
    }
    return 0;
}

} // namespace

OpenFolder::OpenFolder(const QString& path, Access access) : path_(path)
{
    if (path.isEmpty()) {
        openError_ = ENOENT;
        return;
    }
    // Where O_PATH exists, a folder opened without Listing needs no read permission, only that its
    // path can be searched.
    const int how = access == Access::Listing ? O_RDONLY : searchOnly;
    folder_ =
        Descriptor(::open(QFile::encodeName(path).constData(), how | O_DIRECTORY | O_CLOEXEC));
    if (!isOpen())
        openError_ = errno;
}

struct stat OpenFolder::status() const
{
    struct stat folder {};
    ::fstat(folder_.get(), &folder);
    return folder;
}

std::optional<QList<QByteArray>> OpenFolder::names() const
{
    // A descriptor of its own: reading the entries moves its position.
    const int listing = ::openat(folder_.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // No value means the folder could not be read; an empty folder gives an empty list instead.
    if (listing < 0)
        return {};
    // From here on the stream owns the descriptor and closedir closes it; only when fdopendir
    // fails must it be closed by hand.
    DIR* entries = ::fdopendir(listing);
    if (!entries) {
        ::close(listing);
        return {};
    }
    QList<QByteArray> names;
    while (const dirent* entry = ::readdir(entries)) {
        if (qstrcmp(entry->d_name, ".") != 0 && qstrcmp(entry->d_name, "..") != 0)
            names << QByteArray(entry->d_name);
    }
    ::closedir(entries);
    // readdir promises no order; sorting by bytes makes the result repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

std::optional<OpenFolder::PlainFile> OpenFolder::readPlainFile(const QByteArray& name,
                                                               qsizetype most) const
{
    // Non-blocking, so that a FIFO planted under the name cannot hold the reader up.
    const Descriptor file(::openat(folder_.get(), name.constData(),
                                   O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    PlainFile plain;
    if (file.get() < 0 || ::fstat(file.get(), &plain.status) != 0)
        return {};
    if (!S_ISREG(plain.status.st_mode)) {
        // errno is set by hand here, so that a refusal gives its reason the same way as a failed
        // system call.
        errno = EINVAL;
        return {};
    }
    if (plain.status.st_size > most) {
        errno = EFBIG;
        return {};
    }
    // The one byte over the limit shows a file that grew after its size was taken. With most at 10
    // the buffer holds 11: reading 10 bytes is accepted, reading 11 ends in EFBIG.
    plain.content.resize(most + 1);
    qsizetype done = 0;
    while (done < plain.content.size()) {
        const ssize_t got = ::read(file.get(), plain.content.data() + done,
                                   static_cast<size_t>(plain.content.size() - done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return {};
        if (got == 0)
            break;
        done += got;
    }
    if (done > most) {
        errno = EFBIG;
        return {};
    }
    plain.content.truncate(done);
    return plain;
}

namespace {

// A file without a name gets one through its entry in /proc, which a process that changed its
// account may not search.
bool canNameUnnamedFiles()
{
#ifdef O_TMPFILE
    return ::access("/proc/self/fd", X_OK) == 0;
#else
    return false;
#endif
}

} // namespace

// Keeps only the folder's descriptor, so the OpenFolder must stay open as long as this object is
// used. An empty hiddenName_ beside an open file means the file has no name yet, and linkUnder
// chooses its way by that.
NewFile::NewFile(const OpenFolder& folder) : folder_(folder.descriptor())
{
#ifdef O_TMPFILE
    if (canNameUnnamedFiles()) {
        file_ = Descriptor(::openat(folder_, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600));
        if (file_.get() >= 0)
            return;
        // Other errors, such as a missing permission, are reported at once; only a lack of support
        // leads on to the named file below.
        if (!unnamedUnsupported(errno)) {
            error_ = errno;
            return;
        }
    }
#endif
    for (int tries = 0; tries < 100; ++tries) {
        const QByteArray name = hiddenName();
        file_ = Descriptor(::openat(folder_, name.constData(),
                                    O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (file_.get() >= 0) {
            hiddenName_ = name;
            return;
        }
        // Only a name already taken is worth another try with a new random one.
        if (errno != EEXIST)
            break;
    }
    error_ = errno;
}

NewFile::~NewFile()
{
    dropHiddenName();
}

void NewFile::dropHiddenName()
{
    if (!hiddenName_.isEmpty())
        ::unlinkat(folder_, hiddenName_.constData(), 0);
    hiddenName_.clear();
}

int NewFile::write(const QByteArray& content, mode_t mode)
{
    if (error_ != 0)
        return error_;
    if (const int error = writeWhole(file_.get(), content); error != 0)
        return error;
    // The file is made with 0600 and gets its final mode only once the content is in. fsync comes
    // before any name is given, so the name does not come to stand for content that has not
    // reached the disk.
    if (::fchmod(file_.get(), mode) != 0 || ::fsync(file_.get()) != 0)
        return errno;
    return 0;
}

// A file without a name is given one through its entry in /proc, which links the file itself.
int NewFile::linkUnder(const QByteArray& name)
{
    int linked = 0;
    if (hiddenName_.isEmpty()) {
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(file_.get());
        // The entry in /proc is a symbolic link; without AT_SYMLINK_FOLLOW linkat would try to
        // link that entry and not the open file.
        linked = ::linkat(AT_FDCWD, self.constData(), folder_, name.constData(), AT_SYMLINK_FOLLOW);
    } else {
        linked = ::linkat(folder_, hiddenName_.constData(), folder_, name.constData(), 0);
    }
    return linked == 0 ? 0 : errno;
}

int NewFile::reserveAndMove(const QByteArray& name)
{
    // A rename would replace whatever has the name. Creating an empty file with O_EXCL first
    // claims it, and fails with EEXIST if it is taken; the rename then replaces that placeholder.
    const int reserved = ::openat(folder_, name.constData(),
                                  O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (reserved < 0)
        return errno;
    ::close(reserved);
    if (::renameat(folder_, hiddenName_.constData(), folder_, name.constData()) == 0) {
        hiddenName_.clear();
        return 0;
    }
    // Kept before the placeholder is removed, since unlinkat may change errno.
    const int error = errno;
    ::unlinkat(folder_, name.constData(), 0);
    return error;
}

int NewFile::addAs(const QByteArray& name, Naming how)
{
    if (error_ != 0)
        return error_;
    if (how == Naming::Link) {
        const int error = linkUnder(name);
        // The file now has its proper name, so the hidden one, if there was one, goes.
        if (error == 0)
            dropHiddenName();
        if (error == 0 || error == EEXIST || !linksUnsupported(error))
            return error;
    }
    if (const int error = takeHiddenName(); error != 0)
        return error;
    return reserveAndMove(name);
}

// A file without a name takes a hidden one of its own for the moment before it is moved.
int NewFile::takeHiddenName()
{
    for (int tries = 0; tries < 100 && hiddenName_.isEmpty(); ++tries) {
        const QByteArray hidden = hiddenName();
        const int error = linkUnder(hidden);
        if (error == 0)
            hiddenName_ = hidden;
        else if (error != EEXIST)
            return error;
    }
    return hiddenName_.isEmpty() ? EEXIST : 0;
}

int NewFile::replace(const QByteArray& name)
{
    if (error_ != 0)
        return error_;
    if (const int error = takeHiddenName(); error != 0)
        return error;
    if (::renameat(folder_, hiddenName_.constData(), folder_, name.constData()) != 0)
        return errno;
    // The hidden name went with the rename; clearing it keeps the destructor from trying to unlink
    // it.
    hiddenName_.clear();
    return 0;
}

FileInPlace::FileInPlace(const QString& path)
    : path_(path), name_(QFile::encodeName(QFileInfo(path).fileName()))
{
}

FileInPlace::Problem FileInPlace::whatStandsThere()
{
    struct stat status {};
    // The link itself is looked at, not its target, so a symbolic link is refused rather than
    // written through. A free name is no problem and leaves oldMode_ as it was.
    if (::fstatat(folder_->descriptor(), name_.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT ? Problem::None : Problem::CannotWrite;
    if (S_ISLNK(status.st_mode))
        return Problem::IsLink;
    if (S_ISDIR(status.st_mode))
        return Problem::IsFolder;
    if (!S_ISREG(status.st_mode))
        return Problem::NotPlainFile;
    // Keeps the permission bits without the file type: 0100644 becomes 0644.
    oldMode_ = status.st_mode & 07777;
    return Problem::None;
}

FileInPlace::Problem FileInPlace::open()
{
    // A path that ends in a slash has no file name and is refused here.
    if (path_.isEmpty() || name_.isEmpty())
        return Problem::CannotWrite;
    folder_.emplace(QFileInfo(path_).absolutePath());
    if (!folder_->isOpen())
        return Problem::CannotWrite;
    if (const Problem problem = whatStandsThere(); problem != Problem::None)
        return problem;
    file_.emplace(*folder_);
    return file_->error() == 0 ? Problem::None : Problem::CannotWrite;
}

namespace {

// A new file gets the permissions any program's new file gets, not the temporary file's
// private ones.
mode_t newFileMode()
{
    // The mask can be read only by setting it, so it is put back at once. With a mask of 022 a new
    // file gets 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

} // namespace

FileInPlace::Problem FileInPlace::commit(const QByteArray& content)
{
    if (!file_ || file_->error() != 0)
        return Problem::CannotWrite;
    // A replaced file hands its permissions on to the new one.
    if (file_->write(content, oldMode_ != 0 ? oldMode_ : newFileMode()) != 0)
        return Problem::CannotWrite;
    // Whatever came to stand under the name meanwhile is looked at again in the same folder.
    if (const Problem problem = whatStandsThere(); problem != Problem::None)
        return problem;
    return file_->replace(name_) == 0 ? Problem::None : Problem::CannotWrite;
}

} // namespace toolkit
