#pragma once

#include "toolkit/print_job.h"

#include <QObject>
#include <QString>
#include <functional>

namespace tallowmere {

// The one-page summary of the carbon cycle with the pupil's name(s) and goes.
void printSummary(toolkit::PrintJob& job, const QString& pupilNames, int goes);

// A job on the system's default printer, or into the PDF file that the "print/to-file"
// setting names.
std::unique_ptr<toolkit::PrintJob> configuredPrintJob();

// Prints the summary page and then calls `done` with whether it counts as printed; a failure is
// then told to the pupil in a message box. `done` is called before this returns when the page
// goes at once (into a file), otherwise later on the GUI thread, while `context` lives.
void printSummaryPage(const QString& pupilNames, int goes, QObject* context,
                      std::function<void(bool printed)> done);

} // namespace tallowmere
