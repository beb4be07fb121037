#pragma once

#include "page_record.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTextStream>

namespace tallowmere {

// One line of the class's results list, its cells in the records' columns as they read: from
// a page's record, or kept from an earlier list whose record is gone or was never made (lists
// written before pages had records).
struct ResultLine {
    QStringList cells;
};

// The teacher's collection of a results folder into results.csv and the class overview.
class ClassResults {
    Q_DECLARE_TR_FUNCTIONS(ClassResults)

public:
    static constexpr const char* listName = "results.csv";
    static constexpr const char* overviewName = "class-overview.pdf";
    // A record is a few hundred bytes and a name at most a few megabytes.
    static constexpr qsizetype mostRecordBytes = 8 << 20;
    static constexpr qsizetype mostListBytes = 256 << 20;

    // Reads every record in `folder` and writes both files into `output` (the folder itself when
    // empty), telling on `report` what was collected and what was skipped and why. The exit
    // status: 0 when both files were written.
    static int collect(const QString& folder, const QString& output, QTextStream& report);

    // The lines of the list in their order: by date and time, then by file name.
    static QByteArray listFile(const QList<ResultLine>& lines);
    // The overview as PDF; the same lines give the same bytes.
    static QByteArray overviewFile(const QList<ResultLine>& lines, const QString& folder);
    // How many pupils had each blank wrong at their first check, blank 1 first.
    static QList<int> wrongAtFirstCheck(const QList<ResultLine>& lines);
};

} // namespace tallowmere
