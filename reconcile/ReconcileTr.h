#pragma once

#include <QCoreApplication>
#include <QString>

// Texts of the reconciliation made outside its window's class, translated in its context.
inline QString ReconcileTr(const char* AText)
{
    return QCoreApplication::translate("TfReconcile", AText);
}
