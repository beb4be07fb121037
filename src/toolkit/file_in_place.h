#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryFile>

namespace toolkit {

// A file replaced all at once: the new content is written into a temporary file beside the
// old one, flushed to the disk and then renamed over it, so the old content stays until the new
// is complete and a reader never sees half a file. The rename replaces whatever stands at the
// path itself and never follows a link there, and a path that is anything but a plain file (a
// link, a folder, a FIFO, a device) is refused before anything is written.
class FileInPlace {
public:
    enum class Problem { None, IsLink, IsFolder, NotPlainFile, CannotWrite };

    explicit FileInPlace(const QString& path);

    // Checks the path and makes the temporary file; Problem::None when the content can go in.
    Problem open();
    // Writes the content and puts it in place of the old file.
    Problem commit(const QByteArray& content);

private:
    Problem whatStandsThere();

    QString path_;
    QTemporaryFile temporary_;
    // The permissions of the file being replaced, so that it keeps them; 0 for a new file.
    unsigned oldMode_ = 0;
};

} // namespace toolkit
