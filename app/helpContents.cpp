/*
 * Shows the guide's pages from the program's resources, with a list of titles beside a browser. A
 * page is known by its key, the file name without ".html", and the English folder decides which
 * keys exist. The list and the browser follow each other through signals: choosing a row sets the
 * browser's source, and a new source, also one reached by a link, selects its row. The round ends
 * because selecting the row that is already current sends no signal.
 */
#include "app/helpContents.h"

#include "platform/ui/Translations.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QRegularExpression>
#include <QSplitter>
#include <QTextDocument>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

const QString HelpRoot = QStringLiteral(":/help/");

// Gives the text of the page's first h1 heading, or an empty string when the file cannot be opened
// or has no such heading. The heading passes through a QTextDocument so that inner tags and
// character entities become plain text, and simplified() joins a heading broken over several
// lines.
QString PageTitle(const QString& AResource)
{
    QFile file(AResource);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    static const QRegularExpression heading(QStringLiteral("<h1>(.*?)</h1>"),
                                            QRegularExpression::DotMatchesEverythingOption);
    QTextDocument text;
    text.setHtml(heading.match(QString::fromUtf8(file.readAll())).captured(1));
    return text.toPlainText().simplified();
}

} // namespace

TfHelpContents::TfHelpContents(QWidget* AParent) : QDialog(AParent)
{
    setObjectName(QStringLiteral("TfHelpContents"));
    setWindowTitle(tr("Dialnook user guide"));
    lstContents = new QListWidget(this);
    lstContents->setAccessibleName(tr("Contents"));
    // Read once for the titles, while ShowPage asks for the language each time: after a change of
    // language an open window would show new pages beside old titles.
    const QString language = ui::Translations::current();
    for (const QString& key : PageKeys()) {
        auto* item = new QListWidgetItem(PageTitle(PageResource(key, language)), lstContents);
        // The row shows a translated title, so the key is kept with it for looking the page up.
        item->setData(Qt::UserRole, key);
    }
    tbGuide = new QTextBrowser(this);
    tbGuide->setAccessibleName(tr("User guide"));
    tbGuide->setOpenExternalLinks(false);
    connect(lstContents, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* AItem) {
        if (AItem && AItem->data(Qt::UserRole).toString() != CurrentPage())
            ShowPage(AItem->data(Qt::UserRole).toString());
    });
    // The browser tells the new page before source() gives it.
    connect(tbGuide, &QTextBrowser::sourceChanged, this,
            [this](const QUrl& APage) { SelectInContents(QFileInfo(APage.path()).completeBaseName()); });
    auto* splitter = new QSplitter(this);
    splitter->addWidget(lstContents);
    splitter->addWidget(tbGuide);
    // Only the guide has a stretch factor, so it takes the extra width when the window grows.
    splitter->setStretchFactor(1, 1);
    // The contents as wide as their longest title, in any language, up to a third.
    const int contentsWidth = qMin(lstContents->sizeHintForColumn(0) + 2 * lstContents->frameWidth() + 8, 300);
    // The two widths share 840: contents 220 wide leave 620 for the guide.
    splitter->setSizes({contentsWidth, 840 - contentsWidth});
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(splitter, 1);
    layout->addWidget(buttons);
    resize(860, 560);
    // Must come after the connections above, as it is sourceChanged that selects this first page
    // in the list.
    ShowPage(QStringLiteral("TfMain"));
}

// With pages A, B and C in the English folder and the lines C, X, A in contents.txt, the result is
// C, A, B. Without contents.txt it is plain name order.
QStringList TfHelpContents::PageKeys()
{
    QStringList present;
    for (const QFileInfo& page : QDir(HelpRoot + QStringLiteral("en")).entryInfoList({QStringLiteral("*.html")},
                                                                                      QDir::Files, QDir::Name))
        present.append(page.completeBaseName());
    QStringList keys;
    QFile order(HelpRoot + QStringLiteral("contents.txt"));
    if (order.open(QIODevice::ReadOnly | QIODevice::Text))
        for (const QString& line : QString::fromUtf8(order.readAll()).split(QLatin1Char('\n'))) {
            const QString key = line.trimmed();
            // Taking the key out of the present ones also skips blank lines, names without a page
            // and a key listed twice.
            if (present.removeOne(key))
                keys.append(key);
        }
    return keys + present;
}

QString TfHelpContents::PageResource(const QString& AKey, const QString& ALanguage)
{
    const QString translated = HelpRoot + ALanguage + QLatin1Char('/') + AKey + QStringLiteral(".html");
    return QFile::exists(translated) ? translated : HelpRoot + QStringLiteral("en/") + AKey + QStringLiteral(".html");
}

// Walks from the widget up through its parents, so a key pressed in a field finds the page of the
// window around it. A null context goes straight to the first page.
QString TfHelpContents::PageFor(const QWidget* AContext)
{
    const QStringList keys = PageKeys();
    for (const QWidget* widget = AContext; widget; widget = widget->parentWidget()) {
        // The frame of a window in the main window: its page is its content's.
        if (const auto* frame = qobject_cast<const QMdiSubWindow*>(widget); frame && frame->widget()
            && keys.contains(frame->widget()->objectName()))
            return frame->widget()->objectName();
        if (keys.contains(widget->objectName()))
            return widget->objectName();
    }
    // value() gives an empty string when there are no pages at all, where indexing would be out of
    // range.
    return keys.value(0);
}

void TfHelpContents::ShowPageFor(const QWidget* AContext)
{
    ShowPage(PageFor(AContext));
}

void TfHelpContents::ShowPage(const QString& AKey)
{
    // Resource paths start with ":/"; with "qrc" in front they become the URL form the browser
    // loads.
    tbGuide->setSource(QUrl(QStringLiteral("qrc") + PageResource(AKey, ui::Translations::current())));
}

QString TfHelpContents::CurrentPage() const
{
    // The path leaves out a URL's fragment, so a link to a section still gives its page's key.
    return QFileInfo(tbGuide->source().path()).completeBaseName();
}

// A key without a row leaves the selection as it was.
void TfHelpContents::SelectInContents(const QString& AKey)
{
    for (int row = 0; row < lstContents->count(); ++row)
        if (lstContents->item(row)->data(Qt::UserRole).toString() == AKey) {
            lstContents->setCurrentRow(row);
            return;
        }
}
