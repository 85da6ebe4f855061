// The data table's cells: every sample of a trip as ten columns of text, formatted when a cell
// is shown, in the display units.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "trip/trip.h"
#include "trip/units.h"

namespace vx {

enum TableColumn : int {
    kColTime = 0,
    kColDistance,
    kColPower,
    kColSpeed,
    kColHeartRate,
    kColCadence,
    kColAltitude,
    kColTemperature,
    kColInterval,
    kColBreak,
    kTableColumns
};

// The English column name and unit text (translated by the window).
const char* TableColumnName(int column);
const char* TableColumnUnit(int column, const DisplayFactors& factors);

// The clock time of every sample: time_s plus the pauses of all earlier samples (low 24 bits
// of pause_s, as the view reads them). Rebuilt after every edit, one pass over the trip.
std::vector<std::int64_t> TableTimes(const Trip& trip);

// The text of the cell of sample (1 .. count - 1) in column; empty outside the trip.
std::string TableCell(const Trip& trip, const std::vector<std::int64_t>& times, int column,
                      std::int32_t sample, const DisplayFactors& factors);

}  // namespace vx
