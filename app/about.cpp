/*
 * Puts the whole dialog together in its constructor: one HTML text made of the version, the
 * database name and a table of libraries, shown above a Close button. Nothing refreshes it later,
 * so a dialog keeps the database name it was constructed with.
 */
#include "app/about.h"

#include "service/versionText.h"

#include <QDialogButtonBox>
#include <QTextBrowser>
#include <QVBoxLayout>

TfAbout::TfAbout(QWidget* AParent, const QString& ADatabaseName) : QDialog(AParent)
{
    setObjectName(QStringLiteral("TfAbout"));
    setWindowTitle(tr("About Dialnook"));
    // Each row is a name and its licence. Both go into the HTML unescaped, so a new row must not
    // hold a bare less-than sign or ampersand.
    const QString libraries[][2] = {
        {QStringLiteral("Qt 6 (Core, Gui, Widgets, Network, PrintSupport, Charts)"),
         tr("GNU LGPL version 3; Qt Charts: GNU GPL version 3")},
        {QStringLiteral("Firebird client (libfbclient)"),
         QStringLiteral("InterBase Public License 1.0, Initial Developer's Public License 1.0")},
        {QStringLiteral("pugixml"), QStringLiteral("MIT")},
        {QStringLiteral("SimpleIni"), QStringLiteral("MIT")},
        {QStringLiteral("libsodium"), QStringLiteral("ISC")},
        {QStringLiteral("zlib"), QStringLiteral("zlib License")},
        {QStringLiteral("ICU"), tr("Unicode License")},
    };
    // A database name may hold characters that HTML reads as markup, so it is escaped, as is the
    // version.
    QString text = QStringLiteral("<h2>Dialnook</h2><p>") + tr("Version: %1").arg(GetFileVersionText().toHtmlEscaped())
                   + QStringLiteral("<br>") + tr("Database: %1").arg(ADatabaseName.toHtmlEscaped())
                   + QStringLiteral("</p><p>") + tr("Libraries and their licences:") + QStringLiteral("</p><ul>");
    for (const auto& library : libraries)
        text += QStringLiteral("<li>%1: %2</li>").arg(library[0], library[1]);
    text += QStringLiteral("</ul>");
    tbAbout = new QTextBrowser(this);
    tbAbout->setAccessibleName(tr("About Dialnook"));
    tbAbout->setHtml(text);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // Close has the reject role, so the button box sends rejected for it and not accepted.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tbAbout);
    layout->addWidget(buttons);
    resize(520, 360);
}
