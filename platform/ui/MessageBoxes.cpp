/*
 * Turns each request for a message into a Box and hands it to one replaceable presenter, which
 * shows it and returns the answer. The public functions differ only in the kind, buttons and texts
 * they put in the Box; show() adds the title and calls whatever presenter() holds at that moment.
 * By default that is showReal, which builds a modal QMessageBox and translates its result back
 * into an Answer. The presenter is shared by the whole process, so a replacement set through
 * setPresenter stays in force until another call changes it.
 */
#include "platform/ui/MessageBoxes.h"

#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

namespace ui {

namespace {

MessageBoxes::Answer showReal(const MessageBoxes::Box& box)
{
    // Over the window the shop assistant is working in, not in the middle of the screen.
    // On the heap: that window may be destroyed while the box waits, taking the box with it.
    const QPointer<QMessageBox> owned = new QMessageBox(QApplication::activeWindow());
    // Valid only until exec() returns; after that only the QPointer can tell whether the box still
    // exists.
    QMessageBox& message = *owned;
    message.setWindowTitle(box.title);
    message.setText(box.text);
    // With an empty text Qt adds no details button.
    message.setDetailedText(box.details);
    switch (box.kind) {
    case MessageBoxes::Kind::Plain: message.setIcon(QMessageBox::NoIcon); break;
    case MessageBoxes::Kind::Error: message.setIcon(QMessageBox::Critical); break;
    case MessageBoxes::Kind::Warning: message.setIcon(QMessageBox::Warning); break;
    case MessageBoxes::Kind::Information: message.setIcon(QMessageBox::Information); break;
    case MessageBoxes::Kind::Confirmation: message.setIcon(QMessageBox::Question); break;
    }
    switch (box.buttons) {
    case MessageBoxes::Buttons::Ok:
        message.setStandardButtons(QMessageBox::Ok);
        break;
    case MessageBoxes::Buttons::YesNo:
        message.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        message.setDefaultButton(QMessageBox::Yes);
        break;
    case MessageBoxes::Buttons::YesCancel:
        message.setStandardButtons(QMessageBox::Yes | QMessageBox::Cancel);
        message.setDefaultButton(QMessageBox::Yes);
        break;
    case MessageBoxes::Buttons::YesNoCancel:
        message.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        message.setDefaultButton(QMessageBox::Cancel);
        break;
    }
    // Comes after the switch because it overrides the default chosen there: YesNo moves from Yes
    // to No, YesCancel from Yes to Cancel.
    if (box.safeDefault)
        message.setDefaultButton(box.buttons == MessageBoxes::Buttons::YesNo ? QMessageBox::No : QMessageBox::Cancel);
    // A button given its own text is one of the choices, not a refusal: the style's "No"
    // picture (the red one Cancel also wears) would say otherwise.
    if (!box.yesText.isEmpty()) {
        message.button(QMessageBox::Yes)->setText(box.yesText);
        message.button(QMessageBox::Yes)->setIcon(QIcon());
    }
    if (!box.noText.isEmpty() && message.button(QMessageBox::No)) {
        message.button(QMessageBox::No)->setText(box.noText);
        message.button(QMessageBox::No)->setIcon(QIcon());
    }
    const int answer = message.exec();
    // If the parent window took the box with it, the QPointer is null and the delete does nothing;
    // otherwise the box is freed here rather than with its parent.
    delete owned.data();
    switch (answer) {
    case QMessageBox::Yes: return MessageBoxes::Answer::Yes;
    case QMessageBox::No: return MessageBoxes::Answer::No;
    case QMessageBox::Cancel: return MessageBoxes::Answer::Cancel;
    // Any other result counts as Ok, so confirm() and confirmSafely(), which accept only Yes, read
    // it as a refusal.
    default: return MessageBoxes::Answer::Ok;
    }
}

// Returns a reference, so setPresenter can swap the stored function in place; it starts as
// showReal on first use.
MessageBoxes::Presenter& presenter()
{
    static MessageBoxes::Presenter current = showReal;
    return current;
}

} // namespace

MessageBoxes::Answer MessageBoxes::show(Box box)
{
    // Overwrites any title, which is why the callers leave that field as {}.
    box.title = QGuiApplication::applicationDisplayName();
    return presenter()(box);
}

void MessageBoxes::plain(const QString& text) { show({Kind::Plain, Buttons::Ok, {}, text}); }
void MessageBoxes::error(const QString& text) { show({Kind::Error, Buttons::Ok, {}, text}); }
void MessageBoxes::warning(const QString& text) { show({Kind::Warning, Buttons::Ok, {}, text}); }
void MessageBoxes::information(const QString& text) { show({Kind::Information, Buttons::Ok, {}, text}); }

void MessageBoxes::error(const QString& text, const QString& details)
{
    show({Kind::Error, Buttons::Ok, {}, text, details});
}

void MessageBoxes::warning(const QString& text, const QString& details)
{
    show({Kind::Warning, Buttons::Ok, {}, text, details});
}

void MessageBoxes::information(const QString& text, const QString& details)
{
    show({Kind::Information, Buttons::Ok, {}, text, details});
}

bool MessageBoxes::confirm(const QString& text)
{
    // Yes is the default button here, so Enter accepts; confirmSafely starts on No instead.
    return show({Kind::Confirmation, Buttons::YesNo, {}, text}) == Answer::Yes;
}

bool MessageBoxes::confirmSafely(const QString& text, const QString& details)
{
    return show({Kind::Confirmation, Buttons::YesNo, {}, text, details, true}) == Answer::Yes;
}

MessageBoxes::Answer MessageBoxes::choose(const QString& text, const QString& yesText, const QString& noText,
                                          const QString& details)
{
    // YesNoCancel provides the buttons that both captions need.
    return show({Kind::Confirmation, Buttons::YesNoCancel, {}, text, details, true, yesText, noText});
}

MessageBoxes::Answer MessageBoxes::ask(const QString& text, Buttons buttons)
{
    return show({Kind::Confirmation, buttons, {}, text});
}

QString MessageBoxes::applicationErrorText(const QString& message)
{
    // Compares character codes: "failed" becomes "failed.", while "failed." and "failed!" stay as
    // they are, since "!" sorts before ".". The empty check must come first, as back() needs a
    // character.
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

void MessageBoxes::applicationError(const QString& message)
{
    error(QCoreApplication::translate("ui::MessageBoxes",
                                      "The command could not be finished. Try it again; if it fails again, tell the"
                                      " shop's support what the details say."),
          applicationErrorText(message));
}

MessageBoxes::Presenter MessageBoxes::setPresenter(Presenter replacement)
{
    Presenter previous = std::move(presenter());
    // An empty replacement restores showReal, so the stored function can always be called.
    presenter() = replacement ? std::move(replacement) : Presenter(showReal);
    return previous;
}

} // namespace ui
