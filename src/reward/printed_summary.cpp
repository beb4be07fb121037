#include "printed_summary.h"

#include "result_folder.h"
#include "state/settings_table.h"
#include "summary_page.h"
#include "toolkit/dialogs.h"
#include "toolkit/pdf_print_job.h"
#include "toolkit/typed_text.h"

#include <QCoreApplication>
#include <QDateTime>

namespace tallowmere {

namespace {

// The page's messages, in a translation context of their own.
struct PrintedSummary {
    Q_DECLARE_TR_FUNCTIONS(PrintedSummary)
};

// The first line of the box that tells of a page that did not print, or may not have.
QString headlineFor(toolkit::PrintJob::PageFate fate)
{
    if (fate == toolkit::PrintJob::PageFate::Unknown)
        //: Told when the printer took the page and then fell silent; the reason follows.
        return PrintedSummary::tr("The page may not have been printed.");
    //: Told when the printer or the PDF file refused the page; the reason follows.
    return PrintedSummary::tr("The page was not printed.");
}

// Names so long that their lines would push the text off the sheet are printed cut short,
// ending in an ellipsis: at most mostCharacters characters in at most mostNameLines lines of
// their own, and so that the "Done by" line takes at most mostPageLines lines of the sheet as
// the job wraps them. Names that read right to left are set apart so that the rest of the line
// keeps its order. gPupilNames keeps them whole.
QString namesOnThePage(const toolkit::PrintJob& job, const QString& pupilNames, int goes)
{
    constexpr int mostCharacters = 1000;
    constexpr int mostNameLines = 8;
    constexpr int mostPageLines = 12;
    const auto cutAt = [&](int characters) {
        return toolkit::isolatedForSentence(
            toolkit::shortened(pupilNames, characters, mostNameLines));
    };
    const auto fits = [&](int characters) {
        return job.linesFor(SummaryPage::doneBy(cutAt(characters), goes)) <= mostPageLines;
    };
    if (fits(mostCharacters))
        return cutAt(mostCharacters);
    // The most characters that fit, between none (the ellipsis alone) and too many.
    int fitting = 0;
    int tooMany = mostCharacters;
    while (tooMany - fitting > 1) {
        const int middle = (fitting + tooMany) / 2;
        (fits(middle) ? fitting : tooMany) = middle;
    }
    return cutAt(fitting);
}

// The job for one pupil's page: with the "print/to-folder" setting a new file in the teacher's
// results folder, which wins over "print/to-file"; otherwise the print jobs in force.
std::unique_ptr<toolkit::PrintJob> printJobFor(const QString& pupilNames, int goes)
{
    const QString folder = Settings::read().value(setting::toFolder);
    if (folder.isEmpty())
        return toolkit::startPrintJob();
    return std::make_unique<ResultFolderJob>(folder, recordOfThisPupil(pupilNames, goes));
}

} // namespace

void printSummary(toolkit::PrintJob& job, const QString& pupilNames, int goes)
{
    job.setFontSize(SummaryPage::doneByPoints);
    const QString doneBy = SummaryPage::doneBy(namesOnThePage(job, pupilNames, goes), goes);
    for (const PageLine& line : SummaryPage::lines(doneBy)) {
        job.setFontSize(line.points);
        if (line.x != 0)
            job.setX(line.x);
        job.printLine(line.text);
    }
}

std::unique_ptr<toolkit::PrintJob> configuredPrintJob()
{
    const QString file = Settings::read().value(setting::toFile);
    return std::make_unique<toolkit::PdfPrintJob>(file);
}

void printSummaryPage(const QString& pupilNames, int goes, QObject* context,
                      std::function<void(bool printed)> done)
{
    // The screen is given back before the stop box tells why nothing was printed.
    using PageFate = toolkit::PrintJob::PageFate;
    const auto report = [done = std::move(done)](PageFate fate, const QString& error) {
        done(fate == PageFate::Printed);
        if (fate != PageFate::Printed) {
            toolkit::dialogs().message({.text = headlineFor(fate) + QStringLiteral("\n\n") + error,
                                        //: The title of the box that tells of a printing fault.
                                        .title = PrintedSummary::tr("Printing"),
                                        .icon = toolkit::Icon::Stop});
        }
    };
    std::unique_ptr<toolkit::PrintJob> job = printJobFor(pupilNames, goes);
    if (!job->begin()) {
        report(PageFate::NotPrinted, job->error());
        return;
    }
    printSummary(*job, pupilNames, goes);
    job->send(context, report);
}

} // namespace tallowmere
