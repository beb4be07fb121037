#include "pdf_print_job.h"

#include "twips.h"
#include "typed_text.h"

#include <QFileInfo>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QLocale>
#include <QPageLayout>
#include <QTextLayout>

namespace toolkit {

namespace {

std::function<std::unique_ptr<PrintJob>()>& factory()
{
    static std::function<std::unique_ptr<PrintJob>()> f;
    return f;
}

constexpr int dotsPerInch = 1200;

} // namespace

std::unique_ptr<PrintJob> startPrintJob()
{
    if (factory())
        return factory()();
    return std::make_unique<PdfPrintJob>();
}

void setPrintJobFactory(std::function<std::unique_ptr<PrintJob>()> f)
{
    factory() = std::move(f);
}

QPageLayout PdfPrintJob::pageLayout()
{
    const QPageSize paper(QLocale::system().measurementSystem() == QLocale::ImperialUSSystem
                              ? QPageSize::Letter
                              : QPageSize::A4);
    return QPageLayout(paper, QPageLayout::Portrait, QMarginsF(10, 10, 10, 10), QPageLayout::Point);
}

PdfPrintJob::PdfPrintJob(const QString& pdfFile) : pdfFile_(pdfFile) {}

// A job dropped before its end leaves nothing behind: the page was only ever in memory, and a
// file's temporary copy goes with it.
PdfPrintJob::~PdfPrintJob()
{
    if (painter_.isActive())
        painter_.end();
}

bool PdfPrintJob::openFile()
{
    file_ = std::make_unique<FileInPlace>(pdfFile_);
    const FileInPlace::Problem problem = file_->open();
    error_ = describe(problem);
    return problem == FileInPlace::Problem::None;
}

bool PdfPrintJob::begin()
{
    // A file that cannot be written is told before the page is drawn.
    if (toFile() && !openFile())
        return false;
    page_.open(QIODevice::WriteOnly);
    pdf_ = std::make_unique<QPdfWriter>(&page_);
    pdf_->setResolution(dotsPerInch);
    pdf_->setPageLayout(pageLayout());
    pdf_->setTitle(QStringLiteral("Tallowmere"));
    pdf_->setCreator(QStringLiteral("Tallowmere"));
    if (!painter_.begin(pdf_.get())) {
        error_ = tr("The page could not be drawn.");
        return false;
    }
    font_ = painter_.font();
    // A letter spacing of its own, even the natural 100 %, makes Qt set Latin letters without
    // ligatures: the text layer then gives "Pflanzen" letter for letter rather than with one
    // "fl" character, which a search of the page would not find. Scripts that need their joined
    // forms, such as Arabic and Devanagari, keep them.
    font_.setLetterSpacing(QFont::PercentageSpacing, 100);
    return true;
}

qreal PdfPrintJob::toDevice(qreal twips) const
{
    return toDots(twips, pdf_->resolution());
}

void PdfPrintJob::setFontSize(qreal points)
{
    font_.setPointSizeF(points);
}

void PdfPrintJob::setX(int twips)
{
    x_ = twips;
}

qreal PdfPrintJob::lineWidthLeft() const
{
    // The page keeps a right margin as wide as its left one.
    return painter_.viewport().width() - toDevice(2 * leftMarginTwips + x_);
}

int PdfPrintJob::linesFor(const QString& text) const
{
    QTextLayout layout(settable(text), font_, pdf_.get());
    return layOut(layout);
}

void PdfPrintJob::printLine(const QString& text)
{
    painter_.setFont(font_);
    QTextLayout layout(settable(text), font_, pdf_.get());
    const int lines = layOut(layout);
    const QPointF topLeft(toDevice(leftMarginTwips + x_), y_);
    for (const QGlyphRun& run : layout.glyphRuns())
        drawWithoutSpaceGlyphs(run, topLeft);
    y_ += lines * QFontMetricsF(font_, pdf_.get()).lineSpacing();
    x_ = 0;
}

// The text as the page sets it: a tab or another control character takes the room of a space,
// where a tab would jump to a tab stop and a control character draw a box, and every way of
// ending a line becomes the one break the layout knows.
QString PdfPrintJob::settable(const QString& text)
{
    QString set;
    set.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
            continue;
        if (endsALine(c.unicode()))
            set += QChar::LineSeparator;
        else if (c.category() == QChar::Other_Control)
            set += QLatin1Char(' ');
        else
            set += c;
    }
    return set;
}

// Breaks the text into lines as wide as the page leaves, at word boundaries where a word fits
// and anywhere where it does not. The layout breaks in reading order and then sets each line in
// the order the bidirectional algorithm gives it, so that a name that reads right to left stays
// within the sheet and the sentence around it keeps its order. Each line's baseline lies one
// line of the page's own font below the last, whatever a fallback font for some letters would
// make of it. Returns the number of lines, at least one.
int PdfPrintJob::layOut(QTextLayout& layout) const
{
    QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setTextDirection(painter_.layoutDirection());
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    const QFontMetricsF metrics(font_, pdf_.get());
    int lines = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(lineWidthLeft());
        line.setPosition(
            QPointF(0, lines * metrics.lineSpacing() + metrics.ascent() - line.ascent()));
        ++lines;
    }
    layout.endLayout();
    return std::max(lines, 1);
}

// The PDF's text layer maps each glyph back to the lowest character the font gives it. A font
// without a tab of its own draws tabs with its space, so the page's spaces would copy out as
// tabs. Left out, the space glyph maps to nothing, and readers put a space in each gap.
void PdfPrintJob::drawWithoutSpaceGlyphs(QGlyphRun run, QPointF topLeft)
{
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

bool PdfPrintJob::finishPage()
{
    if (!painter_.end()) {
        error_ = tr("The page could not be printed.");
        return false;
    }
    // The writer hands over the end of the PDF only when it goes.
    pdf_.reset();
    page_.close();
    return true;
}

bool PdfPrintJob::savePage()
{
    const FileInPlace::Problem problem = file_->commit(page_.data());
    error_ = describe(problem);
    return problem == FileInPlace::Problem::None;
}

bool PdfPrintJob::end()
{
    if (!finishPage())
        return false;
    if (toFile())
        return savePage();
    const CupsResult result = sendToDefaultPrinter(page_.data());
    error_ = describe(result);
    return result.outcome == CupsResult::Outcome::Printed;
}

QByteArray PdfPrintJob::endAsPdf()
{
    return finishPage() ? page_.data() : QByteArray();
}

void PdfPrintJob::send(QObject* context, Sent sent)
{
    // A file is written at once: the path was checked to be a plain file, so nothing waits.
    if (toFile()) {
        PrintJob::send(context, std::move(sent));
        return;
    }
    if (!finishPage()) {
        sent(PageFate::NotPrinted, error_);
        return;
    }
    startSendingToDefaultPrinter(page_.data(), context,
                                 [sent = std::move(sent)](const CupsResult& result) {
                                     sent(fateOf(result), describe(result));
                                 });
}

PrintJob::PageFate PdfPrintJob::fateOf(const CupsResult& result)
{
    switch (result.outcome) {
    case CupsResult::Outcome::Printed:
        return PageFate::Printed;
    case CupsResult::Outcome::NoAnswerAfterSending:
        return PageFate::Unknown;
    default:
        break;
    }
    return PageFate::NotPrinted;
}

QString PdfPrintJob::describe(const CupsResult& result)
{
    using Outcome = CupsResult::Outcome;
    switch (result.outcome) {
    case Outcome::Printed:
        return {};
    case Outcome::NotInstalled:
        return result.problem;
    case Outcome::NoPrintSystem:
        return tr("The print system of this computer is not running, so no printer can be "
                  "reached.");
    case Outcome::NoPrinter:
        return tr("No printer is set up on this computer.");
    case Outcome::NotAccepting:
        return tr("The printer %1 is not accepting pages.").arg(result.queue);
    case Outcome::Paused:
        return tr("The printer %1 is paused.").arg(result.queue);
    case Outcome::Failed:
        return tr("The printer %1 could not print the page.").arg(result.queue);
    case Outcome::NoAnswerAfterSending:
        //: The print system took the page and then went silent; the program cancelled it as
        //: far as it could. %1 is the printer's name.
        return tr("The printer %1 took the page but then stopped answering. The page may still "
                  "come out later, so look at the printer before you try again.")
            .arg(result.queue);
    case Outcome::NoAnswer:
        break;
    }
    return tr("The printer does not answer.");
}

QString PdfPrintJob::describe(FileInPlace::Problem problem) const
{
    const QString path = QFileInfo(pdfFile_).filePath();
    switch (problem) {
    case FileInPlace::Problem::None:
        return {};
    case FileInPlace::Problem::IsLink:
        return tr("%1 is a link to another file, so the page was not written there.").arg(path);
    case FileInPlace::Problem::IsFolder:
        return tr("%1 is a folder, so the page was not written there.").arg(path);
    case FileInPlace::Problem::NotPlainFile:
        return tr("%1 is not a plain file, so the page was not written there.").arg(path);
    case FileInPlace::Problem::CannotWrite:
        break;
    }
    return tr("The page could not be written to %1.").arg(path);
}

} // namespace toolkit
