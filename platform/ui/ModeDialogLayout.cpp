/*
 * Nests the caller's widgets and field grid into the dialog's layout, then fixes its size.
 */
#include "platform/ui/ModeDialogLayout.h"

#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace ui {

void layOutModeDialog(QDialog* ADialog, QGridLayout* AFields, std::initializer_list<QLabel*> APictures,
                      QPushButton* AOk, QPushButton* ACancel, const QSize& AMinimum)
{
    auto* pictures = new QGridLayout;
    // All pictures share cell 0,0 and would overlap if more than one were visible.
    for (QLabel* picture : APictures)
        pictures->addWidget(picture, 0, 0, Qt::AlignTop);

    auto* body = new QHBoxLayout;
    body->addLayout(pictures);
    body->addLayout(AFields, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(AOk);
    buttons->addWidget(ACancel);

    auto* layout = new QVBoxLayout(ADialog);
    layout->addLayout(body);
    layout->addStretch(1);
    layout->addLayout(buttons);
    // Must come last, when the hint covers everything. A hint of 300x150 with a minimum of 250x200
    // gives 300x200.
    ADialog->setFixedSize(ADialog->sizeHint().expandedTo(AMinimum));
}

} // namespace ui
