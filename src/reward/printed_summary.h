#pragma once

#include "toolkit/print_job.h"

#include <QString>

namespace tallowmere {

// The one-page summary of the carbon cycle with the pupil's name(s) and goes.
void printSummary(toolkit::PrintJob& job, const QString& pupilNames, int goes);

// A job on the system's default printer, or into the PDF file that the "print/to-file"
// setting names.
std::unique_ptr<toolkit::PrintJob> configuredPrintJob();

// Prints the summary page. A failure is told to the pupil in a message box, and then nothing
// counts as printed.
bool printSummaryPage(const QString& pupilNames, int goes);

} // namespace tallowmere
