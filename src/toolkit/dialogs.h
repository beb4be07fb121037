#pragma once

#include <QString>

namespace toolkit {

enum class Buttons { Ok, YesNo, RetryCancel };
enum class Icon { None, Question, Stop };
// The answers carry the old platform's numbers: Yes is 6.
enum class Answer { Ok = 1, Cancel = 2, Retry = 4, Yes = 6, No = 7 };

struct Message {
    QString text{};
    QString title{}; // empty: the application title
    Buttons buttons = Buttons::Ok;
    Icon icon = Icon::None;
    Answer defaultButton = Answer::Ok;
};

struct InputRequest {
    QString prompt{};
    QString title{}; // empty: the application title
    QString defaultText{};
    bool masked = false;
};

// The program's modal message and input boxes. Production shows Qt's dialogs; tests answer
// them from a script and check what they were asked.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual Answer message(const Message& message) = 0;
    // The typed text, or an empty text when the pupil cancels.
    virtual QString input(const InputRequest& request) = 0;
};

// The dialogs in force: Qt's unless a test has put its own in place. Every box is asked while
// the screens wait (Screens::Wait): a box runs inside the handler that asks, and the screens
// behind it must neither act nor go away until it is answered.
Dialogs& dialogs();
// Puts other dialogs in force (nullptr restores Qt's); the caller keeps ownership.
void setDialogs(Dialogs* replacement);

// The application's title: the task list's name and the title of a box that names none.
QString applicationTitle();
void setApplicationTitle(const QString& title);

// Qt's message and input boxes: application-modal, plain text only.
class QtDialogs : public Dialogs {
public:
    Answer message(const Message& message) override;
    QString input(const InputRequest& request) override;
};

} // namespace toolkit
