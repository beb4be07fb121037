#pragma once

#include "toolkit/print_job.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace tallowmere {

// One printed page as the teacher's results list records it.
struct PrintedResult {
    QDateTime when;
    QString pupilNames;
    int goes = 0;
};

// The verdict on the goes in a few words, for the results list: the words the page's verdict
// ends in.
QString resultVerdict(int goes);

// The name of a page's PDF: the date and time, then the names made safe for a file name and
// cut short, then " (copy)" from the second copy on. "2026-12-25_14-03-07 Ann & Bo.pdf".
QString resultFileName(const QDateTime& when, const QString& pupilNames, int copy = 1);

// One cell of the results list: text a spreadsheet would take for a formula is kept as text,
// and the cell is quoted when it holds a comma, a quote or a line break.
QString csvCell(const QString& text);

// The results list's line for a page, with its line break.
QByteArray resultCsvLine(const PrintedResult& result, const QString& fileName);

// The teacher's results folder, opened once so that every step works in the same folder even
// when its path is a link. Each page becomes a new PDF in it, never replacing a file, and a
// line in results.csv; programs filing pages at the same time each keep theirs.
class ResultFolder {
    Q_DECLARE_TR_FUNCTIONS(ResultFolder)

public:
    static constexpr const char* listName = "results.csv";

    explicit ResultFolder(const QString& path);
    ~ResultFolder();
    ResultFolder(const ResultFolder&) = delete;
    ResultFolder& operator=(const ResultFolder&) = delete;

    // False, with error() saying why, when the folder cannot be opened.
    bool isOpen() const { return folder_ >= 0; }
    QString path() const { return path_; }
    QString error() const { return error_; }

    // A new private folder inside for a page while it is written, so that nothing half
    // written ever stands under a page's name. Empty on failure.
    QString makeScratchFolder();
    // Removes a scratch folder and whatever was written into it.
    void removeScratchFolder(const QString& scratch);

    // Moves a finished page (a file in one of this folder's scratch folders) into the folder
    // under a name of its own and adds its line to the results list, both or neither. The
    // page's file name on success.
    std::optional<QString> file(const QString& finishedPage, const PrintedResult& result);

    // How a finished page is put under its name without replacing anything there.
    enum class Publishing { Link, Reservation };
    // The name the page was given, or nothing with error() set. Link is the usual way; the
    // reservation serves file systems without hard links (FAT sticks, some network shares).
    std::optional<QString> publish(const QString& finishedPage, const PrintedResult& result,
                                   Publishing how);

private:
    bool fail(const QString& message);
    bool failForErrno(int error);
    int openList();
    bool appendLine(int list, const QByteArray& line);

    QString path_;
    int folder_ = -1;
    QString error_;
};

// A print job that files the page in the teacher's results folder: the page is written by an
// inner PDF job into a scratch folder, then filed under its own name with a line in the
// results list when the job ends well.
class ResultFolderJob : public toolkit::PrintJob {
    Q_DECLARE_TR_FUNCTIONS(ResultFolderJob)

public:
    using PdfJobMaker = std::function<std::unique_ptr<toolkit::PrintJob>(const QString& pdf)>;

    ResultFolderJob(const QString& folder, PrintedResult result, PdfJobMaker makeJob = {});
    ~ResultFolderJob() override;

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
    void dropScratch();
    QString notWritten() const;

    ResultFolder folder_;
    PrintedResult result_;
    PdfJobMaker makeJob_;
    std::unique_ptr<toolkit::PrintJob> job_;
    QString scratch_;
    QString fileName_;
    QString error_;
};

} // namespace tallowmere
