#include "analysis/ui/tform5.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <QtCharts/QLineSeries>
#include <QtCharts/QLogValueAxis>
#include <QtCharts/QValueAxis>
#include <algorithm>
#include <cmath>

#include "analysis/duration_ticks.h"
#include "analysis/evaluation_passes.h"
#include "analysis/power_profile.h"
#include "analysis/time_above_power.h"
#include "analysis/ui/chart_colours.h"
#include "analysis/ui/scan_window_parts.h"
#include "analysis/ui/tform4.h"
#include "app/ui/ways_back.h"
#include "trip/list_note.h"
#include "trip/listed_trip.h"
#include "trip/trip_list.h"

namespace vx {

// The duration labels "h:mm:ss" at the places the logarithmic axis cannot label itself.
class DurationAxisOverlay : public QWidget {
  public:
    explicit DurationAxisOverlay(QChartView* view) : QWidget(view->viewport()), view_(view) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    void SetMaximum(double max_s) { ticks_ = DurationTicks(max_s); }

  protected:
    void paintEvent(QPaintEvent*) override {
        resize(parentWidget()->size());
        QChart* chart = view_->chart();
        if (!chart || chart->series().isEmpty()) return;
        QPainter p(this);
        if (!chart->axes(Qt::Horizontal).isEmpty())
            p.setPen(chart->axes(Qt::Horizontal).first()->labelsColor());
        const QRectF plot = chart->plotArea();
        QAbstractSeries* series = chart->series().first();
        const QFontMetrics m(font());
        double last_right = -1e9;
        for (const DurationTick& t : ticks_) {
            const QPointF at = view_->mapFromScene(chart->mapToPosition(QPointF(t.x, 0), series));
            if (at.x() < plot.left() - 1 || at.x() > plot.right() + 1) continue;
            const QString text = QString::fromStdString(t.label);
            const int w = m.horizontalAdvance(text);
            p.drawLine(QPointF(at.x(), plot.bottom()), QPointF(at.x(), plot.bottom() + 4));
            if (at.x() - w / 2.0 < last_right + 4) continue;  // no label on top of another
            p.drawText(QPointF(at.x() - w / 2.0, plot.bottom() + 6 + m.ascent()), text);
            last_right = at.x() + w / 2.0;
        }
    }

  private:
    QChartView* view_;
    std::vector<DurationTick> ticks_;
};

namespace {

const QColor kCurveColours[] = {Qt::red,           Qt::green, Qt::blue,  QColor(128, 0, 0),
                                QColor(0, 128, 0), Qt::cyan,  Qt::black, QColor(238, 102, 0)};
constexpr int kMaxCurves = 8;
constexpr int kBlockSeparatorLength = 10;

bool IsSeparator(const std::string& line) {
    return line.find("BLOCK") != std::string::npos;
}

}  // namespace

TForm5::TForm5(AppState& app, QWidget* parent) : QWidget(parent, Qt::Window), app_(app) {
    setObjectName("TForm5");
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    L_Glatt = new QLabel(this);
    CB_Glatt = new QComboBox(this);
    CB_Glatt->setObjectName("CB_Glatt");
    for (const char* t : {"   0", "   3 SEC", "   5 SEC", " 10 SEC", " 15 SEC", " 20 SEC",
                          " 30 SEC", "  1 MIN", "  2 MIN", "  4 MIN"})
        CB_Glatt->addItem(QString::fromLatin1(t));
    bar->addWidget(L_Glatt);
    bar->addWidget(CB_Glatt);
    P_WAIT = new QProgressBar(this);
    P_WAIT->setObjectName("P_WAIT");
    P_WAIT->hide();
    bar->addWidget(P_WAIT, 1);
    L_FIRST = NewFirstTripsLabel(this);
    bar->addWidget(L_FIRST);
    bar->addStretch(1);
    layout->addLayout(bar);
    Chart = new QChartView(new QChart, this);
    Chart->setObjectName("Chart");
    Chart->setRenderHint(QPainter::Antialiasing);
    layout->addWidget(Chart, 1);
    overlay_ = new DurationAxisOverlay(Chart);
    L_READ = NewReadoutLabel(Chart->viewport());
    E_SKA = NewAxisField(Chart->viewport());
    connect(E_SKA, &QLineEdit::returnPressed, this, &TForm5::E_SKAKeyDown);
    Chart->viewport()->installEventFilter(this);
    connect(CB_Glatt, &QComboBox::currentIndexChanged, this, &TForm5::CB_GlattChange);
    poll_.setInterval(30);
    connect(&poll_, &QTimer::timeout, this, &TForm5::pollWorkers);
    retranslate();
    resize(1100, 650);
}

TForm5::~TForm5() = default;

void TForm5::retranslate() {
    L_Glatt->setText(tr("Glättung"));
    ShowFirstTripsNotice(L_FIRST, drawn_, offered_);
    std::vector<std::string> dated;
    for (const std::string& l : marked_)
        if (l.size() > kBlockSeparatorLength && !IsSeparator(l)) dated.push_back(l);
    std::sort(dated.begin(), dated.end());
    if (!dated.empty())
        setWindowTitle(tr("Auswertung von %1 bis %2")
                           .arg(DateLabelOfLine(dated.front()), DateLabelOfLine(dated.back())));
}

void TForm5::changeEvent(QEvent* e) {
    if (e->type() == QEvent::LanguageChange) retranslate();
    QWidget::changeEvent(e);
}

void TForm5::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F5 && showHelpPage) showHelpPage(mode_ > 3 ? 15 : 18);
    if (LeadBackOnEscape(this, e)) return;
    QWidget::keyPressEvent(e);
}

bool TForm5::eventFilter(QObject* watched, QEvent* e) {
    if (watched == Chart->viewport()) {
        if (e->type() == QEvent::MouseButtonPress) {
            const auto* m = static_cast<QMouseEvent*>(e);
            const QPoint at = m->position().toPoint();
            QChart* chart = Chart->chart();
            const QRectF plot =
                chart ? Chart->mapFromScene(chart->plotArea()).boundingRect() : QRectF();
            auto* y = chart && !chart->axes(Qt::Vertical).isEmpty()
                          ? qobject_cast<QValueAxis*>(chart->axes(Qt::Vertical).first())
                          : nullptr;
            // a right click left of the plot at the top end of the power axis
            if (m->button() == Qt::RightButton && y && at.x() < plot.left() &&
                at.y() >= plot.top() - 10 && at.y() <= plot.top() + 29) {
                E_SKA->setText(QString::asprintf(" %5.0f", y->max()));
                E_SKA->move(at);
                E_SKA->show();
                E_SKA->raise();
                E_SKA->setFocus();
                E_SKA->selectAll();
                return true;
            }
            if (chart && !chart->series().isEmpty() && plot.contains(at)) {
                const QPointF v = chart->mapToValue(Chart->mapToScene(at), chart->series().first());
                L_READ->setText(QString::fromStdString(ScanReadoutText(v.x(), v.y())));
                L_READ->adjustSize();
                L_READ->move(at + QPoint(10, -L_READ->height() - 4));
                L_READ->show();
                L_READ->raise();
            }
        } else if (e->type() == QEvent::MouseButtonRelease) {
            L_READ->hide();
        }
    }
    return QWidget::eventFilter(watched, e);
}

// Enter in the maximum field: a positive number becomes the power axis' maximum; anything
// else leaves the axis as it is.
void TForm5::E_SKAKeyDown() {
    bool ok = false;
    const double max = E_SKA->text().trimmed().toDouble(&ok);
    E_SKA->hide();
    QChart* chart = Chart->chart();
    if (!ok || !(max > 0) || !std::isfinite(max) || !chart || chart->axes(Qt::Vertical).isEmpty())
        return;
    if (auto* y = qobject_cast<QValueAxis*>(chart->axes(Qt::Vertical).first()))
        y->setRange(y->min(), max);
}

// A new scan or closing the window must neither wait for a worker still loading a large block
// nor let its chart replace a newer one later: the worker is cancelled and set aside, and the
// poll ends its thread once it has stopped.
void TForm5::dropWorker() {
    if (worker_) {
        worker_->Cancel();
        dropped_.push_back(std::move(worker_));
    }
    P_WAIT->hide();
}

void TForm5::pollWorkers() {
    std::erase_if(dropped_, [](const auto& w) { return w->done(); });
    if (worker_ && worker_->done()) {
        drawBlocks();
        worker_.reset();
    } else if (worker_) {
        P_WAIT->setValue(worker_->lines_done());
    }
    if (!worker_ && dropped_.empty()) poll_.stop();
}

void TForm5::closeEvent(QCloseEvent* e) {
    dropWorker();
    mode_ = 0;
    QWidget::closeEvent(e);
}

void TForm5::Open(std::vector<std::string> marked, int mode, int block1_count) {
    marked_ = std::move(marked);
    mode_ = mode;
    block1_count_ = block1_count;
    retranslate();
    show();
    raise();
    activateWindow();  // the keys (F5, Escape) reach it, with or without a window manager
    SB_01Click();
}

void TForm5::CB_GlattChange(int) {
    if (isVisible() && mode_ <= 3) SB_01Click();
}

// The trips drawn one curve each: the first kMaxCurves recorded trips of the marked ones; the
// window says so when more were marked.
std::vector<std::string> TForm5::firstTrips() {
    std::vector<std::string> trips;
    std::size_t offered = 0;
    for (const std::string& l : marked_) {
        if (IsManualEntry(l) || IsSeparator(l)) continue;
        ++offered;
        if (trips.size() < kMaxCurves) trips.push_back(l);
    }
    drawn_ = trips.size();
    offered_ = offered;
    ShowFirstTripsNotice(L_FIRST, drawn_, offered_);
    return trips;
}

void TForm5::SB_01Click() {
    dropWorker();
    drawn_ = offered_ = 0;  // the block scans take every trip
    L_FIRST->hide();
    if (mode_ >= kScanBlocks)
        startBlocks();
    else if (mode_ == kScanProfile)
        scanProfile();
    else
        scanAbove();
}

QString TForm5::curveTitle(const std::string& line) const {
    return DateLabelOfLine(line) + "  " + QString::fromStdString(std::string(ListLineNote(line)));
}

QChart* TForm5::newChart(const QString& title) {
    auto* chart = new QChart;
    chart->setTitle(title);
    return chart;
}

void TForm5::finishChart(QChart* chart, double max_duration, double max_power) {
    auto* x = new QLogValueAxis;
    x->setBase(10);
    x->setRange(1, std::max(2.0, max_duration));
    x->setLabelsVisible(false);  // the overlay writes "h:mm:ss"
    x->setTitleText(tr("Zeit") + " [hh:mm:ss]");
    auto* y = new QValueAxis;
    y->setRange(0, std::max(10.0, max_power));
    y->setTitleText(tr("Leistung [W]"));
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    for (QAbstractSeries* s : chart->series()) {
        s->attachAxis(x);
        s->attachAxis(y);
    }
    QChart* old = Chart->chart();
    Chart->setChart(chart);
    delete old;
    ApplyChartColours(chart, app_.settings);  // once the chart has its scene
    overlay_->SetMaximum(max_duration);
    overlay_->raise();
    overlay_->update();
}

void TForm5::scanAbove() {
    QChart* chart = newChart(tr("Intervall maximaler Leistung"));
    double max_duration = 1, max_power = 0;
    auto add_curve = [&](const AboveCurve& curve, const QString& name, int k) {
        auto* s = new QLineSeries;
        s->setName(name);
        s->setColor(kCurveColours[k % kMaxCurves]);
        for (const AbovePoint& p : curve.points)
            if (p.seconds > 0) s->append(static_cast<double>(p.seconds), p.level_w);
        for (const AbovePoint& p : curve.points)
            max_duration = std::max<double>(max_duration, p.seconds);
        max_power = std::max<double>(max_power, curve.max_w);
        chart->addSeries(s);
    };
    const std::vector<std::string> trips = firstTrips();
    const RiderZones& zones = app_.settings.current_zones();
    if (trips.size() == 1) {
        if (!LoadListedTrip(app_.trips.paths.rider_folder, trips[0], *trip_, zones) ||
            NormalizeSportType(RecordedSportType(*trip_)) != 0) {
            close();
            return;
        }
        const int levels[] = {0, 2, 4, 6, 7, 8};
        for (int k = 0; k < 6; ++k)
            add_curve(TimeAbovePower(ScanSmoothedPower(*trip_, AboveRange(*trip_), levels[k]),
                                     SampleInterval(*trip_)),
                      CB_Glatt->itemText(levels[k]).trimmed(), k);
    } else {
        for (std::size_t k = 0; k < trips.size(); ++k) {
            if (!LoadListedTrip(app_.trips.paths.rider_folder, trips[k], *trip_, zones)) continue;
            add_curve(TimeAbovePower(
                          ScanSmoothedPower(*trip_, AboveRange(*trip_), CB_Glatt->currentIndex()),
                          SampleInterval(*trip_)),
                      curveTitle(trips[k]), static_cast<int>(k));
        }
    }
    finishChart(chart, max_duration, max_power);
}

void TForm5::scanProfile() {
    QChart* chart = newChart(tr("Mittel maximaler Leistung"));
    const std::vector<std::string> trips = firstTrips();
    double max_duration = trips.size() > 1 ? 3600 : 1, max_power = 0;
    for (std::size_t k = 0; k < trips.size(); ++k) {
        if (!LoadListedTrip(app_.trips.paths.rider_folder, trips[k], *trip_,
                            app_.settings.current_zones()))
            continue;
        if (trips.size() == 1 && NormalizeSportType(RecordedSportType(*trip_)) != 0) {
            close();
            return;
        }
        const double dt = SampleInterval(*trip_);
        auto* s = new QLineSeries;
        s->setName(curveTitle(trips[k]));
        s->setColor(kCurveColours[k % kMaxCurves]);
        std::vector<DurationPower> curve;
        AddTripToBestPowerCurve(curve, *trip_);
        for (const DurationPower& p : curve) {
            s->append(static_cast<double>(p.duration_s), p.best_w);
            max_power = std::max<double>(max_power, p.best_w);
        }
        max_duration = std::max(max_duration, trip_->count * dt);
        chart->addSeries(s);
    }
    finishChart(chart, max_duration, max_power + 10);
}

void TForm5::startBlocks() {
    const std::size_t split = std::min<std::size_t>(block1_count_, marked_.size());
    std::vector<std::string> block1(marked_.begin(), marked_.begin() + split);
    // the worker takes block 1 into a trip of its own while this window loads block 2
    worker_ = std::make_unique<BlockEnvelopeWorker>(app_.trips.paths.rider_folder, block1,
                                                    app_.settings.current_zones());
    std::vector<std::string> block2;
    std::size_t first2 = split;
    while (first2 < marked_.size() && IsSeparator(marked_[first2])) ++first2;
    if (mode_ != kScanBlockOneOnly) block2.assign(marked_.begin() + first2, marked_.end());
    auto range = [](const std::vector<std::string>& lines) {
        return lines.empty()
                   ? QString()
                   : DateLabelOfLine(lines.front()) + " - " + DateLabelOfLine(lines.back());
    };
    legend1_ = range(block1);
    legend2_ = range(block2);
    block2_ = ComputeBlockEnvelope(app_.trips.paths.rider_folder, block2,
                                   app_.settings.current_zones(), *trip_);
    P_WAIT->setRange(0, worker_->lines());
    P_WAIT->setVisible(!worker_->done());
    if (!poll_.isActive()) poll_.start();
}

void TForm5::drawBlocks() {
    P_WAIT->hide();
    const BlockEnvelope& b1 = worker_->result();
    QChart* chart = newChart(tr("Mittel maximaler Leistung"));
    const int longest = std::max(b1.longest_s, block2_.longest_s);
    const double highest = std::max(b1.highest_w, block2_.highest_w);
    auto add = [&](const BlockEnvelope& b, const QString& name, const QColor& colour) {
        auto* s = new QLineSeries;
        s->setName(name);
        s->setColor(colour);
        const int end = std::min<int>(longest, static_cast<int>(b.best.size()));
        for (int d = 1; d < end; ++d)
            if (b.best[d] > 5) s->append(d, b.best[d]);
        chart->addSeries(s);
    };
    add(b1, legend1_, kCurveColours[0]);
    add(block2_, legend2_, kCurveColours[1]);
    finishChart(chart, longest, highest + 10);
}

}  // namespace vx
