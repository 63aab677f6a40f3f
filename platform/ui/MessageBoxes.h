#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace ui {

// The one way the program shows a message box. Tests replace the presenter with a
// recorder (MessageRecorder), so no test ever waits on a real modal box.
class MessageBoxes
{
public:
    enum class Kind { Plain, Error, Warning, Information, Confirmation };
    enum class Buttons { Ok, YesNo, YesCancel };
    enum class Answer { Ok, Yes, No, Cancel };

    struct Box
    {
        Kind kind;
        Buttons buttons;
        QString title;
        QString text;
    };
    using Presenter = std::function<Answer(const Box&)>;

    static void plain(const QString& text);
    static void error(const QString& text);
    static void warning(const QString& text);
    static void information(const QString& text);
    static bool confirm(const QString& text);                    // Yes and No
    static Answer ask(const QString& text, Buttons buttons);     // Yes and No, or Yes and Cancel

    // The box shown for a failure nobody handled: the message with a full stop appended
    // when its last character sorts after ".".
    static void applicationError(const QString& message);
    static QString applicationErrorText(const QString& message);

    // Replaces the presenter; returns the previous one so it can be put back.
    static Presenter setPresenter(Presenter presenter);

private:
    static Answer show(Kind kind, Buttons buttons, const QString& text);
};

} // namespace ui
