#pragma once

#include "platform/rtf/ReadModel.h"

class QTextCursor;
class QTextTable;

namespace rtf {

// Writes a paragraph at the cursor; fresh says that the cursor's block is still empty
// and unused, so the paragraph takes it over instead of adding a block.
void writeParagraph(QTextCursor& cursor, const Paragraph& paragraph, bool& fresh);

// Writes the rows as one table at the cursor. The columns are every distinct cell edge
// of every row, so rows of different layouts (a total row with one wide cell) keep their
// widths through column spans.
// Returns the table, or null when there were no rows.
QTextTable* writeTable(QTextCursor& cursor, const QList<Row>& rows);

} // namespace rtf
