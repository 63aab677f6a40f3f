#pragma once

#include <QDialog>
#include <QStringList>

class QListWidget;
class QTextBrowser;

// Help > Contents: the user guide in the language the windows speak, in a window of its
// own that stays open beside the work (Escape closes it). The guide is a page per window
// or feature, each named after the window's object name (TfBooths.html, TfCheckout.html),
// so F1 opens the page of the window it is pressed in and a new window's page is one more
// file in each language's folder. The contents list follows the order of contents.txt;
// a page it does not name comes after, in the order of its name.
class TfHelpContents : public QDialog
{
    Q_OBJECT
public:
    explicit TfHelpContents(QWidget* AParent);

    // Shows the page of AContext's window: the first of it and its parents that has a
    // page, the first page when none has.
    void ShowPageFor(const QWidget* AContext);
    void ShowPage(const QString& AKey);
    QString CurrentPage() const;

    // The page keys in the contents' order, and the resource of a page in a language (the
    // English one when that language lacks the page).
    static QStringList PageKeys();
    static QString PageResource(const QString& AKey, const QString& ALanguage);
    static QString PageFor(const QWidget* AContext);

    QListWidget* lstContents = nullptr;
    QTextBrowser* tbGuide = nullptr;

private:
    void SelectInContents(const QString& AKey);
};
