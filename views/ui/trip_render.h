// The single-trip view of a trip file as a PNG picture with a choice of displays, as
// `velomatix --render FILE.DEO OUT.png --show LIST` draws it.
#pragma once

#include <string>

#include "app/app_state.h"
#include "views/view_display_choices.h"

namespace vx {

struct RenderRequest {
    std::string deo_path;
    std::string png_path;
    int width = 1600;
    int height = 900;
    bool distance_axis = false;
    DisplayChoices choices;
};

// False with a message when the trip cannot be read, the axis is refused or the image not
// written.
bool RenderTripPicture(AppState& app, const RenderRequest& r, std::string* message);

}  // namespace vx
