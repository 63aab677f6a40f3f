#pragma once

#include <QDialog>

class QTextBrowser;

// Help > About: the program's version, the database it works on and the licences of the
// libraries it ships with.
class TfAbout : public QDialog
{
    Q_OBJECT
public:
    TfAbout(QWidget* AParent, const QString& ADatabaseName);
    QTextBrowser* tbAbout = nullptr;
};
