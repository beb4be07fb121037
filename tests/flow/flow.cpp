/*
 * Captures the state of the screens, with the pupil's names, goes and score, as one plain value.
 * snapshot() reads the live program through view(), describe() turns the result into a line of
 * text, and afterEnd() derives from one snapshot the state that follows the program's end.
 */
#include "flow.h"

#include "diagram/frm_tallowmere.h"
#include "reward/frm_smiley.h"
#include "shell/frm_about.h"
#include "shell/frm_end.h"
#include "shell/frm_intro.h"
#include "shell/mdi_tallowmere.h"
#include "state/pupil_state.h"
#include "state/screen_flow.h"
#include "wordfill/frm_fill.h"
#include "wordfill/frm_wrong_blank.h"

namespace {

template <class T> ScreenView view()
{
    const T* form = tallowmere::loadedScreen<T>();
    // A screen that isn't loaded counts as enabled, so it reads "not loaded" without ", disabled".
    return {toolkit::Screens::instance().state<T>(), !form || form->isEnabledFlag()};
}

QString describe(const ScreenView& v)
{
    // Indexed by the state's numeric value, so the order must match that of the enum.
    static const char* const names[] = {"not loaded", "hidden", "shown"};
    return QString::fromLatin1(names[static_cast<int>(v.state)]) +
           (v.enabled ? QString() : QStringLiteral(", disabled"));
}

} // namespace

Snapshot snapshot(const Program& program)
{
    using namespace tallowmere;
    Snapshot s;
    // Without a host, main and the active document keep their defaults.
    if (toolkit::Screens::instance().host()) {
        MDITallowmere& main = mainWindow();
        s.main = {main.isVisible() ? Shown : Hidden, main.isEnabled()};
        if (const toolkit::Form* active = main.activeDocument())
            s.activeDocument = active->windowTitle();
    }
    s.intro = view<FrmIntro>();
    s.diagram = view<FrmTallowmere>();
    s.fill = view<FrmFill>();
    s.wrongBlank = view<FrmWrongBlank>();
    s.smiley = view<FrmSmiley>();
    s.end = view<FrmEnd>();
    s.about = view<FrmAbout>();
    s.pupilNames = gPupilNames;
    s.goes = gGoes;
    s.diagramScore = gDiagramScore;
    s.ended = program.ended;
    return s;
}

// Inside, the leading :: reaches the free function that this member's name hides.
QString Snapshot::describe() const
{
    return QStringLiteral("main %1; intro %2; diagram %3; fill %4; wrongBlank %5; smiley %6; "
                          "end %7; about %8; active child '%9'; names '%10'; goes %11; "
                          "score %12%13")
        .arg(::describe(main), ::describe(intro), ::describe(diagram), ::describe(fill),
             ::describe(wrongBlank), ::describe(smiley), ::describe(end), ::describe(about),
             activeDocument)
        .arg(pupilNames)
        .arg(goes)
        .arg(diagramScore)
        .arg(ended ? QStringLiteral("; ended") : QString());
}

// Names, goes and score carry over; the other screens keep a new Snapshot's defaults.
Snapshot Snapshot::afterEnd() const
{
    Snapshot s;
    s.main = {NotLoaded};
    s.pupilNames = pupilNames;
    s.goes = goes;
    s.diagramScore = diagramScore;
    s.ended = true;
    return s;
}
