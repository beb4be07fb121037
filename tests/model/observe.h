#pragma once

#include "state.h"

class Program;

namespace toolkit {
class TextBox;
}

// Reads the real program into the walk's state: screens from the screen registry, texts and
// pictures from the screens' own controls, the shared values from the program's globals.
namespace model {

State observe(const Program& program);

TextBoxState observeBox(const toolkit::TextBox& box);

} // namespace model
