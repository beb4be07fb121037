// The top-level screens under a real window manager: a screen's design Width and Height are its
// outer size, frame and title included, whatever frame the window manager draws; a screen grows
// beyond it only where its layout needs the room. Runs on a display of its own (Xvfb) with
// openbox, both started before the application; without them the test is skipped.
#include "diagram/frm_tallowmere.h"
#include "reward/frm_smiley.h"
#include "shell/frm_about.h"
#include "shell/frm_end.h"
#include "shell/frm_intro.h"
#include "state/screen_flow.h"
#include "support/program.h"
#include "wordfill/frm_fill.h"
#include "wordfill/frm_wrong_blank.h"

#include <QApplication>
#include <QTest>
#include <QWindow>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <poll.h>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace tallowmere;

namespace {

constexpr int skipped = 77;

// Xvfb on a display it picks itself, and openbox on it; both end with the test.
class Desktop {
public:
    Desktop() = default;
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;
    ~Desktop()
    {
        for (const pid_t pid : {windowManager_, server_}) {
            if (pid > 0) {
                kill(pid, SIGTERM);
                waitpid(pid, nullptr, 0);
            }
        }
    }

    // Empty when the desktop is up, else why not.
    std::string start()
    {
        int answer[2];
        if (pipe(answer) != 0)
            return "no pipe for Xvfb's answer";
        const std::string fd = std::to_string(answer[1]);
        if (!spawn({"Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten",
                    "tcp", "-noreset"},
                   server_))
            return "Xvfb is not installed";
        close(answer[1]);
        char number[16] = {};
        pollfd ready{.fd = answer[0], .events = POLLIN, .revents = 0};
        const ssize_t read =
            poll(&ready, 1, 10000) == 1 ? ::read(answer[0], number, sizeof number - 1) : -1;
        close(answer[0]);
        if (read <= 0)
            return "Xvfb could not start a display";
        std::string digits(number);
        digits.erase(digits.find_first_not_of("0123456789"));
        display_ = ":" + digits;
        setenv("DISPLAY", display_.c_str(), 1);
        if (!spawn({"openbox"}, windowManager_))
            return "openbox is not installed";
        for (int tries = 0; tries < 100; ++tries) {
            if (std::system("xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | "
                            "grep -q 'window id'") == 0)
                return {};
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return "openbox did not start";
    }

private:
    // Started with nothing of the test's output, and ended with the test however it ends.
    static bool spawn(std::initializer_list<const char*> command, pid_t& pid)
    {
        std::vector<char*> argv;
        for (const char* word : command)
            argv.push_back(const_cast<char*>(word));
        argv.push_back(nullptr);
        pid = fork();
        if (pid == 0) {
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            const int nothing = open("/dev/null", O_WRONLY);
            dup2(nothing, STDOUT_FILENO);
            dup2(nothing, STDERR_FILENO);
            execvp(argv[0], argv.data());
            _exit(127);
        }
        if (pid < 0)
            return false;
        // A command that is not installed ends at once.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        int status = 0;
        return waitpid(pid, &status, WNOHANG) == 0;
    }

    pid_t server_ = -1;
    pid_t windowManager_ = -1;
    std::string display_;
};

using Opening = std::function<toolkit::Form&()>;

} // namespace

Q_DECLARE_METATYPE(Opening)

class TestWindowFrames : public QObject {
    Q_OBJECT

private slots:
    void outerSizeIsTheDesigns_data();
    void outerSizeIsTheDesigns();
};

void TestWindowFrames::outerSizeIsTheDesigns_data()
{
    QTest::addColumn<Opening>("open");
    // Where the screen's layout reaches below the designed window, it grows to show it whole.
    QTest::addColumn<bool>("grows");
    QTest::newRow("exit screen") << Opening([]() -> toolkit::Form& {
        return showScreen<FrmAbout>();
    }) << false;
    QTest::newRow("end screen") << Opening([]() -> toolkit::Form& {
        unloadScreen<FrmIntro>();
        return showScreen<FrmEnd>();
    }) << true;
    QTest::newRow("feedback") << Opening([]() -> toolkit::Form& {
        unloadScreen<FrmIntro>();
        showScreen<FrmFill>();
        return showScreen<FrmWrongBlank>();
    }) << true;
    QTest::newRow("diagram") << Opening([]() -> toolkit::Form& {
        unloadScreen<FrmIntro>();
        return showScreen<FrmTallowmere>();
    }) << true;
    QTest::newRow("congratulations") << Opening([]() -> toolkit::Form& {
        unloadScreen<FrmIntro>();
        showScreen<FrmFill>();
        return showScreen<FrmSmiley>();
    }) << false;
}

void TestWindowFrames::outerSizeIsTheDesigns()
{
    QFETCH(Opening, open);
    QFETCH(bool, grows);
    Program program;
    toolkit::Form& screen = open();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    const QRect design = screen.design().geometry.toWholePixels();
    if (screen.design().border != toolkit::BorderStyle::None)
        QTRY_VERIFY(screen.frameGeometry() != screen.geometry());
    QTRY_COMPARE(screen.frameGeometry().width(), design.width());
    if (grows)
        QVERIFY(screen.frameGeometry().height() >= design.height());
    else
        QTRY_COMPARE(screen.frameGeometry().height(), design.height());
    QTRY_COMPARE(screen.frameGeometry().topLeft(), design.topLeft());
}

int main(int argc, char** argv)
{
    Desktop desktop;
    if (const std::string whyNot = desktop.start(); !whyNot.empty()) {
        std::printf("SKIP: %s\n", whyNot.c_str());
        return skipped;
    }
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    QApplication app(argc, argv);
    TestWindowFrames test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_window_frames.moc"
