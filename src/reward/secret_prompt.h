#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace tallowmere {

// Reads one line, without its line feed, from the file descriptor. When it is a terminal, the
// prompt goes to standard error and the typing is not echoed; the terminal gets its echo back
// on every way out, an interrupt (Ctrl+C), a hang-up or a SIGTERM included, and while the
// program is stopped (Ctrl+Z). Nothing when there is nothing at all to read.
std::optional<QByteArray> readSecretLine(int fd, const QString& prompt);

} // namespace tallowmere
