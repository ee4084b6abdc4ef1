#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QScrollBar>
#include <QWheelEvent>

#include "table_window_fixture.h"

namespace {

// Soil layers, more than the window shows at once: a soil type in a drop-down box on every row,
// and the bottom of the layer.
struct ManyLayers {
    ManyLayers()
    {
        layers.Caption = "Soil Layers";
        layers.SetMaxRows(30);
        auto& kinds = layers.AddColumn<TEnumColumnChart>();
        kinds.Heading() = {"Soil Type"};
        kinds.SetNames({"Driven Pile in Clay (API)", "Driven Pile in Sand (API)", "Drilled Shaft in Clay"});
        auto& data = layers.AddColumn<TTableColumnChart>();
        data.Heading() = {"Layer Data"};
        data.Templates().SetElements(1, &layerData);
        layers.AddColumn<TFloatColumnChart>().Heading() = {"Bottom of Layer"};
        layerData.Caption = "Sand Layer Data";
        layerData.AddColumn<TFloatColumnChart>().Heading() = {"Depth"};
        layers.SetRowCount(12);
        for (int r = 0; r < layers.RowCount(); ++r)
            layers.SetIntValue(0, r, 2);
    }
    TGridTableChart layerData;
    TGridTableChart layers;
};

// Notches of the mouse wheel over a widget, delivered as the desktop delivers them (the wheel may
// give the widget the focus, and what it leaves unused goes on to the widgets around it).
void Wheel(QWidget& widget, int notches)
{
    const QPointF centre = QRectF(widget.rect()).center();
    QWheelEvent wheel(centre, widget.mapToGlobal(centre), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    qApp->notify(&widget, &wheel);
}

class RowControlWheelTest : public TableWindowTest {};

TEST_F(RowControlWheelTest, WheelOverABoxTheUserHasNotFocusedScrollsTheGrid)
{
    struct Case {
        const char* name;
        int firstRowInView;
        int notches;  // negative: towards the user, down the table
        bool focusBox;
        int typeAfter;
        bool scrolls;
    };
    const Case cases[] = {
        {"down over a box at the top", 0, -1, false, 2, true},
        {"up over a box at the bottom", 2, 1, false, 2, true},
        {"down over a box the user has focused", 0, -1, true, 3, false},
        {"up over a box the user has focused", 0, 1, true, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ManyLayers tables;
        tables.layers.Show();
        TTableChartForm* form = FormOf(tables.layers);
        QApplication::setActiveWindow(form);
        QScrollBar& scroll = *form->Grid->verticalScrollBar();
        ASSERT_GT(scroll.maximum(), 0);
        scroll.setValue(c.firstRowInView);
        ASSERT_EQ(form->TopRowIndex(), c.firstRowInView);
        const int row = c.firstRowInView + 1;
        auto* box = qobject_cast<QComboBox*>(ControlWidget(tables.layers.GetColumn(0), 1));
        ASSERT_NE(box, nullptr);
        if (c.focusBox)
            box->setFocus(Qt::MouseFocusReason);
        else
            form->Grid->setFocus();

        Wheel(*box, c.notches);

        EXPECT_EQ(tables.layers.GetIntValue(0, row), c.typeAfter);
        if (c.scrolls) {
            EXPECT_EQ(form->TopRowIndex() < c.firstRowInView, c.notches > 0) << "first row " << form->TopRowIndex();
        }
        EXPECT_EQ(form->TopRowIndex() != c.firstRowInView, c.scrolls);
        // The boxes in view follow the rows: none took a value or the focus on the way.
        for (int r = form->TopRowIndex(); r < form->TopRowIndex() + form->RowsVisible(); ++r)
            EXPECT_EQ(tables.layers.GetIntValue(0, r), r == row ? c.typeAfter : 2) << "row " << r + 1;
        EXPECT_EQ(box->hasFocus(), c.focusBox);
        tables.layers.Hide();
    }
}

TEST_F(RowControlWheelTest, WheelOverARowButtonScrollsTheGrid)
{
    for (const bool focusButton : {false, true}) {
        SCOPED_TRACE(focusButton ? "focused button" : "unfocused button");
        ManyLayers tables;
        tables.layers.Show();
        TTableChartForm* form = FormOf(tables.layers);
        QApplication::setActiveWindow(form);
        QWidget* button = ControlWidget(tables.layers.GetColumn(1), 1);
        ASSERT_NE(qobject_cast<QPushButton*>(button), nullptr);
        if (focusButton)
            button->setFocus(Qt::TabFocusReason);

        Wheel(*button, -1);

        EXPECT_GT(form->TopRowIndex(), 0);
        tables.layers.Hide();
    }
}

}  // namespace
