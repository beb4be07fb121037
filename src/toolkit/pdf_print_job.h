#pragma once

#include "cups_printer.h"
#include "file_in_place.h"
#include "print_job.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFont>
#include <QGlyphRun>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QTextLayout>
#include <memory>

namespace toolkit {

// A print job that draws the page as PDF and then sends it to the system's default printer
// through CUPS, or puts it in place of a PDF file when a file name is given. Lines start 1100
// twips inside the left edge of the printable area, the first at its top.
class PdfPrintJob : public PrintJob {
    Q_DECLARE_TR_FUNCTIONS(PdfPrintJob)

public:
    // An empty file name prints to the system's default printer.
    explicit PdfPrintJob(const QString& pdfFile = {});
    ~PdfPrintJob() override;

    bool begin() override;
    void setFontSize(qreal points) override;
    void setX(int twips) override;
    int linesFor(const QString& text) const override;
    void printLine(const QString& text) override;
    // Waits for the printer, for a bounded time; send() does the same without waiting.
    bool end() override;
    void send(QObject* context, Sent sent) override;
    // Ends the page and hands it over as PDF, neither printed nor written to a file; empty, with
    // error() saying why, when it could not be finished.
    QByteArray endAsPdf();
    QString error() const override { return error_; }

    static constexpr int leftMarginTwips = 1100;
    // The paper the country uses, with the margins the page is drawn within; the print system
    // fits the page to the printer's own paper.
    static QPageLayout pageLayout();

    // What the pupil is told about a page that did not reach the printer.
    static QString describe(const CupsResult& result);
    static PageFate fateOf(const CupsResult& result);

private:
    bool toFile() const { return !pdfFile_.isEmpty(); }
    bool openFile();
    bool finishPage();
    bool savePage();
    QString describe(FileInPlace::Problem problem) const;
    qreal toDevice(qreal twips) const;
    qreal lineWidthLeft() const;
    static QString settable(const QString& text);
    int layOut(QTextLayout& layout) const;
    void drawWithoutSpaceGlyphs(QGlyphRun run, QPointF topLeft);

    QString pdfFile_;
    std::unique_ptr<FileInPlace> file_;
    QBuffer page_;
    std::unique_ptr<QPdfWriter> pdf_;
    QPainter painter_;
    QFont font_;
    int x_ = 0;
    qreal y_ = 0;
    QString error_;
};

} // namespace toolkit
