#pragma once

#include <QCoreApplication>
#include <QString>

// Texts of the reports made outside the window's own class, translated in its context.
inline QString ReportsTr(const char* text)
{
    return QCoreApplication::translate("TfReports", text);
}
