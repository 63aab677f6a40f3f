#pragma once

#include <QStringView>
#include <string>

namespace xls {

// Appends text to out as UTF-8 XML character data, fit for an element or an attribute.
// What XML 1.0 cannot hold (control characters, a carriage return its readers would
// turn into a line feed, lone surrogates, U+FFFE and U+FFFF) is written in Excel's own
// escape _xHHHH_, and an underscore that would read as the start of one is escaped
// itself (_x005F_), so Excel shows every text as it was.
void appendXmlText(std::string& out, QStringView text);

} // namespace xls
