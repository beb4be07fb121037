/*
 * Hands the command line to runTallowmere, whose result becomes the exit status.
 */
#include "app/startup.h"

int main(int argc, char** argv)
{
    return tallowmere::runTallowmere(argc, argv);
}
