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
    // Which whole-word occurrence of its answer in its paragraph the blank covers, counted in
    // any letter case from 1.
    static int occurrence(int k);

    // The words the word list flashes, in its order: every answer once.
    static QStringList wordList();

    // Where the nth whole-word occurrence of a word starts in a text, or -1. The letter case
    // does not count, so that the small letters of an answer find a noun with a capital.
    static int wordPosition(const QString& text, const QString& word, int occurrence);

private:
    // The text in the installed translation, or in English while that translation does not
    // give every blank its word in its paragraph: a half-made one would put blanks over the
    // wrong words and leave answers in sight.
    static QString text(const char* source, const char* disambiguation = nullptr);
    static bool translationHoldsTogether();
    static bool translationIsWhole();
};

} // namespace tallowmere
