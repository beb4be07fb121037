#pragma once

#include "toolkit/print_job.h"

#include <QList>
#include <QString>
#include <utility>

struct PrintedLine {
    qreal points = 0;
    int x = 0;
    QString text;
    friend bool operator==(const PrintedLine&, const PrintedLine&) = default;
};

using PrintedPage = QList<PrintedLine>;

// A printer that keeps every line it is asked to print, with its size and position, and hands
// the page over only when the job ends well. It can be told to fail at the start or the end,
// or to take the page and fall silent, so that nobody knows whether it printed.
class RecordingPrintJob : public toolkit::PrintJob {
public:
    enum class Failure { None, AtBegin, AtEnd, SilentAfterTaking };

    RecordingPrintJob(QList<PrintedPage>* printed = nullptr, Failure failure = Failure::None)
        : printed_(printed), failure_(failure)
    {
    }

    bool begin() override { return failure_ != Failure::AtBegin; }
    void setFontSize(qreal points) override { points_ = points; }
    void setX(int twips) override { x_ = twips; }
    void printLine(const QString& text) override
    {
        lines.append({points_, x_, text});
        x_ = 0;
    }
    int linesFor(const QString& text) const override
    {
        return int(text.count(QLatin1Char('\n'))) + 1;
    }
    bool end() override
    {
        if (failure_ == Failure::AtEnd)
            return false;
        if (printed_)
            printed_->append(lines);
        return true;
    }
    QString error() const override { return QStringLiteral("The test printer is out of paper."); }
    // NOLINTNEXTLINE(performance-unnecessary-value-param): overrides a by-value Sent
    void send(QObject* context, Sent sent) override
    {
        if (failure_ == Failure::SilentAfterTaking)
            sent(PageFate::Unknown, QStringLiteral("The test printer stopped answering."));
        else
            PrintJob::send(context, std::move(sent));
    }

    PrintedPage lines;

private:
    QList<PrintedPage>* printed_;
    Failure failure_;
    qreal points_ = 0;
    int x_ = 0;
};
