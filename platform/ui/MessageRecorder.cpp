/*
 * Stands in for the presenter from construction to destruction, storing boxes and handing out the
 * scripted answers from the front.
 */
#include "platform/ui/MessageRecorder.h"

namespace ui {

MessageRecorder::MessageRecorder()
{
    previous = MessageBoxes::setPresenter([this](const MessageBoxes::Box& box) {
        boxes.append(box);
        if (!answers.isEmpty())
            return answers.takeFirst();
        return box.buttons == MessageBoxes::Buttons::Ok ? MessageBoxes::Answer::Ok : MessageBoxes::Answer::Yes;
    });
}

MessageRecorder::~MessageRecorder()
{
    // The installed lambda points at this object, so it has to go first. Nested recorders must end
    // in reverse order, or an ended one is put back.
    MessageBoxes::setPresenter(std::move(previous));
}

QStringList MessageRecorder::texts() const
{
    QStringList result;
    for (const auto& box : boxes)
        result.append(box.text);
    return result;
}

} // namespace ui

namespace ui {

QStringList MessageRecorder::details() const
{
    QStringList result;
    for (const auto& box : boxes)
        result.append(box.details);
    return result;
}

} // namespace ui
