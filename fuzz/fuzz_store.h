// The store preparation that follows an import (modelled power, standstill removal, altitude
// correction), with the power model's default parameters and no breakdown file.
#pragma once

#include "analysis/power_model_params.h"
#include "import/fit_store.h"
#include "import/import_store.h"

namespace vx::fuzz {

inline const FitStoreSteps& StoreSteps() {
    static const FitStoreSteps steps = FitStoreStepsWith(PowerModelParams{});
    return steps;
}

inline ImportStoreSteps ImportSteps() {
    return {.model_power = StoreSteps().model_power};
}

// The sport type the import window offers first.
template <typename Import>
int FirstSportType(const Import& import) {
    return import.buttons().bike_power ? 0 : 1;
}

}  // namespace vx::fuzz
