#pragma once

#include <QString>

// A PDF file's text as pdftotext lays it out, pages apart by form feeds; on a failure, a
// text that says so, which no expectation of a report finds in it.
QString pdfText(const QString& fileName);
