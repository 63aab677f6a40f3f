#pragma once

class QPaintDevice;
class QTextDocument;

namespace rtf {

// Documents read from RTF are laid out at a fixed resolution with the fonts' design
// metrics, whatever screen the program runs on, so that a page breaks its lines the same
// way in the preview and on paper. It is 96 dpi because Qt scales some lengths (table
// widths, vertical spacing, tabs, pictures) from 96 dpi to the layout's resolution and
// others (indents) not: at 96 dpi every length of the document is in the same unit.
constexpr double layoutDpi = 96.0;

constexpr double twipsToLayout(double twips) { return twips * layoutDpi / 1440.0; }

constexpr double millimetresToLayout(double mm) { return mm * layoutDpi / 25.4; }

// The paint device whose resolution is layoutDpi; lives for the whole run.
QPaintDevice* layoutDevice();

// Lays the document out at layoutDpi with design metrics and no margin of its own.
void useLayoutUnits(QTextDocument& document);

} // namespace rtf
