#pragma once

#include "app/startup.h"

// Names beginAtProcessStart in the executable's pre-initialisation array, which the loader runs
// before any library's own initialisation. Only an executable may hold that array: include this
// once, in the source of an executable's main().
[[gnu::used, gnu::section(".preinit_array")]] static void (*const beginAtProcessStartEntry)(
    int, char**, char**) = tallowmere::beginAtProcessStart;
