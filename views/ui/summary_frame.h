// The summary panels of the trip views: a framed box of 13 monospaced lines, dragged about by
// a handle.
#pragma once

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>
#include <array>

#include "app/ui/command_button.h"

namespace vx {

using SummaryLines = std::array<QLabel*, 13>;

// The panel name, hidden, over window, with its column layout.
QFrame* NewSummaryFrame(QWidget* window, const QString& name);
// The handle that drags a panel.
CommandButton* NewDragHandle(const QString& name, QWidget* panel);
// The lines prefix0 .. prefix9, prefixA .. prefixC, added to the panel's layout.
void AddSummaryLines(QFrame* panel, const QString& prefix, SummaryLines& lines);

}  // namespace vx
