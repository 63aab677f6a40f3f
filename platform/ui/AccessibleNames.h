#pragma once

class QWidget;

namespace ui {

// Gives each control a label stands for (its buddy) the label's text as its accessible
// name, where the control has none of its own. A list box would otherwise be read out by
// the value it shows, which says nothing of what it is for. A label that shows a value
// keeps the value as its name and takes the caption as its description.
void nameControlsByLabels(QWidget* root);

}
