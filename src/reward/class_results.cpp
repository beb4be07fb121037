#include "class_results.h"

#include "result_folder.h"
#include "toolkit/file_in_place.h"
#include "toolkit/typed_text.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QHashSeed>
#include <QMap>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <cerrno>

namespace tallowmere {

namespace {

constexpr int blanks = 13;
constexpr mode_t collectedMode = 0640;
const QByteArray byteOrderMark("\xEF\xBB\xBF");

// The columns of the list written before pages had records of their own.
constexpr int earlierColumns = 5;

enum Column { When, Names, Account, Goes, Verdict, File, Seconds, Wrong, Diagram, WordFill };

QString shown(const QString& text)
{
    return withoutTerminalControls(text);
}

QString shownName(const QByteArray& name)
{
    return shown(QFile::decodeName(name));
}

// A cell read back from a list, written again as it stood: kept from being a formula only where
// it never was.
QString keptCell(const QString& cell)
{
    return cell.startsWith(QLatin1Char('\'')) ? csvQuoted(cell) : csvCell(cell);
}

QString errorText(int error)
{
    return qt_error_string(error);
}

// An earlier list's lines as cells of today's columns; nothing when it is there but cannot be
// read as a list, so that it is never replaced by one that lost its lines.
std::optional<QList<QStringList>> earlierLines(const toolkit::OpenFolder& folder,
                                               QTextStream& report)
{
    const QString where = QDir::toNativeSeparators(folder.path());
    const std::optional<toolkit::OpenFolder::PlainFile> list =
        folder.readPlainFile(ClassResults::listName, ClassResults::mostListBytes);
    if (!list && errno == ENOENT)
        return QList<QStringList>();
    QByteArray bytes = list ? list->content : QByteArray();
    if (bytes.startsWith(byteOrderMark))
        bytes.remove(0, byteOrderMark.size());
    const std::optional<QList<QStringList>> lines =
        list ? parseCsv(QString::fromUtf8(bytes)) : std::nullopt;
    if (!lines || lines->isEmpty()) {
        //: The collect command's report: an earlier results.csv it cannot read is left alone.
        report << ClassResults::tr("\"%1\" in \"%2\" cannot be read as a results list, so it "
                                   "was left as it is and nothing was written.")
                      .arg(QLatin1String(ClassResults::listName), where)
               << '\n';
        return {};
    }
    QList<QStringList> kept;
    const qsizetype columns = lines->first().size();
    for (const QStringList& cells : lines->mid(1)) {
        if (cells.size() == recordColumns().size() && columns == cells.size()) {
            kept << cells;
        } else if (cells.size() == earlierColumns && columns == earlierColumns) {
            kept << QStringList{cells[0], cells[1],  QString(), cells[2],  cells[3],
                                cells[4], QString(), QString(), QString(), QString()};
        }
    }
    return kept;
}

struct Collection {
    QMap<QString, QStringList> byFile;
    int records = 0;
};

// One record read into the collection, or told as skipped and why.
void collectRecord(const toolkit::OpenFolder& folder, const QByteArray& name,
                   Collection& collection, QTextStream& report)
{
    const auto skip = [&report, &name](const QString& why) {
        //: The collect command's report: a file of the folder it did not take, and why.
        report << ClassResults::tr("Skipped \"%1\": %2.").arg(shownName(name), why) << '\n';
    };
    const std::optional<toolkit::OpenFolder::PlainFile> file =
        folder.readPlainFile(name, ClassResults::mostRecordBytes);
    if (!file) {
        if (errno == ELOOP || errno == EINVAL)
            //: Why a file was skipped: a link, a folder, a FIFO or a device.
            skip(ClassResults::tr("not a plain file"));
        else if (errno == EFBIG)
            skip(ClassResults::tr("too large for a record"));
        else
            skip(errorText(errno));
        return;
    }
    const ReadRecord read = readRecord(file->content);
    if (!read.record) {
        switch (read.problem) {
        case RecordProblem::CutOff:
            skip(ClassResults::tr("cut off before its end"));
            break;
        case RecordProblem::NotText:
        case RecordProblem::NotARecord:
            skip(ClassResults::tr("not a record of a page"));
            break;
        case RecordProblem::NotOneRecord:
        case RecordProblem::Damaged:
        case RecordProblem::None:
            skip(ClassResults::tr("damaged"));
            break;
        }
        return;
    }
    PageRecord record = *read.record;
    if (recordFileName(record.fileName).toUtf8() != name) {
        skip(ClassResults::tr("it names another page, \"%1\"").arg(shown(record.fileName)));
        return;
    }
    // The file's owner, not what the file says, is the account that filed it.
    const QString owner = uidName(file->status.st_uid);
    if (record.account != owner) {
        //: The collect command's report: a record that names an account other than its owner.
        report << ClassResults::tr("\"%1\" says it was filed by %2, but it belongs to %3: it is "
                                   "listed under %3.")
                      .arg(shownName(name), shown(record.account), owner)
               << '\n';
        record.account = owner;
    }
    QStringList cells = recordCells(record);
    for (QString& cell : cells)
        cell = *parseCsv(cell + QLatin1Char('\n'))->first().begin();
    collection.byFile.insert(record.fileName, cells);
    ++collection.records;
}

bool writeInto(const toolkit::OpenFolder& folder, const char* name, const QByteArray& content,
               QTextStream& report)
{
    toolkit::NewFile file(folder);
    int error = file.write(content, collectedMode);
    if (error == 0)
        error = file.replace(name);
    if (error == 0)
        return true;
    const QString where = QDir::toNativeSeparators(folder.path());
    if (error == EPERM || error == EACCES) {
        //: The collect command's report: a file it may not replace, and what to do.
        report << ClassResults::tr("\"%1\" cannot be written in \"%2\": %3. Collect into a "
                                   "folder of your own instead, with --into FOLDER.")
                      .arg(QLatin1String(name), where, errorText(error))
               << '\n';
    } else {
        report << ClassResults::tr(R"("%1" cannot be written in "%2": %3.)")
                      .arg(QLatin1String(name), where, errorText(error))
               << '\n';
    }
    return false;
}

QList<QStringList> inOrder(const QMap<QString, QStringList>& byFile)
{
    QList<QStringList> lines = byFile.values();
    std::stable_sort(lines.begin(), lines.end(), [](const QStringList& a, const QStringList& b) {
        return std::tie(a[When], a[File]) < std::tie(b[When], b[File]);
    });
    return lines;
}

} // namespace

int ClassResults::collect(const QString& folder, const QString& output, QTextStream& report)
{
    const toolkit::OpenFolder drop(folder, toolkit::OpenFolder::Access::Listing);
    const QString where = QDir::toNativeSeparators(folder);
    if (!drop.isOpen()) {
        //: The collect command's report: the folder named on its command line cannot be opened.
        report << tr("The results folder \"%1\" cannot be opened: %2.")
                      .arg(where, errorText(drop.openError()))
               << '\n';
        return 1;
    }
    const std::optional<QList<QByteArray>> names = drop.names();
    if (!names) {
        //: The collect command's report: the teacher's account may not list the folder.
        report << tr("The results folder \"%1\" cannot be listed: %2. The teacher's account "
                     "needs to be in the folder's group, and the group needs to read it.")
                      .arg(where, errorText(errno))
               << '\n';
        return 1;
    }
    std::optional<toolkit::OpenFolder> elsewhere;
    if (!output.isEmpty())
        elsewhere.emplace(output, toolkit::OpenFolder::Access::Listing);
    const toolkit::OpenFolder& into = elsewhere ? *elsewhere : drop;
    if (!into.isOpen()) {
        report << tr("The folder \"%1\" cannot be opened: %2.")
                      .arg(QDir::toNativeSeparators(output), errorText(into.openError()))
               << '\n';
        return 1;
    }

    Collection collection;
    const std::array<const toolkit::OpenFolder*, 2> lists{&drop, elsewhere ? &*elsewhere : nullptr};
    for (const toolkit::OpenFolder* list : lists) {
        if (!list)
            continue;
        const std::optional<QList<QStringList>> kept = earlierLines(*list, report);
        if (!kept)
            return 1;
        for (const QStringList& cells : *kept)
            collection.byFile.insert(cells[File], cells);
    }
    for (const QByteArray& name : *names) {
        if (name.endsWith(recordSuffix)) {
            collectRecord(drop, name, collection, report);
        } else if (name.endsWith(".pdf") && name != overviewName) {
            if (!names->contains(recordFileName(QFile::decodeName(name)).toUtf8()))
                //: Why a PDF in the results folder was skipped: the program files none alone.
                report << tr("Skipped \"%1\": %2.")
                              .arg(shownName(name), tr("a page without its record"))
                       << '\n';
        } else if (name != listName) {
            report << tr("Skipped \"%1\": %2.").arg(shownName(name), tr("not a page or a record"))
                   << '\n';
        }
    }

    QList<ResultLine> lines;
    for (const QStringList& cells : inOrder(collection.byFile))
        lines << ResultLine{cells};
    if (!writeInto(into, listName, listFile(lines), report) ||
        !writeInto(into, overviewName, overviewFile(lines, folder), report))
        return 1;
    //: The collect command's report once both files are written.
    report << tr(R"(Collected %1 records and %2 lines into "%3" and "%4" in "%5".)")
                  .arg(collection.records)
                  .arg(lines.size())
                  .arg(QLatin1String(listName), QLatin1String(overviewName),
                       QDir::toNativeSeparators(into.path()))
           << '\n';
    return 0;
}

QByteArray ClassResults::listFile(const QList<ResultLine>& lines)
{
    QString text = recordColumns().join(QLatin1Char(',')) + QStringLiteral("\r\n");
    for (const ResultLine& line : lines) {
        QStringList cells;
        for (const QString& cell : line.cells)
            cells << keptCell(cell);
        text += cells.join(QLatin1Char(',')) + QStringLiteral("\r\n");
    }
    return byteOrderMark + text.toUtf8();
}

namespace {

// A pupil, by the account and the names typed, and the first of their pages.
QList<QStringList> firstPageOfEachPupil(const QList<ResultLine>& lines)
{
    QList<QStringList> firsts;
    QMap<std::pair<QString, QString>, qsizetype> seen;
    for (const ResultLine& line : lines) {
        const std::pair<QString, QString> pupil{line.cells[Account], line.cells[Names]};
        if (seen.contains(pupil))
            continue;
        seen.insert(pupil, firsts.size());
        firsts << line.cells;
    }
    return firsts;
}

QString timeTaken(const QString& seconds)
{
    bool read = false;
    const qint64 all = seconds.toLongLong(&read);
    if (!read)
        return QStringLiteral("\u2013");
    return QStringLiteral("%1:%2").arg(all / 60).arg(all % 60, 2, 10, QLatin1Char('0'));
}

QString shortcutsUsed(const QStringList& cells)
{
    QStringList used;
    if (cells[Diagram] == QLatin1String("yes"))
        //: In the class overview: the pupil skipped the diagram by its hidden shortcut.
        used << ClassResults::tr("diagram");
    if (cells[WordFill] == QLatin1String("yes"))
        //: In the class overview: the pupil filled the words by their hidden shortcut.
        used << ClassResults::tr("word fill");
    if (cells[Diagram].isEmpty() && cells[WordFill].isEmpty())
        return QStringLiteral("\u2013");
    //: In the class overview: no hidden shortcut was used.
    return used.isEmpty() ? ClassResults::tr("none") : used.join(QStringLiteral(", "));
}

// A typed name in one line of the overview: line breaks and runs of space as one space, cut to
// the column, and kept from turning the rest of the line round.
QString namesInALine(const QString& cell, const QFontMetricsF& metrics, qreal width)
{
    const QString names = toolkit::shortened(uncsvCell(cell).left(4096).simplified(), 200, 1);
    return toolkit::isolatedForSentence(metrics.elidedText(names, Qt::ElideRight, width));
}

// The page, in points from its top left.
class OverviewPage {
public:
    static constexpr qreal width = 595;
    static constexpr qreal height = 842;
    static constexpr qreal margin = 42;
    static constexpr qreal chartTop = 130;
    static constexpr qreal chartHeight = 180;
    static constexpr qreal barWidth = 26;
    static constexpr qreal barStep = 38;
};

void drawChart(QPainter& painter, const QList<int>& counts, int pupils)
{
    using P = OverviewPage;
    const qreal left = P::margin + 40;
    const qreal bottom = P::chartTop + P::chartHeight;
    painter.setPen(QPen(Qt::black, 0.5));
    painter.drawLine(QPointF(left - 6, bottom), QPointF(left + blanks * P::barStep, bottom));
    const QFontMetricsF metrics(painter.font());
    const auto centred = [&painter, &metrics](qreal x, qreal baseline, const QString& text) {
        painter.drawText(QPointF(x - metrics.horizontalAdvance(text) / 2, baseline), text);
    };
    painter.drawText(QPointF(P::margin, bottom + 16), ClassResults::tr("Blank"));
    painter.drawText(QPointF(P::margin, bottom + 30), ClassResults::tr("Pupils"));
    for (int blank = 0; blank < blanks; ++blank) {
        const qreal x = left + blank * P::barStep;
        const qreal barHeight = pupils > 0 ? P::chartHeight * counts[blank] / pupils : 0;
        painter.fillRect(QRectF(x, bottom - barHeight, P::barWidth, barHeight),
                         QColor(0x2b, 0x5d, 0x8c));
        centred(x + P::barWidth / 2, bottom + 16, QString::number(blank + 1));
        centred(x + P::barWidth / 2, bottom + 30, QString::number(counts[blank]));
    }
}

// The PDF says when it was made; the date of the latest page stands there instead, so that the
// same results make the same file.
QByteArray withSteadyDate(QByteArray pdf, const QList<ResultLine>& lines)
{
    QString latest = QStringLiteral("19700101000000");
    for (const ResultLine& line : lines) {
        QString digits = line.cells[When];
        digits.remove(QRegularExpression(QStringLiteral("[^0-9]")));
        if (digits.size() == latest.size() && digits > latest)
            latest = digits;
    }
    static const QRegularExpression made(QStringLiteral("/CreationDate \\(D:\\d{14}"));
    const QRegularExpressionMatch match = made.match(QString::fromLatin1(pdf.left(4096)));
    if (match.hasMatch())
        pdf.replace(match.capturedStart() + match.capturedLength() - 14, 14, latest.toLatin1());
    return pdf;
}

} // namespace

QList<int> ClassResults::wrongAtFirstCheck(const QList<ResultLine>& lines)
{
    QList<int> counts(blanks, 0);
    for (const QStringList& cells : firstPageOfEachPupil(lines)) {
        const std::optional<QList<QList<int>>> wrong = wrongBlanksFromCell(cells[Wrong]);
        if (!wrong || wrong->isEmpty())
            continue;
        for (int blank : wrong->first())
            ++counts[blank - 1];
    }
    return counts;
}

QByteArray ClassResults::overviewFile(const QList<ResultLine>& lines, const QString& folder)
{
    using P = OverviewPage;
    // The PDF writer lists its fonts in the order of a hash table: with the seed fixed, the
    // same results make the same file.
    QHashSeed::setDeterministicGlobalSeed();
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        writer.setResolution(72);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setTitle(tr("Class overview"));
        writer.setCreator(QStringLiteral("Tallowmere"));
        QPainter painter(&writer);
        QFont font = painter.font();
        // Letters drawn one by one are never joined into ligatures, which would copy out as one
        // sign and hide the word from a search.
        font.setStyleStrategy(QFont::PreferNoShaping);
        font.setPointSizeF(16);
        font.setBold(true);
        painter.setFont(font);
        painter.drawText(QPointF(P::margin, P::margin + 12), tr("Class overview"));
        font.setPointSizeF(9);
        font.setBold(false);
        painter.setFont(font);
        const QList<QStringList> pupils = firstPageOfEachPupil(lines);
        const QFontMetricsF metrics(font);
        painter.drawText(QPointF(P::margin, P::margin + 32),
                         metrics.elidedText(tr("Folder: %1").arg(shown(folder)), Qt::ElideMiddle,
                                            P::width - 2 * P::margin));
        painter.drawText(QPointF(P::margin, P::margin + 46),
                         tr("Pupils: %1    Pages: %2").arg(pupils.size()).arg(lines.size()));
        //: The class overview's chart: how many pupils had each blank wrong at the first check.
        painter.drawText(QPointF(P::margin, P::chartTop - 14),
                         tr("Wrong at the first check, blank by blank (number of pupils)"));
        int pupilsWithChecks = 0;
        for (const QStringList& cells : pupils) {
            const std::optional<QList<QList<int>>> wrong = wrongBlanksFromCell(cells[Wrong]);
            if (wrong && !wrong->isEmpty())
                ++pupilsWithChecks;
        }
        drawChart(painter, wrongAtFirstCheck(lines), pupilsWithChecks);

        const QList<qreal> columns{P::margin, 220, 300, 335, 432, 472};
        const QStringList titles{tr("Names"),   tr("Account"), tr("Goes"),
                                 tr("Verdict"), tr("Time"),    tr("Hidden shortcuts")};
        const qreal lineHeight = 14;
        qreal y = P::chartTop + P::chartHeight + 64;
        const auto header = [&] {
            font.setBold(true);
            painter.setFont(font);
            for (qsizetype i = 0; i < titles.size(); ++i)
                painter.drawText(QPointF(columns[i], y), titles[i]);
            font.setBold(false);
            painter.setFont(font);
            y += lineHeight;
        };
        header();
        for (const QStringList& cells : pupils) {
            if (y > P::height - P::margin) {
                writer.newPage();
                y = P::margin + 12;
                header();
            }
            bool goesRead = false;
            const int goes = cells[Goes].toInt(&goesRead);
            const QStringList texts{
                namesInALine(cells[Names], metrics, columns[1] - columns[0] - 8),
                metrics.elidedText(shown(cells[Account]), Qt::ElideRight,
                                   columns[2] - columns[1] - 6),
                shown(cells[Goes]),
                goesRead ? resultVerdict(goes) : shown(cells[Verdict]),
                timeTaken(cells[Seconds]),
                shortcutsUsed(cells)};
            for (qsizetype i = 0; i < texts.size(); ++i)
                painter.drawText(QPointF(columns[i], y), texts[i]);
            y += lineHeight;
        }
    }
    return withSteadyDate(pdf.data(), lines);
}

} // namespace tallowmere
