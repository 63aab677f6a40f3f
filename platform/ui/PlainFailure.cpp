/*
 * Keeps the sentence twice: UTF-8 for what(), QString for text().
 */
#include "platform/ui/PlainFailure.h"

namespace ui {

PlainFailure::PlainFailure(const QString& text, const QString& details)
    : std::runtime_error(text.toStdString()), m_text(text), m_details(details)
{
}

} // namespace ui
