// A command button of the main window that also reports right clicks.
#pragma once

#include <QMouseEvent>
#include <QToolButton>

namespace vx {

class CommandButton : public QToolButton {
    Q_OBJECT
  public:
    explicit CommandButton(const QString& name, QWidget* parent) : QToolButton(parent) {
        setObjectName(name);
        setToolButtonStyle(Qt::ToolButtonTextOnly);
        setAutoRaise(false);
    }

    // The keys held during the last right click.
    Qt::KeyboardModifiers rightClickModifiers() const { return right_click_modifiers_; }

  Q_SIGNALS:
    void rightClicked();

  protected:
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (e->button() == Qt::RightButton && rect().contains(e->position().toPoint())) {
            right_click_modifiers_ = e->modifiers();
            Q_EMIT rightClicked();
            return;
        }
        QToolButton::mouseReleaseEvent(e);
    }

  private:
    Qt::KeyboardModifiers right_click_modifiers_;
};

}  // namespace vx
