#pragma once

#include "model.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <random>

// The events of the walk: each one something a pupil does with the mouse or the keyboard (or a
// timer tick, or the window system closing a window), described by value so that a walk can be
// replayed and shrunk.
namespace model {

// Where "&Print Text" sends the page.
enum class PrintTo { Recorder, RecorderFailsAtStart, RecorderFailsAtEnd, PdfFile, UnwritablePdf };

struct Event {
    enum Kind {
        StartAgain, // the program is started afresh after it ended
        MenuFileExit,
        MenuReStart,
        MainClose,
        NameKey,
        NameClick,
        IntroClose,
        NextClick,
        ReverseClick,
        CheckArrangement,
        DiagramExit,
        HotspotDoubleClick,
        HotspotClick,
        CowDoubleClick,
        DiagramClose,
        BlankKey,
        BlankClick,
        WordListClick,
        WordListTick,
        FillInSpotDoubleClick,
        FillInSpotClick,
        CheckAnswers,
        FillClose,
        TryAgain,
        FeedbackClose,
        PointerMove,
        WinkTick,
        PrintText,
        DoItAgain,
        SmileyExit,
        EndTryAgain,
        EndExit,
        EndClose,
        Restart,
        Quit,
        AboutClose,
    };
    static constexpr int kindCount = AboutClose + 1;

    Kind kind = StartAgain;
    // The button, arrow, blank or pointer spot; for a click into a text box, where across it
    // (in hundredths of its width).
    int index = 0;
    int across = 50;
    Key key{};
    Answer answer = Answer::Yes; // to the name confirmation
    QStringList passwords{};     // typed into the password boxes, one a box
    PrintTo printer = PrintTo::Recorder;
    bool timersTickDuringBoxes = false;

    QString describe() const;
    static QString kindName(Kind kind);
};

// Whether the pupil could make this event now: nothing on a hidden or disabled screen, no tick
// of a stopped timer, typing only into the box that has the keyboard focus.
bool possible(const Event& event, const Model& model, const Keyboard& keyboard);

// Picks one of the events a pupil could make now, leaning towards the ones that move the pupil
// on so that long walks reach every screen.
Event pickEvent(const Model& model, const Keyboard& keyboard, std::mt19937_64& random);

// The pointer spots on the congratulations screen, in twips, and whether each lies on the bare
// strip that starts the wink.
struct PointerSpot {
    int x;
    int y;
    bool onStrip;
};
const QList<PointerSpot>& pointerSpots();

} // namespace model
