#pragma once

#include "history/callsRange.h"

#include <QCoreApplication>

class QDateEdit;
class QLabel;
class QWidget;

// The From and To days a window's lists cover: two date edits in the locale's short form,
// each with a calendar to pick from and its label. The calls, payments, reports and
// journal windows lay them out in their own filter rows.
class TPeriodPicker
{
    Q_DECLARE_TR_FUNCTIONS(TPeriodPicker)
public:
    static TPeriodPicker Create(QWidget* AParent);

    // False, after saying so at the To day, when the period ends before it starts: its
    // lists would silently show nothing.
    bool Accepted() const;
    // Both days whole, as the calls window reads them.
    TCallsRange Range() const;

    QLabel* lbFrom = nullptr;
    QDateEdit* edStartDate = nullptr;
    QLabel* lbTo = nullptr;
    QDateEdit* edStopDate = nullptr;
};
