#include "printed_summary.h"

#include "print_password.h"
#include "toolkit/dialogs.h"
#include "toolkit/qt_print_job.h"

#include <QCoreApplication>

namespace tallowmere {

namespace {

struct PageLine {
    qreal points;
    int x; // twips from the left margin
    QString text;
};

// The page's texts and messages, in a translation context of their own.
struct PrintedSummary {
    Q_DECLARE_TR_FUNCTIONS(PrintedSummary)

public:
    static QList<PageLine> page(const QString& doneBy);
};

// The page from the top down. The paragraph breaks stand where they do on purpose: the page
// is set line by line, not wrapped.
QList<PageLine> PrintedSummary::page(const QString& doneBy)
{
    const QString none;
    return {
        {25, 0, none},
        {25, 0, none},
        {25, 1700, tr("The Tallowmere.")},
        {25, 0, none},
        {9, 0, none},
        {9, 0, doneBy},
        {9, 0, none},
        {12, 0, none},
        {12, 0, tr("1.   All green plants take in carbon dioxide in a process called ")},
        {12, 0, tr("photosynthesis.  They use this gas together with water to ")},
        {12, 0, tr("make carbohydrates such as glucose.")},
        {12, 0, none},
        {12, 0, tr("2.   Animals eat plants.  Some animals eat other animals.  ")},
        {12, 0, tr("This means that the carbon taken in by plants eventually ")},
        {12, 0, tr("gets in to all animals.")},
        {12, 0, none},
        {12, 0, tr("3.   Animals and plants give out carbon as carbon dioxide as ")},
        {12, 0, tr("they respire.")},
        {12, 0, none},
        {12, 0, tr("4.   Dead animals and plants are decomposed by bacteria and ")},
        {12, 0, tr("fungi.  The carbon they contained is given out as the bacteria ")},
        {12, 0, tr("and fungi respire.")},
        {12, 0, none},
        {12, 0, tr("5.   Power stations, factories, houses and anything else which ")},
        {12, 0, tr("burn fuel give out carbon dioxide.  This is called combustion.")},
        {12, 0, none},
        {12, 0, tr("1, 2, 3, 4 and 5 go on all the time without stopping.  The ")},
        {12, 0, tr("carbon circulates and we have: ")},
        {20, 4600, tr("the Tallowmere.")},
        {9, 0, none},
    };
}

// Names so long that their wrapped lines would push the text off the sheet are printed cut
// short, ending in an ellipsis; gPupilNames keeps them whole.
QString namesOnThePage(const QString& pupilNames)
{
    constexpr qsizetype longest = 1000;
    const QList<uint> characters = pupilNames.toUcs4();
    if (characters.size() <= longest)
        return pupilNames;
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(characters.constData()), longest) +
           QChar(0x2026);
}

} // namespace

QString verdict(int goes)
{
    if (goes == 1)
        return PrintedSummary::tr(" go. . . Well Done!");
    if (goes > 1 && goes < 4)
        return PrintedSummary::tr(" goes, which is not bad at all.");
    return PrintedSummary::tr(" goes.  Maybe you should do a bit more revision. . . .");
}

void printSummary(toolkit::PrintJob& job, const QString& pupilNames, int goes)
{
    const QString doneBy = PrintedSummary::tr("Done by ") + namesOnThePage(pupilNames) +
                           PrintedSummary::tr(" in ") + QString::number(goes) + verdict(goes);
    for (const PageLine& line : PrintedSummary::page(doneBy)) {
        job.setFontSize(line.points);
        if (line.x != 0)
            job.setX(line.x);
        job.printLine(line.text);
    }
}

std::unique_ptr<toolkit::PrintJob> configuredPrintJob()
{
    const QString file =
        PrintPassword::settings().value(QStringLiteral("print/to-file")).toString();
    return std::make_unique<toolkit::QtPrintJob>(file);
}

void printSummaryPage(const QString& pupilNames, int goes, QObject* context,
                      std::function<void(bool printed)> done)
{
    // The screen is given back before the stop box tells why nothing was printed.
    const auto tell = [done = std::move(done)](bool printed, const QString& error) {
        done(printed);
        if (!printed) {
            toolkit::dialogs().message({.text = PrintedSummary::tr("The page was not printed.") +
                                                QStringLiteral("\n\n") + error,
                                        .title = PrintedSummary::tr("Printing"),
                                        .icon = toolkit::Icon::Stop});
        }
    };
    std::unique_ptr<toolkit::PrintJob> job = toolkit::startPrintJob();
    if (!job->begin()) {
        tell(false, job->error());
        return;
    }
    printSummary(*job, pupilNames, goes);
    job->send(context, tell);
}

} // namespace tallowmere
