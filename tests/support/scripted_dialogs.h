#pragma once

#include "toolkit/dialogs.h"

#include <QList>
#include <deque>
#include <functional>

// Answers the program's message and input boxes from a script and keeps every box it was
// shown, so that tests can check the exact titles, texts, buttons and icons.
class ScriptedDialogs : public toolkit::Dialogs {
public:
    ScriptedDialogs();
    ~ScriptedDialogs() override;

    void answer(toolkit::Answer answer) { answers_.push_back(answer); }
    void type(const QString& text) { typed_.push_back(text); }

    toolkit::Answer message(const toolkit::Message& message) override;
    QString input(const toolkit::InputRequest& request) override;

    // Runs while each box waits for its answer, as events (timer ticks) would in its loop.
    std::function<void()> whileShown;

    QList<toolkit::Message> messages;
    QList<toolkit::InputRequest> inputs;
    // Boxes shown with no scripted answer left: each took its default answer.
    int unscripted = 0;
    bool scriptUsedUp() const { return answers_.empty() && typed_.empty(); }

private:
    std::deque<toolkit::Answer> answers_;
    std::deque<QString> typed_;
};
