#pragma once
// A box that changes its value on a wheel notch, placed over a grid's cells, would change that
// value for a user who only wheels the grid along, and a layer's soil type, with its data, would
// change with nobody choosing it. Such a box takes the wheel only once the user has focused it
// (by a click or the Tab key, never by the wheel itself); until then the wheel scrolls the view
// under it, as if the box were not there.

class QAbstractScrollArea;
class QWidget;

void TakeWheelOnlyWhenFocused(QWidget& box, QAbstractScrollArea& view);

// A control over a grid's cells that has no use for the wheel (a row's button) lets every notch
// scroll the view under it, focused or not.
void PassWheelToView(QWidget& control, QAbstractScrollArea& view);
