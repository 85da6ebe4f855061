#include "views/ui/view_strip.h"

#include <QVBoxLayout>

namespace vx {

QFrame* AddViewStrip(QWidget* window, QWidget* plot, int spacing,
                     std::initializer_list<QHBoxLayout*> rows) {
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(plot, 1);
    auto* strip = new QFrame(window);
    strip->setObjectName(QStringLiteral("P_SEL"));
    auto* column = new QVBoxLayout(strip);
    column->setContentsMargins(4, 2, 4, 2);
    column->setSpacing(spacing);
    for (QHBoxLayout* row : rows) column->addLayout(row);
    layout->addWidget(strip);
    return strip;
}

CommandButton* AddStripButton(const char* name, QWidget* strip, QHBoxLayout* row) {
    auto* b = new CommandButton(QString::fromLatin1(name), strip);
    b->setFocusPolicy(Qt::NoFocus);
    row->addWidget(b);
    return b;
}

void SetCommandTexts(CommandButton* b, const QString& caption, const QString& hint) {
    b->setText(caption);
    b->setToolTip(hint);
}

void NavigationButtons::addNavigationButtons(QWidget* strip, QHBoxLayout* row) {
    for (auto [button, name] : {std::pair{&SB_DT, "SB_DT"},
                                {&SB_DD, "SB_DD"},
                                {&SB_FT, "SB_FT"},
                                {&SB_L, "SB_L"},
                                {&SB_R, "SB_R"},
                                {&SB_ZI, "SB_ZI"},
                                {&SB_ZV, "SB_ZV"}})
        *button = AddStripButton(name, strip, row);
    SB_DD->hide();
}

void NavigationButtons::setNavigationTexts(const NavigationTexts& t) {
    SetCommandTexts(SB_DT, t.distance, t.axis_hint);
    SetCommandTexts(SB_DD, t.time, t.axis_hint);
    SetCommandTexts(SB_FT, t.whole, t.whole_hint);
    SetCommandTexts(SB_L, QStringLiteral("<<"), t.back_hint);
    SetCommandTexts(SB_R, QStringLiteral(">>"), t.forward_hint);
    SetCommandTexts(SB_ZI, t.zoom, t.zoom_hint);
    SetCommandTexts(SB_ZV, t.choice, t.choice_hint);
}

CurveNames CurveButtonNames(const QString& power, const QString& cadence, const QString& speed,
                            const QString& heart_rate, const QString& altitude,
                            const QString& torque) {
    CurveNames names;
    names.power = power.toStdString();
    names.cadence = cadence.toStdString();
    names.speed = speed.toStdString();
    names.heart_rate = heart_rate.toStdString();
    names.altitude = altitude.toStdString();
    names.torque = torque.toStdString();
    return names;
}

void AddCurveButtons(std::span<const int> types, QWidget* strip, QHBoxLayout* row, CurveButtons& SK,
                     bool checkable, QObject* receiver, const std::function<void(int)>& click,
                     const std::function<void(int)>& right_click) {
    for (int type : types) {
        const int number = type == 9 ? 9 : (type == 0 ? 4 : type - 1);
        CommandButton* b =
            AddStripButton(QStringLiteral("SK_%1").arg(number).toLatin1().constData(), strip, row);
        SK[static_cast<std::size_t>(type)] = b;
        b->setCheckable(checkable);
        QObject::connect(b, &QToolButton::clicked, receiver, [click, type] { click(type); });
        QObject::connect(b, &CommandButton::rightClicked, receiver,
                         [right_click, type] { right_click(type); });
    }
}

void SetCurveButtonTexts(std::span<const int> types, const CurveButtons& SK,
                         const CurveNames& names, const Settings& settings, const QString& hint) {
    const bool imperial = (settings.unit_flags & kUnitFeetMiles) != 0;
    for (int type : types) {
        CommandButton* b = SK[static_cast<std::size_t>(type)];
        b->setText(QString::fromStdString(CurveButtonCaption(type, names, imperial)));
        b->setToolTip(hint);
    }
}

}  // namespace vx
