#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

namespace toolkit {

// A print job as the program drives it: one line at a time, each at a font size and a
// horizontal position in twips from the left margin; after a line the position moves down by
// the height of a line in the current size. Nothing reaches the printer before end().
class PrintJob {
public:
    virtual ~PrintJob() = default;

    // False, with error() saying why, when the job cannot start (no printer, no file).
    virtual bool begin() = 0;
    virtual void setFontSize(qreal points) = 0;
    virtual void setX(int twips) = 0;
    // Prints one line of text, or an empty line; a line wider than the page wraps onto the
    // next line at a word boundary rather than running off the page.
    virtual void printLine(const QString& text) = 0;
    // How many lines printLine(text) takes in the current size, the wrapped ones included.
    virtual int linesFor(const QString& text) const = 0;
    // Sends the page. False, with error() saying why, when the job failed: then nothing
    // counts as printed.
    virtual bool end() = 0;
    virtual QString error() const = 0;

    // How a page that was sent ended. A printer that took the page and then fell silent leaves
    // it unknown: the page may still come out.
    enum class PageFate { Printed, NotPrinted, Unknown };
    // Called once the page has gone or failed: how it ended, and if not printed, why.
    using Sent = std::function<void(PageFate fate, const QString& error)>;
    // Sends the page without holding up the caller: `sent` is called at once by a job that
    // finishes at once, and otherwise later on this thread, while `context` lives. The job
    // itself may be dropped as soon as this returns.
    // By value: a job that sends later keeps it.
    virtual void send(QObject* context, Sent sent) // NOLINT(performance-unnecessary-value-param)
    {
        Q_UNUSED(context);
        const PageFate fate = end() ? PageFate::Printed : PageFate::NotPrinted;
        sent(fate, error());
    }
};

// The print jobs in force: the system's printer unless a test has put its own in place.
std::unique_ptr<PrintJob> startPrintJob();
// nullptr restores the system's printer.
void setPrintJobFactory(std::function<std::unique_ptr<PrintJob>()> factory);

} // namespace toolkit
