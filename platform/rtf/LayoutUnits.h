#pragma once

class QPaintDevice;
class QTextDocument;

namespace rtf {

// Documents read from RTF are laid out at a fixed printer-like resolution, whatever
// screen the program runs on, so that a page looks the same in the preview and on paper.
// Lengths in the document (cell widths, indents, pictures) are in these units.
constexpr double layoutDpi = 1200.0;

constexpr double twipsToLayout(double twips) { return twips * layoutDpi / 1440.0; }
constexpr double millimetresToLayout(double mm) { return mm * layoutDpi / 25.4; }

// The paint device whose resolution is layoutDpi; lives for the whole run.
QPaintDevice* layoutDevice();

// Lays the document out at layoutDpi with no margin of its own.
void useLayoutUnits(QTextDocument& document);

} // namespace rtf
