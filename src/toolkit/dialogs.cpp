#include "dialogs.h"

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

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

} // namespace

Dialogs& dialogs()
{
    static QtDialogs qtDialogs;
    return replacementDialogs ? *replacementDialogs : qtDialogs;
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
                    standardButtons(message.buttons), QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.setDefaultButton(standardButton(message.defaultButton));
    return answerOf(box.exec(), message.buttons);
}

QString QtDialogs::input(const InputRequest& request)
{
    QInputDialog box(QApplication::activeWindow());
    box.setWindowTitle(titleOr(request.title));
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
    if (box.exec() != QDialog::Accepted)
        return {};
    return box.textValue();
}

} // namespace toolkit
