#include "platform/ui/AccessibleNames.h"

#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>

namespace ui {

void nameControlsByLabels(QWidget* root)
{
    static const QRegularExpression accelerator(QStringLiteral("&(?=[^&])"));
    for (QLabel* label : root->findChildren<QLabel*>()) {
        QWidget* control = label->buddy();
        if (!control || !control->accessibleName().isEmpty())
            continue;
        QString name = label->text();
        name.remove(accelerator);
        name = name.trimmed();
        if (name.endsWith(QLatin1Char(':')))
            name.chop(1);
        // A label that shows a value is read as that value; its caption says what it is.
        if (qobject_cast<QLabel*>(control)) {
            if (control->accessibleDescription().isEmpty())
                control->setAccessibleDescription(name);
            continue;
        }
        control->setAccessibleName(name);
    }
    // A search box says what it searches in the grey text it shows while empty.
    for (QLineEdit* edit : root->findChildren<QLineEdit*>())
        if (edit->accessibleName().isEmpty() && !edit->placeholderText().isEmpty())
            edit->setAccessibleName(edit->placeholderText());
}

}
