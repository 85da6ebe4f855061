#include "views/ui/tip_label.h"

#include <algorithm>

namespace vx {

QLabel* NewTipLabel(QWidget* window, const QString& name) {
    auto* label = new QLabel(window);
    label->setObjectName(name);
    label->setStyleSheet(QStringLiteral("background: #ffffe0; padding: 1px 3px;"));
    label->hide();
    return label;
}

void ShowStartDifference(QLabel* label, const std::string& text, std::optional<int> marker_x,
                         int shift_x) {
    if (text.empty() || !marker_x) {
        label->hide();
        return;
    }
    label->setText(QString::fromStdString(text));
    label->adjustSize();
    int x = *marker_x + shift_x + 10;
    if (x + label->width() > label->parentWidget()->width()) x = *marker_x - 230;
    label->move(std::max(0, x), 52);
    label->show();
    label->raise();
}

}  // namespace vx
