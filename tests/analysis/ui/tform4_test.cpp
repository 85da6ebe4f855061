// The evaluation of marked trips opened from the diary: two trips marked by clicking their
// date cells, the statistics command, the totals panel, the zone chart and the zone pie.
#include <QtCharts/QChart>
#include <QtTest>

#include "analysis/ui/tform4.h"
#include "app/startup.h"
#include "diary/ui/tform3.h"
#include "support/temp_dir.h"
#include "trip/settings_file.h"
#include "trip/trip_list.h"
#include "views/ui/tform10.h"

using namespace vx;

namespace {

struct Root {
    test::TempDir dir;
    AppState app;
    std::unique_ptr<TForm3> diary;
    std::unique_ptr<TForm10> pie;
    std::unique_ptr<TForm4> evaluation;
    Root() {
        Settings s = DefaultSettings();
        s.riders[0].SetName("ANNA");
        s.riders[0].weight_kg = 0;  // no weight: the per-weight display keeps watts
        s.rider_folder = "ANNA";
        s.zones[0][0] = {250, 55, 75, 90, 105, 120, 2500, 0, 0, 0};
        WriteSettings(BuildPaths(dir.path(), "ANNA", nullptr).settings_file, s);
        StartUp(app, dir.path());
        // 20 minutes at 180 W and 60 minutes at 200 W
        const int minutes[] = {20, 60};
        for (int k = 0; k < 2; ++k) {
            Trip& t = *app.trip;
            t.resetForImport();
            t.count = minutes[k] * 60 + 1;
            for (int i = 1; i < t.count; ++i) {
                TripRecord& r = t.records[static_cast<std::size_t>(i)];
                r.time_s = i;
                r.distance_km = i * 0.008f;
                r.power_w = 180 + 20 * k;
                r.cadence_rpm = 90;
                r.speed_kmh = 29;
                r.heart_rate_bpm = 140;
            }
            char base[40];
            std::snprintf(base, sizeof base, "2014031%d_093015__ANNA", k + 1);
            StoreNewTrip(app.trips, app.settings, t, base, 0);
        }
        diary = std::make_unique<TForm3>(app);
        pie = std::make_unique<TForm10>();
        evaluation = std::make_unique<TForm4>(app, *pie);
        diary->openEvaluation = [this](const std::vector<std::string>& lines, int filter) {
            evaluation->Open(lines, filter);
        };
        diary->resize(1300, 700);
        diary->openFromMainWindow();
        diary->show();
        QVERIFY(QTest::qWaitForWindowExposed(diary.get()));
    }
    void ClickDateCell(int row) {
        const QRect cell = diary->SG_DB->visualRect(diary->table->index(row, 0));
        QTest::mouseClick(diary->SG_DB->viewport(), Qt::LeftButton, {}, cell.center());
    }
};

}  // namespace

class TForm4Test : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void statisticsOfMarkedTrips() {
        Root r;
        const DiaryGrid& g = r.diary->diary().grid();
        QCOMPARE(g.entry_count, std::size_t(2));
        r.ClickDateCell(kDiaryFirstEntryRow);
        r.ClickDateCell(kDiaryFirstEntryRow + 1);
        QTest::mouseClick(r.diary->SB_STAT, Qt::LeftButton);
        QVERIFY(r.evaluation->isVisible());
        QVERIFY(r.evaluation->ZD[0]->text().endsWith(QStringLiteral("=   2")));
        // time-weighted: 20 min at 180 W and 60 min at 200 W
        QVERIFY2(r.evaluation->ZD[4]->text().contains(QStringLiteral("195.0")),
                 qPrintable(r.evaluation->ZD[4]->text()));
        QVERIFY(r.evaluation->ZD[2]->isVisible());

        QTest::mouseClick(r.evaluation->SB_TGRAF, Qt::LeftButton);
        QVERIFY(r.evaluation->Chart->isVisible());
        QVERIFY(!r.evaluation->P_AWZ->isVisible());
        QCOMPARE(r.evaluation->Chart->chart()->series().size(), 1);

        QTest::mouseClick(r.evaluation->SB_PGRAF, Qt::LeftButton);
        QCOMPARE(r.evaluation->chart_tag, 10);
        QTest::mouseClick(r.evaluation->SB_Po_Gew, Qt::LeftButton);
        QVERIFY(r.evaluation->SB_Po_Gew->text().endsWith(QStringLiteral("/kg")));

        r.evaluation->ShowZoneDetail(1);
        QVERIFY(r.pie->isVisible());
        QVERIFY(r.pie->series->count() >= 2);
        QVERIFY(r.pie->L_TITLE->text().startsWith(QStringLiteral("12.03.2014")));
        r.evaluation->close();
        QVERIFY(!r.pie->isVisible());
    }

    void oneMarkedTripIsNotEnough() {
        Root r;
        r.ClickDateCell(kDiaryFirstEntryRow);
        QTest::mouseClick(r.diary->SB_STAT, Qt::LeftButton);
        QVERIFY(!r.evaluation->isVisible());
        QVERIFY(!r.diary->message().isEmpty());
    }
};

QTEST_MAIN(TForm4Test)
#include "tform4_test.moc"
