#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <sys/types.h>

namespace tallowmere {

// The teacher's record of one printed page, filed beside its PDF. It tells what the page
// says and how the pupil came to it, never the words the pupil typed into the blanks.
struct PageRecord {
    QDateTime when;
    QString pupilNames;
    // The account that filed the page, by its name (uidName).
    QString account;
    int goes = 0;
    // The page's PDF, in the same folder.
    QString fileName;
    // From the names' confirmation to the printed page; -1 where the road did not start at the
    // welcome screen.
    qint64 seconds = -1;
    // For each check of the word fill, in order, the numbers (1 to 13) of the blanks wrong then.
    QList<QList<int>> wrongBlanks;
    bool diagramShortcut = false;
    bool wordFillShortcut = false;

    friend bool operator==(const PageRecord&, const PageRecord&) = default;
};

// An account's name, or "uid 1234" for an account that has none on this computer.
QString uidName(uid_t uid);

// The record's own file name beside its PDF's: "... Ann & Bo (2).result.csv".
QString recordFileName(const QString& pdfName);
inline constexpr const char* recordSuffix = ".result.csv";

// The record as a file: a line naming the columns, then the record's line, both ending in a
// line break, so that a file cut short is never taken for a whole one. The column names are the
// format's own and never translated; a spreadsheet opens it as UTF-8.
QByteArray recordFile(const PageRecord& record);
// The record's cells, as the results list has them too.
QStringList recordCells(const PageRecord& record);
// The column names, in the record's order.
QStringList recordColumns();

// A record read back from its file; nothing, with why it is not one, otherwise.
enum class RecordProblem { None, NotText, CutOff, NotARecord, NotOneRecord, Damaged };
struct ReadRecord {
    std::optional<PageRecord> record;
    RecordProblem problem = RecordProblem::None;
};
ReadRecord readRecord(const QByteArray& file);

// Reads RFC 4180 text: lines of cells, quoted cells with their doubled quotes and line breaks,
// each line ended by CRLF or LF. Nothing when a quote is left open or the text does not end in
// a line break (a file cut short).
std::optional<QList<QStringList>> parseCsv(const QString& text);

// A cell as it was before csvCell kept a formula as text.
QString uncsvCell(const QString& cell);

// "1: 3 7; 2: 7; 3:" and back.
QString wrongBlanksCell(const QList<QList<int>>& wrongBlanks);
std::optional<QList<QList<int>>> wrongBlanksFromCell(const QString& cell);

} // namespace tallowmere
