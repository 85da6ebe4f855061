#include "views/ui/tform10.h"

#include <QFont>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QScreen>
#include <QVBoxLayout>
#include <QtCharts/QLegend>
#include <QtCharts/QPieSlice>

namespace vx {

QColor ZoneColor(int bin) {
    switch (bin) {
        case 0:
            return QColor(0, 0, 0);
        case 1:
            return QColor(0, 128, 0);
        case 2:
            return QColor(0, 255, 0);
        case 3:
            return QColor(255, 255, 0);
        case 4:
            return QColor(238, 102, 0);
        case 5:
        case 6:
        case 7:
        case 8:
            return QColor(255, 0, 0);
        case 9:
            return QColor(0, 0, 255);
        default:
            return QColor(0, 255, 255);
    }
}

TForm10::TForm10(QWidget* parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint) {
    setObjectName("TForm10");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    auto* bar = new QHBoxLayout;
    SB_MOVE = new QPushButton(QStringLiteral("\u2725"), this);
    SB_MOVE->setObjectName("SB_MOVE");
    SB_MOVE->setFixedWidth(24);
    SB_MOVE->installEventFilter(this);
    SB_Close = new QPushButton(QStringLiteral("X"), this);
    SB_Close->setObjectName("SB_Close");
    SB_Close->setFixedWidth(24);
    L_TITLE = new QLabel(this);
    QFont title = L_TITLE->font();
    title.setPointSize(11);
    L_TITLE->setFont(title);
    bar->addWidget(SB_MOVE);
    bar->addWidget(L_TITLE, 1);
    bar->addWidget(SB_Close);
    layout->addLayout(bar);

    series = new QPieSeries(this);
    auto* chart = new QChart;
    chart->addSeries(series);
    chart->setBackgroundRoundness(0);
    chart->setMargins(QMargins(0, 0, 0, 0));
    chart->legend()->setAlignment(Qt::AlignBottom);
    QFont legend = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    legend.setPointSize(8);
    chart->legend()->setFont(legend);
    C_Detail = new QChartView(chart, this);
    C_Detail->setObjectName("C_Detail");
    C_Detail->setRenderHint(QPainter::Antialiasing);
    layout->addWidget(C_Detail, 1);
    L_FOOT = new QLabel(this);
    layout->addWidget(L_FOOT);

    const QScreen* screen = this->screen();
    const bool narrow = screen && screen->size().width() < 1100;
    resize(400, narrow ? 300 : 340);
    connect(SB_Close, &QPushButton::clicked, this, &QWidget::close);
}

void TForm10::Clear() {
    series->clear();
    L_TITLE->clear();
    L_FOOT->clear();
}

void TForm10::SetTitles(const QStringList& lines) {
    L_TITLE->setText(lines.join('\n'));
}

void TForm10::SetFoot(const QStringList& lines) {
    L_FOOT->setText(lines.join("   "));
}

void TForm10::SetSlices(const std::vector<PieSlice>& slices) {
    series->clear();
    for (const PieSlice& s : slices) {
        QPieSlice* slice = series->append(QString::fromStdString(s.label), s.seconds);
        slice->setColor(ZoneColor(s.bin));
        slice->setLabelVisible(false);
    }
}

void TForm10::ShowOrRefresh() {
    if (!isVisible()) show();
    C_Detail->update();
    raise();
}

bool TForm10::eventFilter(QObject* watched, QEvent* e) {
    if (watched == SB_MOVE) {
        if (e->type() == QEvent::MouseButtonPress) {
            dragging_ = true;
            drag_start_ = static_cast<QMouseEvent*>(e)->globalPosition().toPoint();
        } else if (e->type() == QEvent::MouseMove && dragging_) {
            const QPoint now = static_cast<QMouseEvent*>(e)->globalPosition().toPoint();
            const QPoint to = pos() + (now - drag_start_);
            if (to.y() >= 0) move(to);  // the top edge stays on the screen
            drag_start_ = now;
        } else if (e->type() == QEvent::MouseButtonRelease) {
            dragging_ = false;
        }
    }
    return QWidget::eventFilter(watched, e);
}

}  // namespace vx
