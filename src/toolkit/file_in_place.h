#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>
#include <sys/stat.h>
#include <sys/types.h>

namespace toolkit {

// A file descriptor that closes itself.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    ~Descriptor();
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    Descriptor(Descriptor&& other) noexcept : fd_(other.release()) {}
    Descriptor& operator=(Descriptor&& other) noexcept;
    int get() const { return fd_; }
    int release();

private:
    int fd_;
};

// A folder opened once, so that every later step works in this very folder even when its path
// is renamed, or swapped for a link, between the steps. The path itself is followed once, when
// it is opened (a teacher may make it a link on purpose); names inside it are never followed
// when they are links.
class OpenFolder {
public:
    // Searching only needs no right to read the folder: pupils may add to a drop box they
    // cannot list. Listing opens it for reading its names as well.
    enum class Access { Search, Listing };

    explicit OpenFolder(const QString& path, Access access = Access::Search);

    bool isOpen() const { return folder_.get() >= 0; }
    // The errno of the open, 0 when it is open.
    int openError() const { return openError_; }
    int descriptor() const { return folder_.get(); }
    QString path() const { return path_; }
    // The folder's own status: owner, group, mode.
    struct stat status() const;

    // The names in the folder, but "." and "..", sorted; needs Access::Listing.
    std::optional<QList<QByteArray>> names() const;

    // A plain file's content, never through a link, a FIFO or a device; nothing, with errno
    // set, when it is not one or holds more than `most` bytes (EFBIG).
    struct PlainFile {
        QByteArray content;
        struct stat status {};
    };
    std::optional<PlainFile> readPlainFile(const QByteArray& name, qsizetype most) const;

private:
    QString path_;
    Descriptor folder_;
    int openError_ = 0;
};

// A new file in an open folder, written whole before it gets a name: nothing half written ever
// stands under a name, and a file that never got one leaves nothing behind. It is made without
// a name where the file system can (O_TMPFILE), otherwise under a hidden name of its own that it
// takes away again.
class NewFile {
public:
    explicit NewFile(const OpenFolder& folder);
    ~NewFile();
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;

    // The errno of making it, 0 when it can be written.
    int error() const { return error_; }

    // Writes the content, gives the file its mode (whatever the umask) and flushes it to the
    // disk: 0 or the errno.
    int write(const QByteArray& content, mode_t mode);

    // How the file is given a name that nothing stands under.
    enum class Naming { Link, Reservation };
    // Names the written file, never replacing anything: 0, or EEXIST when the name is taken,
    // or another errno. Link is the usual way; the reservation (an empty file of its own made
    // under the name, then the new file moved over it) serves file systems without hard links
    // (FAT sticks, some network shares), and a link that fails for that reason falls back on it.
    int addAs(const QByteArray& name, Naming how = Naming::Link);
    // Puts the written file in place of whatever stands under the name, all at once.
    int replace(const QByteArray& name);

private:
    int linkUnder(const QByteArray& name);
    int reserveAndMove(const QByteArray& name);
    int takeHiddenName();
    void dropHiddenName();

    int folder_;
    Descriptor file_;
    QByteArray hiddenName_;
    int error_ = 0;
};

// A file replaced all at once: its folder is opened once and the new content is written into a
// new file there, flushed to the disk and then put in place of the old one, so the old content
// stays until the new is complete and a reader never sees half a file. Whatever stands at the
// path itself is replaced and never followed when it is a link, and a path that is anything but
// a plain file (a link, a folder, a FIFO, a device) is refused before anything is written.
class FileInPlace {
public:
    enum class Problem { None, IsLink, IsFolder, NotPlainFile, CannotWrite };

    explicit FileInPlace(const QString& path);

    // Checks the path and makes the new file; Problem::None when the content can go in.
    Problem open();
    // Writes the content and puts it in place of the old file.
    Problem commit(const QByteArray& content);

private:
    Problem whatStandsThere();

    QString path_;
    QByteArray name_;
    std::optional<OpenFolder> folder_;
    std::optional<NewFile> file_;
    // The permissions of the file being replaced, so that it keeps them; 0 for a new file.
    mode_t oldMode_ = 0;
};

} // namespace toolkit
