#include "mdi_tallowmere.h"

#include "state/artwork.h"
#include "state/happenings.h"
#include "toolkit/picture_cache.h"
#include "toolkit/screens.h"

#include <QAction>
#include <QMenu>

namespace tallowmere {

namespace {

const toolkit::TwipRect designGeometry{75, 390, 9450, 6780};
// Room for the whole of the largest document screen, the word fill, with a small margin.
const QSize clientTwips{9600, 6495};

} // namespace

MDITallowmere::MDITallowmere() : MdiFrame(tr("Tallowmere"), designGeometry, clientTwips)
{
    setWindowIcon(toolkit::PictureCache::icon(artwork::programIcon));

    mnuFile = new QMenu(tr("&File"), this);
    mnuExit = mnuFile->addAction(tr("E&xit"));
    //: Opens a fresh welcome screen. The word fill's "Show words >>" may share its access
    //: key: the word fill's own buttons win there.
    mnuStart = new QAction(tr("Re&Start"), this);
    connect(mnuExit, &QAction::triggered, this, &MDITallowmere::mnuExit_Click);
    connect(mnuStart, &QAction::triggered, this, &MDITallowmere::mnuStart_Click);
    setOwnMenu({mnuFile->menuAction(), mnuStart});
}

void MDITallowmere::mnuExit_Click()
{
    tell(Happening::MenuExitChosen);
}

void MDITallowmere::mnuStart_Click()
{
    tell(Happening::MenuRestartChosen);
}

MDITallowmere& mainWindow()
{
    return *static_cast<MDITallowmere*>(toolkit::Screens::instance().host()->frame());
}

} // namespace tallowmere
