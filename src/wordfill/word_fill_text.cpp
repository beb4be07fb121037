#include "word_fill_text.h"

#include <QEvent>
#include <QPointer>
#include <optional>

namespace tallowmere {

namespace {

const std::array<const char*, WordFillText::paragraphCount> paragraphs{
    //: Paragraph 1 of the word fill, three lines at most. Blanks 1 to 4 cover "plants",
    //: "photosynthesis", "water" and "glucose" in it: keep each of those words whole, as its
    //: translation in the word list, in any letter case.
    QT_TRANSLATE_NOOP("WordFillText",
                      "   All green plants take in carbon dioxide in a process called "
                      "photosynthesis.  They use this gas together with water to make "
                      "carbohydrates such as glucose."),
    //: Paragraph 2, two lines at most. Blank 5 covers the third "animals" (counting
    //: "Animals"), blank 6 the second "plants".
    QT_TRANSLATE_NOOP("WordFillText",
                      "   Animals eat plants.  Some animals eat other animals.  This means that "
                      "the carbon taken in by plants eventually gets in to all animals."),
    //: Paragraph 3, one line only. Blank 7 covers the second "carbon", blank 8 "dioxide".
    QT_TRANSLATE_NOOP("WordFillText",
                      "   Animals and plants give out carbon as carbon dioxide as they respire."),
    //: Paragraph 4, three lines at most. Blank 9 covers the first "bacteria", blank 10
    //: "respire".
    QT_TRANSLATE_NOOP("WordFillText",
                      "   Dead animals and plants are decomposed by bacteria and fungi.  The "
                      "carbon they contained is given out as the bacteria and fungi respire."),
    //: Paragraph 5, two lines at most. Blank 11 covers "burn", blank 12 "combustion".
    QT_TRANSLATE_NOOP("WordFillText",
                      "   Power stations, factories, houses and anything else which burn fuel "
                      "give out carbon dioxide.  This is called combustion."),
    //: The closing sentence, two lines, ending where the big "the Tallowmere" follows it on
    //: the second line. Blank 13 covers "carbon".
    QT_TRANSLATE_NOOP("WordFillText",
                      "1, 2, 3, 4 and 5 go on all the time without stopping.  The carbon "
                      "circulates and we have: "),
};

// The hidden words, each once, in the order of the word list. Each must be the very word of
// the paragraph that its blank covers, written all in small letters, since the blanks turn
// capitals into small letters as the pupil types.
const std::array<const char*, 11> words{
    //: A hidden word (blank 3) and an entry of the word list: all small letters.
    QT_TRANSLATE_NOOP("WordFillText", "water"),
    //: A hidden word (blank 8, the second half of "carbon dioxide" in paragraph 3) and an
    //: entry of the word list: all small letters. Where your language writes the gas as one
    //: word, this can be the whole word, with blank 7 on the "carbon" before it.
    QT_TRANSLATE_NOOP("WordFillText", "dioxide"),
    //: A hidden word (blanks 1 and 6) and an entry of the word list: all small letters.
    QT_TRANSLATE_NOOP("WordFillText", "plants"),
    //: A hidden word (blanks 7 and 13) and an entry of the word list: all small letters.
    QT_TRANSLATE_NOOP("WordFillText", "carbon"),
    //: A hidden word (blank 2) and an entry of the word list: all small letters.
    QT_TRANSLATE_NOOP("WordFillText", "photosynthesis"),
    //: A hidden word (blank 9) and an entry of the word list: all small letters.
    QT_TRANSLATE_NOOP("WordFillText", "bacteria"),
    //: A hidden word (blank 5) and an entry of the word list: all small letters.
    QT_TRANSLATE_NOOP("WordFillText", "animals"),
    //: A hidden word (blank 11, a verb: what power stations do with fuel) and an entry of the
    //: word list: all small letters.
    QT_TRANSLATE_NOOP("WordFillText", "burn"),
    //: A hidden word (blank 12) and an entry of the word list: all small letters.
    QT_TRANSLATE_NOOP("WordFillText", "combustion"),
    //: A hidden word (blank 4) and an entry of the word list: all small letters.
    QT_TRANSLATE_NOOP("WordFillText", "glucose"),
    //: A hidden word (blank 10, a verb: what the bacteria and fungi do) and an entry of the
    //: word list: all small letters.
    QT_TRANSLATE_NOOP("WordFillText", "respire"),
};

// A text with the words that tell it apart from the same text elsewhere.
struct Disambiguated {
    const char* source;
    const char* disambiguation;
};

struct Blank {
    WordFillText::Paragraph paragraph;
    int word; // in words
    Disambiguated occurrence;
};

using P = WordFillText::Paragraph;

// The occurrences are texts too, so that a translation whose wording uses a hidden word a
// different number of times before its blank can say which one the blank covers.
const std::array<Blank, WordFillText::blankCount> blanks{{
    //: Which "plants" of paragraph 1 blank 1 covers: 1 is the first, counting whole words in
    //: any letter case. Change it only if your wording needs it.
    {P::One, 2, QT_TRANSLATE_NOOP3("WordFillText", "1", "blank 1")},
    //: Which "photosynthesis" of paragraph 1 blank 2 covers (1 is the first).
    {P::One, 4, QT_TRANSLATE_NOOP3("WordFillText", "1", "blank 2")},
    //: Which "water" of paragraph 1 blank 3 covers (1 is the first).
    {P::One, 0, QT_TRANSLATE_NOOP3("WordFillText", "1", "blank 3")},
    //: Which "glucose" of paragraph 1 blank 4 covers (1 is the first).
    {P::One, 9, QT_TRANSLATE_NOOP3("WordFillText", "1", "blank 4")},
    //: Which "animals" of paragraph 2 blank 5 covers: the third, counting "Animals" at the
    //: start.
    {P::Two, 6, QT_TRANSLATE_NOOP3("WordFillText", "3", "blank 5")},
    //: Which "plants" of paragraph 2 blank 6 covers: the second.
    {P::Two, 2, QT_TRANSLATE_NOOP3("WordFillText", "2", "blank 6")},
    //: Which "carbon" of paragraph 3 blank 7 covers: the second, the one of "carbon dioxide".
    {P::Three, 3, QT_TRANSLATE_NOOP3("WordFillText", "2", "blank 7")},
    //: Which "dioxide" of paragraph 3 blank 8 covers (1 is the first).
    {P::Three, 1, QT_TRANSLATE_NOOP3("WordFillText", "1", "blank 8")},
    //: Which "bacteria" of paragraph 4 blank 9 covers: the first.
    {P::Four, 5, QT_TRANSLATE_NOOP3("WordFillText", "1", "blank 9")},
    //: Which "respire" of paragraph 4 blank 10 covers (1 is the first).
    {P::Four, 10, QT_TRANSLATE_NOOP3("WordFillText", "1", "blank 10")},
    //: Which "burn" of paragraph 5 blank 11 covers (1 is the first).
    {P::Five, 7, QT_TRANSLATE_NOOP3("WordFillText", "1", "blank 11")},
    //: Which "combustion" of paragraph 5 blank 12 covers (1 is the first).
    {P::Five, 8, QT_TRANSLATE_NOOP3("WordFillText", "1", "blank 12")},
    //: Which "carbon" of the closing sentence blank 13 covers (1 is the first).
    {P::Closing, 3, QT_TRANSLATE_NOOP3("WordFillText", "1", "blank 13")},
}};

const Blank& blank(int k)
{
    return blanks.at(static_cast<std::size_t>(k - 1));
}

} // namespace

QString WordFillText::paragraph(Paragraph paragraph)
{
    return text(paragraphs.at(static_cast<std::size_t>(paragraph)));
}

QString WordFillText::answer(int k)
{
    return text(words.at(static_cast<std::size_t>(blank(k).word)));
}

namespace {

int occurrenceIn(const QString& number)
{
    bool isNumber = false;
    const int n = number.toInt(&isNumber);
    return isNumber && n > 0 ? n : 1;
}

} // namespace

int WordFillText::occurrence(int k)
{
    const Blank& b = blank(k);
    return occurrenceIn(text(b.occurrence.source, b.occurrence.disambiguation));
}

QStringList WordFillText::wordList()
{
    QStringList list;
    for (const char* word : words)
        list << text(word);
    return list;
}

int WordFillText::wordPosition(const QString& text, const QString& word, int occurrence)
{
    const auto partOfAWord = [&text](qsizetype i) {
        return i >= 0 && i < text.size() && text.at(i).isLetterOrNumber();
    };
    int n = 0;
    for (qsizetype at = text.indexOf(word, 0, Qt::CaseInsensitive); at >= 0;
         at = text.indexOf(word, at + 1, Qt::CaseInsensitive)) {
        if (partOfAWord(at - 1) || partOfAWord(at + word.size()))
            continue;
        if (++n == occurrence)
            return static_cast<int>(at);
    }
    return -1;
}

QString WordFillText::text(const char* source, const char* disambiguation)
{
    return translationHoldsTogether() ? tr(source, disambiguation) : QString::fromUtf8(source);
}

namespace {

// Whether the installed translation holds together, once found, until a translation is
// installed or removed: the screen asks for every text it lays out, and each answer would
// search every paragraph for every blank's word again.
class TranslationVerdict : public QObject {
public:
    static std::optional<bool>& held()
    {
        static std::optional<bool> verdict;
        if (!watcher) {
            watcher = new TranslationVerdict;
            watcher->setParent(QCoreApplication::instance());
            QCoreApplication::instance()->installEventFilter(watcher);
            verdict.reset();
        }
        return verdict;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == QCoreApplication::instance() && event->type() == QEvent::LanguageChange)
            held().reset();
        return false;
    }

private:
    inline static QPointer<TranslationVerdict> watcher;
};

} // namespace

bool WordFillText::translationHoldsTogether()
{
    std::optional<bool>& verdict = TranslationVerdict::held();
    if (!verdict)
        verdict = translationIsWhole();
    return *verdict;
}

bool WordFillText::translationIsWhole()
{
    for (int k = 1; k <= blankCount; ++k) {
        const Blank& b = blank(k);
        const QString paragraph = tr(paragraphs.at(static_cast<std::size_t>(b.paragraph)));
        const QString answer = tr(words.at(static_cast<std::size_t>(b.word)));
        const int n = occurrenceIn(tr(b.occurrence.source, b.occurrence.disambiguation));
        if (answer.isEmpty() || wordPosition(paragraph, answer, n) < 0)
            return false;
    }
    return true;
}

} // namespace tallowmere
