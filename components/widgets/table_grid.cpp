#include "table_grid.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyledItemDelegate>

// Every move of the current cell passes through the selection model, whether it comes from the
// mouse, the keyboard or the program, so this is where the window can refuse it. A selection is
// only taken when it holds the current cell, so a refused click does not highlight its cell.
class TableGrid::VetoSelectionModel : public QItemSelectionModel {
public:
    VetoSelectionModel(QAbstractItemModel* model, TableGrid& grid) : QItemSelectionModel(model, &grid), fGrid(grid) {}

    void setCurrentIndex(const QModelIndex& index, QItemSelectionModel::SelectionFlags command) override
    {
        if (index.isValid() && index != currentIndex() && !fGrid.fPlacing && fGrid.CanSelectCell &&
            !fGrid.CanSelectCell(index.row(), index.column()))
            return;
        QItemSelectionModel::setCurrentIndex(index, command);
    }

    void select(const QItemSelection& selection, QItemSelectionModel::SelectionFlags command) override
    {
        if (!selection.isEmpty() && !selection.contains(currentIndex()))
            return;
        QItemSelectionModel::select(selection, command);
    }

    using QItemSelectionModel::select;

private:
    TableGrid& fGrid;
};

// The cell editor: the grid remembers it, and Enter, the keys that move between rows and the
// arrows at the ends of the text go to the grid instead of the line, so the entry is committed
// the same way as without an editor. Tab leaves the grid for the window's next control, as it
// does from the grid itself.
class TableGrid::CellDelegate : public QStyledItemDelegate {
public:
    explicit CellDelegate(TableGrid& grid) : QStyledItemDelegate(&grid), fGrid(grid) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        fGrid.fEditor = qobject_cast<QLineEdit*>(editor);
        fGrid.fEditorIndex = index;
        return editor;
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            switch (key->key()) {
            case Qt::Key_Enter:
            case Qt::Key_Return:
                if (fGrid.EnterPressed)
                    fGrid.EnterPressed();
                return true;
            case Qt::Key_Up:
                fGrid.MoveCurrent(MoveUp);
                return true;
            case Qt::Key_Down:
                fGrid.MoveCurrent(MoveDown);
                return true;
            case Qt::Key_Tab:
                fGrid.focusNextChild();
                return true;
            case Qt::Key_Backtab:
                fGrid.focusPreviousChild();
                return true;
            case Qt::Key_PageUp:
                fGrid.MoveCurrent(MovePageUp);
                return true;
            case Qt::Key_PageDown:
                fGrid.MoveCurrent(MovePageDown);
                return true;
            case Qt::Key_Left:
            case Qt::Key_Right:
                // The caret leaves the text at its ends for the neighbouring cell.
                if (const auto* line = qobject_cast<const QLineEdit*>(object); line != nullptr && !line->hasSelectedText()) {
                    const bool left = key->key() == Qt::Key_Left;
                    if (line->cursorPosition() == (left ? 0 : line->text().size())) {
                        fGrid.MoveCurrent(left ? MoveLeft : MoveRight);
                        return true;
                    }
                }
                break;
            default:
                break;
            }
        } else if (event->type() == QEvent::KeyRelease && fGrid.KeyReleased) {
            fGrid.KeyReleased(static_cast<QKeyEvent*>(event)->key());
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }

private:
    TableGrid& fGrid;
};

TableGrid::TableGrid(QWidget* parent) : QTableWidget(parent)
{
    QItemSelectionModel* standard = selectionModel();
    setSelectionModel(new VetoSelectionModel(model(), *this));
    delete standard;
    setItemDelegate(new CellDelegate(*this));
    setSelectionMode(SingleSelection);
    setSelectionBehavior(SelectItems);
    // Typing into the current cell edits it, whenever the typing starts. A click on the current
    // cell opens no editor: the view would open it only once the time for a double-click had
    // passed, and keys typed while it waited opened none and were lost, or moved the current cell.
    setEditTriggers(DoubleClicked | EditKeyPressed | AnyKeyPressed);
    setVerticalScrollMode(ScrollPerItem);
    setHorizontalScrollMode(ScrollPerItem);
    setCornerButtonEnabled(false);
    setTabKeyNavigation(false);
    setWordWrap(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setStretchLastSection(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignTop);
    horizontalHeader()->setSectionsClickable(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionsClickable(false);
}

QLineEdit* TableGrid::Editor() const
{
    return state() == EditingState ? fEditor.data() : nullptr;
}

QString TableGrid::CurrentText() const
{
    if (QLineEdit* editor = Editor(); editor != nullptr && fEditorIndex == currentIndex())
        return editor->text();
    const QTableWidgetItem* cell = currentItem();
    return cell != nullptr ? cell->text() : QString();
}

QString TableGrid::CellText(int row, int column) const
{
    const QTableWidgetItem* cell = item(row, column);
    return cell != nullptr ? cell->text() : QString();
}

void TableGrid::SetCellText(int row, int column, const QString& text, bool editable)
{
    QTableWidgetItem* cell = item(row, column);
    if (cell == nullptr) {
        cell = new QTableWidgetItem;
        setItem(row, column, cell);
    }
    const Qt::ItemFlags flags = editable ? cell->flags() | Qt::ItemIsEditable : cell->flags() & ~Qt::ItemIsEditable;
    if (cell->flags() != flags)
        cell->setFlags(flags);
    // An open editor on the cell follows the new text (the view passes single-cell changes on).
    cell->setText(text);
}

void TableGrid::MoveCurrent(CursorAction action)
{
    const QModelIndex next = moveCursor(action, Qt::NoModifier);
    if (next.isValid() && next != currentIndex())
        selectionModel()->setCurrentIndex(next, QItemSelectionModel::ClearAndSelect);
}

void TableGrid::PlaceCurrent(int row, int column)
{
    fPlacing = true;
    setCurrentCell(row, column);
    fPlacing = false;
}

void TableGrid::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Enter || event->key() == Qt::Key_Return) && EnterPressed) {
        EnterPressed();
        return;
    }
    QTableWidget::keyPressEvent(event);
}

void TableGrid::keyboardSearch(const QString&)
{
    // A key that opens no editor (on a cell under a drop-down box, say) would otherwise move
    // the current cell to the next row whose text starts with it.
}

void TableGrid::keyReleaseEvent(QKeyEvent* event)
{
    if (KeyReleased)
        KeyReleased(event->key());
    QTableWidget::keyReleaseEvent(event);
}

int WidgetTextMetrics::TextWidth(std::string_view text) const
{
    return QFontMetrics(fWidget.font()).horizontalAdvance(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

int WidgetTextMetrics::PixelsPerInch() const
{
    return fWidget.logicalDpiX();
}
