#pragma once

#include <QString>
#include <stdexcept>

namespace ui {

// A failure that already says in a plain sentence what happened and what to do. The
// guard that catches it shows that sentence first and its cause (a rule's or the
// engine's own text) in the box's details.
class PlainFailure : public std::runtime_error
{
public:
    PlainFailure(const QString& text, const QString& details = {});

    QString text() const { return m_text; }
    QString details() const { return m_details; }

private:
    QString m_text;
    QString m_details;
};

} // namespace ui
