#pragma once

#include "platform/ui/MessageBoxes.h"

#include <QList>

namespace ui {

// Replaces the real boxes while it lives: keeps every box shown and answers each one
// from a script (Yes for a confirmation, OK otherwise, when the script has run out).
class MessageRecorder
{
public:
    MessageRecorder();
    ~MessageRecorder();
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    QList<MessageBoxes::Box> boxes;
    QList<MessageBoxes::Answer> answers;

    QStringList texts() const;
    QStringList details() const;   // each box's details, empty where it had none

private:
    MessageBoxes::Presenter previous;
};

} // namespace ui
