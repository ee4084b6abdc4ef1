#pragma once
// The tables of the main window that hold all tabular input of a project: soil layers with their
// layer-data templates, user t-z and Q-w curves, settlement profile, modification factors, axial
// stiffness, tip movements and pile-head loads. They live as long as the main window and outlive
// every project; a new or opened project empties and refills them.
//
// The layer-data and t-z curve tables are templates that the row tables copy by Identifier, so
// only one set of input tables may exist at a time: a second set would take over the identifiers.

#include "grid_table.h"
#include "grid_table_chart.h"

class TInputTables {
public:
    // The tables with their columns, limits, identifiers and window settings, in English units,
    // without rows; then the start-up settings (comments, hidden layer-data columns).
    TInputTables();
    TInputTables(const TInputTables&) = delete;
    TInputTables& operator=(const TInputTables&) = delete;

    // Calls fn with every table of the main window, in the window's component order: first the
    // tables with chart, then the two plain ones.
    template <class Fn>
    void ForEachTable(Fn&& fn)
    {
        Visit(*this, fn);
    }
    template <class Fn>
    void ForEachTable(Fn&& fn) const
    {
        Visit(*this, fn);
    }

    // Every table: Units := units (each converts its values only when its system changes).
    void SetUnits(int units);
    // Every table: RowCount := 0.
    void Empty();
    // Every table below its MinRows is grown to MinRows.
    void GrowToMinRows();

    // The project changed: an edit held outside the tables (dialogs), or any table changed.
    bool DataChanged() const;
    // False also clears the changed flags of every table and its nested tables.
    void SetDataChanged(bool changed);

    // Soil layers: column 0 soil type 1..6, column 1 bottom of layer, column 2 layer data.
    TGridTableChart D2;
    // Layer-data templates of the soil types: clay (1, 3), sand (2, 4), clay API (5), sand API (6).
    TGridTableChart tblDataClay2;
    TGridTableChart tblDataSand2;
    // Depths of user t-z curves (column 0) with the curve of each depth (column 1).
    TGridTableChart TblTZDepth2;
    // Template of one user t-z curve: t (column 0) against z (column 1).
    TGridTableChart TblTZCurves2;
    // User Q-w curve: Q (column 0), w (column 1).
    TGridTableChart TblQwcurve2;
    // Soil settlement profile: depth, settlement.
    TGridTableChart TblSettlement2;
    // Modification factors on t-z curves: depth, t-multiplier, z-multiplier.
    TGridTableChart TblTZFactors2;
    // Axial stiffness of pile sections: depth from the pile top, AE.
    TGridTableChart TblAE2;
    TGridTableChart tblDataClayAPI;
    TGridTableChart tblDataSandAPI;
    TGridTable TblTipMove;
    TGridTable TblTopload;

private:
    template <class Self, class Fn>
    static void Visit(Self& self, Fn& fn)
    {
        for (auto* table : {&self.D2, &self.tblDataClay2, &self.tblDataSand2, &self.TblTZDepth2, &self.TblTZCurves2,
                            &self.TblQwcurve2, &self.TblSettlement2, &self.TblTZFactors2, &self.TblAE2,
                            &self.tblDataClayAPI, &self.tblDataSandAPI})
            fn(*table);
        fn(self.TblTipMove);
        fn(self.TblTopload);
    }

    bool fChanged = false;  // an edit that no table holds
};
