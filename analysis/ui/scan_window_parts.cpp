#include "analysis/ui/scan_window_parts.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

#include "analysis/ui/tform4.h"
#include "trip/list_note.h"
#include "trip/trip_list.h"

namespace vx {

const std::array<QColor, 8> kScanCurveColours = {
    QColor(Qt::red),   QColor(Qt::green), QColor(Qt::blue),  QColor(128, 0, 0),
    QColor(0, 128, 0), QColor(Qt::cyan),  QColor(Qt::black), QColor(238, 102, 0)};

QString ScanCurveTitle(const std::string& line) {
    return DateLabelOfLine(line) + "  " + QString::fromStdString(std::string(ListLineNote(line)));
}

QLabel* NewFirstTripsLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(QStringLiteral("L_FIRST"));
    label->setStyleSheet(QStringLiteral("color: #b00000; font-weight: bold;"));
    label->hide();
    return label;
}

void ShowFirstTripsNotice(QLabel* label, std::size_t taken, std::size_t offered) {
    label->setVisible(taken < offered);
    if (taken < offered)
        label->setText(QCoreApplication::translate("vx::ScanNotice",
                                                   "Nur die ersten %1 von %2 markierten Fahrten")
                           .arg(taken)
                           .arg(offered));
}

QString ScanCaption(const std::vector<std::string>& lines, const QString& pattern) {
    std::vector<std::string> dated;
    for (const std::string& l : lines)
        if (l.size() > 10) dated.push_back(l);
    if (dated.empty()) return {};
    std::sort(dated.begin(), dated.end());
    return pattern.arg(DateLabelOfLine(dated.front()), DateLabelOfLine(dated.back()));
}

bool AtValueAxisTop(const PlotCanvas& chart, QPoint pos) {
    const QRectF plot = chart.plotRect();
    return pos.x() < plot.left() && pos.y() >= plot.top() - 10 && pos.y() <= plot.top() + 29;
}

QLabel* NewReadoutLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName("L_READ");
    label->setStyleSheet("background: #ffffe0; border: 1px solid gray;");
    label->hide();
    return label;
}

QLineEdit* NewAxisField(QWidget* parent) {
    auto* field = new QLineEdit(parent);
    field->setObjectName("E_SKA");
    field->setFixedWidth(70);
    field->hide();
    return field;
}

void OpenAxisField(QLineEdit* field, QPoint pos, double max) {
    field->setText(QString::asprintf(" %5.0f", max));
    field->move(pos);
    field->show();
    field->raise();
    field->setFocus();
    field->selectAll();
}

double TakeAxisField(QLineEdit* field) {
    bool ok = false;
    const double v = field->text().trimmed().toDouble(&ok);
    field->hide();
    return ok && v > 0 && std::isfinite(v) ? v : 0.0;
}

void ShowReadout(QLabel* label, QPoint pos, const QString& text) {
    label->setText(text);
    label->adjustSize();
    QPoint at = pos + QPoint(10, -label->height() - 4);
    if (QWidget* p = label->parentWidget())
        at.setX(std::clamp(at.x(), 0, std::max(0, p->width() - label->width())));
    at.setY(std::max(at.y(), 0));
    label->move(at);
    label->show();
    label->raise();
}

}  // namespace vx
