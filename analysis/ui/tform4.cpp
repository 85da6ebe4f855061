#include "analysis/ui/tform4.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QLineSeries>
#include <QtCharts/QStackedBarSeries>
#include <QtCharts/QValueAxis>
#include <algorithm>

#include "analysis/marked_totals.h"
#include "analysis/ui/bar_button.h"
#include "analysis/ui/chart_colours.h"
#include "analysis/zone_bars.h"
#include "analysis/zone_shares.h"
#include "app/ui/summary_texts.h"
#include "app/ui/ways_back.h"
#include "trip/list_note.h"
#include "trip/listed_trip.h"
#include "trip/zone_bounds.h"
#include "views/ui/tform10.h"

namespace vx {

namespace {

constexpr int kMinPanelPointSize = 6;  // the panel's font shrinks no further

}  // namespace

QString DateLabelOfLine(const std::string& line) {
    if (line.size() < 8) return QString::fromStdString(line);
    return QString::fromStdString(line.substr(6, 2) + "." + line.substr(4, 2) + "." +
                                  line.substr(0, 4));
}

TForm4::TForm4(AppState& app, TForm10& pie, QWidget* parent)
    : QWidget(parent, Qt::Window), app_(app), pie_(pie) {
    setObjectName("TForm4");
    auto* layout = new QVBoxLayout(this);
    auto* buttons = new QHBoxLayout;
    const auto button = [&](const char* name) { return AddBarButton(buttons, this, name); };
    SB_AWZ = button("SB_AWZ");
    SB_PGRAF = button("SB_PGRAF");
    SB_SGRAF = button("SB_SGRAF");
    SB_DGRAF = button("SB_DGRAF");
    SB_TGRAF = button("SB_TGRAF");
    SB_Po_Gew = button("SB_Po_Gew");
    SB_Po_Gew->setCheckable(true);
    SB_TIME = button("SB_TIME");
    SB_G6 = button("SB_G6");
    SB_G6->setEnabled(false);
    buttons->addStretch(1);
    layout->addLayout(buttons);

    P_AWZ = new QFrame(this);
    P_AWZ->setObjectName("P_AWZ");
    auto* panel = new QVBoxLayout(P_AWZ);
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setPointSize(11);
    for (int i = 0; i < kTotalsLines; ++i) {
        if (i == 10) {
            auto* line = new QFrame(P_AWZ);
            line->setFrameShape(QFrame::HLine);
            panel->addWidget(line);
        }
        ZD[i] = new QLabel(P_AWZ);
        ZD[i]->setObjectName(QStringLiteral("ZD%1").arg(i, 1, 16).toUpper());
        ZD[i]->setFont(fixed);
        panel->addWidget(ZD[i]);
    }
    layout->addWidget(P_AWZ);

    Chart = new QChartView(new QChart, this);
    Chart->setObjectName("Chart");
    Chart->setRenderHint(QPainter::Antialiasing);
    Chart->hide();
    Chart->viewport()->installEventFilter(this);
    layout->addWidget(Chart, 1);
    LBox = new QListWidget(this);
    LBox->setObjectName("LBox");
    LBox->hide();
    P_WAIT = new QProgressBar(this);
    P_WAIT->hide();
    layout->addWidget(P_WAIT);

    connect(SB_AWZ, &QToolButton::clicked, this, &TForm4::SB_AWZClick);
    connect(SB_PGRAF, &QToolButton::clicked, this, &TForm4::SB_PGRAFClick);
    connect(SB_SGRAF, &QToolButton::clicked, this, &TForm4::SB_SGRAFClick);
    connect(SB_DGRAF, &QToolButton::clicked, this, &TForm4::SB_DGRAFClick);
    connect(SB_TGRAF, &QToolButton::clicked, this, &TForm4::SB_TGRAFClick);
    connect(SB_TGRAF, &CommandButton::rightClicked, this, &TForm4::SB_TGRAFRightClick);
    connect(SB_Po_Gew, &QToolButton::clicked, this, &TForm4::SB_Po_GewClick);
    connect(SB_G6, &QToolButton::clicked, this, [this] {
        if (openLongTerm) openLongTerm(marked_);
    });
    connect(SB_TIME, &QToolButton::clicked, this, [this] {
        if (openAllTimeScan) openAllTimeScan(marked_, sport_filter_);
    });
    connect(LBox, &QListWidget::itemClicked, this, &TForm4::LBoxClick);
    retranslate();
    resize(1000, 640);
}

void TForm4::retranslate() {
    SB_AWZ->setText(tr("Summen"));
    SB_PGRAF->setText(tr("Leistung"));
    SB_SGRAF->setText(QStringLiteral("NP/TSS/IF"));
    SB_DGRAF->setText(tr("Strecke"));
    SB_TGRAF->setText(tr("Zonen"));
    SB_TIME->setText(tr("Alle Zeiten"));
    SB_G6->setText(tr("Langzeit"));
    SB_TIME->setToolTip(tr("Zeit über jedem Wert von Leistung, Puls, Geschwindigkeit, RPM"));
    SB_G6->setEnabled(static_cast<bool>(openLongTerm));
    SB_G6->setToolTip(openLongTerm ? tr("Langzeitdiagramme der markierten Fahrten")
                                   : tr("In dieser Version nicht verfügbar"));
    SB_Po_GewClick();  // its caption follows the per-weight mode
    if (!marked_.empty())
        setWindowTitle(tr("Auswertung von %1 bis %2")
                           .arg(DateLabelOfLine(marked_.front()), DateLabelOfLine(marked_.back())));
}

void TForm4::changeEvent(QEvent* e) {
    if (e->type() == QEvent::LanguageChange) {
        retranslate();
        if (P_AWZ->isVisible() && !marked_.empty()) SB_AWZClick();  // its labels
    }
    QWidget::changeEvent(e);
}

void TForm4::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F5 && showHelpPage) showHelpPage(14);
    if (LeadBackOnEscape(this, e)) return;
    QWidget::keyPressEvent(e);
}

void TForm4::Open(std::vector<std::string> marked, int sport_filter) {
    marked_ = std::move(marked);
    sport_filter_ = sport_filter;
    shares_.assign(marked_.size(), {});
    detail_.assign(marked_.size(), ZoneTimes{});
    retranslate();
    enableByFilter();
    SB_AWZClick();
    show();
    raise();
    activateWindow();  // the keys (F5, Escape) reach it, with or without a window manager
}

// The power charts need power trips: under the heart-rate and run filters they stay off, also
// when the window is opened again while shown.
void TForm4::enableByFilter() {
    const bool power = sport_filter_ == 0;
    SB_PGRAF->setEnabled(power);
    SB_SGRAF->setEnabled(power);
    SB_Po_Gew->setEnabled(power);
    SB_TGRAF->setToolTip(power ? tr("Rechte Maustaste: Leistungsspitzen") : QString());
}

void TForm4::showEvent(QShowEvent* e) {
    enableByFilter();
    QWidget::showEvent(e);
}

void TForm4::closeEvent(QCloseEvent* e) {
    pie_.close();
    QWidget::closeEvent(e);
}

double TForm4::weightDivisor() const {
    if (!SB_Po_Gew->isChecked()) return 1.0;
    const double w = app_.settings.riders[app_.settings.current_rider].weight_kg *
                     WeightFactor(app_.settings.riders[app_.settings.current_rider].weight_unit);
    return w > 0 ? w : 1.0;  // no weight: watts stay watts
}

void TForm4::SB_AWZClick() {
    for (auto& s : shares_) s[1] = 0;
    const MarkedTotals totals = ComputeMarkedTotals(marked_, app_.trips.store);
    TotalsLabels labels;
    labels.summary = TranslatedSummaryLabels();
    labels.number_of_trips = tr("Anzahl Fahrten").toStdString();
    labels.number_of_sessions = tr("Anzahl Einheiten").toStdString();
    labels.power_inc_exc = tr("Leistung (mit/ohne 0 W)").toStdString();
    const auto lines =
        MarkedTotalsLines(totals, labels, FactorsFromUnitFlags(app_.settings.unit_flags),
                          sport_filter_, app_.settings.climb_threshold_pct);
    for (int i = 0; i < kTotalsLines; ++i) {
        ZD[i]->setText(QString::fromStdString(lines[i]));
        ZD[i]->setVisible(TotalsLineShown(i, sport_filter_));
    }
    Chart->hide();
    P_AWZ->show();
    fitPanelFont();
}

void TForm4::fitPanelFont() {
    QFont f = ZD[0]->font();
    f.setPointSize(11);
    for (;;) {
        int widest = 0;
        const QFontMetrics m(f);
        for (QLabel* l : ZD) widest = std::max(widest, m.horizontalAdvance(l->text()));
        if (widest + 10 <= width() || f.pointSize() <= kMinPanelPointSize) break;
        f.setPointSize(f.pointSize() - 1);
    }
    for (QLabel* l : ZD) l->setFont(f);
}

QStringList TForm4::categories() const {
    QStringList c;
    for (const std::string& line : marked_) c << DateLabelOfLine(line);
    return c;
}

QChart* TForm4::newChart(const QString& left_title) {
    auto* chart = new QChart;
    auto* x = new QBarCategoryAxis;
    x->append(categories());
    chart->addAxis(x, Qt::AlignBottom);
    auto* y = new QValueAxis;
    y->setTitleText(left_title);
    chart->addAxis(y, Qt::AlignLeft);
    ZoneKind = nullptr;
    return chart;
}

void TForm4::finishChart(QChart* chart, QAbstractSeries* on_right) {
    QChart* old = Chart->chart();
    Chart->setChart(chart);
    delete old;
    LBox->clear();
    ApplyChartColours(chart, app_.settings);
    for (QAbstractSeries* s : chart->series()) {
        s->attachAxis(chart->axes(Qt::Horizontal).first());
        const QList<QAbstractAxis*> right = chart->axes(Qt::Vertical);
        s->attachAxis(s == on_right && right.size() > 1 ? right.last() : right.first());
    }
    for (QObject* entry : chartEntries()) {
        auto* set = qobject_cast<QBarSet*>(entry);
        LBox->addItem(set ? set->label() : static_cast<QAbstractSeries*>(entry)->name());
    }
    connectPoints(chart);
    for (QLegendMarker* marker : chart->legend()->markers())
        connect(marker, &QLegendMarker::clicked, this, [this, marker] {
            LBox->move(mapFromGlobal(QCursor::pos()));
            LBox->show();
            LBox->raise();
            (void)marker;
        });
    P_AWZ->hide();
    Chart->show();
}

void TForm4::LBoxClick(QListWidgetItem* item) {
    const int row = LBox->row(item);
    const QList<QObject*> entries = chartEntries();
    if (row >= 0 && row < entries.size()) setEntryShown(entries[row], !ChartSeriesShown(row));
    LBox->hide();
}

QList<QObject*> TForm4::chartEntries() const {
    QList<QObject*> entries;
    QChart* chart = Chart->chart();
    if (!chart) return entries;
    for (QAbstractSeries* s : chart->series())
        if (auto* bars = qobject_cast<QAbstractBarSeries*>(s))
            for (QBarSet* set : bars->barSets()) entries << set;
    for (QAbstractSeries* s : chart->series())
        if (!qobject_cast<QAbstractBarSeries*>(s)) entries << s;
    return entries;
}

int TForm4::ChartSeriesCount() const {
    return static_cast<int>(chartEntries().size());
}

bool TForm4::ChartSeriesShown(int k) const {
    const QList<QObject*> entries = chartEntries();
    if (k < 0 || k >= entries.size()) return false;
    if (auto* s = qobject_cast<QAbstractSeries*>(entries[k])) return s->isVisible();
    return !entries[k]->property("vx_hidden").toBool();
}

// A bar set cannot be hidden on its own: it turns transparent and keeps its place.
void TForm4::setEntryShown(QObject* entry, bool shown) {
    if (auto* s = qobject_cast<QAbstractSeries*>(entry)) {
        s->setVisible(shown);
        return;
    }
    auto* set = qobject_cast<QBarSet*>(entry);
    if (!set || set->property("vx_hidden").toBool() == !shown) return;
    if (!shown) {
        set->setProperty("vx_colour", set->color());
        set->setProperty("vx_border", set->borderColor());
        set->setProperty("vx_label", set->labelColor());
        set->setColor(Qt::transparent);
        set->setBorderColor(Qt::transparent);
        set->setLabelColor(Qt::transparent);
    } else {
        set->setColor(set->property("vx_colour").value<QColor>());
        set->setBorderColor(set->property("vx_border").value<QColor>());
        set->setLabelColor(set->property("vx_label").value<QColor>());
    }
    set->setProperty("vx_hidden", !shown);
}

// Points react to the press of any button, as the press decides what a click does.
void TForm4::connectPoints(QChart* chart) {
    for (QAbstractSeries* s : chart->series()) {
        if (auto* bars = qobject_cast<QAbstractBarSeries*>(s)) {
            for (QBarSet* set : bars->barSets())
                connect(set, &QBarSet::pressed, this, [this, set](int p) { clicked(p, set); });
        } else if (auto* xy = qobject_cast<QXYSeries*>(s)) {
            connect(xy, &QXYSeries::pressed, this,
                    [this, xy](const QPointF& at) { clicked(qRound(at.x()), xy); });
        }
    }
}

void TForm4::clicked(int p, QObject* series) {
    if (p < 0 || p >= static_cast<int>(marked_.size())) return;
    if (press_modifiers_ & Qt::ControlModifier) {
        setEntryShown(series, false);
    } else if (press_button_ != Qt::LeftButton) {
        if (openLongTermDetail) openLongTermDetail(p, press_button_);
    } else {
        ShowZoneDetail(p);
    }
}

bool TForm4::eventFilter(QObject* watched, QEvent* e) {
    if (watched == Chart->viewport() && e->type() == QEvent::MouseButtonPress) {
        const auto* m = static_cast<QMouseEvent*>(e);
        press_button_ = m->button();
        press_modifiers_ = m->modifiers();
        ChartMouseDown(m->position());
    }
    return QWidget::eventFilter(watched, e);
}

// On the NP/TSS/IF and the distance chart a press near the left edge shows the left axis'
// grid, one near the right edge the right axis' grid.
void TForm4::ChartMouseDown(const QPointF& at) {
    if (!grid_toggle_ || !Chart->chart()) return;
    const double w = Chart->viewport()->width();
    const bool left = at.x() < w * 0.1;
    if (!left && at.x() <= w * 0.8) return;
    for (QAbstractAxis* axis : Chart->chart()->axes(Qt::Vertical))
        axis->setGridLineVisible((axis->alignment() == Qt::AlignLeft) == left);
}

namespace {

QBarSet* Set(const QString& name, QObject* owner) {
    auto* s = new QBarSet(name, owner);
    return s;
}

}  // namespace

void TForm4::SB_PGRAFClick() {
    chart_tag = 10;
    grid_toggle_ = false;
    const bool per_weight = SB_Po_Gew->isChecked();
    QChart* chart = newChart(per_weight ? tr("Leistung [W/kg]") : tr("Leistung [W]"));
    auto* series = new QBarSeries;
    const QString gradient = QString::fromStdString(TranslatedSummaryLabels().gradient);
    QBarSet* sets[] = {
        Set(QStringLiteral("NP\u2122"), series), Set(tr("Leistung ") + gradient, series),
        Set(tr("Leistung 1 (ohne 0 W)"), series), Set(tr("Leistung 2 (mit 0 W)"), series)};
    const double d = weightDivisor();
    for (const std::string& line : marked_) {
        const TripSummary& s =
            app_.trips.store.summaries[std::clamp(TripNumberOfLine(line), 0, 999)];
        const bool manual = IsManualEntry(line);
        const float values[] = {s.np_w, s.avg_power_climb_w, s.avg_power_nonzero_w, s.avg_power_w};
        for (int k = 0; k < 4; ++k)
            sets[k]->append(manual ? 0.0 : std::isfinite(values[k]) ? values[k] / d : 0.0);
    }
    for (QBarSet* s : sets) series->append(s);
    chart->addSeries(series);
    finishChart(chart);
}

void TForm4::SB_SGRAFClick() {
    chart_tag = 0;
    grid_toggle_ = true;
    QChart* chart = newChart(tr("Leistung [W],   Puls [1/min],   TSS\u2122"));
    auto* series = new QBarSeries;
    QBarSet* sets[] = {Set(QStringLiteral("NP\u2122"), series),
                       Set(QString::fromStdString(TranslatedSummaryLabels().hr), series),
                       Set(QStringLiteral("TSS\u2122"), series)};
    auto* intensity = new QLineSeries;
    intensity->setName(QStringLiteral("IF\u2122"));
    intensity->setPointsVisible(true);
    int x = 0;
    for (const std::string& line : marked_) {
        const TripSummary& s =
            app_.trips.store.summaries[std::clamp(TripNumberOfLine(line), 0, 999)];
        const bool manual = IsManualEntry(line);
        sets[0]->append(manual ? 0 : s.np_w);
        sets[1]->append(s.avg_hr);
        sets[2]->append(manual ? 0 : s.tss);
        intensity->append(x++, manual ? 0 : s.intensity_factor);
    }
    for (QBarSet* s : sets) series->append(s);
    chart->addSeries(series);
    auto* right = new QValueAxis;
    right->setTitleText(QStringLiteral("IF\u2122"));
    right->setLabelFormat("%.2f");
    chart->addAxis(right, Qt::AlignRight);
    chart->addSeries(intensity);
    finishChart(chart, intensity);
}

void TForm4::SB_DGRAFClick() {
    chart_tag = 0;
    grid_toggle_ = true;
    const DisplayFactors f = FactorsFromUnitFlags(app_.settings.unit_flags);
    const bool imperial = f.distance_factor != 1.0;
    const SummaryLabels l = TranslatedSummaryLabels();
    QChart* chart =
        newChart(QString::fromStdString(l.distance) + (imperial ? " [miles], " : " [km], ") +
                 QString::fromStdString(l.speed) + (imperial ? " [mph]" : " [km/h]"));
    auto* series = new QBarSeries;
    QBarSet* sets[] = {Set(QString::fromStdString(l.distance), series),
                       Set(QString::asprintf("%s  %s(%4.2f%%)", l.distance.c_str(),
                                             l.gradient.c_str(), app_.settings.climb_threshold_pct),
                           series),
                       Set(QString::fromStdString(l.speed), series)};
    auto* ascent = new QLineSeries;
    ascent->setName(tr("Kumulierte Höhe"));
    ascent->setPointsVisible(true);
    int x = 0;
    for (const std::string& line : marked_) {
        const TripSummary& s =
            app_.trips.store.summaries[std::clamp(TripNumberOfLine(line), 0, 999)];
        const bool manual = IsManualEntry(line);
        sets[0]->append(s.distance_km * f.distance_factor);
        sets[1]->append(manual ? 0 : s.climb_distance_km * f.distance_factor);
        sets[2]->append(manual ? 0 : s.avg_speed_kmh * f.distance_factor);
        ascent->append(x++, manual ? 0 : s.ascent_m * f.altitude_factor);
    }
    for (QBarSet* s : sets) series->append(s);
    chart->addSeries(series);
    auto* right = new QValueAxis;
    right->setTitleText(tr("Kumulierte Höhe") + (f.altitude_factor != 1.0 ? " [ft]" : " [m]"));
    chart->addAxis(right, Qt::AlignRight);
    chart->addSeries(ascent);
    finishChart(chart, ascent);
}

bool TForm4::loadTrip(int p) {
    return LoadListedTrip(app_.trips.paths.rider_folder, marked_[p], *trip_,
                          app_.settings.current_zones())
        .loaded;
}

void TForm4::SB_TGRAFClick() {
    chart_tag = 0;
    grid_toggle_ = false;
    const int shown = CountZonesShown(app_.settings.current_zones());
    QChart* chart = newChart(tr("Anteil Trainingszonen") + " [%]");
    auto* series = new QStackedBarSeries;
    std::vector<QBarSet*> sets;
    for (int i = 0; i < shown; ++i) {
        sets.push_back(Set(ZoneNameOf(app_.settings, i), series));
        sets.back()->setColor(ZoneColourOf(app_.settings, i));
    }
    P_WAIT->setRange(0, static_cast<int>(marked_.size()));
    P_WAIT->setVisible(marked_.size() > 20);
    for (std::size_t p = 0; p < marked_.size(); ++p) {
        std::array<float, kZoneBins> share{};
        if (!IsManualEntry(marked_[p]) && loadTrip(static_cast<int>(p))) {
            // counted into a record of its own: the stored zone times stay as they are
            share = ZoneShares(ChartZoneTimes(*trip_, sport_filter_, app_.settings.current_zones()),
                               shown);
            shares_[p] = share;
        }
        for (int i = 0; i < shown; ++i) sets[i]->append(share[i]);
        if (P_WAIT->isVisible() && p % 10 == 0) {
            P_WAIT->setValue(static_cast<int>(p));
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        }
    }
    P_WAIT->hide();
    for (QBarSet* s : sets) series->append(s);
    chart->addSeries(series);
    finishChart(chart);
    if (auto* y = qobject_cast<QValueAxis*>(chart->axes(Qt::Vertical).first())) y->setRange(0, 102);
    ZoneKind = new QGraphicsSimpleTextItem(zoneKindCaption(), chart);
    ZoneKind->setBrush(ChartTextColour(app_.settings));
    ZoneKind->setPos(8, 6);
}

QString TForm4::zoneKindCaption() const {
    const QString kinds[] = {tr("Trainingszonen Leistung"), tr("Trainingszonen Puls (Rad)"),
                             tr("Trainingszonen Puls (Lauf)")};
    return kinds[std::clamp(sport_filter_, 0, 2)];
}

void TForm4::SB_TGRAFRightClick() {
    if (sport_filter_ != 0) return;  // peaks are power values
    chart_tag = 20;
    grid_toggle_ = false;
    const bool per_weight = SB_Po_Gew->isChecked();
    QChart* chart =
        newChart(per_weight ? tr("Leistungsspitze [Watt/kg]") : tr("Leistungsspitze [Watt]"));
    auto* series = new QBarSeries;
    QBarSet* sets[] = {Set("5[sec]", series), Set("1[min]", series), Set("5[min]", series),
                       Set("20[min]", series)};
    const QColor colours[] = {Qt::red, Qt::yellow, Qt::green, QColor(0, 128, 0)};
    const double d = weightDivisor();
    for (const std::string& line : marked_) {
        const TripDistribution& t =
            app_.trips.store.distributions[std::clamp(TripNumberOfLine(line), 0, 999)];
        const bool use = !IsManualEntry(line) && t.valid();
        const int peaks[] = {t.peak_5, t.peak_60, t.peak_300, t.peak_1200};
        for (int k = 0; k < 4; ++k) sets[k]->append(use ? peaks[k] / d : 0.0);
    }
    for (int k = 0; k < 4; ++k) {
        sets[k]->setColor(colours[k]);
        series->append(sets[k]);
    }
    chart->addSeries(series);
    finishChart(chart);
}

void TForm4::SB_Po_GewClick() {
    const bool pounds = app_.settings.riders[app_.settings.current_rider].weight_unit != 0;
    SB_Po_Gew->setText(SB_Po_Gew->isChecked() ? tr("Leistung") + (pounds ? "/lbs" : "/kg")
                                              : tr("Leistung"));
    if (Chart->isVisible() && chart_tag == 10) SB_PGRAFClick();
    if (Chart->isVisible() && chart_tag == 20) SB_TGRAFRightClick();
}

void TForm4::ComputeZoneShares(int p) {
    if (p < 0 || p >= static_cast<int>(marked_.size()) || IsManualEntry(marked_[p])) return;
    const int n = TripNumberOfLine(marked_[p]);
    const int shown = CountZonesShown(app_.settings.current_zones());
    if (app_.trips.store.valid(n)) {
        detail_[p] = app_.trips.store.zone_times[n];
    } else if (loadTrip(p)) {
        detail_[p] = ChartZoneTimes(*trip_, 0, app_.settings.current_zones());
    }
    shares_[p] = ZoneShares(detail_[p], shown);
}

void TForm4::ShowZoneDetail(int p) {
    if (shares_[p][1] < 1.0f || !detail_[p].valid()) ComputeZoneShares(p);
    const std::string& line = marked_[p];
    const int n = std::clamp(TripNumberOfLine(line), 0, 999);
    const TripSummary& s = app_.trips.store.summaries[n];
    const DisplayFactors f = FactorsFromUnitFlags(app_.settings.unit_flags);
    const SummaryLabels l = TranslatedSummaryLabels();
    pie_.Clear();
    const QString title =
        (DateLabelOfLine(line) + "  " + QString::fromStdString(std::string(ListLineNote(line))))
            .left(65);
    pie_.SetTitles(
        {title, QString::asprintf(
                    "%s = %s    %s = %8.3f", l.time.c_str(), ClockText(s.total_time_s).c_str(),
                    (l.distance + (f.distance_factor != 1.0 ? " [miles]" : " [km]")).c_str(),
                    s.distance_km * f.distance_factor)});
    pie_.SetFoot({tr("Anteil in %"), zoneKindCaption()});
    std::array<std::string, kZoneBins> names;
    for (int i = 0; i < kZoneBins; ++i) names[i] = ZoneNameOf(app_.settings, i).toStdString();
    pie_.SetSlices(
        ZonePieSlices(detail_[p], CountZonesShown(app_.settings.current_zones()), names));
    pie_.ShowOrRefresh();
}

}  // namespace vx
