#include "secret_prompt.h"

#include <cerrno>
#include <csignal>
#include <termios.h>
#include <unistd.h>

namespace tallowmere {

namespace {

// What the signal handler needs to give the terminal its echo back.
int quietTerminal = -1;
termios terminalAsFound{};

constexpr int signalsThatEnd[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

extern "C" void restoreTerminalAndEnd(int signal)
{
    tcsetattr(quietTerminal, TCSANOW, &terminalAsFound);
    const char newline = '\n';
    [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, &newline, 1);
    // Ended by the same signal, so whoever started us sees why.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// Echo off for as long as it lives, and back on however the program leaves the prompt.
class EchoOff {
public:
    explicit EchoOff(int fd)
    {
        if (tcgetattr(fd, &terminalAsFound) != 0)
            return;
        quietTerminal = fd;
        struct sigaction restore {};
        restore.sa_handler = restoreTerminalAndEnd;
        sigemptyset(&restore.sa_mask);
        for (std::size_t i = 0; i < std::size(signalsThatEnd); ++i)
            sigaction(signalsThatEnd[i], &restore, &previous[i]);
        termios quiet = terminalAsFound;
        quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        tcsetattr(fd, TCSANOW, &quiet);
    }
    ~EchoOff()
    {
        if (quietTerminal < 0)
            return;
        tcsetattr(quietTerminal, TCSANOW, &terminalAsFound);
        for (std::size_t i = 0; i < std::size(signalsThatEnd); ++i)
            sigaction(signalsThatEnd[i], &previous[i], nullptr);
        quietTerminal = -1;
    }
    EchoOff(const EchoOff&) = delete;
    EchoOff& operator=(const EchoOff&) = delete;

private:
    struct sigaction previous[std::size(signalsThatEnd)]{};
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
