/*
 * Drives the program with pupil events and compares it with a model of what it should show. The
 * walk makes events from a seed, the stories replay fixed lists, and the closing stories step a
 * Walker by hand so that a timer can tick while its screen is closing. Small helpers build the
 * event lists, which are joined with + and begin at the welcome screen, so each list relies on the
 * screens the events before it left up. An empty list of differences means that program and model
 * agree.
 */
#include "model/walk.h"
#include "reward/frm_smiley.h"
#include "state/screen_flow.h"
#include "support/program.h"
#include "wordfill/frm_fill.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QTest>
#include <cstdio>

using model::Answer;
using model::Event;
using model::Key;
using model::PrintTo;

namespace {

// The walk's length and seeds; scripts/walk sets these for the long run.
int eventsPerSeed()
{
    // ok stays false when the variable is unset or not a whole number; then, and for zero or less,
    // the length is 5000.
    bool ok = false;
    const int events = qEnvironmentVariableIntValue("TALLOWMERE_WALK_EVENTS", &ok);
    return ok && events > 0 ? events : 5000;
}

QList<quint64> seeds()
{
    // "3, 7" gives the seeds 3 and 7, since each part is trimmed. Unset, empty or nothing but
    // commas gives 1 to 4, and a part that is not a number reads as 0.
    const QString given = qEnvironmentVariable("TALLOWMERE_WALK_SEEDS");
    QList<quint64> list;
    for (const QString& seed : given.split(QLatin1Char(','), Qt::SkipEmptyParts))
        list << seed.trimmed().toULongLong();
    return list.isEmpty() ? QList<quint64>{1, 2, 3, 4} : list;
}

QString failureReport(quint64 seed, const model::WalkReport& r)
{
    // failedAt counts from 0, so a failure at index 41 is told as event 42, and 42 is also the
    // shortest walk that still includes it. All texts go into one arg() call, so a % sign inside
    // the differences is not taken for a placeholder.
    return QStringLiteral("\nseed %1 failed at event %2 of the walk.\n%3\nThe fewest events that "
                          "show it (%4), from a fresh start:\n%5\nReplay with "
                          "TALLOWMERE_WALK_SEEDS=%1 TALLOWMERE_WALK_EVENTS=%6.")
        .arg(QString::number(seed), QString::number(r.failedAt + 1),
             r.differences.join(QLatin1Char('\n')), QString::number(r.shortest.size()),
             model::describe(r.shortest), QString::number(r.failedAt + 1));
}

// ---- Short stories of events, each checked against the model at every step --------------

Event event(Event::Kind kind, int index = 0)
{
    return {.kind = kind, .index = index};
}

// "Al" becomes three events: A, l and Return. The answer and the ticking go with Return alone,
// because that key brings up the box that asks whether the name is right.
QList<Event> typeName(const QString& name, Answer answer, bool ticking = false)
{
    QList<Event> events;
    for (const QChar c : name)
        events << Event{.kind = Event::NameKey, .key = {.kind = Key::Character, .text = c}};
    events << Event{.kind = Event::NameKey,
                    .key = {.kind = Key::Return},
                    .answer = answer,
                    .timersTickDuringBoxes = ticking};
    return events;
}

QList<Event> print(const QStringList& passwords, PrintTo printer, bool ticking)
{
    // A list of one event, so that it can be joined to others with +; closingStories() takes it
    // out again with first().
    return {{.kind = Event::PrintText,
             .passwords = passwords,
             .printer = printer,
             .timersTickDuringBoxes = ticking}};
}

// The sixteen clicks that put the muddled diagram right.
QList<Event> solveDiagram()
{
    // The counts are right only from the muddled order the diagram starts in, so no story may
    // click its buttons before this. The table gives 2 + 4 + 3 + 1 + 1 + 3 = 14 clicks, and the
    // two reversals make sixteen.
    QList<Event> clicks;
    for (const auto& [button, times] : {std::pair{0, 2}, {2, 4}, {3, 3}, {4, 1}, {5, 1}, {6, 3}})
        for (int i = 0; i < times; ++i)
            clicks << event(Event::NextClick, button);
    return clicks << event(Event::ReverseClick, 1) << event(Event::ReverseClick, 2);
}

// The welcome screen over a word fill that is loaded behind it, with the diagram left open.
QList<Event> welcomeOverWordFill()
{
    // Ends on MenuReStart, so the welcome screen is up and a caller can go straight on by typing
    // another name.
    return typeName(QStringLiteral("Al"), Answer::Yes) +
           QList<Event>{event(Event::HotspotDoubleClick), event(Event::MenuReStart)} +
           typeName(QStringLiteral("Bo"), Answer::Yes) + QList<Event>{event(Event::MenuReStart)};
}

QList<Event> congratulationsUp()
{
    // The word list is clicked and ticks once before the blanks are filled in, so that its timer
    // as well as the wink's is there for the stories in which both tick.
    return typeName(QStringLiteral("Al"), Answer::Yes) +
           QList<Event>{event(Event::HotspotDoubleClick), event(Event::WordListClick),
                        event(Event::WordListTick), event(Event::FillInSpotDoubleClick),
                        event(Event::CheckAnswers)};
}

// The name becomes the test row's name, so it should be different for each story.
struct Story {
    QString name;
    QList<Event> events;
};

QList<Story> stories()
{
    // The word list is started before MenuReStart, so its timer is still running behind the
    // welcome screen while the boxes of the two stories that use this are up.
    const QList<Event> wordListBehindTheWelcomeScreen =
        typeName(QStringLiteral("Al"), Answer::Yes) + QList<Event>{event(Event::HotspotDoubleClick),
                                                                   event(Event::WordListClick),
                                                                   event(Event::MenuReStart)};
    // Later events often prove what earlier ones left behind, since an event the pupil could not
    // make fails the story. In the printing failure story, for example, the third print is
    // possible only if the two failed ones kept the screen up. In the Hard Luck story the first
    // CheckArrangement comes before solveDiagram() and the second after it, which gives both
    // boxes.
    return {
        {"the exit screen gives the welcome screen back with the keyboard, though a blank of the "
         "word fill behind it had the focus",
         typeName(QStringLiteral("Al"), Answer::Yes) +
             QList<Event>{event(Event::HotspotDoubleClick), event(Event::MenuReStart)} +
             typeName(QStringLiteral("Bo"), Answer::Yes) +
             QList<Event>{event(Event::BlankClick, 3), event(Event::MenuReStart),
                          event(Event::MenuFileExit), event(Event::Restart)} +
             typeName(QStringLiteral("x"), Answer::No)},
        {"a word fill shown while the exit screen is up is the active child when it goes",
         welcomeOverWordFill() + QList<Event>{event(Event::MenuFileExit),
                                              event(Event::HotspotDoubleClick),
                                              event(Event::Restart), event(Event::BlankClick, 0),
                                              event(Event::CheckAnswers)}},
        {"the word fill over the welcome screen stays the active child through the exit screen",
         typeName(QStringLiteral("Al"), Answer::Yes) +
             QList<Event>{event(Event::MenuReStart), event(Event::HotspotDoubleClick),
                          event(Event::MenuFileExit), event(Event::Restart),
                          event(Event::CheckAnswers)}},
        {"the word list ticks while the name is confirmed, and Yes closes the welcome screen",
         wordListBehindTheWelcomeScreen + typeName(QStringLiteral("Bo"), Answer::Yes, true)},
        {"the word list ticks while Hard Luck and Well Done wait",
         wordListBehindTheWelcomeScreen + typeName(QStringLiteral("Bo"), Answer::Yes) +
             QList<Event>{{.kind = Event::CheckArrangement, .timersTickDuringBoxes = true}} +
             solveDiagram() +
             QList<Event>{{.kind = Event::CheckArrangement, .timersTickDuringBoxes = true}}},
        {"both timers tick while the password is asked, and the page prints",
         congratulationsUp() + print({"QX7"}, PrintTo::Recorder, true) +
             QList<Event>{event(Event::EndTryAgain)}},
        {"both timers tick while That was not right! waits, and Cancel leaves all as it was",
         congratulationsUp() + print({"nope"}, PrintTo::Recorder, true) +
             QList<Event>{event(Event::PointerMove, 0), event(Event::WinkTick)}},
        {"both timers tick while the printing failure is told, and the screen stays",
         congratulationsUp() + print({"QX7"}, PrintTo::RecorderFailsAtEnd, true) +
             print({"QX7"}, PrintTo::UnwritablePdf, true) +
             print({"QX7"}, PrintTo::PdfFile, false)},
        {"the smiley still winks after the double-click that closed the diagram",
         welcomeOverWordFill() + typeName(QStringLiteral("Cy"), Answer::Yes) +
             QList<Event>{event(Event::FillInSpotDoubleClick), event(Event::CheckAnswers),
                          event(Event::MenuReStart)} +
             typeName(QStringLiteral("Di"), Answer::Yes) +
             QList<Event>{event(Event::HotspotDoubleClick), event(Event::PointerMove, 4)}},
        {"every screen that closes itself in its own handler, each followed at once by more",
         typeName(QStringLiteral("Al"), Answer::Yes) + solveDiagram() +
             QList<Event>{event(Event::CheckArrangement), event(Event::CheckAnswers),
                          event(Event::TryAgain), event(Event::FillInSpotDoubleClick),
                          event(Event::CheckAnswers), event(Event::DoItAgain),
                          event(Event::FillInSpotDoubleClick), event(Event::CheckAnswers),
                          event(Event::SmileyExit), event(Event::Restart),
                          event(Event::MenuReStart)} +
             typeName(QStringLiteral("Bo"), Answer::Yes) +
             QList<Event>{event(Event::DiagramExit), event(Event::Restart),
                          event(Event::MenuReStart)} +
             typeName(QStringLiteral("Cy"), Answer::Yes) +
             QList<Event>{event(Event::HotspotDoubleClick), event(Event::FillInSpotDoubleClick),
                          event(Event::CheckAnswers)} +
             print({"QX7"}, PrintTo::Recorder, false) +
             QList<Event>{event(Event::EndExit), event(Event::Restart), event(Event::MenuReStart),
                          event(Event::MenuFileExit), event(Event::Quit),
                          event(Event::StartAgain)}},
    };
}

// ---- Timers whose tick is on its way when their screen closes ------------------------------

struct ClosingStory {
    QString name;
    // Each of these must agree with the model, and together they must leave loaded the screen that
    // owns the watched timer.
    QList<Event> before;
    // The single event that closes that screen; the late tick is sent while it is being carried
    // out.
    Event closing;
    bool wordList; // the word list's timer, else the wink's
};

QList<ClosingStory> closingStories()
{
    const QList<Event> wordListRunning =
        typeName(QStringLiteral("Al"), Answer::Yes) +
        QList<Event>{event(Event::HotspotDoubleClick), event(Event::WordListClick)};
    // Exit Program and the printed page each come twice with the same events, because both the
    // word fill and the smiley go with them: one row watches the word list's timer, the other the
    // wink's.
    return {
        {"the word fill closed by its frame", wordListRunning, event(Event::FillClose), true},
        {"the word fill gone with Exit Program", congratulationsUp(), event(Event::SmileyExit),
         true},
        {"the word fill gone with the printed page", congratulationsUp(),
         print({"QX7"}, PrintTo::Recorder, false).first(), true},
        {"the smiley gone with Do it again", congratulationsUp(), event(Event::DoItAgain), false},
        {"the smiley gone with Exit Program", congratulationsUp(), event(Event::SmileyExit), false},
        {"the smiley gone with the printed page", congratulationsUp(),
         print({"QX7"}, PrintTo::Recorder, false).first(), false},
    };
}

} // namespace

class TestWalk : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void walk_data();
    void walk();
    void storiesAgreeWithTheModel_data();
    void storiesAgreeWithTheModel();
    void tickOnItsWayWhenItsScreenCloses_data();
    void tickOnItsWayWhenItsScreenCloses();
};

// QTest calls this once, before the first row of any test.
void TestWalk::initTestCase()
{
    quietenThePlatform();
}

void TestWalk::walk_data()
{
    QTest::addColumn<quint64>("seed");
    // One row for each seed, so a seed that fails does not keep the others from being walked.
    for (quint64 seed : seeds())
        QTest::addRow("seed %llu", static_cast<unsigned long long>(seed)) << seed;
}

void TestWalk::walk()
{
    QFETCH(quint64, seed);
    QElapsedTimer clock;
    clock.start();
    const model::WalkReport report = model::walk(seed, eventsPerSeed());
    if (!report.passed) {
        // The whole story, which the test log would cut short.
        std::fputs(qPrintable(failureReport(seed, report) + QLatin1Char('\n')), stderr);
        // QFAIL leaves the function, so the summary and the check of kinds below are for walks
        // that passed. Only the first difference goes in the log.
        QFAIL(qPrintable(QStringLiteral("seed %1: %2").arg(seed).arg(report.differences.first())));
    }

    QStringList fired;
    for (int kind = 0; kind < Event::kindCount; ++kind)
        fired << QStringLiteral("%1 %2")
                     .arg(report.kindsFired[kind])
                     .arg(Event::kindName(static_cast<Event::Kind>(kind)));
    // Printed before the check below, so the counts are in the log when a kind is missing. A walk
    // set very short can agree with the model and still fail that check.
    qInfo("seed %llu: %d events in %d program runs, %lld ms; %s",
          static_cast<unsigned long long>(seed), report.eventsWalked, report.programRuns,
          static_cast<long long>(clock.elapsed()), qPrintable(fired.join(QStringLiteral(", "))));
    // A walk that never reaches a screen proves nothing about it.
    for (int kind = 0; kind < Event::kindCount; ++kind)
        QVERIFY2(report.kindsFired[kind] > 0,
                 qPrintable(QStringLiteral("the walk never made the event '%1'")
                                .arg(Event::kindName(static_cast<Event::Kind>(kind)))));
}

void TestWalk::storiesAgreeWithTheModel_data()
{
    QTest::addColumn<int>("story");
    const QList<Story> all = stories();
    // A row carries only an index. The test calls stories() again and looks the story up, so the
    // list must come out in the same order each time.
    for (int i = 0; i < all.size(); ++i)
        QTest::newRow(qPrintable(all[i].name)) << i;
}

void TestWalk::storiesAgreeWithTheModel()
{
    QFETCH(int, story);
    // This has to be a copy: the list stories() returns is gone at the end of the statement.
    const QList<Event> events = stories().at(story).events;
    const model::Replay r = model::replay(events);
    // A negative position means that there is no event to name, and QList::at() must not be given
    // one.
    const QString at = r.at >= 0 ? events.at(r.at).describe() : QString();
    // Asked first, so that an event with nothing to act on is told apart from a program that
    // disagrees with the model.
    QVERIFY2(
        r.outcome != model::Replay::Impossible,
        qPrintable(QStringLiteral("the pupil could not make event %1: %2").arg(r.at + 1).arg(at)));
    // The event and the differences go in with one arg() call, so a % sign in the event's text
    // cannot take the place of %3.
    QVERIFY2(r.outcome == model::Replay::Passed,
             qPrintable(QStringLiteral("after event %1, %2:\n%3")
                            .arg(r.at + 1)
                            .arg(at, r.differences.join(QLatin1Char('\n')))));
}

void TestWalk::tickOnItsWayWhenItsScreenCloses_data()
{
    QTest::addColumn<int>("story");
    const QList<ClosingStory> all = closingStories();
    for (int i = 0; i < all.size(); ++i)
        QTest::newRow(qPrintable(all[i].name)) << i;
}

// A timer whose screen has just closed may have a tick on its way before the screen is gone for
// good: that tick must change nothing the pupil sees, and the timer must go with its screen.
void TestWalk::tickOnItsWayWhenItsScreenCloses()
{
    QFETCH(int, story);
    // Copied for the same reason as in the stories test, since the list is a temporary.
    const ClosingStory s = closingStories().at(story);
    model::Walker walker;
    for (const Event& e : s.before)
        QVERIFY2(walker.step(e).isEmpty(), qPrintable(e.describe()));
    // A QPointer turns null when its object is destroyed, which lets the hook below and the last
    // check see whether the timer still exists.
    QPointer<toolkit::Timer> timer;
    if (s.wordList)
        timer = requireScreen<tallowmere::FrmFill>().Timer1;
    else
        timer = requireScreen<tallowmere::FrmSmiley>().tim1;
    bool ticked = false;
    // Set only after the opening events, so it runs for the closing step alone. Emitting the
    // signal directly delivers a tick even if closing the screen has already stopped the timer.
    walker.beforeSettling = [&] {
        if (timer) {
            emit timer->timer();
            ticked = true;
        }
    };
    const QStringList found = walker.step(s.closing);
    // Comes first because the other checks prove nothing without the tick: it fails if the hook
    // was not called, or if the timer was already gone when it was.
    QVERIFY(ticked);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    // By the time step() returns the closed screen must have been destroyed, and its timer with
    // it; one that lived on could tick for a screen that is no longer there.
    QVERIFY(timer.isNull());
}

QTEST_MAIN(TestWalk)
#include "tst_walk.moc"
