#pragma once

namespace toolkit {

// Everything the toolkit keeps for the whole process, back as it is at start: no screen
// loaded and no frame to host them, Qt's own message and input boxes, the system's printer,
// no listener to accessibility changes, the timers' clock running and the application title
// unset. Pictures already drawn stay in their cache: they depend on nothing that changes.
void resetToolkitState();

} // namespace toolkit
