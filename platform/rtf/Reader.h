#pragma once

#include <QByteArrayView>

class QTextDocument;

namespace rtf {

// Replaces the document's content with the RTF source: text in the document's code pages
// and Unicode, fonts and sizes, bold, italic, underline, colours, paragraph alignment,
// indents and spacing, tab stops, tables with cell widths and borders, PNG and JPEG
// pictures. Unknown control words and destinations are skipped. Malformed input never
// fails: whatever can be read is shown. The document is laid out in layout units
// (LayoutUnits.h).
void readRtf(QByteArrayView source, QTextDocument& document);

} // namespace rtf
