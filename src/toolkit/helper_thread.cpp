/*
 * Narrows a started thread's affinity to the processors its caller may use, less the current one.
 */
#include "helper_thread.h"

#include <pthread.h>
#include <sched.h>

namespace toolkit {

void runElsewhere(std::thread& thread)
{
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof allowed, &allowed) != 0)
        return;
    const int here = sched_getcpu();
    // With one processor allowed, clearing it would leave an empty set.
    if (here < 0 || !CPU_ISSET(here, &allowed) || CPU_COUNT(&allowed) < 2)
        return;
    cpu_set_t elsewhere = allowed;
    CPU_CLR(here, &elsewhere);
    pthread_setaffinity_np(thread.native_handle(), sizeof elsewhere, &elsewhere);
}

} // namespace toolkit
