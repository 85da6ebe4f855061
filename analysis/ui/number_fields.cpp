#include "analysis/ui/number_fields.h"

#include <QCoreApplication>
#include <cstdio>
#include <iterator>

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

namespace {

// The preset names as the catalogues know them, in the order of the preset tables.
const char* const kBikeNames[] = {
    QT_TRANSLATE_NOOP("vx::PowerModelPresets", "MT- BIKE"),
    QT_TRANSLATE_NOOP("vx::PowerModelPresets", "CROSSBIKE"),
    QT_TRANSLATE_NOOP("vx::PowerModelPresets", "Rennrad Lenkerhaltung (oben)"),
    QT_TRANSLATE_NOOP("vx::PowerModelPresets", "Rennrad Lenkerhaltung (miite)"),
    QT_TRANSLATE_NOOP("vx::PowerModelPresets", "Rennrad Lenkerhaltung (unten)"),
    QT_TRANSLATE_NOOP("vx::PowerModelPresets", "Triatlon-Rad"),
    QT_TRANSLATE_NOOP("vx::PowerModelPresets", "Rennrad SUPERMANN"),
};
const char* const kTyreNames[] = {
    QT_TRANSLATE_NOOP("vx::PowerModelPresets", "schmaler Rennreifen"),
    QT_TRANSLATE_NOOP("vx::PowerModelPresets", "mittelbreiter HD-Slick"),
    QT_TRANSLATE_NOOP("vx::PowerModelPresets", "breiter HD-Slick"),
    QT_TRANSLATE_NOOP("vx::PowerModelPresets", "breiter Tourenrefen(Profil)"),
    QT_TRANSLATE_NOOP("vx::PowerModelPresets", "Teldavorn-Gürtelreifen(breit)"),
    QT_TRANSLATE_NOOP("vx::PowerModelPresets", "Stollenreifen 1.75\""),
};
static_assert(std::size(kBikeNames) == kBikeTypeCount && std::size(kTyreNames) == kTyreCount);

}  // namespace

void RetranslatePresetBoxes(QComboBox* bikes, QComboBox* tyres) {
    for (int i = 0; i < bikes->count() && i < kBikeTypeCount; ++i)
        bikes->setItemText(i, QCoreApplication::translate("vx::PowerModelPresets", kBikeNames[i]));
    for (int i = 0; i < tyres->count() && i < kTyreCount; ++i)
        tyres->setItemText(i, QCoreApplication::translate("vx::PowerModelPresets", kTyreNames[i]));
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

}  // namespace vx
