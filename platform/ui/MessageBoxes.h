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
    enum class Buttons { Ok, YesNo, YesCancel, YesNoCancel };
    enum class Answer { Ok, Yes, No, Cancel };

    struct Box
    {
        Kind kind;
        Buttons buttons;
        QString title;
        QString text;
        // What support needs and a shop assistant may skip: the rule's own text, the
        // engine's or the service's message. Shown behind the box's details button.
        QString details = {};
        // A question whose Yes changes much starts on its No or Cancel, so that a
        // stray Enter changes nothing.
        bool safeDefault = false;
        // Captions that say what Yes and No do, where the plain words would not.
        QString yesText = {};
        QString noText = {};
    };
    using Presenter = std::function<Answer(const Box&)>;

    static void plain(const QString& text);
    static void error(const QString& text);
    static void warning(const QString& text);
    static void information(const QString& text);
    static bool confirm(const QString& text);                    // Yes and No
    static Answer ask(const QString& text, Buttons buttons);     // Yes and No, or Yes and Cancel

    // A plain sentence first; the technical text behind the details button.
    static void error(const QString& text, const QString& details);
    static void warning(const QString& text, const QString& details);
    static void information(const QString& text, const QString& details);
    // A question about a change of many rows: No (or Cancel) is the default button.
    static bool confirmSafely(const QString& text, const QString& details = {});
    // Two ways to go on and Cancel, the default; Yes and No carry the given captions.
    static Answer choose(const QString& text, const QString& yesText, const QString& noText,
                         const QString& details = {});

    // The box shown for a failure nobody handled: a plain sentence, and in the details the
    // message with a full stop appended when its last character sorts after ".".
    static void applicationError(const QString& message);
    static QString applicationErrorText(const QString& message);

    // Replaces the presenter; returns the previous one so it can be put back.
    static Presenter setPresenter(Presenter presenter);

private:
    static Answer show(Box box);
};

} // namespace ui
