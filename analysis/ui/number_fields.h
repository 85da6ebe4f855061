// Pieces of the windows where numbers are typed (the power model's parameters, the control
// calculation): the number field and the bike-type and tyre boxes.
#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <QString>

#include "analysis/ui/printf_text.h"  // PrintfText, how these windows print a number

namespace vx {

// A line edit named name holding text, at most max_width pixels wide; a decimal comma typed
// into it enters a point.
QLineEdit* NewNumberField(QWidget* parent, const char* name, const QString& text, int max_width);

// The boxes of the bike-type presets ("SEL_RAD") and the tyre presets ("SEL_REIFEN").
QComboBox* NewBikeTypeBox(QWidget* parent);
QComboBox* NewTyreBox(QWidget* parent);
// Names the presets of both boxes in the installed language (at creation and on a change).
void RetranslatePresetBoxes(QComboBox* bikes, QComboBox* tyres);

}  // namespace vx
