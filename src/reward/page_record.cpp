/*
 * Turns one page record into a two-line CSV file and back. Writing takes the record through its
 * cells, joined with commas under a line of column names, to UTF-8 bytes. Reading runs the other
 * way and stops at the first stage that fails: text, CSV, columns, number of lines, then values,
 * each with its own problem code. The column order is shared by recordColumns, recordCells and the
 * cell indexes in readRecord, so a change to one has to be made in all three.
 */
#include "page_record.h"

#include "result_folder.h"

#include <QLocale>
#include <QRegularExpression>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace tallowmere {

namespace {

const QString dateFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");
// The highest blank number that wrongBlanksFromCell accepts; a 0 or a 14 makes it give nothing.
constexpr int blanks = 13;

QString yesNo(bool yes)
{
    return yes ? QStringLiteral("yes") : QStringLiteral("no");
}

std::optional<bool> fromYesNo(const QString& cell)
{
    if (cell == QLatin1String("yes"))
        return true;
    if (cell == QLatin1String("no"))
        return false;
    return {};
}

// Joins the cells as they are, so text that may hold a comma, quote or line break has to be quoted
// by the caller.
QString csvLine(const QStringList& cells)
{
    return cells.join(QLatin1Char(',')) + QStringLiteral("\r\n");
}

} // namespace

QString uidName(uid_t uid)
{
    // sysconf gives -1 when the system names no limit; the buffer then gets 16384 bytes.
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    // getpwuid_r also returns 0 for an account without an entry, leaving found null, so both are
    // tested. The name lies in buffer and is copied before that is freed.
    if (::getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) == 0 && found)
        return QString::fromLocal8Bit(found->pw_name);
    return QStringLiteral("uid %1").arg(uid);
}

QString recordFileName(const QString& pdfName)
{
    QString base = pdfName;
    if (base.endsWith(QLatin1String(".pdf")))
        base.chop(4);
    return base + QLatin1String(recordSuffix);
}

QStringList recordColumns()
{
    return {QStringLiteral("Date and time"),    QStringLiteral("Names"),
            QStringLiteral("Account"),          QStringLiteral("Goes"),
            QStringLiteral("Verdict"),          QStringLiteral("File"),
            QStringLiteral("Seconds to print"), QStringLiteral("Wrong blanks at each check"),
            QStringLiteral("Diagram shortcut"), QStringLiteral("Word fill shortcut")};
}

QString wrongBlanksCell(const QList<QList<int>>& wrongBlanks)
{
    QStringList checks;
    for (qsizetype check = 0; check < wrongBlanks.size(); ++check) {
        QStringList numbers;
        for (int blank : wrongBlanks[check])
            numbers << QString::number(blank);
        // A check with no wrong blanks still leaves its number and colon, so the count of checks
        // survives the way back.
        checks << (QString::number(check + 1) + QLatin1Char(':') +
                   (numbers.isEmpty() ? QString()
                                      : QLatin1Char(' ') + numbers.join(QLatin1Char(' '))));
    }
    return checks.join(QStringLiteral("; "));
}

std::optional<QList<QList<int>>> wrongBlanksFromCell(const QString& cell)
{
    QList<QList<int>> wrongBlanks;
    if (cell.isEmpty())
        return wrongBlanks;
    static const QRegularExpression check(QStringLiteral("^(\\d+):((?: \\d+)*)$"));
    for (const QString& part : cell.split(QStringLiteral("; "))) {
        const QRegularExpressionMatch match = check.match(part);
        // Checks must be numbered 1, 2, 3 without a gap: in "1: 3; 3: 7" the second part says 3
        // while one check is stored, so 2 was due and the whole cell is refused. A number too
        // large for an int reads as 0 and fails here too.
        if (!match.hasMatch() || match.captured(1).toInt() != wrongBlanks.size() + 1)
            return {};
        QList<int> wrong;
        for (const QString& number :
             match.captured(2).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const int blank = number.toInt();
            if (blank < 1 || blank > blanks)
                return {};
            wrong << blank;
        }
        wrongBlanks << wrong;
    }
    return wrongBlanks;
}

QStringList recordCells(const PageRecord& record)
{
    return {QLocale::c().toString(record.when, dateFormat),
            csvCell(record.pupilNames),
            csvCell(record.account),
            QString::number(record.goes),
            csvCell(resultVerdict(record.goes)),
            csvCell(record.fileName),
            record.seconds < 0 ? QString() : QString::number(record.seconds),
            wrongBlanksCell(record.wrongBlanks),
            yesNo(record.diagramShortcut),
            yesNo(record.wordFillShortcut)};
}

QByteArray recordFile(const PageRecord& record)
{
    // The byte order mark tells spreadsheets that the names are UTF-8.
    return "\xEF\xBB\xBF" + (csvLine(recordColumns()) + csvLine(recordCells(record))).toUtf8();
}

std::optional<QList<QStringList>> parseCsv(const QString& text)
{
    QList<QStringList> lines;
    QStringList cells;
    QString cell;
    bool quoted = false;
    // Starts true so that empty text gives an empty list rather than nothing; after that, only a
    // line break outside quotes sets it again.
    bool lineEnded = true;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        lineEnded = false;
        if (quoted) {
            // Inside quotes, commas and line breaks are plain text. Of two quotes in a row one is
            // kept, so "a""b" reads as a"b; a single one closes the quoted part.
            if (c != QLatin1Char('"'))
                cell += c;
            else if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('"'))
                cell += text.at(++i);
            else
                quoted = false;
        } else if (c == QLatin1Char('"') && cell.isEmpty()) {
            // A quote opens a quoted part only while the cell is still empty; later in an unquoted
            // cell it is kept as a character.
            quoted = true;
        } else if (c == QLatin1Char(',')) {
            cells << std::exchange(cell, QString());
        } else if (c == QLatin1Char('\n') || (c == QLatin1Char('\r') && i + 1 < text.size() &&
                                              text.at(i + 1) == QLatin1Char('\n'))) {
            // CRLF counts as one line break, so its LF is skipped; a CR without an LF stays in the
            // cell.
            if (c == QLatin1Char('\r'))
                ++i;
            cells << std::exchange(cell, QString());
            lines << std::exchange(cells, QStringList());
            lineEnded = true;
        } else {
            cell += c;
        }
    }
    if (quoted || !lineEnded)
        return {};
    return lines;
}

QString uncsvCell(const QString& cell)
{
    // The apostrophe goes only when one of these characters follows it: '=1 becomes =1, while 'tis
    // and a lone apostrophe stay as they are.
    static const QString guarded = QStringLiteral("'=+-@\t\r\uFF1D\uFF0B\uFF0D\uFF20");
    if (cell.size() > 1 && cell.front() == QLatin1Char('\'') && guarded.contains(cell.at(1)))
        return cell.mid(1);
    return cell;
}

ReadRecord readRecord(const QByteArray& file)
{
    QByteArray bytes = file;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    const QString text = QString::fromUtf8(bytes);
    // fromUtf8 puts U+FFFD in place of bytes it cannot decode, so damaged text no longer encodes
    // to the same bytes.
    if (text.toUtf8() != bytes)
        return {{}, RecordProblem::NotText};
    const std::optional<QList<QStringList>> lines = parseCsv(text);
    if (!lines)
        return {{}, RecordProblem::CutOff};
    if (lines->isEmpty() || lines->first() != recordColumns())
        return {{}, RecordProblem::NotARecord};
    // The cells are taken by position below, so their number has to be right first.
    if (lines->size() != 2 || lines->at(1).size() != recordColumns().size())
        return {{}, RecordProblem::NotOneRecord};
    const QStringList& cells = lines->at(1);
    PageRecord record;
    record.when = QLocale::c().toDateTime(cells[0], dateFormat);
    record.pupilNames = uncsvCell(cells[1]);
    record.account = uncsvCell(cells[2]);
    bool goesRead = false;
    record.goes = cells[3].toInt(&goesRead);
    // Cell 4, the verdict, is passed over: recordCells works it out from the goes.
    record.fileName = uncsvCell(cells[5]);
    bool secondsRead = cells[6].isEmpty();
    // recordCells writes a negative time as an empty cell, so an empty one counts as read and
    // gives -1.
    record.seconds = secondsRead ? -1 : cells[6].toLongLong(&secondsRead);
    const std::optional<QList<QList<int>>> wrong = wrongBlanksFromCell(cells[7]);
    const std::optional<bool> diagram = fromYesNo(cells[8]);
    const std::optional<bool> wordFill = fromYesNo(cells[9]);
    // The optionals must be tested before they are dereferenced below. One bad value refuses the
    // whole record, so no caller gets a half-filled one.
    if (!record.when.isValid() || !goesRead || record.goes < 0 || !secondsRead || !wrong ||
        !diagram || !wordFill || !record.fileName.endsWith(QLatin1String(".pdf")) ||
        record.fileName.contains(QLatin1Char('/')))
        return {{}, RecordProblem::Damaged};
    record.wrongBlanks = *wrong;
    record.diagramShortcut = *diagram;
    record.wordFillShortcut = *wordFill;
    return {record, RecordProblem::None};
}

} // namespace tallowmere
