/*
 * Builds a sign-in box of fixed size and only collects the two texts: nothing here checks them.
 * The dialog ends accepted or rejected, and its caller reads the public fields. Every showing
 * centres it on the primary screen again and puts the focus in the user name, whatever was left in
 * the fields.
 */
#include "app/login.h"

#include "platform/ui/LargeButtonsToolBar.h"
#include "platform/ui/DialogPlacement.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

TfLogin* fLogin = nullptr;

namespace {

// Room the title bar's icon and buttons (menu, minimise, maximise, close) take.
constexpr int TitleBarButtonsWidth = 140;

} // namespace

TfLogin::TfLogin(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TfLogin"));
    setWindowTitle(tr("Authorization required"));
    ui::makeDialogFrame(this);

    auto* picture = new QLabel(this);
    picture->setPixmap(ui::themeIcon(QStringLiteral("dialog-password"), QStyle::SP_DialogApplyButton).pixmap(48, 48));
    picture->setAlignment(Qt::AlignTop);

    edUsername = new QLineEdit(this);
    edUsername->setObjectName(QStringLiteral("edUsername"));
    edPassword = new QLineEdit(this);
    edPassword->setObjectName(QStringLiteral("edPassword"));
    // Hides the typed characters on screen only; text() still returns the password as typed.
    edPassword->setEchoMode(QLineEdit::Password);

    auto* fields = new QFormLayout;
    auto* userLabel = new QLabel(tr("&Username:"), this);
    // The buddy gives the label's underlined letter its effect: Alt with it moves the focus to the
    // field.
    userLabel->setBuddy(edUsername);
    auto* passwordLabel = new QLabel(tr("&Password:"), this);
    passwordLabel->setBuddy(edPassword);
    fields->addRow(userLabel, edUsername);
    fields->addRow(passwordLabel, edPassword);

    auto* buttons = new QDialogButtonBox(this);
    auto* login = buttons->addButton(tr("Log in"), QDialogButtonBox::AcceptRole);
    // As the default button it is pressed by Enter in either field.
    login->setDefault(true);
    buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* body = new QHBoxLayout;
    body->addWidget(picture);
    body->addLayout(fields, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body);
    layout->addWidget(buttons);
    // A window manager writes the title, with the program's name after it, in a bold
    // face beside its buttons: the dialog is wide enough for that line in every language.
    QFont titleFont = font();
    titleFont.setBold(true);
    const QString title = windowTitle() + QStringLiteral(" \u2014 ") + QGuiApplication::applicationDisplayName();
    // A title 150 wide needs 290, so the least width of 313 holds; one 220 wide makes the dialog
    // 360. The height does not follow the font or the language.
    setFixedSize(std::max(313, QFontMetrics(titleFont).horizontalAdvance(title) + TitleBarButtonsWidth), 124);
}

void TfLogin::showEvent(QShowEvent* event)
{
    // There may be no primary screen, and then the position is left alone. The size is already
    // final from the constructor, so on a 1920 × 1080 screen at the origin a 313 × 124 dialog goes
    // to 803, 478.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
    QDialog::showEvent(event);
    // The dialog can be shown again after an attempt that left the focus on the password or a
    // button.
    edUsername->setFocus();
}
