#include "app/startup.h"

// Run by the loader before any library's own initialisation; only an executable may ask for it.
[[gnu::used, gnu::section(".preinit_array")]] static void (*const beginAtProcessStart)(
    int, char**, char**) = tallowmere::beginAtProcessStart;

int main(int argc, char** argv)
{
    return tallowmere::runTallowmere(argc, argv);
}
