#include "result_folder.h"

#include "state/pupil_state.h"
#include "toolkit/pdf_print_job.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

namespace tallowmere {

namespace {

// A name of 80 characters is still readable in a file manager, and 200 bytes of it leave room
// for the date, a copy number and ".pdf" within the 255 bytes a file name may have.
constexpr qsizetype mostNameCharacters = 80;
constexpr qsizetype mostNameBytes = 200;
// A name longer than this is cut before it is cleaned: no more of it could reach the file name.
constexpr qsizetype mostNameLooked = 4096;
constexpr int mostCopies = 9999;
// Characters a file name must not hold, here or on the Windows computers that may read the
// folder over the network, and the ones that only look like a slash or a backslash.
bool breaksAFileName(char32_t c)
{
    static constexpr char32_t forbidden[] = {U'/',      U'\\',     U':',      U'*',     U'?',
                                             U'"',      U'<',      U'>',      U'|',     U'\u2044',
                                             U'\u2215', U'\u29F8', U'\uFF0F', U'\uFF3C'};
    return std::find(std::begin(forbidden), std::end(forbidden), c) != std::end(forbidden);
}

// Control, format (bidi controls, zero-width characters), private and unassigned characters
// would make a name that reads differently from what it is, or not at all.
bool invisible(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_PrivateUse:
    case QChar::Other_NotAssigned:
        return true;
    default:
        return false;
    }
}

bool trimmedFromTheEnds(QChar c)
{
    // A leading dot would hide the file; a trailing one Windows drops.
    return c == QLatin1Char(' ') || c == QLatin1Char('.');
}

QString trimEnds(const QString& text)
{
    qsizetype from = 0;
    while (from < text.size() && trimmedFromTheEnds(text.at(from)))
        ++from;
    qsizetype to = text.size();
    while (to > from && trimmedFromTheEnds(text.at(to - 1)))
        --to;
    return text.mid(from, to - from);
}

// Every white space becomes one plain space, runs of them one space; invisible characters go
// and separators become spaces.
QString cleanedForAFileName(const QString& names)
{
    QString looked = names.left(mostNameLooked);
    if (!looked.isEmpty() && looked.back().isHighSurrogate())
        looked.chop(1);
    QString cleaned;
    bool spaceDue = false;
    for (char32_t c : looked.normalized(QString::NormalizationForm_C).toUcs4()) {
        if (QChar::isSpace(c) || breaksAFileName(c)) {
            spaceDue = !cleaned.isEmpty();
            continue;
        }
        if (invisible(c))
            continue;
        if (spaceDue)
            cleaned += QLatin1Char(' ');
        spaceDue = false;
        cleaned += QString::fromUcs4(&c, 1);
    }
    return trimEnds(cleaned);
}

// Cut at a character boundary, never inside a letter with its accents, and marked with an
// ellipsis.
QString cappedForAFileName(const QString& names)
{
    const auto fits = [](const QString& text, qsizetype characters, qsizetype bytes) {
        return text.toUcs4().size() <= characters && text.toUtf8().size() <= bytes;
    };
    if (fits(names, mostNameCharacters, mostNameBytes))
        return names;
    const QString ellipsis(QChar(0x2026));
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, names);
    qsizetype kept = 0;
    for (qsizetype next = graphemes.toNextBoundary(); next > 0; next = graphemes.toNextBoundary()) {
        if (!fits(names.left(next), mostNameCharacters - 1,
                  mostNameBytes - ellipsis.toUtf8().size()))
            break;
        kept = next;
    }
    return trimEnds(names.left(kept)) + ellipsis;
}

bool startsLikeAFormula(const QString& cell)
{
    if (cell.isEmpty())
        return false;
    // The full-width forms too: some spreadsheets read them as the ASCII ones.
    static const QString starters = QStringLiteral("=+-@\t\r\uFF1D\uFF0B\uFF0D\uFF20");
    // A leading apostrophe too, so that reading a cell back takes away only what was added.
    if (cell.front() == QLatin1Char('\''))
        return true;
    return starters.contains(cell.front());
}

} // namespace

QString resultVerdict(int goes)
{
    if (goes == 1)
        return ResultFolder::tr("Well Done!");
    if (goes > 1 && goes < 4)
        return ResultFolder::tr("not bad at all");
    return ResultFolder::tr("a bit more revision");
}

QString resultFileName(const QDateTime& when, const QString& pupilNames, int copy)
{
    QString name = QLocale::c().toString(when, QStringLiteral("yyyy-MM-dd_HH-mm-ss"));
    const QString names = cappedForAFileName(cleanedForAFileName(pupilNames));
    if (!names.isEmpty())
        name += QLatin1Char(' ') + names;
    if (copy > 1)
        name += QStringLiteral(" (%1)").arg(copy);
    return name + QStringLiteral(".pdf");
}

QString withoutTerminalControls(const QString& text)
{
    QString shown = text;
    for (QChar& c : shown) {
        const char16_t u = c.unicode();
        const bool kept = u == u'\t' || u == u'\n' || u == u'\r';
        if (!kept && (u < 0x20 || (u >= 0x7F && u <= 0x9F)))
            c = QChar::ReplacementCharacter;
    }
    return shown;
}

QString csvCell(const QString& text)
{
    QString cell = withoutTerminalControls(text);
    if (startsLikeAFormula(cell))
        cell.prepend(QLatin1Char('\''));
    return csvQuoted(cell);
}

QString csvQuoted(const QString& text)
{
    QString cell = withoutTerminalControls(text);
    static const QString needQuotes = QStringLiteral(",\"\r\n");
    if (std::any_of(cell.cbegin(), cell.cend(), [](QChar c) { return needQuotes.contains(c); })) {
        cell.replace(QLatin1String("\""), QLatin1String("\"\""));
        cell = QLatin1Char('"') + cell + QLatin1Char('"');
    }
    return cell;
}

PageRecord recordOfThisPupil(const QString& pupilNames, int goes)
{
    const PupilRoad& road = gPupilRoad;
    PageRecord record;
    record.when = QDateTime::currentDateTime();
    record.pupilNames = pupilNames;
    record.account = uidName(::getuid());
    record.goes = goes;
    record.wrongBlanks = road.wrongBlanks;
    record.diagramShortcut = road.diagramShortcut;
    record.wordFillShortcut = road.wordFillShortcut;
    if (road.sinceNamesConfirmed.isValid())
        record.seconds = road.sinceNamesConfirmed.elapsed() / 1000;
    return record;
}

ResultFolder::ResultFolder(const QString& path) : folder_(path)
{
    if (!folder_.isOpen()) {
        failForErrno(folder_.openError());
        return;
    }
    const mode_t mode = folder_.status().st_mode;
    // Where other pupils may write, only the sticky bit keeps them from removing or renaming a
    // page they do not own, and only the set-group-ID bit gives each page the teacher's group.
    if (isShared() && ((mode & S_ISVTX) == 0 || (mode & S_ISGID) == 0)) {
        //: Told when the teacher's shared results folder lacks the set-up that keeps pages safe.
        fail(tr("The results folder \"%1\" is shared, but not set up to keep each pupil's pages "
                "from the others: it needs the set-group-ID and sticky bits (chmod 3773).")
                 .arg(QDir::toNativeSeparators(path)));
        return;
    }
    usable_ = true;
}

// Others may write in it, or a group that is not its owner's own.
bool ResultFolder::isShared() const
{
    const struct stat folder = folder_.status();
    if ((folder.st_mode & S_IWOTH) != 0)
        return true;
    if ((folder.st_mode & S_IWGRP) == 0)
        return false;
    const passwd* owner = ::getpwuid(folder.st_uid);
    return !owner || owner->pw_gid != folder.st_gid;
}

bool ResultFolder::fail(const QString& message)
{
    error_ = message + QStringLiteral("\n\n") + tr("Please tell your teacher.");
    return false;
}

bool ResultFolder::failForErrno(int error)
{
    const QString folder = QDir::toNativeSeparators(path());
    switch (error) {
    case ENOENT:
        return fail(tr("The results folder \"%1\" does not exist.").arg(folder));
    case ENOTDIR:
        return fail(tr("The results folder \"%1\" is not a folder.").arg(folder));
    case EACCES:
    case EPERM:
    case EROFS:
        return fail(tr("The results folder \"%1\" cannot be written to.").arg(folder));
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return fail(tr("The results folder \"%1\" is full.").arg(folder));
    default:
        return fail(tr("The page could not be saved in the results folder \"%1\": %2.")
                        .arg(folder, qt_error_string(error)));
    }
}

int ResultFolder::fileUnder(const QString& name, const QByteArray& pdf, PageRecord& record,
                            toolkit::NewFile::Naming how)
{
    const QByteArray pageName = QFile::encodeName(name);
    toolkit::NewFile page(folder_);
    if (const int error = page.write(pdf, filedMode); error != 0)
        return error;
    if (const int error = page.addAs(pageName, how); error != 0)
        return error;
    record.fileName = name;
    toolkit::NewFile recordFile(folder_);
    int error = recordFile.write(tallowmere::recordFile(record), filedMode);
    if (error == 0)
        error = recordFile.addAs(QFile::encodeName(recordFileName(name)), how);
    // A page without its record would be a result the teacher's collection does not know of.
    if (error != 0)
        ::unlinkat(folder_.descriptor(), pageName.constData(), 0);
    return error;
}

std::optional<QString> ResultFolder::file(const QByteArray& pdf, PageRecord record,
                                          toolkit::NewFile::Naming how)
{
    if (!isOpen())
        return {};
    for (int copy = 1; copy <= mostCopies; ++copy) {
        const QString name = resultFileName(record.when, record.pupilNames, copy);
        const int error = fileUnder(name, pdf, record, how);
        if (error == 0)
            return name;
        if (error != EEXIST) {
            failForErrno(error);
            return {};
        }
    }
    failForErrno(EEXIST);
    return {};
}

namespace {

// The page drawn as PDF in memory by the program's own print job, never sent to a printer.
class InMemoryPdfJob : public PdfPageJob {
public:
    bool begin() override { return job_.begin(); }
    void setFontSize(qreal points) override { job_.setFontSize(points); }
    void setX(int twips) override { job_.setX(twips); }
    void printLine(const QString& text) override { job_.printLine(text); }
    int linesFor(const QString& text) const override { return job_.linesFor(text); }
    bool end() override
    {
        pdf_ = job_.endAsPdf();
        return !pdf_.isEmpty();
    }
    QString error() const override { return job_.error(); }
    QByteArray pdf() const override { return pdf_; }

private:
    toolkit::PdfPrintJob job_;
    QByteArray pdf_;
};

} // namespace

ResultFolderJob::ResultFolderJob(const QString& folder, PageRecord record, PageJobMaker makeJob)
    : folder_(folder), record_(std::move(record)), makeJob_(std::move(makeJob))
{
    if (!makeJob_)
        makeJob_ = [] { return std::make_unique<InMemoryPdfJob>(); };
}

QString ResultFolderJob::notWritten() const
{
    return tr("The page could not be written in the results folder \"%1\". It may be full.")
               .arg(QDir::toNativeSeparators(folder_.path())) +
           QStringLiteral("\n\n") + ResultFolder::tr("Please tell your teacher.");
}

bool ResultFolderJob::begin()
{
    if (!folder_.isOpen()) {
        error_ = folder_.error();
        return false;
    }
    job_ = makeJob_();
    if (!job_->begin()) {
        error_ = notWritten();
        job_.reset();
        return false;
    }
    return true;
}

void ResultFolderJob::setFontSize(qreal points)
{
    job_->setFontSize(points);
}

void ResultFolderJob::setX(int twips)
{
    job_->setX(twips);
}

void ResultFolderJob::printLine(const QString& text)
{
    job_->printLine(text);
}

bool ResultFolderJob::end()
{
    const bool drawn = job_->end();
    const QByteArray pdf = job_->pdf();
    job_.reset();
    if (!drawn) {
        error_ = notWritten();
        return false;
    }
    const std::optional<QString> name = folder_.file(pdf, record_);
    if (!name) {
        error_ = folder_.error();
        return false;
    }
    fileName_ = *name;
    return true;
}

} // namespace tallowmere
