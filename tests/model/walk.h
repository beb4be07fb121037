#pragma once

#include "events.h"
#include "model.h"

#include <QTemporaryDir>
#include <array>
#include <functional>
#include <memory>

class Program;

namespace model {

// The real program and the model side by side: each event is fired on both (the real one with
// the mouse, the keyboard, a timer's signal or a window's Close), and afterwards everything the
// model knows is compared with what the program shows.
class Walker {
public:
    Walker();
    ~Walker();
    Walker(const Walker&) = delete;
    Walker& operator=(const Walker&) = delete;

    const Model& model() const { return model_; }
    Keyboard keyboard() const;

    // The differences between the model and the program after the event; empty when they agree.
    QStringList step(const Event& event);

    // Runs after an event is fired and before the program's deferred deletions: the moment at
    // which a timer's tick may still be on its way to a screen that has just closed.
    std::function<void()> beforeSettling;

private:
    void start();
    model::Pupil pupilFor(const Event& event, QStringList* typed, QList<int>* answers) const;
    void applyToModel(const Event& event);
    void fire(const Event& event);
    void choosePrinter(PrintTo printer);
    void tickRunningTimers();
    void noteBox();
    QStringList compareOutputs(const Event& event);

    std::unique_ptr<Program> program_;
    Model model_;
    QTemporaryDir pdfFolder_;
    QStringList firingProblems_;
    QList<Box> seen_;
    qsizetype messagesSeen_ = 0;
    qsizetype inputsSeen_ = 0;
    qsizetype pagesSeen_ = 0;
    bool ticksDuringBoxes_ = false;
};

// How a list of events fares from a fresh start: the index of the first event that shows a
// difference, with the differences, or of the first that the pupil could not have made.
struct Replay {
    enum Outcome { Passed, Failed, Impossible };
    Outcome outcome = Passed;
    int at = -1;
    QStringList differences;
};

// With trace, every event is written to standard error as it is fired.
Replay replay(const QList<Event>& events, bool trace = false);

struct WalkReport {
    int eventsWalked = 0;
    int programRuns = 1;
    std::array<int, Event::kindCount> kindsFired{};
    bool passed = true;
    // On a failure: what differed, and the shortest list of events found that still shows it.
    QStringList differences;
    QList<Event> shortest;
    int failedAt = -1;
};

// Walks the given number of events from a fresh start, each picked by a generator seeded with
// the seed, and shrinks a failing walk to the fewest events that still fail the same way.
WalkReport walk(quint64 seed, int events);

QString describe(const QList<Event>& events);

} // namespace model
