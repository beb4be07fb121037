#include "qt_print_job.h"

#include "text_wrap.h"

#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPrinterInfo>
#include <QTextLayout>

namespace toolkit {

namespace {

std::function<std::unique_ptr<PrintJob>()>& factory()
{
    static std::function<std::unique_ptr<PrintJob>()> f;
    return f;
}

} // namespace

std::unique_ptr<PrintJob> startPrintJob()
{
    if (factory())
        return factory()();
    return std::make_unique<QtPrintJob>();
}

void setPrintJobFactory(std::function<std::unique_ptr<PrintJob>()> f)
{
    factory() = std::move(f);
}

QtPrintJob::QtPrintJob(const QString& pdfFile) : pdfFile_(pdfFile) {}

QtPrintJob::~QtPrintJob()
{
    if (painter_.isActive()) {
        // A job dropped before end() must not come out half printed.
        printer_->abort();
        painter_.end();
    }
}

bool QtPrintJob::begin()
{
    if (pdfFile_.isEmpty()) {
        const QPrinterInfo info = QPrinterInfo::defaultPrinter();
        if (info.isNull()) {
            //: The reasons a page was not printed, each shown under "The page was not printed."
            error_ = tr("No printer is set up on this computer.");
            return false;
        }
        printer_ = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    } else {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer_->setOutputFormat(QPrinter::PdfFormat);
        printer_->setOutputFileName(pdfFile_);
    }
    printer_->setDocName(QStringLiteral("Tallowmere"));
    if (!painter_.begin(printer_.get())) {
        error_ =
            pdfFile_.isEmpty()
                ? tr("The printer could not start the page.")
                : tr("The page could not be written to %1.").arg(QFileInfo(pdfFile_).filePath());
        return false;
    }
    font_ = painter_.font();
    return true;
}

qreal QtPrintJob::toDevice(qreal twips) const
{
    return twips * printer_->resolution() / 1440.0;
}

void QtPrintJob::setFontSize(qreal points)
{
    font_.setPointSizeF(points);
}

void QtPrintJob::setX(int twips)
{
    x_ = twips;
}

qreal QtPrintJob::lineWidthLeft() const
{
    // The page keeps a right margin as wide as its left one.
    return painter_.viewport().width() - toDevice(2 * leftMarginTwips + x_);
}

void QtPrintJob::printLine(const QString& text)
{
    painter_.setFont(font_);
    const QFontMetricsF metrics(font_, printer_.get());
    const qreal left = toDevice(leftMarginTwips + x_);
    int start = 0;
    const std::vector<int> lines = text.isEmpty()
                                       ? std::vector<int>{0}
                                       : wrapLines(text, font_, lineWidthLeft(), printer_.get());
    for (int length : lines) {
        drawWithoutSpaceGlyphs(text.mid(start, length), QPointF(left, y_));
        start += length;
        y_ += metrics.lineSpacing();
    }
    x_ = 0;
}

// The PDF's text layer maps each glyph back to the lowest character the font gives it. A font
// without a tab of its own draws tabs with its space, so the page's spaces would copy out as
// tabs. Left out, the space glyph maps to nothing, and readers put a space in each gap.
void QtPrintJob::drawWithoutSpaceGlyphs(const QString& line, QPointF topLeft)
{
    QTextLayout layout(line, font_, printer_.get());
    QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setTextDirection(painter_.layoutDirection());
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine textLine = layout.createLine();
    if (textLine.isValid())
        textLine.setLineWidth(1e6);
    layout.endLayout();
    for (QGlyphRun run : layout.glyphRuns()) {
        const QList<quint32> spaces = run.rawFont().glyphIndexesForString(QStringLiteral(" "));
        QList<quint32> glyphs;
        QList<QPointF> positions;
        for (qsizetype i = 0; i < run.glyphIndexes().size(); ++i) {
            if (spaces.contains(run.glyphIndexes().at(i)))
                continue;
            glyphs << run.glyphIndexes().at(i);
            positions << run.positions().at(i);
        }
        run.setGlyphIndexes(glyphs);
        run.setPositions(positions);
        painter_.drawGlyphRun(topLeft, run);
    }
}

bool QtPrintJob::end()
{
    if (!painter_.end()) {
        error_ = tr("The page could not be printed.");
        return false;
    }
    if (printer_->printerState() == QPrinter::Error ||
        printer_->printerState() == QPrinter::Aborted) {
        error_ = tr("The printer reported an error.");
        return false;
    }
    if (!pdfFile_.isEmpty() && !pdfCameOutWhole()) {
        // What did come out is half a page at best.
        if (QFileInfo(pdfFile_).isFile())
            QFile::remove(pdfFile_);
        error_ = tr("The page could not be written to %1.").arg(QFileInfo(pdfFile_).filePath());
        return false;
    }
    return true;
}

// The PDF writer does not report failed writes (a full disk, a device that takes nothing): a
// file that came out whole is a plain file that ends with the PDF's end-of-file mark.
bool QtPrintJob::pdfCameOutWhole() const
{
    QFile file(pdfFile_);
    constexpr qint64 tail = 32;
    if (!QFileInfo(pdfFile_).isFile() || !file.open(QIODevice::ReadOnly) || file.size() < tail)
        return false;
    return file.seek(file.size() - tail) && file.read(tail).contains("%%EOF");
}

} // namespace toolkit
