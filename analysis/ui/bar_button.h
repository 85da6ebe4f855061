// A command button at the end of a window's bar of buttons.
#pragma once

#include <QBoxLayout>

#include "app/ui/command_button.h"

namespace vx {

// A button of parent named name, added at the end of bar.
CommandButton* AddBarButton(QBoxLayout* bar, QWidget* parent, const char* name);

}  // namespace vx
