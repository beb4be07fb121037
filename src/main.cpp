/*
 * Hands the command line to runTallowmere and returns its result as the exit code.
 */
#include "app/process_start_hook.h"
#include "app/startup.h"

int main(int argc, char** argv)
{
    return tallowmere::runTallowmere(argc, argv);
}
