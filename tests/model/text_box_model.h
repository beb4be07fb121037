#pragma once

#include "state.h"

// A single-line text box as the platform's edit control behaves, for text of whole characters
// that need one code unit each: typing inserts at the caret or replaces the selection,
// Backspace and Delete take the selection or one character, the arrows and Home and End move
// the caret (with Shift, the selection's moving end). The arrows go from the caret even when
// there is a selection, as on the old platform's keyboard.
namespace model::text_box {

inline constexpr int maximumLength = 32767;

void setText(TextBoxState& box, const QString& text);
void insert(TextBoxState& box, const QString& text);
void backspace(TextBoxState& box);
void deleteForward(TextBoxState& box);
void moveLeft(TextBoxState& box, bool extend);
void moveRight(TextBoxState& box, bool extend);
void moveHome(TextBoxState& box, bool extend);
void moveEnd(TextBoxState& box, bool extend);
void selectAll(TextBoxState& box);

} // namespace model::text_box
