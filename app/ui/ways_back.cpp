#include "app/ui/ways_back.h"

#include <QApplication>
#include <QKeyEvent>
#include <QShortcut>
#include <QWidget>

namespace vx {

QShortcut* EscapeHides(QWidget* panel) {
    // a shortcut fires only while its widget is visible
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), panel);
    escape->setContext(Qt::WindowShortcut);
    QObject::connect(escape, &QShortcut::activated, panel, &QWidget::hide);
    // two panels open at once: each press closes one of them
    QObject::connect(escape, &QShortcut::activatedAmbiguously, panel, &QWidget::hide);
    return escape;
}

void ShowMainWindow() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() != QLatin1String("TForm1") || !w->isVisible()) continue;
        w->raise();
        w->activateWindow();
        return;
    }
}

void LeadBack(QWidget* window) {
    window->close();
    ShowMainWindow();
}

bool LeadBackOnEscape(QWidget* window, const QKeyEvent* e) {
    if (e->key() != Qt::Key_Escape || e->modifiers() != Qt::NoModifier) return false;
    LeadBack(window);
    return true;
}

}  // namespace vx
