#pragma once

#include <QByteArray>
#include <QString>

namespace rtf {

// A value written as RTF text that cannot change the document's structure: braces and
// backslashes are escaped, every non-ASCII character becomes \uN?, line breaks become
// \line and tabs \tab; other control characters are dropped.
QByteArray escapeText(const QString& text);

} // namespace rtf
