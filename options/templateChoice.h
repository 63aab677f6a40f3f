#pragma once

#include <QObject>
#include <QString>

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// The invoice template of one currency in the options dialog: a file name typed or picked
// with Browse, empty for the program's own file. A name without a folder is in the
// program's folder, as the invoice reads it.
class TTemplateChoice : public QObject
{
    Q_OBJECT
public:
    TTemplateChoice(const QString& ACaption, const QString& ADefaultFile, const QString& ABrowseName, QWidget* AParent);

    // Its caption, field and Browse button, in this order, on the row.
    void AddTo(QHBoxLayout& ARow);
    void SetVisible(bool AVisible);
    void Load(const QString& AFolder, const QString& AValue);
    QString Value() const;
    // Refuses a file that is not there, naming it; true when the value can be saved.
    bool Check() const;

    QLabel* lbFile = nullptr;
    QLineEdit* edFile = nullptr;
    QPushButton* btnBrowse = nullptr;

private:
    void btnBrowseClick();

    QString FFolder;
};
