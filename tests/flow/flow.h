#pragma once

#include "support/program.h"
#include "toolkit/screens.h"

#include <QList>
#include <QString>
#include <functional>

// What the move table is about: every screen's state and enabled flag, which document screen
// is the main window's active child, and the shared values.
struct ScreenView {
    toolkit::ScreenState state = toolkit::ScreenState::NotLoaded;
    bool enabled = true;
    friend bool operator==(const ScreenView&, const ScreenView&) = default;
};

struct Snapshot {
    ScreenView main{};
    ScreenView intro{};
    ScreenView diagram{};
    ScreenView fill{};
    ScreenView wrongBlank{};
    ScreenView smiley{};
    ScreenView end{};
    ScreenView about{};
    QString activeDocument{}; // caption of the main window's active child, if any
    QString pupilNames{};
    int goes = 0;
    int diagramScore = 0;
    bool ended = false;

    friend bool operator==(const Snapshot&, const Snapshot&) = default;
    QString describe() const;
    // After End: no screen is left, the shared values are as they were.
    Snapshot afterEnd() const;
};

Snapshot snapshot(const Program& program);

inline constexpr auto NotLoaded = toolkit::ScreenState::NotLoaded;
inline constexpr auto Hidden = toolkit::ScreenState::LoadedHidden;
inline constexpr auto Shown = toolkit::ScreenState::Shown;

// One move of the table: bring the program to a starting state, fire one event, and say how
// the snapshot taken before the event must have changed. Everything the row does not change
// must stay as it was.
struct FlowRow {
    QString name;
    std::function<void(Program&)> arrange;
    std::function<void(Program&)> act;
    std::function<void(Snapshot&)> expect;
};

QList<FlowRow> shellRows();
QList<FlowRow> diagramRows();
QList<FlowRow> wordFillRows();
QList<FlowRow> rewardRows();

inline QList<FlowRow> allRows()
{
    return shellRows() + diagramRows() + wordFillRows() + rewardRows();
}
