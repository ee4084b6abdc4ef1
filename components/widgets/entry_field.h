#pragma once
// A single-line field a user types a value into: a path, a name, a title, a number. It is
// entered with its whole text selected, so that the first key typed replaces the value shown:
// when it is reached by Tab or its label's access key, and as well when it takes the focus
// because its window opens or comes back to the front. A click places the caret where the user
// clicked; a menu closing, or the menu bar being left, gives the focus back to the entry as it was.

#include <QLineEdit>

class EntryField : public QLineEdit {
public:
    explicit EntryField(QWidget* parent = nullptr);

protected:
    void focusInEvent(QFocusEvent* event) override;
};
