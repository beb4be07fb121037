#include "secret_prompt.h"

#include <cerrno>
#include <csignal>
#include <iterator>
#include <termios.h>
#include <unistd.h>
#include <vector>

namespace tallowmere {

namespace {

// What the signal handlers need to give the terminal its echo back, and to take it away again
// when a stopped program goes on.
int quietTerminal = -1;
termios terminalAsFound{};
termios terminalQuiet{};

void handle(int signal, void (*handler)(int), struct sigaction* previous = nullptr)
{
    struct sigaction action {};
    action.sa_handler = handler;
    // One signal's handler is not cut short by another's.
    sigfillset(&action.sa_mask);
    sigaction(signal, &action, previous);
}

extern "C" void restoreTerminalAndEnd(int signal)
{
    tcsetattr(quietTerminal, TCSANOW, &terminalAsFound);
    const char newline = '\n';
    [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, &newline, 1);
    // Ended by the same signal, so whoever started us sees why.
    handle(signal, SIG_DFL);
    raise(signal);
}

// Ctrl+Z: the shell gets its terminal back with echo, and the prompt is quiet again once the
// program is continued.
extern "C" void restoreTerminalWhileStopped(int)
{
    const int savedErrno = errno;
    tcsetattr(quietTerminal, TCSANOW, &terminalAsFound);
    handle(SIGTSTP, SIG_DFL);
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGTSTP);
    sigprocmask(SIG_UNBLOCK, &stop, nullptr);
    raise(SIGTSTP);
    handle(SIGTSTP, restoreTerminalWhileStopped);
    tcsetattr(quietTerminal, TCSANOW, &terminalQuiet);
    errno = savedErrno;
}

// Every signal whose default ends the program (all but SIGKILL, which nothing can catch), the
// real-time ones included: the terminal gets its echo back before the program ends.
constexpr int standardSignalsThatEnd[] = {SIGINT,  SIGTERM, SIGHUP,    SIGQUIT,   SIGALRM, SIGUSR1,
                                          SIGUSR2, SIGPIPE, SIGVTALRM, SIGPROF,   SIGPOLL, SIGPWR,
                                          SIGXCPU, SIGXFSZ, SIGABRT,   SIGSTKFLT, SIGSYS,  SIGTRAP,
                                          SIGBUS,  SIGFPE,  SIGILL,    SIGSEGV};

std::vector<int> signalsThatEnd()
{
    std::vector<int> ending(std::begin(standardSignalsThatEnd), std::end(standardSignalsThatEnd));
    for (int realTime = SIGRTMIN; realTime <= SIGRTMAX; ++realTime)
        ending.push_back(realTime);
    return ending;
}

// Echo off for as long as it lives, and back on however the program leaves the prompt.
class EchoOff {
public:
    explicit EchoOff(int fd)
    {
        if (tcgetattr(fd, &terminalAsFound) != 0)
            return;
        quietTerminal = fd;
        terminalQuiet = terminalAsFound;
        terminalQuiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        for (const int signal : ending) {
            handle(signal, restoreTerminalAndEnd, &previous[signal]);
            // A signal we were started to ignore (nohup) stays ignored.
            if (previous[signal].sa_handler == SIG_IGN)
                sigaction(signal, &previous[signal], nullptr);
        }
        handle(SIGTSTP, restoreTerminalWhileStopped, &previousStop);
        tcsetattr(fd, TCSANOW, &terminalQuiet);
    }
    ~EchoOff()
    {
        if (quietTerminal < 0)
            return;
        tcsetattr(quietTerminal, TCSANOW, &terminalAsFound);
        for (const int signal : ending)
            sigaction(signal, &previous[signal], nullptr);
        sigaction(SIGTSTP, &previousStop, nullptr);
        quietTerminal = -1;
    }
    EchoOff(const EchoOff&) = delete;
    EchoOff& operator=(const EchoOff&) = delete;

private:
    const std::vector<int> ending = signalsThatEnd();
    struct sigaction previous[NSIG] {};
    struct sigaction previousStop {};
};

std::optional<QByteArray> readLine(int fd)
{
    QByteArray line;
    for (;;) {
        char c = 0;
        const ssize_t got = read(fd, &c, 1);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return line.isEmpty() ? std::nullopt : std::optional(line);
        if (c == '\n')
            return line;
        line += c;
    }
}

} // namespace

std::optional<QByteArray> readSecretLine(int fd, const QString& prompt)
{
    if (!isatty(fd))
        return readLine(fd);
    const QByteArray shown = prompt.toLocal8Bit();
    [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, shown.constData(), shown.size());
    std::optional<QByteArray> line;
    {
        const EchoOff quiet(fd);
        line = readLine(fd);
    }
    // The teacher's Return was not echoed either.
    [[maybe_unused]] const ssize_t newline = write(STDERR_FILENO, "\n", 1);
    return line;
}

} // namespace tallowmere
