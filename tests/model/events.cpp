/*
 * Chooses, filters and describes the events of a random walk through the program. pickEvent builds
 * a weighted list of choices from the model's state, makes a trial event from each, keeps those
 * that possible accepts, and draws one by weight. possible also works alone on an event made
 * earlier, by asking the model which screens can be used. describe turns an event into readable
 * text, with names looked up in arrays by enum value or index, so the order of those arrays must
 * match the enums and the model's numbering.
 */
#include "events.h"

#include <functional>

namespace model {

namespace {

const std::array<const char*, nextButtonCount> nextButtons{
    "cmdCondens", "lblEvap", "Command3D2", "Command3D3", "Command3D4", "Command3D1", "Command3D5"};
const std::array<const char*, reverseButtonCount> reverseButtons{"cmdReverse1", "cmdReverse2",
                                                                 "cmdReverse3"};

QString describeKey(const Key& key)
{
    // Indexed by Key::Kind, so the entries follow the order of that enum; a plain character has an
    // empty name and shows just its quoted text.
    static const char* const names[] = {"",     "Backspace", "Delete", "Left",       "Right",
                                        "Home", "End",       "Ctrl+A", "Ctrl+V of ", "Return"};
    QString name = QString::fromLatin1(names[key.kind]);
    if (key.kind == Key::Character || key.kind == Key::Paste)
        name += QLatin1Char('\'') + key.text + QLatin1Char('\'');
    return key.shift ? QStringLiteral("Shift+") + name : name;
}

QString describePrinter(PrintTo printer)
{
    static const char* const names[] = {"the printer", "a printer that fails at the start",
                                        "a printer that fails at the end", "a PDF file",
                                        "a PDF file that cannot be written"};
    return QString::fromLatin1(names[static_cast<int>(printer)]);
}

// Draws small random choices from an engine it refers to but does not own, so the engine must
// outlive it and its sequence moves on with each draw.
class Random {
public:
    explicit Random(std::mt19937_64& engine) : engine_(engine) {}

    // n must be above zero, as it is the divisor; the result runs from 0 to n - 1.
    int below(int n) { return static_cast<int>(engine_() % static_cast<std::uint64_t>(n)); }
    bool chance(int percent) { return below(100) < percent; }
    template <class T> const T& oneOf(const QList<T>& list) { return list.at(below(list.size())); }

private:
    std::mt19937_64& engine_;
};

const QStringList namePieces{"a", "b", "K", "m", "O", " ", " ", "&", "<",
                             ">", "%", "'", "1", ".", "é", "ж", "ß"};
const QStringList pastedNames{" Ann & Bo ", "<b>x</b>",       "&&",         "%1", "   ",
                              "\tKim\t",    "Jo, Al and Sam", "%1 %2 &amp;"};
// A paste reaches the model's editBox and not typeIntoBlank, so these texts skip its lower-casing
// and its check for a full blank.
const QStringList pastedAnswers{"PLANTS",  "plants ",     " water",          "photosynthesis",
                                "carbon",  "<i>burn</i>", "respire respire", "Glucose",
                                "dioxide", "&&",          "bacteria"};
const QStringList blankPieces{"x", "Z", " ", "1", "&", "<", "é"};

// Each inner list is one whole printing attempt, with one entry typed per password box. They cover
// a right entry at once, surrounding spaces, a wrong case put right at the next box, blank entries
// and a spare entry that is left unused.
const QList<QStringList> passwordAttempts{
    {"QX7"}, {" QX7 "},  {"QX7"},       {"\tQX7"}, {"qx7", "QX7"},         {"nope"},          {""},
    {"   "}, {"a", "b"}, {"QX7\u0301"}, {"x", ""}, {"qx7", "QX 7", "QX7"}, {"QX7", "unused"},
};

Key movementKey(Random& r)
{
    static const QList<Key::Kind> kinds{Key::Backspace, Key::Delete, Key::Left,     Key::Right,
                                        Key::Home,      Key::End,    Key::SelectAll};
    Key key{.kind = r.oneOf(kinds)};
    // The range test relies on Left, Right, Home and End lying together in the enum; Backspace,
    // Delete and SelectAll fall outside it and go without Shift.
    key.shift = key.kind >= Key::Left && key.kind <= Key::End && r.chance(30);
    return key;
}

Key nameKey(Random& r)
{
    // The rolls are taken in turn, so their shares are of what is left: 8% pastes, 20% of the
    // other 92%, or 18.4%, movement keys, and 73.6% characters. Return never comes from here;
    // pickEvent has a choice of its own for it.
    if (r.chance(8))
        return {.kind = Key::Paste, .text = r.oneOf(pastedNames)};
    if (r.chance(20))
        return movementKey(r);
    return {.kind = Key::Character, .text = r.oneOf(namePieces)};
}

// Mostly the next letter of the right answer, sometimes in capitals, so that blanks fill up.
Key blankKey(const Model& m, int blank, Random& r)
{
    const TextBoxState& box = m.state().fill.blanks[blank];
    const QString& answer = Model::answers()[blank];
    if (r.chance(5))
        return {.kind = Key::Paste, .text = r.oneOf(pastedAnswers)};
    if (r.chance(15))
        return movementKey(r);
    if (r.chance(3))
        return {.kind = Key::Return};
    // The typed text must be a proper start of the answer: with "wat" in the box and "water" as
    // the answer, mid(3, 1) gives "e". startsWith minds case, so a pasted capital ends this path
    // and a random piece is typed.
    if (box.text.size() < answer.size() && answer.startsWith(box.text) && r.chance(85)) {
        const QString letter = answer.mid(box.text.size(), 1);
        return {.kind = Key::Character, .text = r.chance(20) ? letter.toUpper() : letter};
    }
    return {.kind = Key::Character, .text = r.oneOf(blankPieces)};
}

// A label box that is not right yet, more often than not.
int nextButton(const Model& m, Random& r)
{
    QList<int> wrong;
    for (int i = 0; i < nextButtonCount; ++i)
        if (m.state().flags[i] == 0)
            wrong << i;
    if (!wrong.isEmpty() && r.chance(80))
        return r.oneOf(wrong);
    return r.below(nextButtonCount);
}

int reverseButton(const Model& m, Random& r)
{
    QList<int> wrong;
    // The arrow flags come after the label box flags, so reverse button 0 is flags[7].
    for (int i = 0; i < reverseButtonCount; ++i)
        if (m.state().flags[labelBoxCount + i] == 0)
            wrong << i;
    if (!wrong.isEmpty() && r.chance(80))
        return r.oneOf(wrong);
    return r.below(reverseButtonCount);
}

PrintTo printer(Random& r)
{
    // Each test is an upper bound on the same roll, giving shares of 70, 8, 8, 8 and 6 in 100.
    const int roll = r.below(100);
    if (roll < 70)
        return PrintTo::Recorder;
    if (roll < 78)
        return PrintTo::PdfFile;
    if (roll < 86)
        return PrintTo::RecorderFailsAtStart;
    if (roll < 94)
        return PrintTo::RecorderFailsAtEnd;
    return PrintTo::UnwritablePdf;
}

// One weighted entry of the draw; make is a function so that an event is built afresh, with new
// random details, at each call.
struct Choice {
    double weight;
    std::function<Event()> make;
};

// The ten flags are 0 or 1, so a sum of 10 means that the seven label boxes and three arrows are
// right.
bool diagramSolved(const Model& m)
{
    int score = 0;
    for (int flag : m.state().flags)
        score += flag;
    return score == 10;
}

bool blanksRight(const Model& m)
{
    for (int k = 0; k < blankCount; ++k)
        if (m.state().fill.blanks[k].text != Model::answers()[k])
            return false;
    return true;
}

} // namespace

QString Event::kindName(Kind kind)
{
    // Must list the kinds in the order of Event::Kind; the array takes its size from the entries,
    // so one left out shifts the later names without an error.
    static const char* const names[] = {
        "start the program again",
        "File, Exit on the main window's menu bar",
        "ReStart on the main window's menu bar",
        "close the main window",
        "key in the name box",
        "click into the name box",
        "close the welcome screen",
        "click a Next button",
        "click a Reverse Arrow button",
        "Check Arrangement",
        "File, Exit on the diagram",
        "double-click the man's head",
        "click the man's head",
        "double-click the cow",
        "close the diagram",
        "key in a blank",
        "click into a blank",
        "click Show words or Stop Words",
        "tick of the word list",
        "double-click the fill-in spot",
        "click the fill-in spot",
        "Check Your Answers",
        "close the word fill",
        "Try Again...",
        "close the feedback screen",
        "move the pointer over the smiley",
        "tick of the wink",
        "Print Text",
        "Do it again",
        "Exit Program on the smiley",
        "Try Again on the end screen",
        "Exit Program on the end screen",
        "close the end screen",
        "Restart",
        "Quit.",
        "close the exit screen",
    };
    return QString::fromLatin1(names[kind]);
}

QString Event::describe() const
{
    QString d = kindName(kind);
    switch (kind) {
    case NameKey:
        d = QStringLiteral("%1 in the name box").arg(describeKey(key));
        break;
    case NameClick:
        d += QStringLiteral(" at %1%").arg(across);
        break;
    case NextClick:
        d = QStringLiteral("click %1").arg(QString::fromLatin1(nextButtons[index]));
        break;
    case ReverseClick:
        d = QStringLiteral("click %1").arg(QString::fromLatin1(reverseButtons[index]));
        break;
    case BlankKey:
        // Both values go into one arg call, which fills the places in a single pass; with chained
        // calls a pasted "%1" in the key text would itself be taken for a place.
        d = QStringLiteral("%1 in Text%2").arg(describeKey(key), QString::number(index + 1));
        break;
    case BlankClick:
        d = QStringLiteral("click into Text%1 at %2%").arg(index + 1).arg(across);
        break;
    case PointerMove: {
        const PointerSpot& spot = pointerSpots().at(index);
        d += QStringLiteral(" to (%1, %2)").arg(spot.x).arg(spot.y);
        break;
    }
    case PrintText: {
        QStringList typed;
        for (const QString& p : passwords)
            typed << QLatin1Char('\'') + p + QLatin1Char('\'');
        d += QStringLiteral(", typing %1, to %2")
                 .arg(typed.join(QStringLiteral(" then ")), describePrinter(printer));
        break;
    }
    default:
        break;
    }
    if (kind == NameKey && key.kind == Key::Return)
        d += answer == Answer::Yes ? QStringLiteral(", answering Yes")
                                   : QStringLiteral(", answering No");
    if (timersTickDuringBoxes)
        d += QStringLiteral(", the timers ticking while the boxes wait");
    return d;
}

const QList<PointerSpot>& pointerSpots()
{
    // An event keeps only the index of a spot, so changing the order changes what a recorded walk
    // does. The first six lie on the strip.
    static const QList<PointerSpot> spots{
        {60, 6100, true},    {1860, 6100, true}, {2800, 6460, true},  {4600, 5700, true},
        {5700, 5400, true},  {2827, 5400, true}, {907, 6142, false},  {2827, 6142, false},
        {4747, 6142, false}, {600, 5760, false}, {2827, 3015, false}, {1987, 1875, false},
        {3697, 1867, false}, {2827, 250, false}, {60, 5000, false},
    };
    return spots;
}

bool possible(const Event& e, const Model& m, const Keyboard& keyboard)
{
    // After the program has ended this is the one possible event, since the model's canUse and
    // tick tests all give false when nothing is running.
    if (e.kind == Event::StartAgain)
        return !m.state().running;
    switch (e.kind) {
    case Event::StartAgain:
        break;
    case Event::MenuFileExit:
    case Event::MainClose:
        return m.canUse(Screen::Main);
    case Event::MenuReStart:
        return m.canUse(Screen::Main) && m.state().mainMenu.contains(QStringLiteral("Re&Start"));
    case Event::NameKey:
        return m.canUse(Screen::Intro) && keyboard.nameBox;
    case Event::NameClick:
    case Event::IntroClose:
        return m.canUse(Screen::Intro);
    case Event::NextClick:
        return m.canUse(Screen::Diagram) && e.index >= 0 && e.index < nextButtonCount;
    case Event::ReverseClick:
        return m.canUse(Screen::Diagram) && e.index >= 0 && e.index < reverseButtonCount;
    case Event::CheckArrangement:
    case Event::DiagramExit:
    case Event::HotspotDoubleClick:
    case Event::HotspotClick:
    case Event::CowDoubleClick:
    case Event::DiagramClose:
        return m.canUse(Screen::Diagram);
    case Event::BlankKey:
        // Keys reach the focused blank alone, so an index other than the focused one is refused.
        return m.canUse(Screen::Fill) && e.index == keyboard.blank;
    case Event::BlankClick:
        return m.canUse(Screen::Fill) && e.index >= 0 && e.index < blankCount;
    case Event::WordListClick:
    case Event::FillInSpotDoubleClick:
    case Event::FillInSpotClick:
    case Event::CheckAnswers:
    case Event::FillClose:
        return m.canUse(Screen::Fill);
    case Event::WordListTick:
        return m.wordListTicks();
    case Event::TryAgain:
    case Event::FeedbackClose:
        return m.canUse(Screen::WrongBlank);
    case Event::PointerMove:
        return m.canUse(Screen::Smiley) && e.index >= 0 && e.index < pointerSpots().size();
    case Event::PrintText:
    case Event::DoItAgain:
    case Event::SmileyExit:
        return m.canUse(Screen::Smiley);
    case Event::WinkTick:
        return m.winkTicks();
    case Event::EndTryAgain:
    case Event::EndExit:
    case Event::EndClose:
        return m.canUse(Screen::End);
    case Event::Restart:
    case Event::Quit:
    case Event::AboutClose:
        return m.canUse(Screen::About);
    }
    return false;
}

Event pickEvent(const Model& m, const Keyboard& keyboard, std::mt19937_64& engine)
{
    Random r(engine);
    const auto simple = [](Event::Kind kind) { return [kind] { return Event{.kind = kind}; }; };
    const auto withBoxes = [&r](Event e) {
        e.timersTickDuringBoxes = r.chance(25);
        return e;
    };
    const State& s = m.state();
    const bool solved = diagramSolved(m);
    const bool blanksDone = blanksRight(m);

    // The weights are relative and need not reach any total. Several depend on the state: Return
    // is rare while the name is blank, and Check Arrangement goes from 1 to 6 once the diagram is
    // solved.
    const QList<Choice> choices{
        {1, simple(Event::StartAgain)},
        {0.4, simple(Event::MenuFileExit)},
        {0.6, simple(Event::MenuReStart)},
        {0.1, simple(Event::MainClose)},
        {12, [&] { return Event{.kind = Event::NameKey, .key = nameKey(r)}; }},
        {s.name.text.trimmed().isEmpty() ? 0.3 : 3,
         [&] {
             return withBoxes({.kind = Event::NameKey,
                               .key = {.kind = Key::Return},
                               .answer = r.chance(75) ? Answer::Yes : Answer::No});
         }},
        {1, [&] { return Event{.kind = Event::NameClick, .across = r.below(101)}; }},
        {0.15, simple(Event::IntroClose)},
        {solved ? 0.5 : 8,
         [&] { return Event{.kind = Event::NextClick, .index = nextButton(m, r)}; }},
        {solved ? 0.3 : 3,
         [&] { return Event{.kind = Event::ReverseClick, .index = reverseButton(m, r)}; }},
        {solved ? 6.0 : 1.0, [&] { return withBoxes({.kind = Event::CheckArrangement}); }},
        {0.2, simple(Event::DiagramExit)},
        {0.5, simple(Event::HotspotDoubleClick)},
        {0.3, simple(Event::HotspotClick)},
        {0.3, simple(Event::CowDoubleClick)},
        {0.15, simple(Event::DiagramClose)},
        {blanksDone ? 0.5 : 14,
         [&] {
             // A trial event is made even when no blank has the focus, so the index is held at 0
             // to stay inside the blanks; possible then refuses it because 0 is not the focused
             // blank.
             const int blank = std::max(0, keyboard.blank);
             return Event{.kind = Event::BlankKey, .index = blank, .key = blankKey(m, blank, r)};
         }},
        {1,
         [&] {
             return Event{
                 .kind = Event::BlankClick, .index = r.below(blankCount), .across = r.below(101)};
         }},
        {0.8, simple(Event::WordListClick)},
        {3, simple(Event::WordListTick)},
        {0.4, simple(Event::FillInSpotDoubleClick)},
        {0.2, simple(Event::FillInSpotClick)},
        {blanksDone ? 6 : 1.5, simple(Event::CheckAnswers)},
        {0.15, simple(Event::FillClose)},
        {2, simple(Event::TryAgain)},
        {0.3, simple(Event::FeedbackClose)},
        {2,
         [&] {
             return Event{.kind = Event::PointerMove,
                          .index = r.below(static_cast<int>(pointerSpots().size()))};
         }},
        {2, simple(Event::WinkTick)},
        {4,
         [&] {
             return withBoxes({.kind = Event::PrintText,
                               .passwords = r.oneOf(passwordAttempts),
                               .printer = printer(r)});
         }},
        {1, simple(Event::DoItAgain)},
        {0.4, simple(Event::SmileyExit)},
        {2, simple(Event::EndTryAgain)},
        {0.6, simple(Event::EndExit)},
        {0.3, simple(Event::EndClose)},
        {2.5, simple(Event::Restart)},
        {0.5, simple(Event::Quit)},
        {0.5, simple(Event::AboutClose)},
    };
    // Stops the build when a kind is added or removed, so that the choices above get looked at
    // again.
    static_assert(Event::kindCount == 36);

    // Each choice stands for one kind of event; the kinds possible now share the draw.
    QList<const Choice*> open;
    double total = 0;
    for (const Choice& c : choices) {
        // This event just tests the choice and is thrown away. The later call may pick another
        // index, but one from the same range, so the verdict still holds.
        const Event sample = c.make();
        if (c.weight > 0 && possible(sample, m, keyboard)) {
            open << &c;
            total += c.weight;
        }
    }
    // Walks down the open weights until the roll is used up: with weights 1 and 3 and a roll of
    // 2.5, the first leaves 1.5 and the second takes it below zero, so the second is chosen.
    double roll = std::uniform_real_distribution<double>(0, total)(engine);
    for (const Choice* c : open) {
        roll -= c->weight;
        if (roll <= 0)
            return c->make();
    }
    // Rounding in the subtractions could leave a sliver above zero, and the last choice then takes
    // it.
    return open.last()->make();
}

} // namespace model
