#include "analysis/ui/bar_button.h"

namespace vx {

CommandButton* AddBarButton(QBoxLayout* bar, QWidget* parent, const char* name) {
    auto* b = new CommandButton(QString::fromLatin1(name), parent);
    bar->addWidget(b);
    return b;
}

}  // namespace vx
