// The control calculation worked as a user does: typing into the fields, Enter, the presets
// and the tool panel button that opens it; the presets survive in CONTROLL_RECH.TXT.
#include <QtTest>

#include "analysis/ui/tform70.h"
#include "app/startup.h"
#include "app/ui/help_window.h"
#include "app/ui/tform1.h"
#include "support/temp_dir.h"
#include "trip/file_io.h"

using namespace vx;

namespace {

struct Root {
    test::TempDir dir;
    AppState app;
    Root() { StartUp(app, dir.path()); }
};

void Type(QLineEdit* e, const QString& text) {
    QTest::mouseClick(e, Qt::LeftButton);  // selects the whole text
    QCoreApplication::processEvents();
    e->selectAll();
    QTest::keyClicks(e, text);
}

}  // namespace

class TForm70Test : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void computesSpeedPowerAndDescent() {
        Root r;
        TForm70 w(r.app);
        w.Open();
        // a road bike on the hoods; its tyre follows the bike type
        w.SEL_RAD->setFocus();
        QTest::keyClick(w.SEL_RAD, Qt::Key_Down);
        QTest::keyClick(w.SEL_RAD, Qt::Key_Down);
        QCOMPARE(w.SEL_RAD->currentIndex(), 2);
        QTest::mouseClick(w.Start, Qt::LeftButton);
        QCOMPARE(w.Out_1->text().trimmed(), QStringLiteral("27.9"));
        QCOMPARE(w.Out_2->text().trimmed(), QStringLiteral("193"));
        QCOMPARE(w.Out_3->text(), QStringLiteral(" "));
        // a decimal comma becomes a point; Enter in the power field computes
        Type(w.E_PO, QStringLiteral("250,5"));
        QCOMPARE(w.E_PO->text(), QStringLiteral("250.5"));
        QTest::keyClick(w.E_PO, Qt::Key_Return);
        QVERIFY(w.Out_1->text().trimmed().toDouble() > 30);
        // downhill: braking and free rolling
        Type(w.E_ST, QStringLiteral("-8"));
        QTest::keyClick(w.E_ST, Qt::Key_Return);
        QTest::mouseClick(w.Start, Qt::LeftButton);
        QCOMPARE(w.Out_2->text(), QStringLiteral("   --------"));
        QCOMPARE(w.Out_3->text(),
                 QStringLiteral("RPM= 0 -> SPEED= 30.0 mit 357 W gebremst, ungebr.SPEED= 57.3"));
        w.grab().save(QStringLiteral(VELOMATIX_SHOTS_DIR "/control_descent.png"));
        // a rider without height: the failure text, the old results stay
        const QString speed = w.Out_1->text();
        Type(w.E_FL, QStringLiteral("0"));
        QTest::mouseClick(w.Start, Qt::LeftButton);
        QCOMPARE(w.Out_3->text(), QStringLiteral("KEINE RESULTATE FÜR DIESE EINGABEN"));
        QCOMPARE(w.Out_1->text(), speed);
        QVERIFY(w.E_ST->styleSheet().contains(QStringLiteral("#ff0000")));
        w.grab().save(QStringLiteral(VELOMATIX_SHOTS_DIR "/control_failure.png"));
        // choosing a mountain bike switches to the studded tyre
        w.SEL_RAD->setFocus();
        QTest::keyClick(w.SEL_RAD, Qt::Key_Home);
        QCOMPARE(w.SEL_REIFEN->currentIndex(), 5);
    }

    void presetsSurviveTheNextRun() {
        Root r;
        {
            TForm70 w(r.app);
            w.Open();
            Type(w.E_FG, QStringLiteral("80"));
            QTest::mouseClick(w.Start, Qt::LeftButton);
            QTest::mouseClick(w.RadioButton[1], Qt::LeftButton);  // B2: never filled, height 0
            QCOMPARE(w.currentPreset(), 1);
            QCOMPARE(w.Out_3->text(), QStringLiteral("KEINE RESULTATE FÜR DIESE EINGABEN"));
            Type(w.E_FL, QStringLiteral("1.9"));
            Type(w.E_FG, QStringLiteral("90"));
            QTest::mouseClick(w.Start, Qt::LeftButton);
            QCOMPARE(w.Out_3->text(), QStringLiteral(" "));
            w.close();
        }
        QVERIFY(FileExists(r.app.trips.paths.control_text));
        TForm70 again(r.app);
        QCOMPARE(again.E_FG->text().trimmed(), QStringLiteral("80.0"));
        QCOMPARE(again.presets().values[kPresetRiderKg][1], 90.0f);
        QCOMPARE(again.presets().values[kPresetHeight][1], 1.9f);
        again.Open();
        QTest::mouseClick(again.RadioButton[1], Qt::LeftButton);
        QCOMPARE(again.E_FG->text().trimmed(), QStringLiteral("90.0"));
    }

    void aTypoIsRefusedAndLeavesThePresets() {
        Root r;
        TForm70 w(r.app);
        w.Open();
        const float kept = w.presets().values[kPresetRiderKg][0];
        Type(w.E_FG, QStringLiteral("8o"));
        QTest::mouseClick(w.Start, Qt::LeftButton);
        QCOMPARE(w.Out_3->text(), TForm70::tr("Bitte eine Zahl eingeben"));
        QVERIFY(w.E_FG->styleSheet().contains(QStringLiteral("#ff0000")));
        QCOMPARE(w.presets().values[kPresetRiderKg][0], kept);
        Type(w.E_FG, QStringLiteral("81,5"));
        QTest::mouseClick(w.Start, Qt::LeftButton);
        QVERIFY(w.E_FG->styleSheet().isEmpty());
        QCOMPARE(w.presets().values[kPresetRiderKg][0], 81.5f);
    }

    void opensFromTheToolPanelAndWithASection() {
        Root r;
        TForm9 help;
        TForm1 main(r.app, &help);
        TForm70 w(r.app);
        main.openControlCalculation = [&] { w.Open(); };
        main.show();
        QTest::mouseClick(main.SB_Service, Qt::LeftButton);
        QVERIFY(main.SB_KR->isVisible());
        QTest::mouseClick(main.SB_KR, Qt::LeftButton);
        QVERIFY(w.isVisible());
        main.grab().save(QStringLiteral(VELOMATIX_SHOTS_DIR "/main_window_tools_control.png"));
        w.OpenWithSection({2.5f, 85, 240, 24, 15, 600});
        QCOMPARE(w.E_ST->text(), QStringLiteral("    2.50"));
        QCOMPARE(w.E_SP->text(), QStringLiteral("    24.0"));
        QVERIFY(!w.Out_2->text().trimmed().isEmpty());
    }
};

QTEST_MAIN(TForm70Test)
#include "tform70_test.moc"
