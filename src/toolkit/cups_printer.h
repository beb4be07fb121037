#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <chrono>
#include <functional>

namespace toolkit {

class CupsLibrary;

// What became of a page sent to the print system's default printer.
struct CupsResult {
    enum class Outcome {
        Printed,
        NotInstalled,
        NoPrintSystem,
        NoPrinter,
        NotAccepting,
        Paused,
        Failed,
        NoAnswer,
        // The print system took the page and then stopped answering: the job was cancelled as
        // far as the print system could still be told, and the page may come out all the same.
        NoAnswerAfterSending
    };

    Outcome outcome = Outcome::NoAnswer;
    QString queue{};   // the default printer's name, once it is known
    QString problem{}; // why the print system's library cannot be used, when it is not installed
};

// How long a page may take to reach the print system and be watched there, in all.
inline constexpr std::chrono::milliseconds printerAnswerBound{10000};

// Sends a PDF page to the default printer. The queue must take pages and not be paused; once
// the job is in, it is watched for a moment, so that a printer that fails it at once is told and
// the failed job is cancelled rather than left to come out later; so is a job that the print
// system took but then stopped answering about. Blocks for about `bound` at most, and a short
// wait of its own more to cancel such a job, so it belongs off the GUI thread.
CupsResult sendToDefaultPrinter(const QByteArray& pdf,
                                std::chrono::milliseconds bound = printerAnswerBound);
// The same through a library of the caller's choice rather than the system's libcups.
CupsResult sendToDefaultPrinter(const QByteArray& pdf, std::chrono::milliseconds bound,
                                const CupsLibrary& library);

// Sends the page on a thread of its own and calls `done` once, on this thread and while
// `context` lives, with the result; a print system that has not finished within a little more
// than the bound counts as not answering.
void startSendingToDefaultPrinter(const QByteArray& pdf, QObject* context,
                                  std::function<void(const CupsResult&)> done);

} // namespace toolkit
