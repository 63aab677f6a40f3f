#pragma once

#include <QDialog>

class QTextBrowser;

// Help > Contents: the user guide in the language the windows speak, in a window of its
// own that stays open beside the work (Escape closes it).
class TfHelpContents : public QDialog
{
    Q_OBJECT
public:
    explicit TfHelpContents(QWidget* AParent);
    QTextBrowser* tbGuide = nullptr;
    static QString GuideResource(const QString& ALanguage);
};
