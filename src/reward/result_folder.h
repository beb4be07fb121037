#pragma once

#include "page_record.h"
#include "toolkit/file_in_place.h"
#include "toolkit/print_job.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace tallowmere {

// The verdict on the goes in a few words, for the results list: the words the page's verdict
// ends in.
QString resultVerdict(int goes);

// The name of a page's PDF: the date and time, then the names made safe for a file name and
// cut short, then " (copy)" from the second copy on. "2026-12-25_14-03-07 Ann & Bo.pdf".
QString resultFileName(const QDateTime& when, const QString& pupilNames, int copy = 1);

// One cell of the results list: text a spreadsheet would take for a formula is kept as text,
// and the cell is quoted when it holds a comma, a quote or a line break.
QString csvCell(const QString& text);
// A cell quoted as RFC 4180 asks, with the characters that would make a terminal act replaced,
// but not kept from being a formula: for text that already was a cell.
QString csvQuoted(const QString& text);
// Text with the characters that make a terminal act rather than show (escape sequences)
// replaced; tabs and line breaks stay.
QString withoutTerminalControls(const QString& text);

// The record of the page this pupil is printing now: the names and goes, the account, and what
// the pupil's road tells of the hidden shortcuts, the checks and the time taken.
PageRecord recordOfThisPupil(const QString& pupilNames, int goes);

// The teacher's results folder, opened once so that every step works in the same folder even
// when its path is a link or is changed meanwhile. Each page becomes a new PDF in it with its
// record beside it, both or neither, never replacing a file and never written to once filed.
// No file in it is shared: programs filing pages at the same time each keep theirs.
class ResultFolder {
    Q_DECLARE_TR_FUNCTIONS(ResultFolder)

public:
    // Readable by the folder's group, the teacher's in a shared folder, written by nobody.
    static constexpr mode_t filedMode = 0440;

    explicit ResultFolder(const QString& path);

    // False, with error() saying why, when the folder cannot be opened or is shared without
    // keeping each pupil's pages from the others.
    bool isOpen() const { return usable_; }
    QString path() const { return folder_.path(); }
    QString error() const { return error_; }

    // Files the page's PDF under a name of its own, the record beside it; the page's file name,
    // or nothing with error() set.
    std::optional<QString> file(const QByteArray& pdf, PageRecord record,
                                toolkit::NewFile::Naming how = toolkit::NewFile::Naming::Link);

private:
    bool fail(const QString& message);
    bool failForErrno(int error);
    bool isShared() const;
    // 0 when both are filed, EEXIST when one of the names is taken.
    int fileUnder(const QString& name, const QByteArray& pdf, PageRecord& record,
                  toolkit::NewFile::Naming how);

    toolkit::OpenFolder folder_;
    bool usable_ = false;
    QString error_;
};

// Draws the page as PDF and keeps it, for a caller that files it itself.
class PdfPageJob : public toolkit::PrintJob {
public:
    // The PDF once end() went well.
    virtual QByteArray pdf() const = 0;
};

// A print job that files the page in the teacher's results folder: the page is drawn in memory,
// then filed under its own name with its record when the job ends well.
class ResultFolderJob : public toolkit::PrintJob {
    Q_DECLARE_TR_FUNCTIONS(ResultFolderJob)

public:
    using PageJobMaker = std::function<std::unique_ptr<PdfPageJob>()>;

    ResultFolderJob(const QString& folder, PageRecord record, PageJobMaker makeJob = {});

    bool begin() override;
    void setFontSize(qreal points) override;
    void setX(int twips) override;
    void printLine(const QString& text) override;
    int linesFor(const QString& text) const override { return job_->linesFor(text); }
    bool end() override;
    QString error() const override { return error_; }

    // The page's file name once end() has filed it.
    QString fileName() const { return fileName_; }

private:
    QString notWritten() const;

    ResultFolder folder_;
    PageRecord record_;
    PageJobMaker makeJob_;
    std::unique_ptr<PdfPageJob> job_;
    QString fileName_;
    QString error_;
};

} // namespace tallowmere
