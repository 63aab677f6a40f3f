#pragma once

#include <QVariantList>
#include <functional>

class QWidget;

namespace ui {

// What the input controls of a dialog held once it was filled, so that Escape or the
// title bar's close can tell a change from none: with no change the dialog closes at
// once; with one it asks "Save changes?" (Yes saves, No discards, Cancel stays open).
// A dialog's own Cancel button discards without asking: that is what it says.
class UnsavedChanges
{
public:
    explicit UnsavedChanges(QWidget* AForm);

    // Called once the dialog has filled its controls for this opening.
    void remember();
    bool changed() const;
    // For the dialog's reject(): ADiscard at once without a change; with one, the answer
    // to "Save changes?" runs ASave (which keeps the dialog open when it refuses) or
    // ADiscard, or nothing for Cancel.
    void settle(const std::function<void()>& ASave, const std::function<void()>& ADiscard) const;

private:
    QVariantList State() const;

    QWidget* FForm;   // the dialog that holds this
    QVariantList FRemembered;
};

} // namespace ui
