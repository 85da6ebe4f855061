#include "app/ui/decimal_comma.h"

namespace vx {

void CommaEntersPoint(QLineEdit* field) {
    QObject::connect(field, &QLineEdit::textEdited, field, [field](const QString& t) {
        if (!t.contains(QLatin1Char(','))) return;
        const int pos = field->cursorPosition();
        field->setText(QString(t).replace(QLatin1Char(','), QLatin1Char('.')));
        field->setCursorPosition(pos);
    });
}

}  // namespace vx
