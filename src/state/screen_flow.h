#pragma once

#include "toolkit/screens.h"

#include <QMainWindow>
#include <type_traits>

// The screen operations through which the move table acts on the screens: Show, Unload, load
// by use, enable, disable and End.
namespace tallowmere {

template <class T> T& showScreen()
{
    return toolkit::Screens::instance().show<T>();
}

template <class T> void unloadScreen()
{
    toolkit::Screens::instance().unload<T>();
}

// Load by use: a screen whose controls are read or written is loaded, hidden, if need be.
template <class T> T& useScreen()
{
    return toolkit::Screens::instance().use<T>();
}

template <class T> T* loadedScreen()
{
    return toolkit::Screens::instance().loaded<T>();
}

// The main window is not a screen of the registry but the frame that hosts them.
template <class T> void setScreenEnabled(bool enabled)
{
    if constexpr (std::is_base_of_v<QMainWindow, T>)
        toolkit::Screens::instance().host()->frame()->setEnabled(enabled);
    else
        toolkit::Screens::instance().setEnabled<T>(enabled);
}

template <class T> void enableScreen()
{
    setScreenEnabled<T>(true);
}

template <class T> void disableScreen()
{
    setScreenEnabled<T>(false);
}

void endProgram();

} // namespace tallowmere
