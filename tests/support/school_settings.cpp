/*
 * Shows a settings file of a test's own to two readers: this process, whose library is told the
 * file's path, and a child, for which the folder is bound over the system's. The constructor works
 * out the paths as bytes ahead of time, so that the child has nothing left to build after the
 * fork. whyChildrenCannotSeeIt tries the namespace step beforehand in a short-lived child.
 */
#include "school_settings.h"

#include "state/settings_table.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The folder bound over, /etc/xdg for /etc/xdg/Zelbrook/tallowmere.ini, and the file's place
// under it.
QString mountPoint()
{
    return QFileInfo(QFileInfo(QStringLiteral(TALLOWMERE_SCHOOL_SETTINGS)).path()).path();
}

QString placeUnderMountPoint()
{
    // The one added skips the slash: /etc/xdg has 8 characters, so mid(9) gives
    // Zelbrook/tallowmere.ini.
    return QStringLiteral(TALLOWMERE_SCHOOL_SETTINGS).mid(mountPoint().size() + 1);
}

bool makeOwnMountNamespace()
{
    // Private first: a bind made in a namespace that shares its mounts would reach the system's.
    return unshare(CLONE_NEWNS) == 0 &&
           mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

} // namespace

SchoolSettings::SchoolSettings()
    : file_(folder_.filePath(placeUnderMountPoint())), source_(QFile::encodeName(folder_.path())),
      mountPoint_(QFile::encodeName(mountPoint()))
{
    use();
}

void SchoolSettings::use() const
{
    tallowmere::useSchoolSettingsFile(file_);
}

QString SchoolSettings::file() const
{
    return file_;
}

bool SchoolSettings::write(const QByteArray& text) const
{
    // Null, not merely empty: an empty text goes on and leaves a file of no bytes.
    if (text.isNull())
        return !QFileInfo::exists(file_) || QFile::remove(file_);
    QFile file(file_);
    if (!QDir().mkpath(QFileInfo(file_).path()) ||
        !file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text) != text.size())
        return false;
    file.close();
    // QSettings knows a file again by its size and time; each one written here is new to it.
    static int written = 0;
    return file.open(QIODevice::ReadWrite) &&
           file.setFileTime(QDateTime::currentDateTime().addSecs(-200000 + ++written),
                            QFileDevice::FileModificationTime);
}

QString SchoolSettings::whyChildrenCannotSeeIt()
{
    if (geteuid() != 0)
        return QStringLiteral("binding a folder over %1 for a child needs root").arg(mountPoint());
    if (!QFileInfo(mountPoint()).isDir())
        return QStringLiteral("%1 is not there to bind a folder over").arg(mountPoint());
    static const bool allowed = [] {
        const pid_t child = fork();
        if (child == 0)
            _exit(makeOwnMountNamespace() ? 0 : 1);
        int status = 0;
        // A failed fork gives -1, which waitpid would take to mean any child.
        return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) &&
               WEXITSTATUS(status) == 0;
    }();
    if (!allowed)
        return QStringLiteral("this computer gives no mount namespace of its own to a child");
    return {};
}

bool SchoolSettings::enterInChild() const
{
    return makeOwnMountNamespace() &&
           mount(source_.constData(), mountPoint_.constData(), nullptr, MS_BIND, nullptr) == 0;
}

void SchoolSettings::giveTo(QProcess& process, std::function<void()> also) const
{
    // The modifier keeps a pointer to this object, which must therefore outlive the start of the
    // process.
    process.setChildProcessModifier([this, also = std::move(also)] {
        // Leaves before the program runs, which would otherwise read the system's own folder.
        if (!enterInChild())
            _exit(125);
        if (also)
            also();
    });
}
