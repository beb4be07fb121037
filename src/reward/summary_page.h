#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>

// What the printed summary page says, from the top down, and the "Done by" line with its
// verdict on the number of goes.
namespace tallowmere {

struct PageLine {
    qreal points;
    int x; // twips from the left margin
    QString text;
};

class SummaryPage {
    Q_DECLARE_TR_FUNCTIONS(SummaryPage)

public:
    // The size of the "Done by" line.
    static constexpr qreal doneByPoints = 9;

    static QList<PageLine> lines(const QString& doneBy);
    // The line under the title: the name(s), the goes and what the goes say.
    static QString doneBy(const QString& names, int goes);
};

} // namespace tallowmere
