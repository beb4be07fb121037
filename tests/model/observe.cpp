/*
 * Builds one State from the live program, the counterpart of the state the reference model
 * predicts for the same event. observe starts from a default State, asks the screen registry how
 * far each screen is loaded, and calls a helper for a screen's details when that screen exists.
 * The fields of a screen that is not loaded keep their defaults, and differences does not compare
 * them. The helpers write straight into the State passed to them.
 */
#include "observe.h"

#include "diagram/frm_tallowmere.h"
#include "reward/frm_smiley.h"
#include "shell/frm_about.h"
#include "shell/frm_end.h"
#include "shell/frm_intro.h"
#include "shell/mdi_tallowmere.h"
#include "state/pupil_state.h"
#include "state/screen_flow.h"
#include "support/program.h"
#include "wordfill/frm_fill.h"
#include "wordfill/frm_wrong_blank.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>

namespace model {

using namespace tallowmere;

namespace {

// Without a default case a compiler can warn when an enumerator is missing here; Shown leaves the
// switch so that the function ends in a return.
Load loadOf(toolkit::ScreenState s)
{
    switch (s) {
    case toolkit::ScreenState::NotLoaded:
        return Load::NotLoaded;
    case toolkit::ScreenState::LoadedHidden:
        return Load::Hidden;
    case toolkit::ScreenState::Shown:
        break;
    }
    return Load::Shown;
}

// A screen that is not loaded counts as enabled, the same value a default ScreenStatus has.
template <class T> ScreenStatus status()
{
    const T* form = loadedScreen<T>();
    return {loadOf(toolkit::Screens::instance().state<T>()), !form || form->isEnabledFlag()};
}

// Reads elements 0 to 3 whatever N is, so the array must hold at least four lines.
template <std::size_t N> std::array<bool, 4> shown(const std::array<toolkit::Line*, N>& lines)
{
    return {lines[0]->isVisible(), lines[1]->isVisible(), lines[2]->isVisible(),
            lines[3]->isVisible()};
}

// The visibility is asked relative to the form, so the faces are still told apart while the form
// itself is hidden. Both keeps two pictures showing at once from passing for one.
Face faceOf(const FrmWrongBlank& feedback, int k)
{
    const bool happy = feedback.picHap(k)->isVisibleTo(&feedback);
    const bool sad = feedback.picSad(k)->isVisibleTo(&feedback);
    if (happy && sad)
        return Face::Both;
    if (happy)
        return Face::Happy;
    return sad ? Face::Sad : Face::None;
}

void observeMain(State& s)
{
    MDITallowmere& main = mainWindow();
    s[Screen::Main] = {main.isVisible() ? Load::Shown : Load::Hidden, main.isEnabled()};
    for (const QMdiSubWindow* sub : main.area()->subWindowList(QMdiArea::StackingOrder))
        if (sub->widget() && sub->isVisible())
            s.documents << sub->widget()->windowTitle();
    // The stacking order puts the active child last, as the model does.
    if (const toolkit::Form* active = main.activeDocument()) {
        // Moves the active title to the end: A, B, C with B active becomes A, C, B. The match is
        // by title, so every entry with that title goes and one comes back.
        s.documents.removeAll(active->windowTitle());
        s.documents << active->windowTitle();
    }
    s.mainMenu = menuCaptions(main.menuBar());
}

void observeDiagram(State& s, const FrmTallowmere& d)
{
    // The order fixes the caption indexes, from 0 for lblCond to 6 for Label1.
    const std::array<const toolkit::Label*, labelBoxCount> boxes{
        d.lblCond, d.lblEvapor, d.lbl3, d.lbl4, d.lbl5, d.lbl6, d.Label1};
    for (int i = 0; i < labelBoxCount; ++i)
        s.diagram.captions[i] = boxes[i]->caption();
    s.diagram.heads = {shown(d.Line1), shown(d.Line2), shown(d.Line5)};
}

void observeFill(State& s, const FrmFill& f)
{
    for (int k = 0; k < blankCount; ++k)
        s.fill.blanks[k] = observeBox(*f.blanks()[k]);
    s.fill.wordListRunning = f.Timer1->isEnabled();
    s.fill.interval = f.Timer1->interval();
    s.fill.wordButton = f.Command3D1->text();
    for (int element = 0; element < wordCount; ++element)
        if (f.label9[element]->isVisible())
            s.fill.wordsShown << element;
}

void observeFeedback(State& s, const FrmWrongBlank& w)
{
    // The controls are numbered from 1 and the arrays from 0: control 13 fills element 12.
    for (int k = 1; k <= blankCount; ++k) {
        s.feedback.faces[k - 1] = faceOf(w, k);
        s.feedback.names[k - 1] = w.lblName(k)->caption();
    }
    s.feedback.tries = w.lblTries->caption();
    s.feedback.goes = w.lblGoes->caption();
}

} // namespace

TextBoxState observeBox(const toolkit::TextBox& box)
{
    return {box.text(), box.cursorPosition(), box.selectionStart(),
            static_cast<int>(box.selectedText().size())};
}

State observe(const Program& program)
{
    State s;
    s.running = !program.ended;
    // Without a host there is no main window to read, and its status stays NotLoaded.
    if (toolkit::Screens::instance().host())
        observeMain(s);
    s[Screen::Intro] = status<FrmIntro>();
    s[Screen::Diagram] = status<FrmTallowmere>();
    s[Screen::Fill] = status<FrmFill>();
    s[Screen::WrongBlank] = status<FrmWrongBlank>();
    s[Screen::Smiley] = status<FrmSmiley>();
    s[Screen::End] = status<FrmEnd>();
    s[Screen::About] = status<FrmAbout>();

    s.pupilNames = gPupilNames;
    s.goes = gGoes;
    s.diagramScore = gDiagramScore;
    // The index is carried over, so diagramFlags must keep the order listed at State::flags and
    // have no more than its ten entries.
    for (size_t i = 0; i < diagramFlags().size(); ++i)
        s.flags[i] = *diagramFlags()[i].flag;

    if (const FrmIntro* intro = loadedScreen<FrmIntro>())
        s.name = observeBox(*intro->txtName);
    if (const FrmTallowmere* diagram = loadedScreen<FrmTallowmere>())
        observeDiagram(s, *diagram);
    if (const FrmFill* fill = loadedScreen<FrmFill>())
        observeFill(s, *fill);
    if (const FrmWrongBlank* feedback = loadedScreen<FrmWrongBlank>())
        observeFeedback(s, *feedback);
    if (const FrmSmiley* smiley = loadedScreen<FrmSmiley>()) {
        s.smiley.wink = smiley->shpWink->isVisible();
        s.smiley.timerRunning = smiley->tim1->isEnabled();
    }
    return s;
}

} // namespace model
