/*
 * Counts the checked period boxes from 1 on; slot 0 is never counted.
 */
#include "charts/bioclimatic/bioclimatic_chart.h"

#include <algorithm>

namespace klimora {

std::int16_t CountCheckedPeriods(const BioclimaticChart& chart) {
    return static_cast<std::int16_t>(
        std::count(chart.PeriodChecked.begin() + 1, chart.PeriodChecked.end(), true));
}

}  // namespace klimora
