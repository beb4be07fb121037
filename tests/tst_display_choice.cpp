// Where the program can open no window it says so in one line of the user's language and ends
// with status 1, after a mistyped option has been named; never Qt's page of advice and abort.
#include <QLibraryInfo>
#include <QLocalServer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Starts the real program as a child process for each data row, in an environment built from a
// Desktop, and compares its exit code and all it wrote to standard error with what the row
// expects. The test function skips a row that this computer cannot stage and hands the rest to
// run(), which answers with an Ending. initTestCase() has to come first, because run() points the
// child at the temporary folder and the socket listening in it. A code of -1 stands for a child
// that did not finish normally, so it can never match the expected 1.
struct Ending {
    int code = -1;
    QString said;
};

// A desktop for the program: what its environment names, and what is there.
struct Desktop {
    // Left empty, the variable is not set at all in the child, which differs from being set to
    // nothing.
    QString display{};
    QString waylandDisplay{};
    QString language = QStringLiteral("en");
    // Qt's platforms hidden from the program, as on a computer without qt6-wayland.
    bool withoutQtPlatforms = false;
};

} // namespace

// Lets a Desktop travel through the data table as a QVariant; the macro specialises a Qt template,
// so it stands outside the unnamed namespace.
Q_DECLARE_METATYPE(Desktop)

class TestDisplayChoice : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void noWindowIsOneLineInTheUsersLanguage_data();
    void noWindowIsOneLineInTheUsersLanguage();

private:
    Ending run(const Desktop& desktop, const QStringList& arguments);
    // Declared before compositor_, so it is destroyed after it: the server closes its socket while
    // the folder still exists.
    QTemporaryDir folder_;
    QLocalServer compositor_;
};

void TestDisplayChoice::initTestCase()
{
    // A failure here stops the whole class, as Qt Test runs no test function after a failed
    // initTestCase().
    QVERIFY(folder_.isValid());
    // Stands in for a Wayland compositor: the program only asks whether it takes a connection.
    QVERIFY(compositor_.listen(folder_.filePath(QStringLiteral("wayland-test"))));
}

Ending TestDisplayChoice::run(const Desktop& desktop, const QStringList& arguments)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The rest of the inherited environment stays, PATH among it, but the tester's own desktop and
    // language must not leak in. A QT_QPA_PLATFORM of "offscreen", for instance, would let the
    // program start without any display.
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "LC_ALL",
                             "LC_MESSAGES", "LANG", "XDG_SESSION_TYPE"})
        env.remove(QString::fromLatin1(name));
    if (!desktop.display.isEmpty())
        env.insert(QStringLiteral("DISPLAY"), desktop.display);
    if (!desktop.waylandDisplay.isEmpty()) {
        env.insert(QStringLiteral("WAYLAND_DISPLAY"), desktop.waylandDisplay);
        env.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
    }
    // A plain Wayland display name is looked up in this folder, so "wayland-test" reaches
    // compositor_ and "wayland-gone" finds nothing.
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder_.path());
    // Both settings paths lead into the temporary folder, which keeps the tester's own settings
    // out of the result.
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), folder_.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_CONFIG_DIRS"), folder_.filePath(QStringLiteral("system")));
    env.insert(QStringLiteral("LANGUAGE"), desktop.language);
    // LC_ALL overrides whatever other LC_ variables were inherited. It names no language, which
    // leaves that choice to LANGUAGE, and its UTF-8 matches the decoding at the end of this
    // method.
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));

    QString program = QStringLiteral(TALLOWMERE_BINARY);
    QStringList programArguments = arguments;
    if (desktop.withoutQtPlatforms) {
        // A mount namespace of the test's own lays an empty folder over Qt's platforms.
        const QString empty = folder_.filePath(QStringLiteral("no-platforms"));
        // A bind mount needs an existing folder as its source; mkpath() also succeeds when the
        // folder is already there.
        QDir().mkpath(empty);
        const QString platforms =
            QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms");
        // For sh -c the first word after the script is $0, so $0 is the empty folder, $1 the
        // platforms folder and $2 the program. The shift drops $1 and leaves "$@" starting with
        // the program and its arguments. The exec puts the program in the shell's place, so its
        // exit status comes back unchanged; mapping to root is what permits the mount.
        programArguments = QStringList{QStringLiteral("--user"),
                                       QStringLiteral("--map-root-user"),
                                       QStringLiteral("--mount"),
                                       QStringLiteral("sh"),
                                       QStringLiteral("-c"),
                                       QStringLiteral("mount --bind \"$0\" \"$1\" && shift && "
                                                      "exec \"$@\""),
                                       empty,
                                       platforms,
                                       program} +
                           arguments;
        program = QStringLiteral("unshare");
    }
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(program, programArguments);
    // A child that cannot start, runs longer than 60 seconds or dies from a signal ends up here;
    // what it said so far is kept for the failure message.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return {-1, QString::fromLocal8Bit(process.readAllStandardError())};
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardError())};
}

void TestDisplayChoice::noWindowIsOneLineInTheUsersLanguage_data()
{
    QTest::addColumn<Desktop>("desktop");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("line");
    const QString noDisplay =
        QStringLiteral("no display found (DISPLAY is not set); to run without a screen, use: "
                       "xvfb-run -a tallowmere");
    QTest::newRow("no display") << Desktop{} << QStringList{} << noDisplay;
    // No display is set here either, so the row proves the order: the option is complained of and
    // nothing about the display follows.
    QTest::newRow("an unknown option first") << Desktop{} << QStringList{QStringLiteral("--bogus")}
                                             << QStringLiteral("Unknown option 'bogus'.");
    QTest::newRow("a misspelt option first")
        << Desktop{} << QStringList{QStringLiteral("--set-print-pasword")}
        << QStringLiteral("Unknown option 'set-print-pasword'.");
    QTest::newRow("a right option does not hide the display")
        << Desktop{} << QStringList{QStringLiteral("--quit-after-start")} << noDisplay;
    QTest::newRow("in German")
        << Desktop{.language = QStringLiteral("de")} << QStringList{}
        << QStringLiteral("keine Anzeige gefunden (DISPLAY ist nicht gesetzt); ohne Bildschirm "
                          "starten mit: xvfb-run -a tallowmere");
    // The display number is part of the expected sentence, so the row makes sense only where no X
    // server 987 runs; the test function looks for one first.
    QTest::newRow("in French")
        << Desktop{.display = QStringLiteral(":987"), .language = QStringLiteral("fr")}
        << QStringList{}
        << QStringLiteral("l'affichage :987 (DISPLAY) est injoignable ; pour lancer le programme "
                          "sans écran : xvfb-run -a tallowmere");
    QTest::newRow("in Spanish")
        << Desktop{.language = QStringLiteral("es")} << QStringList{}
        << QStringLiteral("no se ha encontrado ninguna pantalla (DISPLAY no está definida); para "
                          "ejecutarlo sin pantalla, use: xvfb-run -a tallowmere");
    QTest::newRow("a Wayland display nothing answers")
        << Desktop{.waylandDisplay = QStringLiteral("wayland-gone")} << QStringList{}
        << QStringLiteral("the Wayland display wayland-gone (WAYLAND_DISPLAY) cannot be reached, "
                          "and there is no X display; to run without a screen, use: "
                          "xvfb-run -a tallowmere");
    // The socket accepts a connection, so the complaint must be about the hidden platforms and not
    // about an unreachable display.
    QTest::newRow("Wayland without an X server or Qt's Wayland platform")
        << Desktop{.waylandDisplay = QStringLiteral("wayland-test"), .withoutQtPlatforms = true}
        << QStringList{}
        << QStringLiteral("this Wayland desktop has no X display (Xwayland), and Qt's Wayland "
                          "support is not installed: install the package qt6-wayland");
}

void TestDisplayChoice::noWindowIsOneLineInTheUsersLanguage()
{
    QFETCH(Desktop, desktop);
    QFETCH(QStringList, arguments);
    QFETCH(QString, line);
    // Dropping the colon turns ":987" into the socket path /tmp/.X11-unix/X987.
    if (!desktop.display.isEmpty() &&
        QFile::exists(QStringLiteral("/tmp/.X11-unix/X") + desktop.display.mid(1)))
        QSKIP("that X display exists on this computer");
    // Tries the same namespace options on a command that does nothing. A missing unshare gives a
    // negative result, so it leads to the skip too.
    if (desktop.withoutQtPlatforms &&
        QProcess::execute(QStringLiteral("unshare"),
                          {QStringLiteral("--user"), QStringLiteral("--map-root-user"),
                           QStringLiteral("--mount"), QStringLiteral("true")}) != 0)
        QSKIP("this computer gives no mount namespace to hide Qt's platforms in");
    const Ending ending = run(desktop, arguments);
    // The whole output is compared, so one extra line fails the row. Coming before the exit code,
    // it also shows what the child said when the code is -1.
    QCOMPARE(ending.said, QStringLiteral("tallowmere: ") + line + u'\n');
    QCOMPARE(ending.code, 1);
}

// Runs on a QCoreApplication, so the test itself needs no display.
QTEST_GUILESS_MAIN(TestDisplayChoice)
#include "tst_display_choice.moc"
