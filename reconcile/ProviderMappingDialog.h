#pragma once

#include "reconcile/ProviderMapping.h"

#include <QDialog>

class QComboBox;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;

// Asks how a provider's file is laid out, with the mapping kept last time filled in and
// the file's first lines shown beside it; OK only for a mapping a file can fit.
class TfProviderMapping : public QDialog
{
    Q_OBJECT
public:
    TfProviderMapping(const TProviderMapping& AMapping, const QByteArray& AFileStart, QWidget* AParent = nullptr);

    TProviderMapping Mapping() const;

    QComboBox* cbSeparator = nullptr;
    QComboBox* cbDecimalMark = nullptr;
    QComboBox* cbDateFormat = nullptr;
    QComboBox* cbTimeZone = nullptr;
    QSpinBox* edHeaderLines = nullptr;
    QSpinBox* edBoothColumn = nullptr;
    QSpinBox* edNumberColumn = nullptr;
    QSpinBox* edConnectColumn = nullptr;
    QSpinBox* edLengthColumn = nullptr;
    QSpinBox* edCostColumn = nullptr;
    QSpinBox* edClockDifference = nullptr;
    QPlainTextEdit* mmFileStart = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;

    void btnOkClick();

private:
    QSpinBox* Column(int AValue);
};
