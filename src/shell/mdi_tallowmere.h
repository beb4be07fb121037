#pragma once

#include "toolkit/mdi_frame.h"

class QAction;
class QMenu;

namespace tallowmere {

// The main window: the frame that hosts the welcome screen and the word fill.
class MDITallowmere : public toolkit::MdiFrame {
    Q_OBJECT
public:
    MDITallowmere();

    QMenu* mnuFile = nullptr;
    QAction* mnuExit = nullptr;
    QAction* mnuStart = nullptr;

private:
    void mnuExit_Click();
    void mnuStart_Click();
};

// The one main window of the run, once the program has started.
MDITallowmere& mainWindow();

} // namespace tallowmere
