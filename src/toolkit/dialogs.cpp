#include "dialogs.h"

#include "frame_state.h"
#include "screens.h"

#include <QApplication>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSpacerItem>

namespace toolkit {

namespace {

Dialogs* replacementDialogs = nullptr;
QString& titleSetting()
{
    static QString title;
    return title;
}

QString titleOr(const QString& title)
{
    return title.isEmpty() ? applicationTitle() : title;
}

QMessageBox::StandardButton standardButton(Answer answer)
{
    switch (answer) {
    case Answer::Ok:
        return QMessageBox::Ok;
    case Answer::Cancel:
        return QMessageBox::Cancel;
    case Answer::Retry:
        return QMessageBox::Retry;
    case Answer::Yes:
        return QMessageBox::Yes;
    case Answer::No:
        return QMessageBox::No;
    }
    return QMessageBox::Ok;
}

QMessageBox::StandardButtons standardButtons(Buttons buttons)
{
    switch (buttons) {
    case Buttons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case Buttons::RetryCancel:
        return QMessageBox::Retry | QMessageBox::Cancel;
    case Buttons::Ok:
        break;
    }
    return QMessageBox::Ok;
}

QMessageBox::Icon standardIcon(Icon icon)
{
    switch (icon) {
    case Icon::Question:
        return QMessageBox::Question;
    case Icon::Stop:
        return QMessageBox::Critical;
    case Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

Answer answerOf(int button, Buttons buttons)
{
    switch (button) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    case QMessageBox::Retry:
        return Answer::Retry;
    case QMessageBox::Cancel:
        return Answer::Cancel;
    case QMessageBox::Ok:
        return Answer::Ok;
    default:
        break;
    }
    // Escape on a box without a Cancel button.
    return buttons == Buttons::YesNo ? Answer::No : Answer::Ok;
}

// The screen a box belongs to, centred over it: the active window, or, while one box of a
// dialogue has closed and the next opens, the screen that was active before the first. Without
// it the next box would open in the middle of the desktop instead, away from the first.
QWidget* askingScreen()
{
    static QPointer<QWidget> lastScreen;
    QWidget* active = QApplication::activeWindow();
    if (active && !qobject_cast<QDialog*>(active))
        lastScreen = active;
    return lastScreen && lastScreen->isVisible() ? lastScreen.data() : active;
}

// Room for the whole title in the frame a window manager draws: the title in the bold face most
// of them use, beside the window's icon and its three buttons.
int widthForTitle(const QString& title)
{
    QFont font = QApplication::font();
    font.setBold(true);
    const QFontMetrics metrics(font);
    const int button = metrics.height() + 10;
    return metrics.horizontalAdvance(title) + 4 * button + 2 * metrics.averageCharWidth();
}

// A message box sizes itself to its text; a row of the width the title needs widens it.
void makeRoomForTitle(QMessageBox& box)
{
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid)
        return;
    const QMargins margins = grid->contentsMargins();
    const int width = widthForTitle(box.windowTitle()) - margins.left() - margins.right();
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

Dialogs& dialogsInPlace()
{
    static QtDialogs qtDialogs;
    return replacementDialogs ? *replacementDialogs : qtDialogs;
}

class WaitingDialogs : public Dialogs {
public:
    Answer message(const Message& message) override
    {
        const Screens::Wait wait;
        return dialogsInPlace().message(message);
    }
    QString input(const InputRequest& request) override
    {
        const Screens::Wait wait;
        return dialogsInPlace().input(request);
    }
};

} // namespace

Dialogs& dialogs()
{
    static WaitingDialogs waitingDialogs;
    return waitingDialogs;
}

void setDialogs(Dialogs* replacement)
{
    replacementDialogs = replacement;
}

QString applicationTitle()
{
    return titleSetting();
}

void setApplicationTitle(const QString& title)
{
    titleSetting() = title;
}

Answer QtDialogs::message(const Message& message)
{
    QMessageBox box(standardIcon(message.icon), titleOr(message.title), message.text,
                    standardButtons(message.buttons), askingScreen());
    box.setTextFormat(Qt::PlainText);
    makeRoomForTitle(box);
    box.setWindowModality(Qt::ApplicationModal);
    box.setDefaultButton(standardButton(message.defaultButton));
    return answerOf(execKeptOnTheDesktop(box), message.buttons);
}

QString QtDialogs::input(const InputRequest& request)
{
    QInputDialog box(askingScreen());
    box.setWindowTitle(titleOr(request.title));
    box.setMinimumWidth(widthForTitle(box.windowTitle()));
    box.setWindowModality(Qt::ApplicationModal);
    box.setInputMode(QInputDialog::TextInput);
    box.setTextEchoMode(request.masked ? QLineEdit::Password : QLineEdit::Normal);
    box.setTextValue(request.defaultText);
    // The old prompts break their lines with LF CR pairs; either character alone breaks too.
    QString prompt = request.prompt;
    prompt.replace(QLatin1String("\n\r"), QLatin1String("\n"));
    prompt.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    box.setLabelText(prompt);
    for (QLabel* label : box.findChildren<QLabel*>())
        label->setTextFormat(Qt::PlainText);
    if (execKeptOnTheDesktop(box) != QDialog::Accepted)
        return {};
    return box.textValue();
}

} // namespace toolkit
