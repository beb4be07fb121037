/*
 * Hands each part of the toolkit its empty or default value, one after another.
 */
#include "process_state.h"

#include "accessibility.h"
#include "dialogs.h"
#include "print_job.h"
#include "screens.h"
#include "timer.h"

namespace toolkit {

void resetToolkitState()
{
    Screens::instance().reset();
    // reset() leaves the end action in place, so it is cleared here.
    Screens::instance().setEndAction({});
    setDialogs(nullptr);
    setApplicationTitle({});
    setPrintJobFactory(nullptr);
    setChangeListener({});
    Timer::setClockStopped(false);
}

} // namespace toolkit
