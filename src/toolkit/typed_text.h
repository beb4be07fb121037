#pragma once

#include <QString>

class QFontMetricsF;

// What a pupil types can be anything a keyboard or a clipboard gives: megabytes, hundreds of
// accents on one letter, letters that draw nothing, controls that turn text round. These make
// it safe to show without changing what a well-behaved text looks like.
namespace toolkit {

// True where the bidirectional algorithm starts a new paragraph, and a text box a new line.
bool endsALine(char32_t c);

// True for a character that puts no ink on the page: white space, format characters (the zero
// width space and joiners, direction marks) and the letters that are blank by design (the
// Hangul fillers, the Braille blank). Control characters such as NUL are not among them: they
// are something typed, which the printing password refuses.
bool drawsNothing(char32_t c);

// The text without the characters that draw nothing at either end.
QString trimmedOfBlanks(const QString& text);

// The text as far as can usefully be shown: at most mostCharacters characters as the reader
// counts them and at most mostLines lines, ending in "…" when it was cut. A character keeps at
// most four accents, so that a stack of them cannot cover the lines around it.
QString shortened(const QString& text, int mostCharacters, int mostLines);

// The text up to its first word too wide to be wrapped onto a line of `widest` pixels, which is
// cut with "…" where it reaches that width; a text without such a word is unchanged.
QString cutAtTooWideWord(const QString& text, const QFontMetricsF& metrics, qreal widest);

// The text ready to stand inside one of the program's own sentences: its own direction
// controls are left out, and each of its lines that holds right-to-left letters or digits is
// isolated, so that the words around it keep their order. Text with neither is unchanged.
QString isolatedForSentence(const QString& text);

} // namespace toolkit
