#pragma once

class QHeaderView;

namespace ui {

class GridModel;

// Sizes each shown column of a header as wide as its caption and its widest value need,
// up to a cap, never narrower than the width the column was given. extraFirst is room
// the first column needs beside its text (a tree's row indicator and expand button).
void fitColumns(QHeaderView& header, const GridModel& model, int extraFirst = 0);

} // namespace ui
