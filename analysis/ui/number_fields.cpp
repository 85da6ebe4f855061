#include "analysis/ui/number_fields.h"

#include <cstdio>

#include "analysis/power_model_params.h"
#include "app/ui/decimal_comma.h"

namespace vx {

QLineEdit* NewNumberField(QWidget* parent, const char* name, const QString& text, int max_width) {
    auto* e = new QLineEdit(text, parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setMaximumWidth(max_width);
    CommaEntersPoint(e);
    return e;
}

QComboBox* NewBikeTypeBox(QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QStringLiteral("SEL_RAD"));
    for (const BikePreset& b : kBikePresets) box->addItem(QString::fromUtf8(b.name));
    return box;
}

QComboBox* NewTyreBox(QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QStringLiteral("SEL_REIFEN"));
    for (const TyrePreset& t : kTyrePresets) box->addItem(QString::fromUtf8(t.name));
    return box;
}

QString PrintfNumber(const char* fmt, double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, fmt, v);
    return QString::fromLatin1(buf);
}

}  // namespace vx
