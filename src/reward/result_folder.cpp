#include "result_folder.h"

#include "toolkit/pdf_print_job.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRandomGenerator>
#include <QTextBoundaryFinder>
#include <QThread>
#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tallowmere {

namespace {

// A file descriptor that closes itself.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

// A name of 80 characters is still readable in a file manager, and 200 bytes of it leave room
// for the date, a copy number and ".pdf" within the 255 bytes a file name may have.
constexpr qsizetype mostNameCharacters = 80;
constexpr qsizetype mostNameBytes = 200;
// A name longer than this is cut before it is cleaned: no more of it could reach the file name.
constexpr qsizetype mostNameLooked = 4096;
constexpr int mostCopies = 9999;
constexpr int lockPatienceMs = 5000;
constexpr int lockRetryMs = 20;
// A drop-box folder lets pupils add files without listing it; where the system allows, the
// folder is opened for finding names in it only, which needs no right to read it.
#ifdef O_PATH
constexpr int searchOnly = O_PATH;
#else
constexpr int searchOnly = O_RDONLY;
#endif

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

// Characters that make a terminal act rather than show (escape sequences when a teacher types
// the list out) become the replacement character; tabs and line breaks stay, quoted.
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

bool startsLikeAFormula(const QString& cell)
{
    if (cell.isEmpty())
        return false;
    // The full-width forms too: some spreadsheets read them as the ASCII ones.
    static const QString starters = QStringLiteral("=+-@\t\r\uFF1D\uFF0B\uFF0D\uFF20");
    return starters.contains(cell.front());
}

bool linksUnsupported(int error)
{
    return error == EPERM || error == EOPNOTSUPP || error == ENOSYS;
}

QByteArray scratchName()
{
    return ".tallowmere-" +
           QByteArray::number(QRandomGenerator::system()->generate64(), 16).rightJustified(16, '0');
}

bool writeWhole(int fd, const QByteArray& bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t wrote = ::write(fd, bytes.constData() + done, bytes.size() - done);
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0) {
            if (wrote == 0)
                errno = ENOSPC;
            return false;
        }
        done += wrote;
    }
    return true;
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

QString csvCell(const QString& text)
{
    QString cell = withoutTerminalControls(text);
    if (startsLikeAFormula(cell))
        cell.prepend(QLatin1Char('\''));
    static const QString needQuotes = QStringLiteral(",\"\r\n");
    if (std::any_of(cell.cbegin(), cell.cend(), [](QChar c) { return needQuotes.contains(c); })) {
        cell.replace(QLatin1String("\""), QLatin1String("\"\""));
        cell = QLatin1Char('"') + cell + QLatin1Char('"');
    }
    return cell;
}

QByteArray resultCsvLine(const PrintedResult& result, const QString& fileName)
{
    const QStringList cells{
        QLocale::c().toString(result.when, QStringLiteral("yyyy-MM-dd HH:mm:ss")),
        csvCell(result.pupilNames), QString::number(result.goes),
        csvCell(resultVerdict(result.goes)), csvCell(fileName)};
    return (cells.join(QLatin1Char(',')) + QStringLiteral("\r\n")).toUtf8();
}

ResultFolder::ResultFolder(const QString& path) : path_(path)
{
    if (path.isEmpty()) {
        failForErrno(ENOENT);
        return;
    }
    // The folder itself may be a link the teacher made on purpose; it is followed once here.
    folder_ = ::open(QFile::encodeName(path).constData(), searchOnly | O_DIRECTORY | O_CLOEXEC);
    if (folder_ < 0)
        failForErrno(errno);
}

ResultFolder::~ResultFolder()
{
    if (folder_ >= 0)
        ::close(folder_);
}

bool ResultFolder::fail(const QString& message)
{
    error_ = message + QStringLiteral("\n\n") + tr("Please tell your teacher.");
    return false;
}

bool ResultFolder::failForErrno(int error)
{
    const QString folder = QDir::toNativeSeparators(path_);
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

QString ResultFolder::makeScratchFolder()
{
    if (!isOpen())
        return {};
    for (int tries = 0; tries < 100; ++tries) {
        const QByteArray name = scratchName();
        if (::mkdirat(folder_, name.constData(), 0700) == 0)
            return path_ + QLatin1Char('/') + QString::fromLatin1(name);
        if (errno != EEXIST)
            break;
    }
    failForErrno(errno);
    return {};
}

// Through the folder's own descriptor and never through a link: a scratch folder swapped for a
// link to elsewhere must not have that place emptied.
void ResultFolder::removeScratchFolder(const QString& scratch)
{
    const QByteArray name = QFile::encodeName(QFileInfo(scratch).fileName());
    const int inside =
        ::openat(folder_, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (inside < 0)
        return;
    DIR* entries = ::fdopendir(inside);
    if (!entries) {
        ::close(inside);
        return;
    }
    while (const dirent* entry = ::readdir(entries)) {
        if (qstrcmp(entry->d_name, ".") != 0 && qstrcmp(entry->d_name, "..") != 0)
            ::unlinkat(inside, entry->d_name, 0);
    }
    ::closedir(entries);
    ::unlinkat(folder_, name.constData(), AT_REMOVEDIR);
}

std::optional<QString> ResultFolder::publish(const QString& finishedPage,
                                             const PrintedResult& result, Publishing how)
{
    if (!isOpen())
        return {};
    const QFileInfo page(finishedPage);
    const Descriptor scratch(
        ::open(QFile::encodeName(page.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    const QByteArray source = QFile::encodeName(page.fileName());
    struct stat written {};
    if (scratch.get() < 0 ||
        ::fstatat(scratch.get(), source.constData(), &written, AT_SYMLINK_NOFOLLOW) != 0) {
        failForErrno(errno);
        return {};
    }
    if (!S_ISREG(written.st_mode)) {
        fail(tr("The page could not be saved in the results folder \"%1\".")
                 .arg(QDir::toNativeSeparators(path_)));
        return {};
    }
    for (int copy = 1; copy <= mostCopies; ++copy) {
        const QString name = resultFileName(result.when, result.pupilNames, copy);
        const QByteArray target = QFile::encodeName(name);
        if (how == Publishing::Link) {
            // A hard link never replaces what stands under the name, and the page appears
            // whole or not at all.
            if (::linkat(scratch.get(), source.constData(), folder_, target.constData(), 0) == 0) {
                ::unlinkat(scratch.get(), source.constData(), 0);
                return name;
            }
            if (errno == EEXIST)
                continue;
            if (!linksUnsupported(errno)) {
                failForErrno(errno);
                return {};
            }
            how = Publishing::Reservation;
        }
        // Claim the name with an empty file of our own, then move the page over it.
        const int reserved = ::openat(folder_, target.constData(),
                                      O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (reserved < 0) {
            if (errno == EEXIST)
                continue;
            failForErrno(errno);
            return {};
        }
        ::close(reserved);
        if (::renameat(scratch.get(), source.constData(), folder_, target.constData()) == 0)
            return name;
        const int error = errno;
        ::unlinkat(folder_, target.constData(), 0);
        failForErrno(error);
        return {};
    }
    failForErrno(EEXIST);
    return {};
}

// The results list opened for appending, never through a link and never a FIFO, a device or a
// file with a second name elsewhere; -1 with the error set. A teacher may make the list
// write-only for the pupils, so that none reads another's line: then it is opened for writing
// alone.
int ResultFolder::openList()
{
    constexpr int how = O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    int list = ::openat(folder_, listName, O_RDWR | how, 0666);
    if (list < 0 && errno == EACCES)
        list = ::openat(folder_, listName, O_WRONLY | how, 0666);
    struct stat file {};
    if (list >= 0 && ::fstat(list, &file) == 0 && S_ISREG(file.st_mode) && file.st_nlink == 1)
        return list;
    const int error = errno;
    if (list >= 0)
        ::close(list);
    if (list >= 0 || error == ELOOP || error == ENXIO || error == EISDIR) {
        fail(tr(R"("%1" in the results folder "%2" is not a plain file, so it was left alone.)")
                 .arg(QString::fromLatin1(listName), QDir::toNativeSeparators(path_)));
    } else {
        failForErrno(error);
    }
    return -1;
}

// One line, written whole under the lock: a header first in a new list, and a line break first
// when the last line was left without one. A write that fails part way is taken back.
bool ResultFolder::appendLine(int list, const QByteArray& line)
{
    struct stat file {};
    if (::fstat(list, &file) != 0)
        return failForErrno(errno);
    QByteArray bytes;
    if (file.st_size == 0) {
        const QStringList header{tr("Date and time"), tr("Names"), tr("Goes"), tr("Verdict"),
                                 tr("File")};
        QStringList cells;
        for (const QString& title : header)
            cells << csvCell(title);
        // The byte order mark tells spreadsheets that the names are UTF-8.
        bytes = "\xEF\xBB\xBF" + (cells.join(QLatin1Char(',')) + QStringLiteral("\r\n")).toUtf8();
    } else {
        // A list opened for writing alone cannot be read back: its last line is taken as whole.
        char last = '\n';
        if (::pread(list, &last, 1, file.st_size - 1) != 1 && errno != EBADF)
            return failForErrno(errno);
        if (last != '\n')
            bytes = "\r\n";
    }
    bytes += line;
    if (writeWhole(list, bytes) && ::fsync(list) == 0)
        return true;
    const int error = errno;
    if (::ftruncate(list, file.st_size) == 0)
        ::fsync(list);
    return failForErrno(error);
}

std::optional<QString> ResultFolder::file(const QString& finishedPage, const PrintedResult& result)
{
    if (!isOpen())
        return {};
    const Descriptor list(openList());
    if (list.get() < 0)
        return {};
    // Another program filing a page holds the lock only for a moment; one that never lets go
    // must not freeze this one.
    const QDeadlineTimer patience(lockPatienceMs);
    while (::flock(list.get(), LOCK_EX | LOCK_NB) != 0) {
        if ((errno != EWOULDBLOCK && errno != EINTR) || patience.hasExpired()) {
            fail(tr("The results list in \"%1\" is in use by another program. Try again in a "
                    "moment.")
                     .arg(QDir::toNativeSeparators(path_)));
            return {};
        }
        QThread::msleep(lockRetryMs);
    }
    std::optional<QString> name = publish(finishedPage, result, ResultFolder::Publishing::Link);
    if (!name)
        return {};
    if (!appendLine(list.get(), resultCsvLine(result, *name))) {
        // A page without its line would be a result the teacher's list does not know of.
        ::unlinkat(folder_, QFile::encodeName(*name).constData(), 0);
        return {};
    }
    return name;
}

ResultFolderJob::ResultFolderJob(const QString& folder, PrintedResult result, PdfJobMaker makeJob)
    : folder_(folder), result_(std::move(result)), makeJob_(std::move(makeJob))
{
    if (!makeJob_)
        makeJob_ = [](const QString& pdf) { return std::make_unique<toolkit::PdfPrintJob>(pdf); };
}

ResultFolderJob::~ResultFolderJob()
{
    dropScratch();
}

void ResultFolderJob::dropScratch()
{
    // The inner job lets go of its file before the folder goes.
    job_.reset();
    if (!scratch_.isEmpty())
        folder_.removeScratchFolder(scratch_);
    scratch_.clear();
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
    scratch_ = folder_.makeScratchFolder();
    if (scratch_.isEmpty()) {
        error_ = folder_.error();
        return false;
    }
    job_ = makeJob_(scratch_ + QStringLiteral("/page.pdf"));
    if (!job_->begin()) {
        error_ = notWritten();
        dropScratch();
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
    const bool written = job_->end();
    job_.reset();
    std::optional<QString> name;
    if (written)
        name = folder_.file(scratch_ + QStringLiteral("/page.pdf"), result_);
    dropScratch();
    if (!written) {
        error_ = notWritten();
        return false;
    }
    if (!name) {
        error_ = folder_.error();
        return false;
    }
    fileName_ = *name;
    return true;
}

} // namespace tallowmere
