#include "platform/ui/UnsavedChanges.h"

#include "platform/ui/MessageBoxes.h"

#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QCoreApplication>
#include <QMetaProperty>
#include <QWidget>

namespace ui {

namespace {

bool InsideItemView(const QWidget* AWidget, const QWidget* AForm)
{
    for (const QWidget* parent = AWidget->parentWidget(); parent && parent != AForm; parent = parent->parentWidget())
        if (qobject_cast<const QAbstractItemView*>(parent))
            return true;
    return false;
}

void AddCells(const QAbstractItemModel& AModel, QVariantList& AState)
{
    AState.append(AModel.rowCount());
    for (int row = 0; row < AModel.rowCount(); ++row)
        for (int column = 0; column < AModel.columnCount(); ++column)
            AState.append(AModel.index(row, column).data(Qt::EditRole));
}

} // namespace

UnsavedChanges::UnsavedChanges(QWidget* AForm) : FForm(AForm) {}

// What a person can change: the value each input control offers as its user property
// (a line's text, a box's check, a list's choice) and the cells of an editable grid. A
// scroll bar's position is no change; a cell's editor is read through its grid.
QVariantList UnsavedChanges::State() const
{
    QVariantList state;
    for (const QWidget* widget : FForm->findChildren<QWidget*>()) {
        if (qobject_cast<const QAbstractSlider*>(widget) || InsideItemView(widget, FForm))
            continue;
        if (const auto* view = qobject_cast<const QAbstractItemView*>(widget)) {
            if (view->editTriggers() != QAbstractItemView::NoEditTriggers && view->model())
                AddCells(*view->model(), state);
            continue;
        }
        const QMetaProperty value = widget->metaObject()->userProperty();
        if (value.isValid())
            state.append(value.read(widget));
    }
    return state;
}

void UnsavedChanges::remember()
{
    FRemembered = State();
}

bool UnsavedChanges::changed() const
{
    return State() != FRemembered;
}

void UnsavedChanges::settle(const std::function<void()>& ASave, const std::function<void()>& ADiscard) const
{
    if (!changed()) {
        ADiscard();
        return;
    }
    switch (MessageBoxes::ask(QCoreApplication::translate("ui::UnsavedChanges", "Save changes?"),
                              MessageBoxes::Buttons::YesNoCancel)) {
    case MessageBoxes::Answer::Yes:
        ASave();
        break;
    case MessageBoxes::Answer::No:
        ADiscard();
        break;
    default:
        break;
    }
}

} // namespace ui
