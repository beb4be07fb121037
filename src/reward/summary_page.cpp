#include "summary_page.h"

namespace tallowmere {

namespace {

// The page is set line by line, not wrapped, so each paragraph is broken into its lines here.
QList<PageLine> paragraphLines(const QString& paragraph)
{
    QList<PageLine> lines;
    for (const QString& line : paragraph.split(QLatin1Char('\n')))
        lines.append({12, 0, line});
    lines.append({12, 0, QString()});
    return lines;
}

} // namespace

QList<PageLine> SummaryPage::lines(const QString& doneBy)
{
    const QString none;
    QList<PageLine> page{
        {25, 0, none},
        {25, 0, none},
        //: The printed page's title, in big letters.
        {25, 1700, tr("The Tallowmere.")},
        {25, 0, none},
        {9, 0, none},
        {doneByPoints, 0, doneBy},
        {9, 0, none},
        {12, 0, none},
    };
    //: Paragraph 1 of the printed page, the word fill's text with every word in place. Each
    //: \n starts a new printed line: keep the lines no longer than these, so that the page
    //: stays on one sheet.
    page += paragraphLines(tr("1.   All green plants take in carbon dioxide in a process called \n"
                              "photosynthesis.  They use this gas together with water to \n"
                              "make carbohydrates such as glucose."));
    //: Paragraph 2 of the printed page; each \n starts a new line.
    page += paragraphLines(tr("2.   Animals eat plants.  Some animals eat other animals.  \n"
                              "This means that the carbon taken in by plants eventually \n"
                              "gets in to all animals."));
    //: Paragraph 3 of the printed page; each \n starts a new line.
    page += paragraphLines(tr("3.   Animals and plants give out carbon as carbon dioxide as \n"
                              "they respire."));
    //: Paragraph 4 of the printed page; each \n starts a new line.
    page += paragraphLines(tr("4.   Dead animals and plants are decomposed by bacteria and \n"
                              "fungi.  The carbon they contained is given out as the bacteria \n"
                              "and fungi respire."));
    //: Paragraph 5 of the printed page; each \n starts a new line.
    page += paragraphLines(tr("5.   Power stations, factories, houses and anything else which \n"
                              "burn fuel give out carbon dioxide.  This is called combustion."));
    //: The closing sentence of the printed page; each \n starts a new line. The big "the
    //: Tallowmere." follows on a line of its own.
    const QString closing = tr("1, 2, 3, 4 and 5 go on all the time without stopping.  The \n"
                               "carbon circulates and we have: ");
    for (const QString& line : closing.split(QLatin1Char('\n')))
        page.append({12, 0, line});
    //: The printed page's last line, in big letters, ending the closing sentence.
    page.append({20, 4600, tr("the Tallowmere.")});
    page.append({9, 0, none});
    return page;
}

QString SummaryPage::doneBy(const QString& names, int goes)
{
    const QString number = QString::number(goes);
    if (goes == 1) {
        //: The printed line under the title: %1 is the pupil's name(s), %2 the number of
        //: goes, here 1, praised.
        return tr("Done by %1 in %2 go. . . Well Done!").arg(names, number);
    }
    if (goes > 1 && goes < 4) {
        //: The same line for two or three goes: %1 the name(s), %2 the number.
        return tr("Done by %1 in %2 goes, which is not bad at all.").arg(names, number);
    }
    //: The same line for four goes or more: %1 the name(s), %2 the number.
    return tr("Done by %1 in %2 goes.  Maybe you should do a bit more revision. . . .")
        .arg(names, number);
}

} // namespace tallowmere
