#include "analysis/ui/scan_window.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include "analysis/curve_smoothing.h"
#include "analysis/ui/bar_button.h"
#include "analysis/ui/scan_window_parts.h"
#include "app/ui/ways_back.h"

namespace vx {

ScanWindow::ScanWindow(int help_page, QWidget* parent)
    : QWidget(parent, Qt::Window), help_page_(help_page) {}

CommandButton* ScanWindow::addButton(QBoxLayout* bar, const char* name) {
    return AddBarButton(bar, this, name);
}

void ScanWindow::addSmoothingChoice(QBoxLayout* bar, QLabel*& label, QComboBox*& box) {
    label = new QLabel(this);
    box = new QComboBox(this);
    box->setObjectName("CB_G_PO");
    for (const char* t : kSmoothingLevelNames) box->addItem(QString::fromLatin1(t));
    bar->addWidget(label);
    bar->addWidget(box);
}

PlotCanvas* ScanWindow::newChart(const QString& name) {
    auto* chart = new PlotCanvas(this);
    chart->setObjectName(name);
    chart->installEventFilter(this);
    return chart;
}

void ScanWindow::addAxisField(PlotCanvas* chart) {
    E_SKA = NewAxisField(chart);
    connect(E_SKA, &QLineEdit::returnPressed, this, &ScanWindow::E_SKAKeyDown);
}

void ScanWindow::addChart(QBoxLayout* layout) {
    Chart = newChart(QStringLiteral("Chart"));
    layout->addWidget(Chart, 1);
    L_READ = NewReadoutLabel(Chart);
    addAxisField(Chart);
}

void ScanWindow::E_SKAKeyDown() {
    const double max = TakeAxisField(E_SKA);
    if (max > 0) axisMaximumTyped(max);
}

bool ScanWindow::chartMouse(PlotCanvas* chart, QEvent* e, std::optional<double> axis_max,
                            const std::function<QString(ChartPoint)>& readout) {
    if (e->type() == QEvent::MouseButtonPress) {
        const auto* m = static_cast<QMouseEvent*>(e);
        const QPoint at = m->position().toPoint();
        if (m->button() == Qt::RightButton && axis_max && AtValueAxisTop(*chart, at)) {
            OpenAxisField(E_SKA, at, *axis_max);
            return true;
        }
        if (chart->plotRect().contains(at))
            ShowReadout(L_READ, chart->mapTo(L_READ->parentWidget(), at),
                        readout(chart->valueAt(at)));
    } else if (e->type() == QEvent::MouseButtonRelease) {
        L_READ->hide();
    }
    return false;
}

void ScanWindow::changeEvent(QEvent* e) {
    if (e->type() == QEvent::LanguageChange) retranslate();
    QWidget::changeEvent(e);
}

void ScanWindow::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F5 && showHelpPage) showHelpPage(help_page_);
    if (LeadBackOnEscape(this, e)) return;
    QWidget::keyPressEvent(e);
}

}  // namespace vx
