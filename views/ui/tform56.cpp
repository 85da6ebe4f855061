#include "views/ui/tform56.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "analysis/evaluation_passes.h"
#include "analysis/time_above_power.h"
#include "analysis/ui/tform4.h"
#include "analysis/zone_shares.h"
#include "app/ui/ways_back.h"
#include "diary/block_selection.h"
#include "trip/list_note.h"
#include "trip/listed_trip.h"
#include "trip/trip_list.h"
#include "trip/zone_bounds.h"
#include "views/ui/tform10.h"

namespace vx {

namespace {

constexpr int kLeft = 20, kTop = 50, kScaleHeight = 40;

QString Clock(std::int64_t s) {
    return QString::fromStdString(ClockText(s));
}

}  // namespace

TForm56::TForm56(AppState& app, QWidget* parent) : QWidget(parent, Qt::Window), app_(app) {
    setObjectName("TForm56");
    SB_ZO = new CommandButton("SB_ZO", this);
    SB_ZO->setCheckable(true);
    SB_ZO->move(4, 4);
    L_ZO = new QLabel(this);
    L_ZO->setObjectName("L_ZO");
    L_ZO->setStyleSheet("background: #ffffe0; border: 1px solid gray;");
    L_ZO->hide();
    connect(SB_ZO, &QToolButton::clicked, this, &TForm56::SB_ZOClick);
    SB_ZO->setText(tr("Messen"));
    setMouseTracking(true);
    resize(1000, 600);
}

void TForm56::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    if (e->type() == QEvent::LanguageChange) SB_ZO->setText(tr("Messen"));
}

void TForm56::Open(const std::vector<std::string>& marked, int sport_filter) {
    sport_filter_ = sport_filter;
    shown_ = CountZonesShown(app_.settings.current_zones());
    const RiderZones& zones = app_.settings.current_zones();
    const bool blocks =
        std::find(marked.begin(), marked.end(), std::string(kBlockSeparator)) != marked.end();
    struct Counted {
        std::string line;
        ZoneBarTimes times;
        int block = 0;
    };
    std::vector<Counted> counted;
    int block = 0;
    for (const std::string& line : marked) {
        if (line == kBlockSeparator) {
            block = 1;
            continue;
        }
        if (IsManualEntry(line)) continue;
        if (sport_filter == 0 && SportDigitOfLine(line) != 0) continue;
        if (!LoadListedTrip(app_.trips.paths.rider_folder, line, *trip_, zones)) continue;
        const bool power_trip = NormalizeSportType(RecordedSportType(*trip_)) == 0;
        const ZoneBlock bounds = sport_filter == 1 && power_trip
                                     ? HeartRateBikeBounds(*trip_, zones)
                                     : trip_->zone_bounds;
        counted.push_back(
            {line, CountZoneBars(*trip_, AboveRange(*trip_), sport_filter != 0, bounds, shown_),
             block});
    }
    auto per_trip = [&](const Counted& c) {
        const std::string note(ListLineNote(c.line, "").substr(0, 50));
        return BarSet{DateLabelOfLine(c.line) + "  " + QString::fromStdString(note),
                      QStringLiteral("(TT = %1)").arg(Clock(c.times.total_s)), c.times};
    };
    auto summed = [&](int which) {
        BarSet set;
        int n = 0;
        std::string first, last;
        for (const Counted& c : counted) {
            if (which >= 0 && c.block != which) continue;
            for (int k = 0; k < kZoneBarBins; ++k) set.times.seconds[k] += c.times.seconds[k];
            set.times.total_s += c.times.total_s;
            if (first.empty()) first = c.line;
            last = c.line;
            ++n;
        }
        set.title =
            first.empty() ? QString() : DateLabelOfLine(first) + " - " + DateLabelOfLine(last);
        set.counter = QStringLiteral("%1  %2   ( %3 = %4)")
                          .arg(n)
                          .arg(tr("Fahrten"), tr("Gesamtzeit"), Clock(set.times.total_s));
        return set;
    };
    sets_.clear();
    if (counted.size() <= 2 && !blocks) {
        for (const Counted& c : counted) sets_.push_back(per_trip(c));
    } else if (blocks) {
        sets_.push_back(summed(0));
        sets_.push_back(summed(1));
    } else if (counted.size() < 5) {
        for (std::size_t i = 0; i < counted.size() && i < 4; ++i)
            sets_.push_back(per_trip(counted[i]));
    } else {
        sets_.push_back(summed(-1));
    }
    std::vector<std::string> dated;
    for (const std::string& l : marked)
        if (l.size() > 10 && l != kBlockSeparator) dated.push_back(l);
    std::sort(dated.begin(), dated.end());
    if (!dated.empty())
        setWindowTitle(tr("Auswertung von %1 bis %2")
                           .arg(DateLabelOfLine(dated.front()), DateLabelOfLine(dated.back())));
    show();
    raise();
    activateWindow();  // the keys (F5, Escape) reach it, with or without a window manager
    update();
}

QString TForm56::legendCaption() const {
    const QString kinds[] = {tr("Trainingszonen Leistung"), tr("Trainingszonen Puls (Rad)"),
                             tr("Trainingszonen Puls (Lauf)")};
    return kinds[std::clamp(sport_filter_, 0, 2)];
}

int TForm56::legendWidth() const {
    const QFontMetrics m(font());
    int w = m.horizontalAdvance(legendCaption());
    for (int j = 0; j < shown_; ++j)
        w = std::max(
            w, 14 + m.horizontalAdvance(QString::fromStdString(RiderZoneName(app_.settings, j))));
    return w + 20;
}

int TForm56::labelRoom() const {
    return QFontMetrics(font()).horizontalAdvance(QStringLiteral("00:00:00 / 100.00%")) + 12;
}

QRect TForm56::barArea() const {
    // right of the bars: room for the label of a full bar, then the legend
    return QRect(kLeft, kTop, std::max(100, width() - kLeft - labelRoom() - legendWidth()),
                 std::max(50, height() - kTop - kScaleHeight));
}

int TForm56::rowAt(int y) const {
    if (sets_.empty()) return -1;
    const QRect a = barArea();
    const int row = (y - a.top()) * static_cast<int>(sets_.size()) / std::max(1, a.height());
    return std::clamp(row, 0, static_cast<int>(sets_.size()) - 1);
}

void TForm56::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    const QRect a = barArea();
    if (sets_.empty()) return;
    const int row_h = a.height() / static_cast<int>(sets_.size());
    const QFontMetrics m(font());
    for (std::size_t r = 0; r < sets_.size(); ++r) {
        const BarSet& s = sets_[r];
        const int top = a.top() + static_cast<int>(r) * row_h;
        p.setPen(Qt::black);
        p.drawText(a.left(), top + m.ascent(), s.title + "   " + s.counter);
        const int bars_top = top + m.height() + 2;
        const int bar_h = std::max(4, (row_h - m.height() - 8) / std::max(1, shown_));
        // labels as high as a bar at most, so that rows of thin bars keep apart
        QFont label_font = font();
        if (bar_h - 1 < m.height())
            label_font.setPixelSize(std::max(7, (bar_h - 1) * m.ascent() / m.height() + 1));
        int y = bars_top;
        for (int j = shown_ - 1; j >= 0; --j) {
            const std::int64_t t = s.times.seconds[j];
            const double share = s.times.total_s > 0 ? t * 100.0 / s.times.total_s : 0.0;
            const int w = static_cast<int>(a.width() * share / 100.0);
            p.fillRect(QRect(a.left(), y, w, bar_h - 2), RiderZoneColour(app_.settings, j));
            p.setPen(Qt::black);
            p.setFont(label_font);
            p.drawText(QRect(a.left() + w + 4, y, labelRoom(), bar_h - 2),
                       Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip,
                       QString::asprintf("%s / %5.2f%%", ClockText(t).c_str(), share));
            p.setFont(font());
            y += bar_h;
        }
    }
    // the percent scale
    p.setPen(Qt::black);
    const int base = a.bottom() + 4;
    p.drawLine(a.left(), base, a.right(), base);
    for (int pct = 0; pct <= 100; pct += 10) {
        const int x = a.left() + a.width() * pct / 100;
        p.drawLine(x, base, x, base + 4);
        p.drawText(x - 16, base + 6 + m.ascent(), QString::asprintf("%5.0f%%", double(pct)));
    }
    // the legend: the shown zones from the highest down
    int ly = kTop;
    const int lx = width() - legendWidth() + 10;
    p.drawText(lx, ly, legendCaption());
    for (int j = shown_ - 1; j >= 0; --j) {
        ly += m.height() + 2;
        p.fillRect(QRect(lx, ly - m.ascent(), 10, 10), RiderZoneColour(app_.settings, j));
        p.drawText(lx + 14, ly, QString::fromStdString(RiderZoneName(app_.settings, j)));
    }
    // the marks of the measuring cursor across all bar sets
    if (SB_ZO->isChecked() && marks_ > 0) {
        p.setPen(QPen(Qt::red, 1, Qt::DashLine));
        for (int i = 0; i < marks_; ++i) {
            const double percent = i == 0 ? start_percent_ : end_percent_;
            const int x = a.left() + static_cast<int>(std::lround(a.width() * percent / 100.0));
            p.drawLine(x, a.top(), x, a.bottom() + 4);
        }
    }
}

void TForm56::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F5 && showHelpPage) showHelpPage(13);
    if (LeadBackOnEscape(this, e)) return;
    QWidget::keyPressEvent(e);
}

void TForm56::SB_ZOClick() {
    marks_ = 0;
    L_ZO->setVisible(SB_ZO->isChecked());
    update();
}

double TForm56::percentAt(int x) const {
    const QRect a = barArea();
    return std::clamp((x - a.left()) * 100.0 / std::max(1, a.width()), 0.0, 100.0);
}

QString TForm56::cursorText(int x, int y) const {
    const double percent = percentAt(x);
    const int row = rowAt(y);
    const std::int64_t total = row >= 0 ? sets_[row].times.total_s : 0;
    // from the start mark on, the distance to it
    const double shown = marks_ >= 1 ? std::abs(percent - start_percent_) : percent;
    return QString::asprintf(" %5.1f%%  %s ", shown,
                             ClockText(static_cast<std::int64_t>(total * shown / 100.0)).c_str());
}

void TForm56::mousePressEvent(QMouseEvent* e) {
    if (!SB_ZO->isChecked()) return QWidget::mousePressEvent(e);
    const QPoint at = e->position().toPoint();
    // first click (and each after a measurement): the start mark; second: the end mark, and
    // the label keeps the distance between them
    if (marks_ != 1) {
        start_percent_ = percentAt(at.x());
        marks_ = 1;
    } else {
        end_percent_ = percentAt(at.x());
        marks_ = 2;
    }
    L_ZO->setText(cursorText(at.x(), at.y()));
    L_ZO->adjustSize();
    L_ZO->move(at + QPoint(12, 12));
    update();
}

void TForm56::mouseMoveEvent(QMouseEvent* e) {
    // a finished measurement stays on show until the next click
    if (SB_ZO->isChecked() && marks_ != 2) {
        const QPoint at = e->position().toPoint();
        L_ZO->setText(cursorText(at.x(), at.y()));
        L_ZO->adjustSize();
        L_ZO->move(at + QPoint(12, 12));
    }
    QWidget::mouseMoveEvent(e);
}

}  // namespace vx
