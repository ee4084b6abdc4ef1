#include "result_plot_data.h"

#include <cmath>

#include "graph_plot.h"

void FillLoadDistribution(TGraphPlot& plot, int curves, int points)
{
    plot.SetLineCount(curves);
    plot.SetCount(points);
    const long double depth = 60;  // feet
    for (int i = 0; i < curves; ++i) {
        const long double headLoad = 40.0L * (i + 1);
        for (int j = 0; j < points; ++j) {
            const long double z = depth * j / (points > 1 ? points - 1 : 1);
            // Skin friction takes the load off with depth; the tip carries the rest.
            const long double shed = 1 - 0.7L * std::pow(z / depth, 1.6L) * (1 - 0.25L * i / (curves > 1 ? curves : 1));
            plot.GetData(i, j) = {headLoad * shed, z};
        }
    }
}
