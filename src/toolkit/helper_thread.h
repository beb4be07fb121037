#pragma once

#include <thread>
#include <utility>

namespace toolkit {

// Moves a thread just started off the processor its starter runs on, when the process may run
// on others. The scheduler puts a new thread on its starter's processor, where a start-up
// helper would wait its turn behind the program and run only once the program stops to wait
// for it: the help would come in series, not beside it.
void runElsewhere(std::thread& thread);

// A thread for work beside the program's own, started away from the program's processor.
template <typename Work> std::thread startHelperThread(Work&& work)
{
    std::thread thread(std::forward<Work>(work));
    runElsewhere(thread);
    return thread;
}

} // namespace toolkit
