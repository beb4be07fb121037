/*
 * Checks the printing password from three sides: direct calls to PrintPassword with settings files
 * written by the tests, runs of the real program through a pipe or a pseudo-terminal, and the
 * program's own screens driven in this process. The class keeps a temporary folder for the user's
 * settings and a stand for the school's; both outlive a single test, so init() resets them before
 * each row. Child processes are pointed at the same two places, which lets a test run the program
 * and then check the result in-process. Tests that need a child to see the school's settings skip
 * where that cannot be arranged.
 */
#include "diagram/frm_tallowmere.h"
#include "reward/frm_smiley.h"
#include "reward/password_settings.h"
#include "reward/print_password.h"
#include "shell/frm_about.h"
#include "shell/frm_end.h"
#include "shell/frm_intro.h"
#include "state/screen_flow.h"
#include "support/c_strings.h"
#include "support/program.h"
#include "support/pupil_settings.h"
#include "support/school_settings.h"
#include "wordfill/frm_fill.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

using namespace tallowmere;
using Check = PrintPassword::Check;
using toolkit::Answer;
using toolkit::ScreenState;

// QFETCH and addColumn carry values through QVariant, so the type has to be registered before the
// first addColumn<Check>. The macro specialises a Qt template and therefore stands outside the
// unnamed namespace.
Q_DECLARE_METATYPE(PrintPassword::Check)

namespace {

// Made once with Python's hashlib.pbkdf2_hmac, so they also prove that our derivation is the
// standard one: the old strength of the delivered password, and the highest count we accept.
const QString oldDeliveredHash = QStringLiteral(
    "pbkdf2-sha256$100000$ayu8i2ZkN7eIWzvcNSMpow==$IbfjHSOyxgyjZD4ga2aUaDelEhYiq6aL286zivAj6z4=");
// Also the new password in the tests of --set-print-password. At 17 characters it is well over the
// minimum of 8, and its first word is what those tests search for to show that the program's
// messages do not repeat what was typed.
const QString slowestPassword = QStringLiteral("heron by the lake");
const QString slowestHash = QStringLiteral(
    "pbkdf2-sha256$5000000$mZ+g2gvHKHeKMaJPpFseHw==$W7b2Bq0tOM7cNo8zs3HWnEWCQF0RS8+WVHOYJ44rifo=");

// The two differ, so a single call of check() tells which of the two files was counted.
const QString schoolPassword = QStringLiteral("school pass");
const QString userPassword = QStringLiteral("user pass");

// With the folder that environment() passes as XDG_CONFIG_HOME, this is the file a child process
// reads and writes as the user's, so the tests can prepare it and look at it afterwards.
QString settingsFileIn(const QString& folder)
{
    return folder + QStringLiteral("/Zelbrook/tallowmere.ini");
}

// Creates missing folders and replaces the whole content. A failed QVERIFY in here marks the test
// as failed but returns from this helper alone; the calling test goes on.
void writeFile(const QString& path, const QByteArray& text)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
    // The text has to reach the file before its time is set: bytes still buffered would be written
    // on closing and move the modification time to now.
    QVERIFY(file.flush());
    // QSettings knows a file again by its size and time; each one written here is new to it.
    static int written = 0;
    // The times begin about 28 hours ago and move on one second with each write: the first file is
    // stamped 99,999 seconds back, the second 99,998. Two texts of equal length written in the
    // same instant thus still differ, and neither looks like a file the program has just saved.
    QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-100000 + ++written),
                             QFileDevice::FileModificationTime));
}

// A missing file and an empty one both give an empty array, so comparing a file before and after a
// run also works when it was absent both times.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The permission bits with setuid, setgid and sticky, following links. A file that cannot be
// examined gives 0, which matches none of the modes the tests expect.
mode_t modeOf(const QString& path)
{
    struct stat info {};
    return stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
}

// An exitCode of -1 means that the program did not start, did not end in time or was killed by a
// signal; a normal exit gives 0 to 255, so the two cannot be confused.
struct Finished {
    int exitCode = -1;
    QString said;
};

// The real program's --set-print-password, fed from a pipe, with the test's school settings.
Finished runSetPassword(const SchoolSettings& school, const QProcessEnvironment& env,
                        const QByteArray& input, const QStringList& more = {},
                        mode_t umaskForChild = 022)
{
    QProcess teacher;
    teacher.setProcessEnvironment(env);
    school.giveTo(teacher, [umaskForChild] { umask(umaskForChild); });
    teacher.start(QStringLiteral(TALLOWMERE_BINARY),
                  QStringList{QStringLiteral("--set-print-password")} + more);
    if (!teacher.waitForStarted())
        return {};
    teacher.write(input);
    // Closing the pipe gives the program an end of input after the typed bytes. Without it, a
    // program that asks for more than the test supplies would wait until the timeout.
    teacher.closeWriteChannel();
    // A program killed by a signal is treated like one that hangs: the caller gets the default
    // result, and its comparison of the exit code fails.
    if (!teacher.waitForFinished(60000) || teacher.exitStatus() != QProcess::NormalExit)
        return {};
    return {teacher.exitCode(), QString::fromUtf8(teacher.readAllStandardError())};
}

// Waits (with a ceiling only against a hang) until the condition holds.
template <typename Condition> bool waitUntil(Condition holds)
{
    // 2000 tries with 10 ms between them make a ceiling of about 20 seconds, plus the time the
    // condition itself takes. The condition is tried before the first sleep, so one that already
    // holds costs no delay.
    for (int i = 0; i < 2000; ++i) {
        if (holds())
            return true;
        usleep(10000);
    }
    return false;
}

// The real program's --set-print-password in a terminal of its own, as a teacher runs it, with
// the test's school settings.
class HiddenPrompt {
public:
    // Starts the program on a new pseudo-terminal. If forkpty() fails, child and terminal stay at
    // -1 and waitForQuietPrompt() returns false, so a test finds out at its first wait.
    HiddenPrompt(const SchoolSettings& school, const QStringList& environment)
    {
        // The strings for execve() are built before the fork, because the child may not allocate
        // memory afterwards. They live until the end of the constructor in the parent, while the
        // child works on its own copy.
        test::CStrings envp(environment);
        QByteArray binary(TALLOWMERE_BINARY);
        QByteArray option("--set-print-password");
        char* argv[] = {binary.data(), option.data(), nullptr};
        // The child becomes the leader of a new session with this terminal as its controlling
        // terminal and its standard streams. That is what later lets Ctrl+C and Ctrl+Z, typed as
        // bytes, turn into signals.
        child = forkpty(&master, nullptr, nullptr, nullptr);
        if (child == 0) {
            // The exit code 125 tells a failure to enter the school's settings from 127, where the
            // program could not be executed, and from 126, where its end could not be passed on.
            if (!school.enterInChild())
                _exit(125);
            runAsAShellDoes(argv, envp.data());
        }
        // The tests hold the program's side of the terminal open as well, so that its settings can
        // still be read after the program has ended. O_NOCTTY keeps it from becoming the
        // controlling terminal of the test itself.
        if (child > 0)
            terminal = open(ptsname(master), O_RDWR | O_NOCTTY);
    }
    ~HiddenPrompt()
    {
        // Once waitForEnd() has collected the child, its process id may belong to something else,
        // so the signal is sent only while no status is known. The waitpid() that follows keeps a
        // killed child from staying behind as a zombie.
        if (child > 0 && !status) {
            kill(child, SIGKILL);
            waitpid(child, nullptr, 0);
        }
        if (terminal >= 0)
            close(terminal);
        if (master >= 0)
            close(master);
    }
    // The object owns a process and two descriptors; a copy would kill and close them a second
    // time.
    HiddenPrompt(const HiddenPrompt&) = delete;
    HiddenPrompt& operator=(const HiddenPrompt&) = delete;

    // Reads the terminal's current flags. It is also false when they cannot be read, so a caller
    // waiting for silence has to make sure first that the terminal was opened.
    bool echoes() const
    {
        termios t{};
        return tcgetattr(terminal, &t) == 0 && (t.c_lflag & ECHO);
    }
    // A prompt is reached once the program has turned the echo off.
    bool waitForQuietPrompt()
    {
        // Without the test on terminal, a failed open() would look like a prompt with its echo
        // off. The output is drained at each try so that the program can finish writing its prompt
        // and get as far as switching the echo.
        return terminal >= 0 && waitUntil([this] {
                   drainOutput();
                   return !echoes();
               });
    }
    // The bytes pass through the terminal as keys do: while it handles signal keys, \x03 becomes
    // SIGINT and \x1a becomes SIGTSTP for the foreground group. A write that fails is not reported
    // here; it shows when the next wait runs out.
    void type(const QByteArray& keys)
    {
        [[maybe_unused]] const ssize_t typed = write(master, keys.constData(), keys.size());
    }
    // The program is the terminal's foreground process group.
    void send(int signal) { kill(tcgetpgrp(master), signal); }
    // Polls the state that the kernel reports for the program. The group's number is also the
    // program's process id, since the program made itself the leader of its group.
    bool waitForStop()
    {
        // The line reads like "1234 (name) S 1230 ...", so splitting at spaces puts the state at
        // index 2, and "T" means stopped. This relies on the program's name holding no space.
        const QString stat = QStringLiteral("/proc/%1/stat").arg(tcgetpgrp(master));
        return waitUntil([&] {
            drainOutput();
            return readFile(stat).split(' ').value(2) == "T";
        });
    }
    // How the program ended, or nothing when it did not.
    std::optional<int> waitForEnd()
    {
        int ended = 0;
        // WNOHANG lets the loop go on draining the output while the child is alive. The stored
        // value is the raw wait status, to be read with WIFEXITED, WIFSIGNALED and their
        // companions; storing it also tells the destructor that there is nothing left to kill.
        if (waitUntil([&] {
                drainOutput();
                return waitpid(child, &ended, WNOHANG) == child;
            }))
            status = ended;
        return status;
    }

private:
    // In the terminal's session, the program runs in a foreground process group of its own
    // under a parent that waits for it, as under a shell: only then does Ctrl+Z stop it (the
    // kernel does not stop an orphaned group). The parent ends as the program did. Only calls
    // that are safe after fork() run here.
    [[noreturn]] static void runAsAShellDoes(char** argv, char** envp)
    {
        const pid_t program = fork();
        if (program == 0) {
            // The parent makes the same call for the program below. Whichever of the two runs
            // first, the group exists before either goes on; the other call then changes nothing.
            setpgid(0, 0);
            // The new group is still in the background when it claims the terminal, and the kernel
            // answers that with SIGTTOU, which would stop the process right here. The default is
            // restored before execve(), because an ignored signal stays ignored in the program
            // that is started.
            signal(SIGTTOU, SIG_IGN);
            tcsetpgrp(STDIN_FILENO, getpid());
            signal(SIGTTOU, SIG_DFL);
            execve(argv[0], argv, envp);
            // Reached only if execve() failed, as it does not return otherwise; 127 is what a
            // shell reports for a command it cannot run.
            _exit(127);
        }
        setpgid(program, program);
        int status = 0;
        // Without WUNTRACED a stopped program does not end this wait, so Ctrl+Z leaves the parent
        // waiting until the program has been continued and has really ended. EINTR means that the
        // call was interrupted and has to be repeated.
        while (waitpid(program, &status, 0) < 0 && errno == EINTR) {
        }
        // The test can collect only this parent, not the program below it. So the parent ends
        // itself by the same signal: a program killed by SIGTERM gives the test a status whose
        // WTERMSIG is SIGTERM, rather than an ordinary exit code.
        if (WIFSIGNALED(status)) {
            signal(WTERMSIG(status), SIG_DFL);
            kill(getpid(), WTERMSIG(status));
        }
        _exit(WIFEXITED(status) ? WEXITSTATUS(status) : 126);
    }

    // The program blocks on a full terminal unless someone reads what it writes.
    void drainOutput()
    {
        // The text is thrown away. A timeout of 0 makes poll() return at once, so this can be
        // called from a polling loop; it ends when nothing is waiting or a read fails.
        pollfd output{master, POLLIN, 0};
        char drained[256];
        while (poll(&output, 1, 0) > 0 && read(master, drained, sizeof drained) > 0) {
        }
    }

    // The waiting parent made by forkpty(), not the program itself, which is this process's child.
    // Signals meant for the program therefore go to the terminal's foreground group.
    pid_t child = -1;
    // The test's end of the terminal: what is written here arrives as typed keys, and what the
    // program prints is read here.
    int master = -1;
    int terminal = -1;
    // Set once the child has been collected, and empty until then.
    std::optional<int> status;
};

} // namespace

// The slots run in the order they are declared, and a slot ending in _data supplies the rows of
// the one it is named after. The settings are shared between the tests, so a test that leaves
// something init() cannot clear has to remove it itself.
class TestPrintPassword : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void settingsFiles_data();
    void settingsFiles();
    void settingsFileThatIsNoPlainFile_data();
    void settingsFileThatIsNoPlainFile();
    void schoolSettingsComeFromTheirFixedPlace_data();
    void schoolSettingsComeFromTheirFixedPlace();
    void problemsAreToldAtStart_data();
    void problemsAreToldAtStart();
    void damagedSettingsAreToldBeforeThePassword();
    void passwordLineRewritten_data();
    void passwordLineRewritten();

    void setKeepsTheRestOfTheFile();
    void setRefuses_data();
    void setRefuses();
    void setForTheSchool_data();
    void setForTheSchool();
    void echoComesBack_data();
    void echoComesBack();
    void echoComesBackWhileStopped();

    void unreachableDisplay();
    void windowsPaintAndTakeNoInputDuringTheCheck();

private:
    QProcessEnvironment environment() const;

    QTemporaryDir userConfig;
    SchoolSettings school;
    // Hashes of schoolPassword and userPassword, made once in initTestCase(). The rows name them
    // as $SCHOOL, $USER or $HASH, and the tests put them in.
    QString schoolHash;
    QString userHash;
};

void TestPrintPassword::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Zelbrook"));
    QCoreApplication::setApplicationName(QStringLiteral("tallowmere"));
    // Quick to check: the count does not change what is compared.
    schoolHash = PrintPassword::encode(schoolPassword, 1);
    userHash = PrintPassword::encode(userPassword, 1);
    // When this fails, QTest runs none of the tests, as rows filled with an empty hash would prove
    // nothing about a sound password.
    QVERIFY(!schoolHash.isEmpty());
}

void TestPrintPassword::init()
{
    // Removes a file, a link or a FIFO but not a folder, which is why the test that puts a folder
    // here deletes it on its own.
    QFile::remove(settingsFileIn(userConfig.path()));
    // Set before every test: a test that starts the whole program leaves them to its own.
    tallowmere::usePupilSettingsFile(settingsFileIn(userConfig.path()));
    // Some tests create a FIFO, a folder or a link at the school's path, and that fails if
    // something is already there; so this reset has to leave the path free.
    school.use();
    QVERIFY(school.write({}));
}

// The program run by a teacher, with the user's settings file where this test keeps it (the
// school's is given to the child in the system's place).
QProcessEnvironment TestPrintPassword::environment() const
{
    // Starts from the environment of the test run, so HOME and the rest are as usual unless a test
    // takes them out. The changed XDG_CONFIG_HOME keeps the children away from the real settings
    // of whoever runs the tests.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), userConfig.path());
    return env;
}

void TestPrintPassword::settingsFiles_data()
{
    QTest::addColumn<QByteArray>("school");
    QTest::addColumn<QByteArray>("user");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Check>("expected");
    QTest::addColumn<QString>("told"); // what the report names, for a damaged setting

    // Null, not merely empty: settingsFiles() writes a file only for a text that is not null.
    const QByteArray none;
    const QByteArray school = "[print]\npassword=$SCHOOL\n";
    const QByteArray user = "[print]\npassword=$USER\n";
    const QString delivered = QStringLiteral("QX7");
    QTest::newRow("neither: the delivered password")
        << none << none << delivered << Check::Right << "";
    QTest::newRow("the delivered password in lower case")
        << none << none << "qx7" << Check::Wrong << "";
    QTest::newRow("only the user's: it counts")
        << none << user << userPassword << Check::Right << "";
    QTest::newRow("both: the user's does not count")
        << school << user << userPassword << Check::Wrong << "";
    QTest::newRow("both: the school's counts")
        << school << user << schoolPassword << Check::Right << "";
    QTest::newRow("the school's: the delivered one no longer counts")
        << school << none << delivered << Check::Wrong << "";
    // A [print] section without a key counts as no password at all, so the delivered one stays in
    // force. The row with "password=" and nothing after it is the opposite case: the key is there,
    // and the setting is damaged.
    QTest::newRow("the packaged school file, comments and an empty section")
        << QByteArray("; Tallowmere settings\n;\n; [print]\n; password: a hash\n[print]\n") << none
        << delivered << Check::Right << "";
    QTest::newRow("to-file alone") << none << QByteArray("[print]\nto-file=/tmp/summary.pdf\n")
                                   << delivered << Check::Right << "";
    QTest::newRow("an old hash at 100,000 iterations")
        << QByteArray("[print]\npassword=" + oldDeliveredHash.toLatin1() + "\n") << none
        << delivered << Check::Right << "";
    QTest::newRow("the highest iteration count, 5,000,000")
        << QByteArray("[print]\npassword=" + slowestHash.toLatin1() + "\n") << none
        << slowestPassword << Check::Right << "";

    // One more than the highest count accepted. The hash itself belongs to the delivered password
    // at 100,000 iterations, so the row shows that the count alone is enough to report damage
    // instead of a wrong password.
    QTest::newRow("an iteration count of 5,000,001")
        << QByteArray("[print]\npassword=pbkdf2-sha256$5000001$ayu8i2ZkN7eIWzvcNSMpow==$"
                      "IbfjHSOyxgyjZD4ga2aUaDelEhYiq6aL286zivAj6z4=\n")
        << none << delivered << Check::SettingDamaged << "damaged";
    // 99,999,999,999 is above 4,294,967,295, the most that 32 bits hold. It has to be reported as
    // damaged, not cut down to some other number.
    QTest::newRow("an iteration count past what a number holds")
        << QByteArray("[print]\npassword=pbkdf2-sha256$99999999999$ayu8i2ZkN7eIWzvcNSMpow==$"
                      "IbfjHSOyxgyjZD4ga2aUaDelEhYiq6aL286zivAj6z4=\n")
        << none << delivered << Check::SettingDamaged << "damaged";
    QTest::newRow("the school's section as [Print]")
        << QByteArray("[Print]\npassword=$SCHOOL\n") << none << delivered << Check::SettingDamaged
        << "\"[Print] password\"";
    QTest::newRow("the school's key as Password=")
        << QByteArray("[print]\nPassword=$SCHOOL\n") << none << delivered << Check::SettingDamaged
        << "\"[print] Password\"";
    // In the INI format of QSettings, keys before the first section belong to General, and so the
    // report names the key that way.
    QTest::newRow("a key outside any section")
        << QByteArray("password=$SCHOOL\n") << none << delivered << Check::SettingDamaged
        << R"("[General] password" is not known (did you mean "[print] password"?))";
    // The typed password is the right one here. An unknown key beside it still gives
    // SettingDamaged, so check() judges the whole file and not just the password line.
    QTest::newRow("a misspelt key beside a sound password")
        << QByteArray("[print]\npassword=$SCHOOL\nto-folders=/srv/results\n") << none
        << schoolPassword << Check::SettingDamaged << "\"[print] to-folders\" is not known";
    QTest::newRow("the language's name in the wrong case")
        << none << QByteArray("[General]\nLanguage=fr\n") << delivered << Check::SettingDamaged
        << "\"[General] Language\" is not known; names are case-sensitive (did you mean "
           "\"[General] language\"?)";
    QTest::newRow("the hidden shortcuts neither on nor off")
        << QByteArray("[General]\nhidden-shortcuts=no\n") << none << delivered
        << Check::SettingDamaged << "\"[General] hidden-shortcuts\" is damaged";
    QTest::newRow("the hidden shortcuts in a user's file")
        << none << QByteArray("[General]\nhidden-shortcuts=true\n") << delivered
        << Check::SettingDamaged << "\"[General] hidden-shortcuts\" counts only in the school's";
    QTest::newRow("the hidden shortcuts switched off by the school")
        << QByteArray("[General]\nhidden-shortcuts=false\n") << none << delivered << Check::Right
        << "";
    QTest::newRow("an unknown key beside a sound password")
        << QByteArray("[print]\npassword=$SCHOOL\nprinter=Room 4\n") << none << schoolPassword
        << Check::SettingDamaged << "\"[print] printer\"";
    QTest::newRow("a typo in the user's file, the school's sound")
        << school << QByteArray("[print]\nto_file=/tmp/summary.pdf\n") << schoolPassword
        << Check::SettingDamaged << "\"[print] to_file\"";
    QTest::newRow("an empty password=") << QByteArray("[print]\npassword=\n") << none << delivered
                                        << Check::SettingDamaged << "damaged";
    // The user's hash is sound and its password is typed, yet the damage in the school's file
    // decides: the check does not move on to the next file.
    QTest::newRow("a damaged school hash, a sound user hash")
        << QByteArray("[print]\npassword=pbkdf2-sha256$1$%%$**\n") << user << userPassword
        << Check::SettingDamaged << "damaged";
}

// The password in force, and what fails closed instead of falling back to the public "QX7".
void TestPrintPassword::settingsFiles()
{
    QFETCH(QByteArray, school);
    QFETCH(QByteArray, user);
    QFETCH(QString, typed);
    QFETCH(Check, expected);
    QFETCH(QString, told);
    // Takes the text by value, because replace() changes the array it is called on. A text without
    // a placeholder comes back as it was.
    const auto place = [this](QByteArray text) {
        return text.replace("$SCHOOL", schoolHash.toLatin1()).replace("$USER", userHash.toLatin1());
    };
    // The fetched column hides the member of the same name, hence this->school for the place and
    // plain school for the text.
    if (!school.isNull())
        writeFile(this->school.file(), place(school));
    if (!user.isNull())
        writeFile(settingsFileIn(userConfig.path()), place(user));

    QCOMPARE(PrintPassword::check(typed), expected);
    // Joined into one text, so that the expected words are found whichever problem they belong to.
    const QString problems = PrintPassword::settingsProblems().join(QLatin1Char('\n'));
    if (told.isEmpty()) {
        QCOMPARE(problems, QString());
        return;
    }
    QVERIFY2(problems.contains(told), qPrintable(problems));
    QVERIFY(problems.contains(QLatin1String("tallowmere.ini")));
    // The report may name the setting but not give away the hash. Its fields are divided by $:
    // scheme 0, count 1, salt 2 and derived key 3, so section 3 is the key alone, and it would be
    // found even if the rest were left out.
    QVERIFY(!problems.contains(schoolHash.section(QLatin1Char('$'), 3)));
}

void TestPrintPassword::settingsFileThatIsNoPlainFile_data()
{
    QTest::addColumn<bool>("schools");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("told");
    // Two owners and five kinds make ten rows. The link to nothing is told in other words, since
    // there is no file there whose kind could be named.
    for (const bool schools : {true, false}) {
        const char* whose = schools ? "the school's" : "the user's";
        QTest::addRow("%s, a FIFO", whose) << schools << "fifo"
                                           << "is not a plain file";
        QTest::addRow("%s, a folder", whose) << schools << "folder"
                                             << "is not a plain file";
        QTest::addRow("%s, a link to a FIFO", whose) << schools << "link to fifo"
                                                     << "is not a plain file";
        QTest::addRow("%s, a link to a device", whose) << schools << "link to device"
                                                       << "is not a plain file";
        QTest::addRow("%s, a link to nothing", whose) << schools << "dangling link"
                                                      << "cannot be read";
    }
}

// A settings file that is not a plain file is damaged, and told as such at once: it is never
// opened, since reading a FIFO or a device could wait for ever.
void TestPrintPassword::settingsFileThatIsNoPlainFile()
{
    QFETCH(bool, schools);
    QFETCH(QString, kind);
    QFETCH(QString, told);
    const QString path = schools ? school.file() : settingsFileIn(userConfig.path());
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QTemporaryDir elsewhere;
    // Lies outside both settings folders and serves as the target for the rows with a link. It is
    // made for every row, which does no harm to the others.
    const QString fifo = elsewhere.filePath(QStringLiteral("fifo"));
    QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    if (kind == QLatin1String("fifo"))
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else if (kind == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(path));
    else if (kind == QLatin1String("link to fifo"))
        QVERIFY(QFile::link(fifo, path));
    else if (kind == QLatin1String("link to device"))
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
    else
        QVERIFY(QFile::link(elsewhere.filePath(QStringLiteral("gone")), path));

    // With no settings file at all, the delivered password would be Right. SettingDamaged
    // therefore shows that something unreadable at the path is not taken for a missing file.
    QCOMPARE(PrintPassword::check(QStringLiteral("QX7")), Check::SettingDamaged);
    const QString problems = PrintPassword::settingsProblems().join(QLatin1Char('\n'));
    QVERIFY2(problems.contains(path + QLatin1Char(' ') + told), qPrintable(problems));
    // A folder needs removeRecursively(), as QFile::remove() does not delete folders. For a link,
    // remove() takes away the link and leaves its target, so /dev/zero is not touched.
    if (kind == QLatin1String("folder"))
        QDir(path).removeRecursively();
    else
        QFile::remove(path);
}

void TestPrintPassword::schoolSettingsComeFromTheirFixedPlace_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::newRow("as it is") << QStringList{};
    QTest::newRow("XDG_CONFIG_DIRS elsewhere") << QStringList{"XDG_CONFIG_DIRS=/nonexistent"};
    QTest::newRow("XDG_CONFIG_DIRS empty") << QStringList{"XDG_CONFIG_DIRS="};
    QTest::newRow("XDG_CONFIG_DIRS at the user's own folder")
        << QStringList{"XDG_CONFIG_DIRS=$USER_CONFIG"};
}

// The school's file is read from its one place whatever the environment says: a pupil who
// points XDG_CONFIG_DIRS elsewhere can neither print with the delivered password nor set a
// password of their own, and the school's other settings stay in force.
void TestPrintPassword::schoolSettingsComeFromTheirFixedPlace()
{
    QFETCH(QStringList, environment);
    if (const QString why = SchoolSettings::whyChildrenCannotSeeIt(); !why.isEmpty())
        QSKIP(qPrintable(why));
    QVERIFY(school.write("[print]\npassword=" + schoolHash.toLatin1() + "\n"));
    QProcessEnvironment env = this->environment();
    // Each variable is a copy, because replace() fills in the folder in place. The text is split
    // at its first equals sign: "XDG_CONFIG_DIRS=" gives the name and an empty value, which is set
    // and not left out.
    for (QString variable : environment) {
        variable.replace(QLatin1String("$USER_CONFIG"), userConfig.path());
        env.insert(variable.section(QLatin1Char('='), 0, 0), variable.section(QLatin1Char('='), 1));
    }
    const Finished done = runSetPassword(school, env, slowestPassword.toUtf8() + "\n");
    // The refusal is the proof: the program can know that a school password is in force only by
    // having read the school's file, whatever the variable says. Had it missed that file, the new
    // password would have gone into the user's.
    QCOMPARE(done.exitCode, 1);
    QVERIFY2(done.said.contains(QLatin1String("is in force")), qPrintable(done.said));
    QVERIFY(!QFile::exists(settingsFileIn(userConfig.path())));
}

void TestPrintPassword::problemsAreToldAtStart_data()
{
    QTest::addColumn<bool>("schools");
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QString>("told");
    QTest::newRow("the school's misspelt key")
        << true << QByteArray("[print]\nto-folders=/srv/results\n") << "\"[print] to-folders\"";
    QTest::newRow("the user's language in the wrong case")
        << false << QByteArray("[General]\nLanguage=fr\n") << "\"[General] Language\"";
    // Empty settings for the user are the sign for problemsAreToldAtStart() to make a FIFO instead
    // of writing a file.
    QTest::newRow("the user's settings file a FIFO") << false << QByteArray() << "not a plain file";
}

// The real program tells a settings problem as it starts, naming the file and the setting (on
// standard error, and in a box that --quit-after-start closes), rather than when a page is to be
// printed; and a settings file that is a FIFO does not hold the start.
void TestPrintPassword::problemsAreToldAtStart()
{
    QFETCH(bool, schools);
    QFETCH(QByteArray, settings);
    QFETCH(QString, told);
    if (const QString why = SchoolSettings::whyChildrenCannotSeeIt(); !why.isEmpty())
        QSKIP(qPrintable(why));
    const QString user = settingsFileIn(userConfig.path());
    if (schools) {
        QVERIFY(school.write(settings));
    } else if (settings.isEmpty()) {
        QVERIFY(QDir().mkpath(QFileInfo(user).path()));
        QCOMPARE(mkfifo(QFile::encodeName(user).constData(), 0600), 0);
    } else {
        writeFile(user, settings);
    }
    QProcess program;
    QProcessEnvironment env = environment();
    // The offscreen platform lets the whole program start on a computer without a display.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(env);
    school.giveTo(program);
    program.start(QStringLiteral(TALLOWMERE_BINARY), {QStringLiteral("--quit-after-start")});
    // The result is kept and judged after the FIFO is gone, because a failing QVERIFY2 leaves the
    // test at once and would skip the removal.
    const bool ended = program.waitForFinished(60000);
    QFile::remove(user);
    QVERIFY2(ended, "the start hangs");
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    const QString said = QString::fromLocal8Bit(program.readAllStandardError());
    QVERIFY2(said.contains(told), qPrintable(said));
    // The child sees the school's settings at the system's fixed path, not where this test stores
    // them, so that path is the one its message names.
    QVERIFY2(said.contains(schools ? QStringLiteral(TALLOWMERE_SCHOOL_SETTINGS) : user),
             qPrintable(said));
}

// A damaged setting is told when Print Text is pressed, before anyone types a password that
// could not be checked, in words that name the setting.
void TestPrintPassword::damagedSettingsAreToldBeforeThePassword()
{
    Program program;
    // The Program object has school settings of its own, so the file is written through it and not
    // through this class's member.
    QVERIFY(program.school.write("[print]\nto-folders=/srv/results\n"));
    reportSettingsProblems();
    QCOMPARE(program.dialogs.messages.size(), 1);
    QVERIFY2(
        program.dialogs.messages.first().text.contains(QLatin1String("\"[print] to-folders\"")),
        qPrintable(program.dialogs.messages.first().text));

    // Cleared so that the counts below belong to the attempt to print alone. No input box and one
    // message mean that the pupil was stopped before being asked.
    program.dialogs.messages.clear();
    QVERIFY(!askForPrintingPassword());
    QCOMPARE(program.dialogs.inputs.size(), 0);
    QCOMPARE(program.dialogs.messages.size(), 1);
    const toolkit::Message& told = program.dialogs.messages.first();
    QCOMPARE(told.icon, toolkit::Icon::Stop);
    QVERIFY2(told.text.contains(QLatin1String("\"[print] to-folders\" is not known")),
             qPrintable(told.text));
    // The fault lies in another key of the file, so the message must not send the teacher to the
    // password line.
    QVERIFY(!told.text.contains(QLatin1String("password setting is damaged")));
}

void TestPrintPassword::passwordLineRewritten_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    // $HASH stands for the hash until passwordLineRewritten() fills it in. The line is expected in
    // quotes even where the old one had none.
    const QByteArray line = "password=\"$HASH\"";
    QTest::newRow("an empty file") << QByteArray() << "[print]\n" + line + "\n";
    QTest::newRow("the packaged file: under its empty section")
        << QByteArray("; the school's settings\n;\n[print]\n")
        << "; the school's settings\n;\n[print]\n" + line + "\n";
    // An existing line is replaced where it stands, so the comment above it and the key below it
    // keep their places. Where there is none, as in other rows, the new line goes directly under
    // the [print] header.
    QTest::newRow("the old hash among comments and other keys")
        << QByteArray("; ours\n[print]\n; the hash:\npassword=\"pbkdf2-sha256$1$a$b\"\n"
                      "to-file=/srv/page.pdf\n\n[other]\nx = 1\n")
        << "; ours\n[print]\n; the hash:\n" + line + "\nto-file=/srv/page.pdf\n\n[other]\nx = 1\n";
    QTest::newRow("Windows line endings stay")
        << QByteArray("[print]\r\npassword = old\r\nto-file=a.pdf\r\n")
        << "[print]\r\n" + line + "\r\nto-file=a.pdf\r\n";
    QTest::newRow("a commented-out password line stays")
        << QByteArray("[print]\n;password=old\n") << "[print]\n" + line + "\n;password=old\n";
    QTest::newRow("another section's password line stays")
        << QByteArray("[mail]\npassword=secret\n")
        << "[mail]\npassword=secret\n[print]\n" + line + "\n";
    // The new line is put in under the header, so the last line of the file still ends without a
    // line feed. In the next row the header itself is last, and it has to be given a line feed
    // before the password can follow.
    QTest::newRow("no line feed at the end")
        << QByteArray("[print]\nto-file=a.pdf") << "[print]\n" + line + "\nto-file=a.pdf";
    QTest::newRow("a section header without a line feed")
        << QByteArray("; x\n[print]") << "; x\n[print]\n" + line + "\n";
    QTest::newRow("a misspelt section is left for the report")
        << QByteArray("[Print]\npassword=x\n") << "[Print]\npassword=x\n[print]\n" + line + "\n";
    QTest::newRow("a key that only starts like it stays")
        << QByteArray("[print]\npasswords=x\n") << "[print]\n" + line + "\npasswords=x\n";
}

// Only the password line changes, and the file reads back with the new hash.
void TestPrintPassword::passwordLineRewritten()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    const QByteArray rewritten = withPasswordLine(before, userHash);
    QCOMPARE(rewritten, after.replace("$HASH", userHash.toLatin1()));

    // Comparing the bytes does not show that the quoted value can be read. QSettings parses the
    // file here, as a check that the quotes drop away and the hash returns unchanged.
    writeFile(settingsFileIn(userConfig.path()), rewritten);
    QSettings s(settingsFileIn(userConfig.path()), QSettings::IniFormat);
    QCOMPARE(s.value(QLatin1String(tallowmere::setting::password)).toString(), userHash);
}

// --set-print-password changes the one line, keeps every other byte and the file's mode, and
// replaces the file whole.
void TestPrintPassword::setKeepsTheRestOfTheFile()
{
    if (const QString why = SchoolSettings::whyChildrenCannotSeeIt(); !why.isEmpty())
        QSKIP(qPrintable(why));
    const QString path = settingsFileIn(userConfig.path());
    const QByteArray head = "; Kept by Mr Ames.\r\n[print]\r\n";
    const QByteArray tail = "\r\n# the printer in room 4\r\nto-file=/srv/p.pdf\r\n";
    writeFile(path, head + "password=" + userHash.toLatin1() + tail);
    // Mode 0640 differs from the 0644 that a new file would get under the child's umask of 022, so
    // the comparison below can tell a mode that was kept from one that was made afresh.
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    struct stat before {};
    QCOMPARE(stat(QFile::encodeName(path).constData(), &before), 0);

    const Finished done = runSetPassword(school, environment(), slowestPassword.toUtf8() + "\n");
    QCOMPARE(done.exitCode, 0);
    const QByteArray now = readFile(path);
    QVERIFY2(now.startsWith(head + "password=\"pbkdf2-sha256$600000$"), now.constData());
    // The closing quote of the new hash followed directly by the old remainder, Windows line
    // endings included, shows that nothing was added or lost after the password.
    QVERIFY(now.endsWith("\"" + tail));
    // Two line feeds in head and three in tail make five. The first in tail is the end of the
    // password line itself, so an extra line would show as a sixth.
    QCOMPARE(now.count('\n'), (head + tail).count('\n'));
    QCOMPARE(modeOf(path), mode_t(0640));
    struct stat after {};
    QCOMPARE(stat(QFile::encodeName(path).constData(), &after), 0);
    // Writing into the existing file would keep its inode number. A new number means that another
    // file was put in its place, so a reader finds either the old text or the new one.
    QVERIFY2(after.st_ino != before.st_ino, "written in place, not replaced whole");
    QCOMPARE(PrintPassword::check(slowestPassword), Check::Right);
    QCOMPARE(PrintPassword::check(userPassword), Check::Wrong);
    QVERIFY(!done.said.contains(QLatin1String("heron")));
}

void TestPrintPassword::setRefuses_data()
{
    QTest::addColumn<QByteArray>("typed");
    QTest::addColumn<QString>("situation");
    QTest::addColumn<QString>("told");
    QTest::newRow("seven characters") << QByteArray("Owl 7 a\n") << ""
                                      << "at least 8 characters";
    // The bytes \xcc\x81 are a combining accent that belongs to the a before it. That makes nine
    // bytes and eight code points, but seven characters as a reader counts them, and the row
    // expects the password to be refused as too short.
    QTest::newRow("seven characters, one with an accent")
        << QByteArray("Owl 7 \x61\xcc\x81\n") << ""
        << "at least 8 characters";
    QTest::newRow("invalid UTF-8") << QByteArray("heron by the \xff\xfe lake\n") << ""
                                   << "not valid UTF-8";
    // These three bytes would decode to U+D800, one half of a surrogate pair, which UTF-8 does not
    // allow although the bytes have the usual pattern.
    QTest::newRow("a lone surrogate in UTF-8")
        << QByteArray("heron by the \xed\xa0\x80 lake\n") << ""
        << "not valid UTF-8";
    QTest::newRow("the school's password is in force")
        << QByteArray("heron by the lake\n") << "school password"
        << "is in force";
    QTest::newRow("the school's file has a misspelt password line")
        << QByteArray("heron by the lake\n") << "school typo"
        << "\"[print] Password\"";
    QTest::newRow("HOME unset") << QByteArray("heron by the lake\n") << "no home"
                                << "HOME is not set";
    QTest::newRow("a libcrypto without PBKDF2") << QByteArray("heron by the lake\n") << "no pbkdf2"
                                                << "PKCS5_PBKDF2_HMAC";
}

// A password that could not be typed, would not count or has nowhere sensible to go is
// refused with a clear message, and no file changes.
void TestPrintPassword::setRefuses()
{
    if (const QString why = SchoolSettings::whyChildrenCannotSeeIt(); !why.isEmpty())
        QSKIP(qPrintable(why));
    QFETCH(QByteArray, typed);
    QFETCH(QString, situation);
    QFETCH(QString, told);
    QProcessEnvironment env = environment();
    const QString school = this->school.file();
    if (situation == QLatin1String("school password"))
        writeFile(school, "[print]\npassword=" + schoolHash.toLatin1() + "\n");
    if (situation == QLatin1String("school typo"))
        writeFile(school, "[print]\nPassword=" + schoolHash.toLatin1() + "\n");
    const QString rootsFile = QStringLiteral("/.config/Zelbrook/tallowmere.ini");
    const bool rootsFileBefore = QFile::exists(rootsFile);
    if (situation == QLatin1String("no home")) {
        // Both variables have to go, since either would still give the program a folder for the
        // user's settings.
        env.remove(QStringLiteral("HOME"));
        env.remove(QStringLiteral("XDG_CONFIG_HOME"));
    }
    // Another library under libcrypto's name is found first and lacks what we need.
    QTemporaryDir libraries;
    if (situation == QLatin1String("no pbkdf2")) {
        // The C mathematics library is a loadable library without the key derivation function.
        // Under libcrypto's file name, in a folder from LD_LIBRARY_PATH, it is found ahead of the
        // system's own, so loading succeeds and looking up the function fails.
        QVERIFY(QFile::copy(QStringLiteral("/lib/x86_64-linux-gnu/libm.so.6"),
                            libraries.filePath(QStringLiteral("libcrypto.so.3"))));
        env.insert(QStringLiteral("LD_LIBRARY_PATH"), libraries.path());
    }
    const QByteArray schoolBefore = readFile(school);

    const Finished done = runSetPassword(this->school, env, typed);
    if (!rootsFileBefore && QFile::exists(rootsFile))
        QFile::remove(rootsFile);
    QCOMPARE(done.exitCode, 1);
    QVERIFY2(done.said.contains(told), qPrintable(done.said));
    QVERIFY(done.said.contains(QLatin1String("nothing was changed"), Qt::CaseInsensitive));
    QVERIFY(!QFile::exists(settingsFileIn(userConfig.path())));
    QCOMPARE(readFile(school), schoolBefore);
    QCOMPARE(QFile::exists(rootsFile), rootsFileBefore);
    QVERIFY(!done.said.contains(QLatin1String("heron")));
}

void TestPrintPassword::setForTheSchool_data()
{
    QTest::addColumn<bool>("schoolHadOne");
    QTest::newRow("a first school password, under a tight umask") << false;
    QTest::newRow("the school's password replaced") << true;
}

// --system sets the password that counts for everyone, in a file every pupil's account can
// read whatever the umask of the one who set it.
void TestPrintPassword::setForTheSchool()
{
    if (const QString why = SchoolSettings::whyChildrenCannotSeeIt(); !why.isEmpty())
        QSKIP(qPrintable(why));
    QFETCH(bool, schoolHadOne);
    const QString school = this->school.file();
    if (schoolHadOne)
        writeFile(school, "[print]\npassword=" + schoolHash.toLatin1() + "\n");
    // The user's file holds a sound password in both rows, so the checks at the end also show that
    // it stops counting once the school has one.
    writeFile(settingsFileIn(userConfig.path()), "[print]\npassword=" + userHash.toLatin1() + "\n");

    // Under umask 077 a file newly made with 0666 would end up as 0600, readable by its owner
    // alone. The mode 0644 expected below shows that the program sets it expressly.
    const Finished done =
        runSetPassword(this->school, environment(), slowestPassword.toUtf8() + "\n",
                       {QStringLiteral("--system")}, 077);
    QCOMPARE(done.exitCode, 0);
    QVERIFY2(done.said.contains(QLatin1String(TALLOWMERE_SCHOOL_SETTINGS)), qPrintable(done.said));
    QCOMPARE(modeOf(school), mode_t(0644));
    // The three checks belong together: the new password counts, the user's gives way to it, and
    // the school's earlier one is gone.
    QCOMPARE(PrintPassword::check(slowestPassword), Check::Right);
    QCOMPARE(PrintPassword::check(userPassword), Check::Wrong);
    QCOMPARE(PrintPassword::check(schoolPassword), Check::Wrong);
}

void TestPrintPassword::echoComesBack_data()
{
    QTest::addColumn<QByteArray>("keys");
    QTest::addColumn<int>("signal");
    // A signal of 0 means that none is sent. Here the terminal itself makes SIGINT out of the
    // typed \x03, while the rows below send theirs from outside with part of a password already
    // typed.
    QTest::newRow("Ctrl+C") << QByteArray("heron\x03") << 0;
    QTest::newRow("SIGTERM") << QByteArray("heron") << int(SIGTERM);
    QTest::newRow("SIGHUP") << QByteArray("heron") << int(SIGHUP);
    QTest::newRow("SIGINT") << QByteArray("heron") << int(SIGINT);
    QTest::newRow("SIGQUIT") << QByteArray("heron") << int(SIGQUIT);
    QTest::newRow("SIGALRM") << QByteArray("heron") << int(SIGALRM);
    QTest::newRow("SIGUSR1") << QByteArray("heron") << int(SIGUSR1);
    QTest::newRow("SIGUSR2") << QByteArray("heron") << int(SIGUSR2);
    QTest::newRow("SIGVTALRM") << QByteArray("heron") << int(SIGVTALRM);
    QTest::newRow("SIGXCPU") << QByteArray("heron") << int(SIGXCPU);
    QTest::newRow("the first real-time signal") << QByteArray("heron") << int(SIGRTMIN);
    QTest::newRow("the last real-time signal") << QByteArray("heron") << int(SIGRTMAX);
    // The one row in which the program ends by itself: the repeated password does not match, so it
    // exits with 1.
    QTest::newRow("two passwords that differ") << QByteArray("heron by the lake\nheron\n") << 0;
}

// However the hidden prompt is left, the terminal echoes again, and a signal still ends the
// program as that signal.
void TestPrintPassword::echoComesBack()
{
    if (const QString why = SchoolSettings::whyChildrenCannotSeeIt(); !why.isEmpty())
        QSKIP(qPrintable(why));
    QFETCH(QByteArray, keys);
    QFETCH(int, signal);
    HiddenPrompt prompt(school, environment().toStringList());
    // Typing or sending a signal earlier would meet a program that has not yet hidden the echo,
    // and the test would then pass without proving anything.
    QVERIFY(prompt.waitForQuietPrompt());
    prompt.type(keys);
    if (signal != 0)
        prompt.send(signal);
    const std::optional<int> status = prompt.waitForEnd();
    QVERIFY(status);
    // Asked after the program has ended, when nobody can change the terminal any more, so this is
    // the state in which a shell would find it.
    QVERIFY(prompt.echoes());
    if (keys.contains('\x03')) {
        QVERIFY(WIFSIGNALED(*status));
        QCOMPARE(WTERMSIG(*status), SIGINT);
    } else if (signal != 0) {
        QVERIFY(WIFSIGNALED(*status));
        QCOMPARE(WTERMSIG(*status), signal);
    } else {
        QVERIFY(WIFEXITED(*status));
        QCOMPARE(WEXITSTATUS(*status), 1);
    }
    QVERIFY(!QFile::exists(settingsFileIn(userConfig.path())));
}

// Ctrl+Z hands the shell a terminal that echoes; once continued, the prompt is hidden again and
// takes the password (the terminal drops what was typed before the stop).
void TestPrintPassword::echoComesBackWhileStopped()
{
    if (const QString why = SchoolSettings::whyChildrenCannotSeeIt(); !why.isEmpty())
        QSKIP(qPrintable(why));
    HiddenPrompt prompt(school, environment().toStringList());
    QVERIFY(prompt.waitForQuietPrompt());
    prompt.type("heron by the\x1a");
    QVERIFY(prompt.waitForStop());
    QVERIFY(prompt.echoes());
    prompt.send(SIGCONT);
    // SIGCONT returns before the program has run again. Waiting for the echo to go off makes sure
    // that the whole password is typed into the hidden prompt.
    QVERIFY(prompt.waitForQuietPrompt());
    // The password goes in twice because the terminal prompt asks for it again to confirm; the
    // part typed before the stop must not be in front of it.
    prompt.type("heron by the lake\nheron by the lake\n");
    const std::optional<int> status = prompt.waitForEnd();
    QVERIFY(status);
    QVERIFY(WIFEXITED(*status));
    QCOMPARE(WEXITSTATUS(*status), 0);
    QVERIFY(prompt.echoes());
    QCOMPARE(PrintPassword::check(slowestPassword), Check::Right);
}

// A display that is named but does not answer is one line and exit code 1, not Qt's abort.
void TestPrintPassword::unreachableDisplay()
{
    // X servers put their sockets in this folder under the display's number, so a file X987 means
    // that :987 might answer.
    if (QFile::exists(QStringLiteral("/tmp/.X11-unix/X987")))
        QSKIP("a display :987 exists on this computer");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // With these two variables gone, Qt is not told to use another platform and finds no Wayland
    // display named, so DISPLAY decides.
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.insert(QStringLiteral("DISPLAY"), QStringLiteral(":987"));
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(TALLOWMERE_BINARY), QStringList{});
    QVERIFY(program.waitForFinished(60000));
    // An abort would show as CrashExit, so a normal exit with code 1 means that the program
    // noticed the failure and ended itself.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    const QByteArray said = program.readAllStandardError();
    QCOMPARE(said.count('\n'), 1);
    QVERIFY2(said.startsWith("tallowmere: ") && said.contains(":987"), said.constData());
}

// The key is derived while the event loop runs: the congratulations screen repaints, and a
// click on "Exit Program" meanwhile reaches nothing, so the page prints and the end screen
// follows as if the pupil had waited.
void TestPrintPassword::windowsPaintAndTakeNoInputDuringTheCheck()
{
    Program program;
    {
        // The block ends the settings object before any screen is loaded. The hash with 5,000,000
        // iterations makes the check last long enough for something to happen while it runs.
        QSettings s = pupilSettings();
        s.setValue(QLatin1String(tallowmere::setting::password), slowestHash);
        s.sync();
    }
    FrmIntro& intro = *loadedScreen<FrmIntro>();
    QTest::keyClicks(intro.txtName, QStringLiteral("Ann"));
    // The answer is laid ready before the key that brings up the question, because the key click
    // does not return until the question has been dealt with.
    program.dialogs.answer(Answer::Yes);
    QTest::keyClick(intro.txtName, Qt::Key_Return);
    Program::settle();
    FrmTallowmere& diagram = *loadedScreen<FrmTallowmere>();
    QTest::mouseDClick(diagram.client(), Qt::LeftButton, {},
                       diagram.Image9->bounds().center().toPoint());
    Program::settle();
    FrmFill& fill = *loadedScreen<FrmFill>();
    QTest::mouseDClick(fill.client(), Qt::LeftButton, {}, fill.Image1->bounds().center().toPoint());
    Program::settle();
    QTest::mouseClick(fill.cmdCheck, Qt::LeftButton);
    Program::settle();
    FrmSmiley& smiley = *loadedScreen<FrmSmiley>();
    smiley.show();

    int paints = 0;
    bool clickedDuringTheCheck = false;
    struct PaintCounter : QObject {
        int* count;
        explicit PaintCounter(int* c) : count(c) {}
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Paint)
                ++*count;
            // False passes the event on, so the screen really paints and is not merely counted.
            return false;
        }
    } counter(&paints);
    // The click on Command3D1 below keeps this function busy until its handler returns, so the
    // timer is set beforehand: an event loop running inside the check can fire it. The filter is
    // installed in there too, which leaves earlier paints out of the count.
    QTimer::singleShot(0, &smiley, [&] {
        clickedDuringTheCheck = true;
        smiley.client()->installEventFilter(&counter);
        smiley.client()->update();
        QTest::mouseClick(smiley.Command3D3, Qt::LeftButton);
    });
    program.dialogs.type(slowestPassword);
    QTest::mouseClick(smiley.Command3D1, Qt::LeftButton);
    Program::settle();

    // Without this, a timer that did not fire would leave the test without its second click, and
    // the absence of FrmAbout would mean nothing.
    QVERIFY(clickedDuringTheCheck);
    QVERIFY(paints > 0);
    QCOMPARE(program.printed.size(), 1);
    const auto& screens = toolkit::Screens::instance();
    // The end screen shows that printing went on to its normal finish. FrmAbout not being loaded
    // shows that the click on Command3D3 had no effect, not even a late one after the check.
    QCOMPARE(screens.state<FrmEnd>(), ScreenState::Shown);
    QCOMPARE(screens.state<FrmAbout>(), ScreenState::NotLoaded);
}

// The tests load real screens, so this main function creates a QApplication. The moc file is
// included below because the class with Q_OBJECT is declared in this source file and not in a
// header.
QTEST_MAIN(TestPrintPassword)
#include "tst_print_password.moc"
