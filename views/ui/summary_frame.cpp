#include "views/ui/summary_frame.h"

#include <QFont>

namespace vx {

QFrame* NewSummaryFrame(QWidget* window, const QString& name) {
    auto* f = new QFrame(window);
    f->setObjectName(name);
    f->setFrameShape(QFrame::Panel);
    f->setStyleSheet(QStringLiteral("QFrame#%1 { background: #f4f4e8; }").arg(name));
    auto* l = new QVBoxLayout(f);
    l->setSpacing(0);
    l->setContentsMargins(6, 4, 6, 4);
    f->hide();
    return f;
}

CommandButton* NewDragHandle(const QString& name, QWidget* panel) {
    auto* handle = new CommandButton(name, panel);
    handle->setText(QStringLiteral("\u2725"));
    handle->setCursor(Qt::SizeAllCursor);
    return handle;
}

void AddSummaryLines(QFrame* panel, const QString& prefix, SummaryLines& lines) {
    QFont mono(QStringLiteral("Monospace"));
    mono.setStyleHint(QFont::TypeWriter);
    const char* suffix = "0123456789ABC";
    for (std::size_t i = 0; i < lines.size(); ++i) {
        lines[i] = new QLabel(panel);
        lines[i]->setObjectName(prefix + QChar::fromLatin1(suffix[i]));
        lines[i]->setFont(mono);
        panel->layout()->addWidget(lines[i]);
    }
}

}  // namespace vx
