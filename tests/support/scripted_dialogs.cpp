/*
 * Takes the place of the toolkit's dialogs while it lives: a box is recorded, whileShown runs, and
 * then the next reply comes off the front of its queue.
 */
#include "scripted_dialogs.h"

ScriptedDialogs::ScriptedDialogs()
{
    toolkit::setDialogs(this);
}

ScriptedDialogs::~ScriptedDialogs()
{
    toolkit::setDialogs(nullptr);
}

toolkit::Answer ScriptedDialogs::message(const toolkit::Message& message)
{
    messages.append(message);
    if (whileShown)
        whileShown();
    // Looked at after whileShown, so a reply scripted from within it still counts.
    if (answers_.empty()) {
        ++unscripted;
        return message.defaultButton;
    }
    const toolkit::Answer a = answers_.front();
    answers_.pop_front();
    return a;
}

QString ScriptedDialogs::input(const toolkit::InputRequest& request)
{
    inputs.append(request);
    if (whileShown)
        whileShown();
    if (typed_.empty()) {
        ++unscripted;
        return {};
    }
    QString text = typed_.front();
    typed_.pop_front();
    return text;
}
