/*
 * Compares an expected State with an actual one and words each difference for a person to read.
 * differences() walks the two states field by field through a Comparison, which tests a pair with
 * same() and, when they differ, renders both sides with the text() overload for their type. An
 * empty result means that no compared field differs. sameBox() and describe() do the like for a
 * single modal box, which is not part of the State.
 */
#include "state.h"

#include "state/pupil_state.h"

#include <algorithm>

namespace model {

namespace {

// Up to 80 characters are printed whole. A text of 81 becomes its first 40, the note "...(81
// characters)..." and its last 20. Only the printing is shortened: the comparison uses the full
// text, so two long texts that differ in the middle can print alike.
QString text(const QString& s)
{
    // Long texts (a pasted name of thousands of characters) are shown by their ends.
    const QString shown =
        s.size() > 80
            ? s.left(40) + QStringLiteral("...(%1 characters)...").arg(s.size()) + s.right(20)
            : s;
    return QLatin1Char('\'') + shown + QLatin1Char('\'');
}

QString text(int n)
{
    return QString::number(n);
}

// Without this overload a bool would be promoted to int and printed as 1 or 0.
QString text(bool b)
{
    return b ? QStringLiteral("true") : QStringLiteral("false");
}

// Each item is quoted, so an empty string in the list shows as '' and differs visibly from an
// empty list, which prints as [].
QString text(const QStringList& list)
{
    QStringList quoted;
    for (const QString& s : list)
        quoted << text(s);
    return QLatin1Char('[') + quoted.join(QStringLiteral(", ")) + QLatin1Char(']');
}

QString text(const QList<int>& list)
{
    QStringList numbers;
    for (int n : list)
        numbers << QString::number(n);
    return QLatin1Char('[') + numbers.join(QStringLiteral(", ")) + QLatin1Char(']');
}

QString text(Load load)
{
    switch (load) {
    case Load::NotLoaded:
        return QStringLiteral("not loaded");
    case Load::Hidden:
        return QStringLiteral("loaded, hidden");
    case Load::Shown:
        break;
    }
    return QStringLiteral("shown");
}

// The enabled state is mentioned only when it is off, as in "loaded, hidden, disabled".
QString text(const ScreenStatus& s)
{
    return text(s.load) + (s.enabled ? QString() : QStringLiteral(", disabled"));
}

QString text(Face face)
{
    // Indexed by the value of the enumerator, so the order must follow Face, and a new enumerator
    // needs a name here.
    static const char* const names[] = {"no face", "happy", "sad", "both faces"};
    return QString::fromLatin1(names[static_cast<int>(face)]);
}

QString text(const TextBoxState& box)
{
    // One pass of arg(), so that a typed "%1" is not taken for a place holder.
    return QStringLiteral("%1, caret %2, selection %3+%4")
        .arg(text(box.text), QString::number(box.caret), QString::number(box.selectionStart),
             QString::number(box.selectionLength));
}

template <class T> bool same(const T& a, const T& b)
{
    return a == b;
}

// Qt's own comparison of lists of numbers hands a null pointer to memcmp when both are empty.
bool same(const QList<int>& a, const QList<int>& b)
{
    // Passing both end iterators makes the lengths count too: [1] and [1, 2] are unequal. As a
    // plain function this is preferred to the template above for lists of int.
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

// Gathers differences in the order in which the fields are compared, without stopping at the
// first.
class Comparison {
public:
    // A type used here needs an operator== or its own same(), and also a text() overload. All
    // three values go into one arg() call, so a "%2" inside a typed text stays as it is.
    template <class T> void field(const QString& name, const T& expected, const T& actual)
    {
        if (!same(expected, actual))
            found << QStringLiteral("%1: expected %2, actual %3")
                         .arg(name, text(expected), text(actual));
    }

    QStringList found;
};

void compareDiagram(Comparison& c, const DiagramState& e, const DiagramState& a)
{
    for (int i = 0; i < labelBoxCount; ++i)
        c.field(QStringLiteral("diagram label box %1").arg(i), e.captions[i], a.captions[i]);
    // The names follow the order in which observeDiagram() fills heads: index 0 is Line1, 1 is
    // Line2 and 2 is Line5.
    static const char* const lines[] = {"Line1", "Line2", "Line5"};
    for (int i = 0; i < arrowCount; ++i)
        for (int element = 0; element < 4; ++element)
            c.field(QStringLiteral("diagram %1(%2) shown").arg(lines[i]).arg(element),
                    e.heads[i][element], a.heads[i][element]);
}

void compareFill(Comparison& c, const FillState& e, const FillState& a)
{
    // Blanks are stored from 0 but reported under the control's number, so blanks[0] appears as
    // Text1.
    for (int k = 0; k < blankCount; ++k)
        c.field(QStringLiteral("Text%1").arg(k + 1), e.blanks[k], a.blanks[k]);
    c.field(QStringLiteral("word list running"), e.wordListRunning, a.wordListRunning);
    c.field(QStringLiteral("word list interval"), e.interval, a.interval);
    c.field(QStringLiteral("word list button"), e.wordButton, a.wordButton);
    c.field(QStringLiteral("word list words shown"), e.wordsShown, a.wordsShown);
}

void compareFeedback(Comparison& c, const FeedbackState& e, const FeedbackState& a)
{
    for (int k = 0; k < blankCount; ++k) {
        c.field(QStringLiteral("feedback row %1 face").arg(k + 1), e.faces[k], a.faces[k]);
        c.field(QStringLiteral("lblName%1").arg(k + 1), e.names[k], a.names[k]);
    }
    c.field(QStringLiteral("lblTries"), e.tries, a.tries);
    c.field(QStringLiteral("lblGoes"), e.goes, a.goes);
}

} // namespace

QString screenName(Screen s)
{
    // Indexed by the value of Screen, so the order must match that enum; differences() also relies
    // on it when it turns its loop counter into a Screen.
    static const char* const names[] = {"MDITallowmere", "frmIntro",  "frmTallowmere", "frmFill",
                                        "frmWrongBlank", "frmSmiley", "frmEnd",        "frmAbout"};
    return QString::fromLatin1(names[static_cast<int>(s)]);
}

// The first argument is the expected box, and the order matters because only its wordingOpen is
// consulted. Input or message, buttons, icon and default button must agree in either case.
bool sameBox(const Box& e, const Box& a)
{
    if (e.input != a.input || e.buttons != a.buttons || e.icon != a.icon ||
        e.defaultButton != a.defaultButton)
        return false;
    // With open wording the title is not compared, and any text will do as long as there is some.
    if (e.wordingOpen)
        return !a.text.isEmpty();
    return e.title == a.title && e.text == a.text;
}

QString describe(const Box& box)
{
    // Chained arg() calls are harmless here, since only numbers are filled in and none can contain
    // a place holder. The other form carries a title and text, so it fills everything in one pass.
    if (box.wordingOpen)
        return QStringLiteral("a box with buttons %1, icon %2 and any words")
            .arg(box.buttons)
            .arg(box.icon);
    return QStringLiteral("%1 box '%2': %3 (buttons %4, icon %5, default %6)")
        .arg(box.input ? QStringLiteral("input") : QStringLiteral("message"), box.title,
             text(box.text), QString::number(box.buttons), QString::number(box.icon),
             QString::number(box.defaultButton));
}

// Expected comes first and actual second; swapping them would find the same fields but label the
// values the wrong way round.
QStringList differences(const State& e, const State& a)
{
    Comparison c;
    c.field(QStringLiteral("program running"), e.running, a.running);
    for (int i = 0; i < screenCount; ++i)
        c.field(screenName(static_cast<Screen>(i)), e.screens[i], a.screens[i]);
    c.field(QStringLiteral("document screens"), e.documents, a.documents);
    c.field(QStringLiteral("main menu bar"), e.mainMenu, a.mainMenu);
    c.field(QStringLiteral("gPupilNames"), e.pupilNames, a.pupilNames);
    c.field(QStringLiteral("gGoes"), e.goes, a.goes);
    c.field(QStringLiteral("gDiagramScore"), e.diagramScore, a.diagramScore);
    for (size_t i = 0; i < tallowmere::diagramFlags().size(); ++i)
        c.field(QString::fromLatin1(tallowmere::diagramFlags()[i].name), e.flags[i], a.flags[i]);
    // A screen's contents are compared only when both sides have it loaded. If just one has, the
    // screen status above already reports that, and comparing its contents with defaults would
    // only add noise.
    if (e.loaded(Screen::Intro) && a.loaded(Screen::Intro))
        c.field(QStringLiteral("txtName"), e.name, a.name);
    if (e.loaded(Screen::Diagram) && a.loaded(Screen::Diagram))
        compareDiagram(c, e.diagram, a.diagram);
    if (e.loaded(Screen::Fill) && a.loaded(Screen::Fill))
        compareFill(c, e.fill, a.fill);
    if (e.loaded(Screen::WrongBlank) && a.loaded(Screen::WrongBlank))
        compareFeedback(c, e.feedback, a.feedback);
    if (e.loaded(Screen::Smiley) && a.loaded(Screen::Smiley)) {
        c.field(QStringLiteral("wink shown"), e.smiley.wink, a.smiley.wink);
        c.field(QStringLiteral("wink timer running"), e.smiley.timerRunning, a.smiley.timerRunning);
    }
    return c.found;
}

} // namespace model
