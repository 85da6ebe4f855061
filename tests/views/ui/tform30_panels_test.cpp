// The single-trip view's panels and hand-overs: it opens maximised, the summary and help panels
// are dragged by their handles and keep clear of each other, and the diary buttons and keys
// reach the diary.
#include <QtTest>

#include "app/ui/help_window.h"
#include "app/ui/language.h"
#include "support/temp_dir.h"
#include "support/trip_view_session.h"
#include "trip/deo_file.h"
#include "trip/paths.h"
#include "views/ui/tform30.h"

using namespace vx;

namespace {

struct Session : test::TripViewRoot {
    int diary_opened = 0;
    std::vector<std::string> statistics_of;

    explicit Session(bool from_diary) {
        InstallHelpPages(app.trips.paths);
        auto ride = std::make_unique<Trip>();
        ride->count = 3601;
        for (int i = 1; i < ride->count; ++i) {
            TripRecord& r = ride->records[static_cast<std::size_t>(i)];
            r.time_s = i;
            r.distance_km = i * 0.008f;
            r.speed_kmh = 29;
            r.power_w = 200;
            r.heart_rate_bpm = 140;
        }
        std::snprintf(ride->note.data(), ride->note.size(), "hill repeats");
        ride->header().flags() |= kNoteFlag;
        ride->note_present = true;
        OpenView(*ride);
        view->openDiary = [this] { ++diary_opened; };
        view->openDiaryStatistics = [this](const std::string& p) { statistics_of.push_back(p); };
        view->showTrip(QStringLiteral("ride"), from_diary);
    }
};

// A drag with the left button: press on the widget, move by delta, release.
void Drag(QWidget* w, QPoint at, QPoint delta) {
    const QPointF global = w->mapToGlobal(QPointF(at));
    QTest::mousePress(w, Qt::LeftButton, {}, at);
    QMouseEvent move(QEvent::MouseMove, QPointF(at + delta), global + QPointF(delta), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &move);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at + delta), global + QPointF(delta),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

}  // namespace

class TForm30PanelsTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void opensMaximisedOnTheScreen() {
        Session s(true);
        QVERIFY(s.view->isMaximized());
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        // nothing below the screen (the test screen is narrower than the button strip)
        QVERIFY(s.view->geometry().top() >= screen.top());
        QVERIFY(s.view->geometry().bottom() <= screen.bottom());
    }

    void summaryAndHelpPanelsAreDraggedAndKeepClear() {
        Session s(true);
        TForm30& v = *s.view;
        QTest::mouseClick(v.SB_AW, Qt::LeftButton);
        QVERIFY(v.ZDP->isVisible());
        QTest::keyClick(&v, Qt::Key_F8);  // the note
        QVERIFY(v.P_HILF->isVisible());
        QVERIFY(v.M_HILF->toPlainText().contains(QStringLiteral("hill repeats")));
        QVERIFY(!v.P_HILF->geometry().intersects(v.ZDP->geometry()));
        QTest::keyClick(&v, Qt::Key_F5);  // the help page
        QVERIFY(v.P_HILF->isVisible());
        QVERIFY(!v.P_HILF->geometry().intersects(v.ZDP->geometry()));
        QVERIFY(v.rect().contains(v.P_HILF->geometry()));

        // the summary panel follows its handle; its top edge stays between 0 and height - 30
        const QPoint before = v.ZDP->pos();
        const QPoint handle = v.SB_MOVE->rect().center();
        Drag(v.SB_MOVE, handle, QPoint(-60, 40));
        QCOMPARE(v.ZDP->pos(), before + QPoint(-60, 40));
        Drag(v.SB_MOVE, handle, QPoint(0, -2000));
        QCOMPARE(v.ZDP->y(), 0);
        Drag(v.SB_MOVE, handle, QPoint(0, 5000));
        QCOMPARE(v.ZDP->y(), v.height() - 30);
        // a right click on ZD9 writes line L10 into ZDA again
        const QString line10 = v.ZD[10]->text();
        QTest::mouseClick(v.ZD[9], Qt::RightButton);
        QCOMPARE(v.ZD[10]->text(), line10);

        // the help panel follows its text
        const QPoint help = v.P_HILF->pos();
        Drag(v.M_HILF->viewport(), QPoint(30, 30), QPoint(25, 15));
        QCOMPARE(v.P_HILF->pos(), help + QPoint(25, 15));
        Drag(v.M_HILF->viewport(), QPoint(30, 30), QPoint(0, -3000));
        QCOMPARE(v.P_HILF->y(), 0);
    }

    void panelsInGermanAndSpanish() {
        Session s(true);
        TForm30& v = *s.view;
        QTest::mouseClick(v.SB_AW, Qt::LeftButton);
        QTest::keyClick(&v, Qt::Key_F8);
        for (int language : {0, 2}) {
            InstallLanguage(language);
            QCoreApplication::processEvents();
            QTest::mouseClick(v.SB_AW, Qt::LeftButton);  // the lines in the new language
            QVERIFY(!v.P_HILF->geometry().intersects(v.ZDP->geometry()));
            v.grab().save(
                QStringLiteral(VELOMATIX_SHOTS_DIR "/trip_view_panels_%1.png").arg(language));
        }
        InstallLanguage(0);
    }

    void diaryButtonAndStatisticsReachTheDiary() {
        Session s(true);
        TForm30& v = *s.view;
        QVERIFY(v.SB_DB->isVisible());
        QVERIFY(v.SB_DB->isEnabled());
        QVERIFY(!v.SB_DB->toolTip().contains(QStringLiteral("nicht verfügbar")));
        QTest::mouseClick(v.SB_DB, Qt::LeftButton);
        QCOMPARE(s.diary_opened, 1);
        QTest::mouseClick(v.SB_AW, Qt::RightButton);
        QTest::keyClick(&v, Qt::Key_F7);
        QCOMPARE(s.statistics_of, (std::vector<std::string>{s.path, s.path}));
    }
};

QTEST_MAIN(TForm30PanelsTest)
#include "tform30_panels_test.moc"
