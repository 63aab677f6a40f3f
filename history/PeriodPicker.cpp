/*
 * Makes two labelled date edits and turns their days into the range a query binds; the caller
 * places the widgets and asks Accepted before Range, which does not check the order itself.
 */
#include "history/PeriodPicker.h"

#include "platform/ui/InputCheck.h"

#include <QDateEdit>
#include <QLabel>
#include <QLocale>

// The picker is returned by value with plain pointers: AParent owns the widgets, and copies share
// them.
TPeriodPicker TPeriodPicker::Create(QWidget* AParent)
{
    TPeriodPicker picker;
    picker.lbFrom = new QLabel(tr("From:"), AParent);
    picker.edStartDate = new QDateEdit(AParent);
    picker.lbTo = new QLabel(tr("To:"), AParent);
    picker.edStopDate = new QDateEdit(AParent);
    for (QDateEdit* date : {picker.edStartDate, picker.edStopDate}) {
        date->setCalendarPopup(true);
        date->setDisplayFormat(QLocale().dateFormat(QLocale::ShortFormat));
    }
    picker.lbFrom->setBuddy(picker.edStartDate);
    picker.lbTo->setBuddy(picker.edStopDate);
    return picker;
}

bool TPeriodPicker::Accepted() const
{
    // Equal days pass, as a period of one day.
    if (edStartDate->date() <= edStopDate->date())
        return true;
    ui::refuseInput(edStopDate, tr("To: choose a day on or after the From day (%1).")
                                    .arg(QLocale().toString(edStartDate->date(), QLocale::ShortFormat)));
    return false;
}

TCallsRange TPeriodPicker::Range() const
{
    return CallsRange(edStartDate->date(), edStopDate->date());
}
