/*
 * Shows a trip's distributions as six painted charts: peak powers from 5 s to 20 min, the time
 * shares of power, heart rate, speed and cadence, and the power shares banded by zones.
 * showDistributions stores the sums and caption, then rebuilds every chart. showListedTrip
 * computes the sums for a diary list line and remembers that line, which names the window and lets
 * a left click on a share chart load that trip into the window's own Trip and draw its profile
 * over the peaks chart. The four share charts are reached by index 0 to 3 through shareChart,
 * enlargeButton and maxField, and placeCharts lays them out after every resize, enlargement or
 * profile.
 */
#include "views/ui/tform34.h"

#include <QEvent>
#include <QKeyEvent>
#include <cstdio>

#include "analysis/ui/printf_text.h"
#include "app/ui/decimal_comma.h"
#include "app/ui/field_refusal.h"
#include "app/ui/screen_fit.h"
#include "app/ui/ways_back.h"
#include "diary/diary_cells.h"
#include "trip/cp1252.h"
#include "trip/listed_trip.h"
#include "trip/zone_bounds.h"
#include "views/axis_entry.h"
#include "views/colour_slots.h"
#include "views/trip_view_curves.h"

namespace vx {

namespace {

constexpr int kHelpPage = 20;
constexpr int kEditCorner = 50;  // a click this close to the top-left corner edits the axis
constexpr int kMargin = 5;
constexpr int kProfileLabelSpacing = 30;

// Colour slots pack red in the low byte, then green, then blue, so 0x0000FF gives pure red and
// 0xFF0000 pure blue.
QColor ColourOf(std::int32_t c) {
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// labels[i] labels shares[i], so labels must have at least as many entries as shares.
std::vector<PaintedChart::Bar> BarsOf(const ShareBars& shares, const QColor& colour) {
    std::vector<PaintedChart::Bar> bars;
    for (std::size_t i = 0; i < shares.shares.size(); ++i)
        bars.push_back({Q(shares.labels[i]), shares.shares[i], colour});
    return bars;
}

}  // namespace

TForm34::TForm34(AppState& app, QWidget* parent) : QWidget(parent, Qt::Window), app_(app) {
    setObjectName("TForm34");
    auto chart = [&](const char* name) {
        auto* c = new PaintedChart(this);
        c->setObjectName(name);
        return c;
    };
    Ch_LO = chart("Ch_LO");
    Ch_RO = chart("Ch_RO");
    Ch_LU = chart("Ch_LU");
    Ch_MU = chart("Ch_MU");
    Ch_RU = chart("Ch_RU");
    Ch_LO2 = chart("Ch_LO2");
    // The profile chart shares the peaks chart's cell and stays hidden until showProfile draws a
    // profile.
    Ch_LO2->hide();
    auto button = [&](const char* name) {
        auto* b = new QToolButton(this);
        b->setObjectName(name);
        b->setCheckable(true);
        b->setText(QStringLiteral("\u2194"));
        return b;
    };
    SB_RO = button("SB_RO");
    SB_LU = button("SB_LU");
    SB_MU = button("SB_MU");
    SB_RU = button("SB_RU");
    auto field = [&](const char* name) {
        auto* e = new QLineEdit(this);
        e->setObjectName(name);
        e->setFixedWidth(70);
        e->hide();
        CommaEntersPoint(e);
        return e;
    };
    E_RO = field("E_RO");
    E_LU = field("E_LU");
    E_MU = field("E_MU");
    E_RU = field("E_RU");

    for (int k = 0; k < kShareCharts; ++k) {
        connect(shareChart(k), &PaintedChart::pressed, this,
                [this, k](QPoint at, Qt::MouseButton b) { chartPressed(k, at, b); });
        connect(enlargeButton(k), &QToolButton::toggled, this,
                [this, k](bool on) { enlarge(k, on); });
        QLineEdit* e = maxField(k);
        // Each field is captured with its index, so Enter applies the typed maximum to the
        // matching chart only.
        connect(e, &QLineEdit::returnPressed, this, [this, k, e] {
            // anything but a positive number leaves the axis as it is
            const auto max = ParseAxisMaximum(e->text().toStdString());
            // A refused entry keeps the field open, so the rider can correct it.
            if (!max) {
                RefuseFieldText(e, tr("\"%1\" ist keine positive Zahl; die Achse bleibt, wie "
                                      "sie war.")
                                       .arg(e->text()));
                return;
            }
            shareChart(k)->setLeftMax(*max);
            e->hide();
        });
    }
    // Double-clicking the power chart switches the zone bands between painted behind the bars and
    // a strip, then redraws them.
    connect(Ch_RO, &PaintedChart::doubleClicked, this, [this](QPoint) {
        zone_bands_ = !zone_bands_;
        fillZones();
    });
    // Double-clicking the profile hides it, uncovering the peaks chart again.
    connect(Ch_LO2, &PaintedChart::doubleClicked, Ch_LO2, &QWidget::hide);
    retranslate();
    FitWindowToScreen(this, 1200, 760);
}

// k must lie in 0 to kShareCharts-1, as none of these three lookups checks it. Their arrays share
// one order (power, heart rate, speed, cadence), which the shares and colours in rebuild also
// follow.
PaintedChart* TForm34::shareChart(int k) const {
    PaintedChart* const charts[] = {Ch_RO, Ch_LU, Ch_MU, Ch_RU};
    return charts[k];
}

QToolButton* TForm34::enlargeButton(int k) const {
    QToolButton* const buttons[] = {SB_RO, SB_LU, SB_MU, SB_RU};
    return buttons[k];
}

QLineEdit* TForm34::maxField(int k) const {
    QLineEdit* const fields[] = {E_RO, E_LU, E_MU, E_RU};
    return fields[k];
}

void TForm34::showDistributions(const DistributionSums& display, const QString& caption) {
    display_ = display;
    caption_ = caption;
    // A direct call leaves the listed line behind; showListedTrip sets it again after this call,
    // so that assignment must come after showDistributions.
    listed_line_.clear();
    profile_line_.clear();  // a trip shown again is read again
    Ch_LO2->hide();
    rebuild();
    show();
    raise();
    activateWindow();
}

bool TForm34::showListedTrip(const std::string& list_line) {
    // Lines without a store number and manual entries have no stored trip, so the window is left
    // untouched.
    const std::optional<int> n = StoreNumberOfLine(list_line);
    if (!n || IsManualEntry(list_line)) return false;
    DiaryTexts texts;
    texts.total_time = tr("Gesamtzeit").toStdString();
    // The current sums are the starting point that ShowTripDistributions fills; when it declines,
    // neither they nor the window change.
    DistributionSums display = display_;
    const DistributionShow r = ShowTripDistributions(app_.trips.list, app_.trips.store, *n,
                                                     app_.settings.unit_flags, texts, display);
    if (!r.show) return false;
    showDistributions(display, Q(r.caption));
    listed_line_ = list_line;
    // rebuild set the title before listed_line_ was known, so the title is set again to add the
    // line's comment.
    setWindowTitle(caption());
    return true;
}

QString TForm34::caption() const {
    if (!listMode()) return caption_;
    // The list line's comment is stored in Windows-1252 and is converted before display.
    return caption_ + QStringLiteral("   ") + Q(Cp1252ToUtf8(ListLineComment(listed_line_)));
}

void TForm34::applyColours(PaintedChart* chart) const {
    chart->setColours(ColourOf(app_.settings.colours[kSlotBackground]),
                      ColourOf(app_.settings.colours[kSlotText]));
}

void TForm34::rebuild() {
    setWindowTitle(caption());
    // Colours are read from the settings on every rebuild, so changed background or text slots
    // take effect on the next display.
    for (PaintedChart* c : {Ch_LO, Ch_RO, Ch_LU, Ch_MU, Ch_RU, Ch_LO2}) applyColours(c);
    for (int k = 0; k < kShareCharts; ++k) maxField(k)->hide();

    const std::vector<PaintedChart::Bar> peaks = {
        {QStringLiteral("5[sec]"), double(display_.peak_5), QColor(255, 0, 0)},
        {QStringLiteral("1[min]"), double(display_.peak_60), QColor(255, 255, 0)},
        {QStringLiteral("5[min]"), double(display_.peak_300), QColor(0, 255, 0)},
        {QStringLiteral("20[min]"), double(display_.peak_1200), QColor(0, 128, 0)}};
    std::vector<double> peak_values;
    for (const auto& b : peaks) peak_values.push_back(b.value);
    Ch_LO->setBars(peaks, true);
    // The peaks axis maximum is computed by RisingAxisMax from the four peak values.
    Ch_LO->setLeftMax(RisingAxisMax(peak_values, 10));

    const bool miles = app_.settings.unit_flags & kUnitFeetMiles;
    const ShareBars shares[] = {PowerShareBars(display_.power_histogram_s),
                                HeartRateShareBars(display_.hr_histogram_s),
                                SpeedShareBars(display_.speed_histogram_s, miles),
                                CadenceShareBars(display_.cadence_histogram_s)};
    const QColor colours[] = {QColor(255, 255, 0), QColor(255, 0, 0), QColor(0, 0, 255),
                              QColor(0, 255, 0)};
    for (int k = 0; k < kShareCharts; ++k) {
        shareChart(k)->setBars(BarsOf(shares[k], colours[k]), false);
        shareChart(k)->setLeftMax(shares[k].axis_max);
    }
    fillZones();
    // Axis titles depend on the unit flags, so they are set again after every rebuild.
    retranslate();
}

void TForm34::fillZones() {
    std::vector<PaintedChart::Band> bands;
    // Only the zones counted as shown in the current zone set get a band; each band takes its
    // colour from the zone's own slot.
    const int shown = CountZonesShown(app_.settings.current_zones());
    for (const ZoneSpan& s : PowerZoneSpans(display_.zone_bounds, shown))
        bands.push_back(
            {ColourOf(app_.settings.zone_colours[static_cast<std::size_t>(s.zone)]), s.from, s.to});
    Ch_RO->setBands(std::move(bands),
                    zone_bands_ ? PaintedChart::BandStyle::Behind : PaintedChart::BandStyle::Strip);
}

void TForm34::retranslate() {
    const bool miles = app_.settings.unit_flags & kUnitFeetMiles;
    const QString time = tr("Zeit") + QStringLiteral(" [%]");
    Ch_LO->setTitle(tr("LS 5 s - 20 min"));
    Ch_LO->setAxisTitles(tr("Leistung") + QStringLiteral(" [W]"), QString());
    Ch_RO->setTitle(tr("Leistung"));
    Ch_RO->setAxisTitles(time, tr("Leistung [W]"));
    Ch_LU->setTitle(tr("Pulsverteilung"));
    Ch_LU->setAxisTitles(time, tr("Puls") + QStringLiteral(" [ 1/min]"));
    Ch_MU->setTitle(tr("Geschwindigkeitsverteilung"));
    Ch_MU->setAxisTitles(
        time, tr("Geschw.") + (miles ? QStringLiteral(" [mph]") : QStringLiteral(" [km/h]")));
    Ch_RU->setTitle(tr("Trittfrequenzverteilung"));
    Ch_RU->setAxisTitles(time, QStringLiteral("RPM [1/min]"));
    for (int k = 0; k < kShareCharts; ++k) {
        enlargeButton(k)->setToolTip(tr("Diagramm vergrößern / zurück"));
        maxField(k)->setToolTip(tr("Achsenmaximum, Eingabetaste übernimmt"));
    }
    // An empty caption gets a generic title; otherwise the title set from the caption stays.
    if (caption_.isEmpty()) setWindowTitle(tr("Diagramme"));
}

void TForm34::changeEvent(QEvent* e) {
    if (e->type() == QEvent::LanguageChange) retranslate();
    QWidget::changeEvent(e);
}

void TForm34::keyPressEvent(QKeyEvent* e) {
    // F5 opens help page 20, but only when a help handler has been set.
    if (e->key() == Qt::Key_F5 && showHelpPage) {
        showHelpPage(kHelpPage);
        return;
    }
    if (LeadBackOnEscape(this, e)) return;
    QWidget::keyPressEvent(e);
}

void TForm34::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    placeCharts();
}

// Two rows of three: peaks and power shares (two cells wide) above, heart rate, speed and
// cadence below; the profile takes the peaks' cell.
void TForm34::placeCharts() {
    // For a 1200 by 760 window, w = (1200 - 20) / 3 = 393 and h = (760 - 15) / 2 = 372, so the
    // lower row starts at y = 382 and the power chart, two cells wide, is 791 pixels wide at x =
    // 398.
    const int w = (width() - 4 * kMargin) / 3, h = (height() - 3 * kMargin) / 2;
    const int top = kMargin, bottom = 2 * kMargin + h;
    Ch_LO->setGeometry(kMargin, top, w, h);
    Ch_LO2->setGeometry(kMargin, top, w, h);
    Ch_RO->setGeometry(2 * kMargin + w, top, 2 * w + kMargin, h);
    Ch_LU->setGeometry(kMargin, bottom, w, h);
    Ch_MU->setGeometry(2 * kMargin + w, bottom, w, h);
    Ch_RU->setGeometry(3 * kMargin + 2 * w, bottom, w, h);
    for (int k = 0; k < kShareCharts; ++k) {
        PaintedChart* c = shareChart(k);
        // An enlarged chart keeps its row and height but spans the full width, and it is raised
        // above the charts it covers.
        if (enlargeButton(k)->isChecked()) {
            c->setGeometry(kMargin, c->y(), width() - 2 * kMargin, c->height());
            c->raise();
        }
    }
    for (int k = 0; k < kShareCharts; ++k) {
        QToolButton* b = enlargeButton(k);
        const QRect r = shareChart(k)->geometry();
        b->adjustSize();
        // Buttons sit 2 pixels inside the top-right corner of the chart's current geometry, so
        // they follow an enlarged chart; raising them and the fields keeps both above any chart or
        // profile.
        b->move(r.right() - b->width() - 2, r.top() + 2);
        b->raise();
        maxField(k)->raise();
    }
}

void TForm34::enlarge(int k, bool on) {
    if (on)  // one chart at a time
        for (int j = 0; j < kShareCharts; ++j)
            if (j != k && enlargeButton(j)->isChecked()) {
                // Blocking the signal stops the unchecked button from calling enlarge again, so
                // the layout is done once, below.
                QSignalBlocker block(enlargeButton(j));
                enlargeButton(j)->setChecked(false);
            }
    placeCharts();
}

void TForm34::chartPressed(int k, QPoint at, Qt::MouseButton button) {
    if (button != Qt::LeftButton) return;
    // A left click within 50 pixels of the top-left corner opens the maximum field at the click
    // point. The field is filled with the current maximum cut to a whole number and selected, so
    // typing replaces it.
    if (at.x() < kEditCorner && at.y() < kEditCorner) {
        QLineEdit* e = maxField(k);
        e->setText(QString::number(static_cast<long long>(shareChart(k)->leftMax())));
        e->move(shareChart(k)->mapTo(this, at));
        e->show();
        e->raise();
        e->setFocus();
        e->selectAll();
        return;
    }
    const ProfileParameter parameters[] = {ProfileParameter::Power, ProfileParameter::HeartRate,
                                           ProfileParameter::Speed, ProfileParameter::Cadence};
    // Profiles exist only for a listed trip; parameters[k] follows the share charts' index order.
    if (listMode()) showProfile(parameters[k]);
}

void TForm34::showProfile(ProfileParameter parameter) {
    // A manual entry has no trip file, so no profile can be drawn.
    if (IsManualEntry(listed_line_)) return;
    if (!profile_trip_) profile_trip_ = std::make_unique<Trip>();
    // the listed trip goes into the panel's own trip, read once while it is shown; the
    // current trip stays as it is
    if (profile_line_ != listed_line_) {
        // The remembered line is cleared before loading, so a failed load cannot leave a partly
        // read trip marked as that line's trip.
        profile_line_.clear();
        if (!LoadListedTrip(app_.trips.paths.rider_folder, listed_line_, *profile_trip_,
                            app_.settings.current_zones()))
            return;
        profile_line_ = listed_line_;
    }
    const DisplayFactors f = FactorsFromUnitFlags(app_.settings.unit_flags);
    const CurveSource source = CurveSourceOf(*profile_trip_);
    // Channels are prepared again on each click, as the smoothing levels and the altitude factor
    // come from the current settings.
    PrepareChannels(source, ProfileSmoothingLevels(), f.altitude_factor, profile_channels_);
    profile_ = BuildTripProfile(source, profile_channels_, parameter, f);
    // An empty profile leaves the chart as it was, hidden or showing the previous profile.
    if (profile_.empty()) return;

    const auto& colours = app_.settings.colours;
    // This array and names below are indexed by ProfileParameter's integer value, so their order
    // must follow that enum's declaration.
    const TripCurve curves[] = {TripCurve::Power, TripCurve::Cadence, TripCurve::Speed,
                                TripCurve::HeartRate};
    const QColor altitude = ColourOf(CurveColour(TripCurve::Altitude, colours));
    const QColor value = ColourOf(CurveColour(curves[static_cast<int>(parameter)], colours));
    auto points = [](const std::vector<XY>& xy) {
        std::vector<QPointF> p;
        p.reserve(xy.size());
        for (const XY& v : xy) p.emplace_back(v.x, v.y);
        return p;
    };
    // The altitude line is drawn twice as wide as the parameter line, and distance labels use the
    // "%6.2f" format.
    Ch_LO2->setLines({{altitude, 2, points(profile_.altitude)}, {value, 1, points(profile_.value)}},
                     profile_.distance_max, kProfileLabelSpacing, "%6.2f");
    Ch_LO2->setLeftMax(profile_.axis_max);

    const bool imperial = app_.settings.unit_flags & kUnitFeetMiles;
    const QString names[] = {
        tr("Leistung") + QStringLiteral(" [W]"), QStringLiteral("RPM [1/min]"),
        tr("Geschw.") + (imperial ? QStringLiteral(" [mph]") : QStringLiteral(" [km/h]")),
        tr("Puls") + QStringLiteral(" [ 1/min]")};
    Ch_LO2->setAxisTitles(
        names[static_cast<int>(parameter)],
        tr("Strecke") + (imperial ? QStringLiteral(" [mi]") : QStringLiteral(" [km]")));
    const char* unit = imperial ? "[ft]" : "[m]";
    // The highest and lowest altitude are noted in the altitude colour; trimming drops the padding
    // of the "%6.0f" format.
    Ch_LO2->setNotes(PrintfText("%6.0f %s", profile_.altitude_high, unit).trimmed(),
                     PrintfText("%6.0f %s", profile_.altitude_low, unit).trimmed(), altitude);
    Ch_LO2->setTitle(Q(DateCellText(listed_line_, app_.settings.unit_flags)) +
                     QStringLiteral("  ") + Q(Cp1252ToUtf8(ListLineNoteHead(listed_line_))));
    applyColours(Ch_LO2);
    Ch_LO2->show();
    Ch_LO2->raise();
    // Laying out again raises the enlarge buttons and maximum fields above the newly raised
    // profile.
    placeCharts();
}

}  // namespace vx
