// Runs a command with a school settings folder of its own, empty, in the place the program reads
// the school's file from, so that a test never meets the computer's own school settings. The
// rest of that place's folder (/etc/xdg: openbox's, the autostart entries) is still seen. The
// change holds in a mount namespace of the command's own, and leaves nothing behind; the
// computer's folders stay as they are.
//
// Usage: own_school_settings COMMAND [ARG...]. Where this process cannot have a mount namespace
// of its own, as when it is not root, it says so and runs the command as it is.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <cstdio>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace {

[[noreturn]] void run(char** command)
{
    execvp(command[0], command);
    std::perror("own_school_settings: running the command");
    _exit(127);
}

[[noreturn]] void runAsItIs(char** command, const char* why)
{
    std::fprintf(stderr,
                 "own_school_settings: %s, so the computer's own school settings are in reach\n",
                 why);
    run(command);
}

bool bindInto(const QString& from, const QString& onto)
{
    return mount(QFile::encodeName(from).constData(), QFile::encodeName(onto).constData(), nullptr,
                 MS_BIND | MS_REC, nullptr) == 0;
}

// The place becomes an empty folder in memory, and each of its entries but the school's folder
// is bound back into it from the real folder, still reached through a descriptor.
bool emptySchoolFolderIn(const QString& place, const QString& schoolFolder)
{
    const QFileInfoList entries = QDir(place).entryInfoList(QDir::AllEntries | QDir::Hidden |
                                                            QDir::System | QDir::NoDotAndDotDot);
    const int real = open(QFile::encodeName(place).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (real < 0 ||
        mount("tmpfs", QFile::encodeName(place).constData(), "tmpfs", 0, "mode=755") != 0)
        return false;
    const QDir own(place);
    for (const QFileInfo& entry : entries) {
        if (entry.filePath() == schoolFolder)
            continue;
        const QString mine = own.filePath(entry.fileName());
        const bool made =
            entry.isDir() ? own.mkdir(entry.fileName()) : QFile(mine).open(QIODevice::WriteOnly);
        const QString through =
            QStringLiteral("/proc/self/fd/%1/%2").arg(real).arg(entry.fileName());
        if (!made || !bindInto(through, mine))
            return false;
    }
    close(real);
    return own.mkdir(QFileInfo(schoolFolder).fileName());
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: own_school_settings COMMAND [ARG...]\n");
        return 2;
    }
    char** command = argv + 1;
    const QString schoolFolder = QFileInfo(QStringLiteral(TALLOWMERE_SCHOOL_SETTINGS)).path();
    const QString place = QFileInfo(schoolFolder).path();
    if (geteuid() != 0)
        runAsItIs(command, "a mount namespace of its own needs root");
    if (!QFileInfo(place).isDir())
        runAsItIs(command, "the school settings' place is not there to mount a folder over");
    // Private first: a mount made in a namespace that shares its mounts would reach the system's.
    if (unshare(CLONE_NEWNS) != 0 ||
        mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        runAsItIs(command, "this computer gives no mount namespace of its own");
    if (!emptySchoolFolderIn(place, schoolFolder)) {
        std::perror("own_school_settings: an empty school settings folder in its place");
        return 1;
    }
    run(command);
}
