#pragma once

#include <QStringList>

// The thirteen words of the word fill, blank by blank, as the English text hides them.
inline const QStringList& wordFillAnswers()
{
    static const QStringList answers{"plants", "photosynthesis", "water",   "glucose",  "animals",
                                     "plants", "carbon",         "dioxide", "bacteria", "respire",
                                     "burn",   "combustion",     "carbon"};
    return answers;
}
