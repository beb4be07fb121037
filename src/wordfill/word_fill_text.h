#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <array>

// What the word fill says: its paragraphs, the words its blanks hide and the word list. The
// screen lays the blanks over these words wherever the paragraph's wording puts them.
namespace tallowmere {

class WordFillText {
    Q_DECLARE_TR_FUNCTIONS(WordFillText)

public:
    // The texts of the screen, from the top down.
    enum class Paragraph { One, Two, Three, Four, Five, Closing };
    static constexpr int paragraphCount = 6;
    static constexpr int blankCount = 13;

    static QString paragraph(Paragraph paragraph);

    // The word blank k (1 to 13) hides, which is also its answer, in the lower case that the
    // blanks' typing gives.
    static QString answer(int k);
    static Paragraph paragraphOf(int k);
    // Which whole-word occurrence of its answer in its paragraph the blank covers, counted in
    // any letter case from 1.
    static int occurrence(int k);

    // The words the word list flashes, in its order: every answer once.
    static QStringList wordList();
};

} // namespace tallowmere
