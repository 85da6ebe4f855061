// The single-trip view's displays and tools pressed through its command strip, and pictures of
// each display of a synthetic trip drawn the way `velomatix --render --show` draws them.
#include <QProcess>
#include <QtTest>
#include <cmath>

#include "analysis/ui/tform400.h"
#include "support/temp_dir.h"
#include "support/trip_view_session.h"
#include "trip/deo_file.h"
#include "trip/paths.h"
#include "views/ui/tform30.h"
#include "views/ui/trip_render.h"

using namespace vx;

namespace {

// Forty minutes at one sample per second: climbs, two stops, two intervals and three close
// ones, two stretches in the force zone (low cadence near 80 % of 250 W), a freewheeling
// descent.
void FillTrip(Trip& t, int sport_type) {
    const int samples = 2400;
    t.count = samples + 1;
    t.sample_interval_s = 1;
    TripHeader h = t.header();
    h.zone_threshold() = 250;
    h.sport_type() = static_cast<std::uint8_t>(sport_type);
    t.zone_bounds = {kZoneBlockMarker, 137.5f, 187.5f, 225, 262.5f, 300, 375, 0, 0};
    float d = 0;
    for (int i = 1; i <= samples; ++i) {
        TripRecord& r = t.records[static_cast<std::size_t>(i)];
        const bool force = (i >= 400 && i < 600) || (i >= 1500 && i < 1700);
        const bool coast = i >= 1000 && i < 1100;
        r.time_s = i;
        r.speed_kmh = coast ? 45 : 26 + 6 * std::sin(i / 200.0f);
        d += r.speed_kmh / 3600;
        r.distance_km = d;
        r.power_w = coast ? 0 : force ? 200 : 180 + 90 * std::sin(i / 60.0f) + (i % 7) * 6;
        r.cadence_rpm = coast ? 0 : force ? 55 : 90 + (i % 5);
        r.heart_rate_bpm = 120 + 30 * std::sin(i / 700.0f);
        r.altitude_m = 300 + 80 * std::sin(i / 500.0f);
        r.temperature_c = 18 + 4 * std::sin(i / 900.0f);
        if (i == 800) r.pause_s = 125;
        if (i == 2000) r.pause_s = (1 << 24) | 3600;
        r.interval_no = (i >= 1200 && i < 1400) ? 1 : (i >= 1800 && i < 1900) ? 2 : 0;
        // three sprints a few seconds apart, whose labels must not run into each other
        for (int k = 0; k < 3; ++k)
            if (i >= 2200 + 20 * k && i < 2210 + 20 * k) r.interval_no = std::uint8_t(3 + k);
    }
}

struct Session : test::TripViewRoot {
    // listed: the trip file lies in the rider's folder as the list's trip number 1
    explicit Session(int sport_type = 0, float heart_rate_min = 0, bool listed = false) {
        app.settings.zones[0][0] = {250, 55, 75, 90, 105, 120, 150, 0, 70, 90};
        app.settings.curve_min[4] = heart_rate_min;
        FillTrip(*app.trip, sport_type);
        if (listed) {
            QDir().mkpath(QString::fromStdString(app.trips.paths.rider_folder));
            path = app.trips.paths.rider_folder + "/20240501_0800001.DEO";
            app.trips.list.lines = {"20240501_0800001;001;", "ERASED :"};
        }
        OpenView(*app.trip);
        view->resize(1200, 700);
        view->showTrip(QStringLiteral("ride"), false);
    }
};

// The heart-rate axis labels at the right edge, top to bottom.
QStringList HeartRateLabels(Session& s) {
    TripViewModel& m = s.view->model();
    const std::int32_t colour = CurveColour(TripCurve::HeartRate, s.app.settings.colours);
    std::vector<ValueLabel> labels;
    for (const ValueLabel& l : m.Scene().labels)
        if (l.colour == colour && l.x == m.plot().width + 40) labels.push_back(l);
    std::sort(labels.begin(), labels.end(),
              [](const ValueLabel& a, const ValueLabel& b) { return a.y < b.y; });
    QStringList texts;
    for (const ValueLabel& l : labels) texts << QString::fromStdString(l.text).trimmed();
    return texts;
}

// The power model's window in its applying mode, answered with accept or discard.
struct ModelWindow {
    TForm400 form;
    int opened = 0;
    ModelWindow(Session& s, bool accept) : form(s.app, s.view.get()) {
        s.view->openPowerModelApplying = [this, accept] {
            ++opened;
            form.setParameterOnly(false);
            QTimer::singleShot(0, &form, [this, accept] {
                QTest::mouseClick(accept ? form.B_TP : form.Do_NIX, Qt::LeftButton);
            });
            return form.exec() == QDialog::Accepted;
        };
    }
};

QByteArray FileBytes(const std::string& path) {
    QFile f(QString::fromStdString(path));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

class TripDisplaysTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void picturesOfEveryDisplay() {
        Session s;
        const char* const kChoices[] = {
            "gear",         "relative",        "means",
            "work,cumdist", "stops,intervals", "zones",
            "colouring",    "sorted",          "legend,zones,temperature"};
        for (const char* choice : kChoices) {
            RenderRequest r;
            r.deo_path = s.path;
            r.width = 1400;
            r.height = 700;
            QVERIFY(ParseDisplayChoices(choice, &r.choices, nullptr));
            QString name = QString::fromLatin1(choice).replace(QLatin1Char(','), QLatin1Char('_'));
            r.png_path = VELOMATIX_SHOTS_DIR "/displays_" + name.toStdString() + ".png";
            QDir().mkpath(QStringLiteral(VELOMATIX_SHOTS_DIR));
            std::string message;
            QVERIFY2(RenderTripPicture(s.app, r, &message), message.c_str());
            QCOMPARE(QImage(QString::fromStdString(r.png_path)).size(), QSize(1400, 700));
        }
        std::string bad;
        QVERIFY(!ParseDisplayChoices("gear,nonsense", nullptr, &bad));
        QCOMPARE(bad, std::string("nonsense"));
    }

    void theProgramTakesTheDisplayChoices() {
        Session s;
        const QString png = QString::fromStdString(s.dir.file("sorted.png"));
        QProcess program;
        program.start(QStringLiteral(VELOMATIX_PROGRAM),
                      {QStringLiteral("--data"), QString::fromStdString(s.dir.path()),
                       QStringLiteral("--render"), QString::fromStdString(s.path), png,
                       QStringLiteral("--size"), QStringLiteral("600x400"),
                       QStringLiteral("--show"), QStringLiteral("sorted")});
        QVERIFY(program.waitForFinished(120000));
        QVERIFY2(program.exitCode() == 0, program.readAllStandardError().constData());
        QCOMPARE(QImage(png).size(), QSize(600, 400));
        program.start(QStringLiteral(VELOMATIX_PROGRAM),
                      {QStringLiteral("--data"), QString::fromStdString(s.dir.path()),
                       QStringLiteral("--render"), QString::fromStdString(s.path), png,
                       QStringLiteral("--show"), QStringLiteral("wobble")});
        QVERIFY(program.waitForFinished(120000));
        QCOMPARE(program.exitCode(), 2);
        QVERIFY(program.readAllStandardError().contains("wobble"));
    }

    void commandsSwitchTheDisplays() {
        Session s;
        TripViewModel& m = s.view->model();
        QTest::mouseClick(s.view->SB_ZI, Qt::LeftButton);
        QTest::mouseClick(s.view->SB_SO, Qt::LeftButton);
        QVERIFY(m.displays().sorted);
        QCOMPARE(m.range().first, 1);
        QCOMPARE(m.range().end, 2401);
        QVERIFY(!s.view->SB_PA->isEnabled());
        QVERIFY(s.view->SB_SO->isEnabled());
        QTest::mouseClick(s.view->SB_SO, Qt::LeftButton);
        QVERIFY(!m.displays().sorted);
        QVERIFY(s.view->SB_PA->isEnabled());

        QTest::mouseClick(s.view->SB_PA, Qt::LeftButton);
        QTest::mouseClick(s.view->SB_IN, Qt::LeftButton);
        QTest::mouseClick(s.view->SB_SR, Qt::LeftButton);
        QTest::mouseClick(s.view->SB_GL, Qt::RightButton);
        QVERIFY(m.displays().stops && m.displays().intervals && m.displays().gear);
        QVERIFY(m.displays().zone_bands && m.displays().zone_colouring);
        QTest::mouseClick(s.view->SB_MI, Qt::LeftButton);  // cumulative work first
        QVERIFY(m.displays().cumulative_work);
        QTest::mouseClick(s.view->SB_MI, Qt::RightButton);  // now cumulative distance
        QTest::mouseClick(s.view->SB_MI, Qt::LeftButton);
        QVERIFY(m.displays().cumulative_distance);
        QTest::mouseClick(s.view->SB_PP, Qt::LeftButton);
        QVERIFY(m.relative_power_hr());
        const QImage& picture = s.view->Show1->image();
        picture.save(QStringLiteral(VELOMATIX_SHOTS_DIR "/displays_window.png"));
        QVERIFY(!m.Scene().displays.under.empty());
    }

    void toolsFollowTheMouseWithoutRedrawingTheCurves() {
        Session s;
        QTest::mouseClick(s.view->SB_S15, Qt::LeftButton);
        const int paints = s.view->Show1->scenePaints();
        test::MoveMouse(s.view->Show1, QPoint(600, 300));
        QVERIFY(s.view->ZD[0]->text().contains(QStringLiteral("[%] =")));
        QTest::mouseClick(s.view->SB_S15, Qt::LeftButton);  // off
        QTest::mouseClick(s.view->SB_LZ, Qt::LeftButton);   // loupe
        test::MoveMouse(s.view->Show1, QPoint(700, 300));
        QVERIFY(s.view->ZD[0]->text().contains(QStringLiteral("[W] =")));
        s.view->Show1->repaint();
        QCOMPARE(s.view->Show1->scenePaints(), paints);
        QTest::mouseClick(s.view->SB_LZ, Qt::LeftButton);  // loupe off
    }

    void aThresholdLineFollowsTheMouseUntilClicked() {
        Session s;
        QTest::mouseClick(s.view->pHL[0], Qt::LeftButton);  // power
        const PlotArea plot = s.view->model().plot();
        test::MoveMouse(s.view->Show1, QPoint(500, PlotArea::kTop + plot.height / 2));
        QVERIFY(s.view->LHL[0]->isVisible());
        const double expected = s.app.current_trip.trip().curve_scale[1] *
                                (plot.height - plot.height / 2) / static_cast<double>(plot.height);
        QCOMPARE(s.view->LHL[0]->text(), QString::asprintf("%6.1f ", expected));
        QTest::mouseClick(s.view->Show1, Qt::LeftButton, {}, QPoint(500, 200));  // on the line
        QVERIFY(!s.view->LHL[0]->isVisible());
        QCOMPARE(s.view->pHL[0]->x(), 0);  // back at rest
    }

    void forceSearchStepsThroughTheStretches() {
        Session s;
        TripViewModel& m = s.view->model();
        QTest::mouseClick(s.view->SB_LZ, Qt::RightButton);  // force search
        QTest::mouseClick(s.view->SB_LZ, Qt::LeftButton);
        QVERIFY(s.view->L_K1->text().contains(QStringLiteral("ZoneA")));
        const auto first = m.section();
        QVERIFY(first.first >= 400 && first.second < 600);
        QTest::mouseClick(s.view->SB_LZ, Qt::LeftButton);
        QVERIFY(m.section().first >= 1500);
        const QString found = s.view->L_K1->text();
        QTest::mouseClick(s.view->SB_LZ, Qt::LeftButton);
        QVERIFY(s.view->L_K1->text() != found);             // no more
        QTest::mouseClick(s.view->SB_LZ, Qt::RightButton);  // longest pedalling stretch
        QTest::mouseClick(s.view->SB_LZ, Qt::LeftButton);
        QCOMPARE(m.section().first, 1100);  // behind the freewheeling descent
        QVERIFY(s.view->ZDP->isVisible());
    }

    void calculatedPowerIsSavedAndShownWithTheModelReadout() {
        Session s(1, 0, true);
        ModelWindow model(s, true);
        const QByteArray before = FileBytes(s.path);
        QTest::mouseClick(s.view->SB_PP, Qt::RightButton, Qt::ControlModifier);
        QCOMPARE(model.opened, 1);
        QVERIFY(s.view->model().modelled_power_shown());
        QVERIFY(!s.app.model_run.lines.empty());
        // written back to the trip's own file: it now holds the modelled power
        Trip stored;
        QVERIFY(ReadTripPath(s.path, stored, s.app.settings.current_zones()).loaded);
        const Trip& shown = s.app.current_trip.trip();
        QCOMPARE(stored.count, shown.count);
        for (int i : {300, 1500, 2200})
            QCOMPARE(stored.records[i].power_w, shown.records[i].power_w);
        QVERIFY(FileBytes(s.path) != before);
        QVERIFY(!shown.rewrite_pending);
        // and its evaluation is recomputed with the modelled power
        const TripSummary& summary = s.app.trips.store.summaries[1];
        QVERIFY(summary.total_time_s > 0);
        QVERIFY(summary.avg_power_w > 0);
        QVERIFY(!s.app.trips.modified());  // list and store saved
        // the loupe now reads out the model's line for the sample under the cursor
        QTest::mouseClick(s.view->SB_LZ, Qt::LeftButton);
        test::MoveMouse(s.view->Show1, QPoint(700, 300));
        QVERIFY(s.view->LOOK_P->isVisible());
        const std::string line = s.view->LOOK_P->text().toStdString();
        QVERIFY(std::find(s.app.model_run.lines.begin() + 1, s.app.model_run.lines.end(), line) !=
                s.app.model_run.lines.end());
        QVERIFY(s.view->ZD[0]->text().contains(QStringLiteral("] =")));  // the loupe lines too
        QTest::mouseClick(s.view->SB_LZ, Qt::LeftButton);                // loupe off
        QVERIFY(!s.view->LOOK_P->isVisible());
        // switching windows keeps the modelled power drawn
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(s.view.get(), &activate);
        QVERIFY(s.view->model().modelled_power_shown());
    }

    void calculatedPowerDiscardedOrOnPowerTripsChangesNothing() {
        {
            Session s(1);
            ModelWindow model(s, false);
            const QByteArray before = FileBytes(s.path);
            QTest::mouseClick(s.view->SB_PP, Qt::RightButton, Qt::ControlModifier);
            QCOMPARE(model.opened, 1);
            QCOMPARE(FileBytes(s.path), before);
            QVERIFY(!s.view->model().modelled_power_shown());
            QTest::mouseClick(s.view->SB_PP, Qt::RightButton);  // without Ctrl
            QCOMPARE(model.opened, 1);
            QVERIFY(Shown(s.view->model().visibility(), TripCurve::PowerPerBeat));
        }
        {
            Session s(0);  // measured power: Ctrl makes no difference
            ModelWindow model(s, true);
            QTest::mouseClick(s.view->SB_PP, Qt::RightButton, Qt::ControlModifier);
            QCOMPARE(model.opened, 0);
            QVERIFY(Shown(s.view->model().visibility(), TripCurve::PowerPerBeat));
        }
    }

    void theSortedDisplayLabelsHeartRateFromZero() {
        Session s(0, 60);
        const QStringList normal = HeartRateLabels(s);
        QVERIFY(!normal.isEmpty());
        QCOMPARE(normal.last(), QStringLiteral("60"));
        QTest::mouseClick(s.view->SB_SO, Qt::LeftButton);
        const QStringList sorted = HeartRateLabels(s);
        QCOMPARE(sorted.size(), normal.size());
        QCOMPARE(sorted.last(), QStringLiteral("0"));
        QCOMPARE(sorted.first(), normal.first());  // the maximum stays
        QTest::mouseClick(s.view->SB_SO, Qt::LeftButton);
        QCOMPARE(HeartRateLabels(s), normal);
    }
};

QTEST_MAIN(TripDisplaysTest)
#include "trip_displays_test.moc"
