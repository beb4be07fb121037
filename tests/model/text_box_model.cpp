/*
 * Edits a text box's text, caret and selection the way keystrokes would, without a widget. An edit
 * changes the text and then passes the new caret to place, which sets caret and selection
 * together; the moves reach it through moveTo. A selection has a length above 0 and the caret at
 * one of its two ends, while no selection is start -1 and length 0. Callers must keep the caret
 * between 0 and the text's length.
 */
#include "text_box_model.h"

#include <algorithm>

namespace model::text_box {

namespace {

bool hasSelection(const TextBoxState& box)
{
    return box.selectionLength > 0;
}

// The end of the selection that stays put while the caret moves.
int anchor(const TextBoxState& box)
{
    if (!hasSelection(box))
        return box.caret;
    // With a selection of 3 starting at 1, a caret at 1 gives the anchor 4, and a caret at 4 gives
    // 1.
    return box.caret == box.selectionStart ? box.selectionStart + box.selectionLength
                                           : box.selectionStart;
}

void place(TextBoxState& box, int caret, int anchorAt)
{
    box.caret = caret;
    if (caret == anchorAt) {
        box.selectionStart = -1;
        box.selectionLength = 0;
    } else {
        box.selectionStart = std::min(caret, anchorAt);
        box.selectionLength = std::abs(caret - anchorAt);
    }
}

void moveTo(TextBoxState& box, int caret, bool extend)
{
    // The anchor is worked out from the old selection before place overwrites it.
    place(box, caret, extend ? anchor(box) : caret);
}

void removeSelection(TextBoxState& box)
{
    const int start = box.selectionStart;
    box.text.remove(start, box.selectionLength);
    place(box, start, start);
}

} // namespace

void setText(TextBoxState& box, const QString& text)
{
    box.text = text.left(maximumLength);
    place(box, static_cast<int>(box.text.size()), static_cast<int>(box.text.size()));
}

void insert(TextBoxState& box, const QString& text)
{
    if (hasSelection(box))
        removeSelection(box);
    // Room is measured after the selection has gone, so a full box can still take a replacement;
    // what does not fit is cut from the end.
    const QString fits = text.left(maximumLength - box.text.size());
    box.text.insert(box.caret, fits);
    const int caret = box.caret + static_cast<int>(fits.size());
    place(box, caret, caret);
}

void backspace(TextBoxState& box)
{
    if (hasSelection(box)) {
        removeSelection(box);
    } else if (box.caret > 0) {
        box.text.remove(box.caret - 1, 1);
        place(box, box.caret - 1, box.caret - 1);
    }
}

void deleteForward(TextBoxState& box)
{
    if (hasSelection(box))
        removeSelection(box);
    else if (box.caret < box.text.size())
        box.text.remove(box.caret, 1);
}

void moveLeft(TextBoxState& box, bool extend)
{
    moveTo(box, std::max(0, box.caret - 1), extend);
}

void moveRight(TextBoxState& box, bool extend)
{
    moveTo(box, std::min(static_cast<int>(box.text.size()), box.caret + 1), extend);
}

void moveHome(TextBoxState& box, bool extend)
{
    moveTo(box, 0, extend);
}

void moveEnd(TextBoxState& box, bool extend)
{
    moveTo(box, static_cast<int>(box.text.size()), extend);
}

void selectAll(TextBoxState& box)
{
    // The anchor is 0 and the caret is at the end, so Shift+Left then shortens the selection from
    // the right.
    place(box, static_cast<int>(box.text.size()), 0);
}

} // namespace model::text_box
