/*
 * Shows the built-in guide page for the current window language, or the common page when that
 * language has none.
 */
#include "app/helpContents.h"

#include "platform/ui/Translations.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

TfHelpContents::TfHelpContents(QWidget* AParent) : QDialog(AParent)
{
    setObjectName(QStringLiteral("TfHelpContents"));
    setWindowTitle(tr("Dialnook user guide"));
    tbGuide = new QTextBrowser(this);
    tbGuide->setAccessibleName(tr("User guide"));
    tbGuide->setOpenExternalLinks(false);
    // The text browser needs a URL and the file check a resource path: qrc put before
    // :/help/guide.html gives qrc:/help/guide.html.
    tbGuide->setSource(QUrl(QStringLiteral("qrc") + GuideResource(ui::Translations::current())));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tbGuide);
    layout->addWidget(buttons);
    resize(640, 560);
}

QString TfHelpContents::GuideResource(const QString& ALanguage)
{
    // The language must match a file's name exactly: ru looks for :/help/guide_ru.html, and a code
    // with no such file falls back to the common guide.
    const QString translated = QStringLiteral(":/help/guide_") + ALanguage + QStringLiteral(".html");
    return QFile::exists(translated) ? translated : QStringLiteral(":/help/guide.html");
}
