#pragma once

#include "platform/rtf/PageSetup.h"

#include <QByteArrayView>

class QTextDocument;

namespace rtf {

// Replaces the document's content with the RTF source: text in the document's code pages
// and Unicode, fonts and sizes, bold, italic, underline, colours, paragraph alignment,
// indents and spacing, tab stops, tables with cell widths and borders, PNG and JPEG
// pictures. Table rows marked \trhdr become the table's header rows. Unknown control words
// and destinations are skipped. Malformed input never fails: whatever can be read is shown.
// The document is laid out in layout units (LayoutUnits.h).
// The page footer (\footer) goes into footer when one is given; headers and other footers
// are skipped. Returns the paper the document asks for, made usable (PageSetup::makeUsable).
PageSetup readRtf(QByteArrayView source, QTextDocument& document, QTextDocument* footer = nullptr);

} // namespace rtf
