// ANNA's data root with the main window made on it, for the window tests that start from the
// main window's commands.
#pragma once

#include <memory>

#include "app/ui/help_window.h"
#include "app/ui/tform1.h"
#include "support/stored_rides.h"

namespace vx::test {

// The program started on a temporary data root with these settings, and its main window (not
// yet shown).
struct AnnaMainWindow : AnnaRoot {
    TForm9 help;
    std::unique_ptr<TForm1> main_window;
    explicit AnnaMainWindow(const Settings& s)
        : AnnaRoot(s), main_window(std::make_unique<TForm1>(app, &help)) {}
};

}  // namespace vx::test
