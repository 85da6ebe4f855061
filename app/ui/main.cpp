// velomatix: the program. Creates the process-wide data and the windows, then runs the loop.
#include <QDir>
#include <QStringList>
#include <clocale>

#include <cstdio>
#include <cstring>
#include "analysis/ui/tform16.h"
#include "analysis/ui/tform4.h"
#include "analysis/ui/tform400.h"
#include "analysis/ui/tform5.h"
#include "analysis/ui/tform51.h"
#include "analysis/ui/tform52.h"
#include "analysis/ui/tform70.h"
#include "analysis/ui/tform8.h"
#include "app/language_file.h"
#include "app/startup.h"
#include "app/ui/application.h"
#include "app/ui/end_with_main.h"
#include "app/ui/help_window.h"
#include "app/ui/tform1.h"
#include "device/port_table.h"
#include "device/ui/tform200.h"
#include "device/ui/tform530.h"
#include "diary/ui/calendar_diary_link.h"
#include "diary/ui/calendar_pie.h"
#include "diary/ui/tform3.h"
#include "diary/ui/tform33.h"
#include "import/ui/import_window.h"
#include "import/ui/tform570.h"
#include "import/ui/tform590.h"
#include "mail/ui/tform80.h"
#include "trip/paths.h"
#include "trip/units.h"
#include "views/ui/tform10.h"
#include "views/ui/tform30.h"
#include "views/ui/tform31.h"
#include "views/ui/tform34.h"
#include "views/ui/tform35.h"
#include "views/ui/tform40.h"
#include "views/ui/tform56.h"
#include "views/ui/trip_render.h"

namespace {

// A picture drawn with --render needs no screen: without a platform chosen by the caller the
// offscreen one is taken, so the command works without a display (before QApplication exists).
void ChooseRenderPlatform(int argc, char** argv) {
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) return;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--render") == 0) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
            return;
        }
}

}  // namespace

int main(int argc, char** argv) {
    ChooseRenderPlatform(argc, argv);
    vx::Application qapp(argc, argv);
    std::setlocale(LC_NUMERIC, "C");  // numbers are parsed and printed with a decimal point
    qapp.setApplicationName(QString::fromLatin1(vx::kAppTitle));
    qapp.setApplicationVersion(QStringLiteral(VELOMATIX_VERSION));  // from project() in CMake

    QStringList args = qapp.arguments();
    args.removeFirst();
    std::optional<std::string> data_option;
    QStringList rest, render;
    QString render_size = QStringLiteral("1600x900");
    bool render_distance = false;
    QString render_show;
    std::optional<vx::PortTable> ports;
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--data") && i + 1 < args.size())
            data_option = args[++i].toStdString();
        else if (args[i] == QLatin1String("--render") && i + 2 < args.size()) {
            render << args[i + 1] << args[i + 2];
            i += 2;
        } else if (args[i] == QLatin1String("--size") && i + 1 < args.size())
            render_size = args[++i];
        else if (args[i] == QLatin1String("--ports") && i + 1 < args.size()) {
            // --ports PATH[:PATH...]: the serial devices COM1, COM2, ... stand for
            ports.emplace();
            for (const QString& p : args[++i].split(QLatin1Char(':'), Qt::SkipEmptyParts))
                ports->push_back(p.toStdString());
        } else if (args[i] == QLatin1String("--distance"))
            render_distance = true;
        else if (args[i] == QLatin1String("--show") && i + 1 < args.size())
            render_show = args[++i];
        else
            rest << args[i];
    }

    vx::AppState app;
    app.start_file = rest.join(QLatin1Char(' ')).toStdString();
    vx::StartUp(app, vx::ResolveDataRoot(data_option, vx::ExecutableDir()));

    if (!render.isEmpty()) {
        // velomatix --render FILE.DEO OUT.png [--size WxH] [--distance] [--show LIST]: the view
        // as a picture
        const QStringList wh = render_size.split(QLatin1Char('x'));
        const int w = wh.size() == 2 ? wh[0].toInt() : 0, h = wh.size() == 2 ? wh[1].toInt() : 0;
        if (w < 100 || h < 100 || w > 10000 || h > 10000) {
            std::fprintf(stderr, "velomatix: --size needs WxH between 100 and 10000, not %s\n",
                         qPrintable(render_size));
            return 2;
        }
        vx::RenderRequest request;
        request.deo_path = render[0].toStdString();
        request.png_path = render[1].toStdString();
        request.width = w;
        request.height = h;
        request.distance_axis = render_distance;
        std::string bad;
        if (!vx::ParseDisplayChoices(render_show.toStdString(), &request.choices, &bad)) {
            std::fprintf(stderr, "velomatix: --show knows %s, not %s\n", vx::DisplayChoiceNames(),
                         bad.c_str());
            return 2;
        }
        std::string message;
        if (!vx::RenderTripPicture(app, request, &message)) {
            std::fprintf(stderr, "velomatix: %s\n", message.c_str());
            return 2;
        }
        return 0;
    }
    vx::InstallHelpPages(app.trips.paths);

    vx::TForm9 help;
    vx::TForm1 main_window(app, &help);
    vx::TForm400 power_model(app, &main_window);
    vx::TForm570 fit_import(app);
    vx::TForm3 diary(app);
    vx::TForm30 trip_view(app);
    vx::TForm10 zone_pie(&app.settings);
    vx::TForm4 evaluation(app, zone_pie);
    vx::TForm5 power_scan(app);
    vx::TForm56 zone_bars(app);
    vx::TForm40 table(app);
    vx::TForm8 all_time_scan(app);
    vx::TForm51 grade_scan(app);
    vx::TForm52 scatter(app);
    vx::TForm33 calendar(app);
    vx::TForm34 charts(app);
    vx::TForm35 long_term(app);
    vx::TForm540 hrm_import(app);
    vx::TForm560 srm_import(app);
    vx::TForm510 tcx_import(app);
    vx::TForm590 import_all(app);
    vx::TForm530 device(app, ports ? *ports : vx::DefaultPortTable(), &main_window);
    vx::TForm200 user_display(app, ports ? *ports : vx::DefaultPortTable(), &main_window);
    vx::TForm70 control(app);
    vx::TForm16 regression(app);

    fit_import.openPowerModelSettings = [&] {
        power_model.setParameterOnly(true);
        power_model.move(fit_import.pos());
        power_model.exec();
    };
    bool closing = false;
    auto open_diary = [&] {
        if (closing) return;
        main_window.flushInfo();
        diary.openFromMainWindow();
    };
    fit_import.onClosed = open_diary;
    device.openDiary = open_diary;
    main_window.openDiary = open_diary;
    main_window.openDiaryCsvExport = [&] {
        if (closing) return;
        main_window.flushInfo();
        diary.openArmedCsvExport();
    };
    main_window.openDiaryDeoCsv = [&](vx::CsvLayout layout) {
        if (closing) return;
        main_window.flushInfo();
        diary.openForDeoCsv(layout);
    };
    main_window.openDiaryToJoin = [&] {
        if (closing) return;
        main_window.flushInfo();
        diary.openWithJoin();
    };
    main_window.openDiaryToCollect = [&] {
        if (closing) return;
        main_window.flushInfo();
        diary.openWithCollection();
    };
    main_window.closeDiary = [&] {
        if (diary.isVisible()) diary.close();
    };
    diary.openTripView = [&](const QString& title) { trip_view.showTrip(title, true); };
    diary.onClosed = [&] { main_window.flushInfo(); };
    diary.openRegression = [&](std::unique_ptr<vx::Trip> trip, const QString& title) {
        regression.Open(std::move(trip), title, 0);
    };
    main_window.openControlCalculation = [&] { control.Open(); };
    // a section of the view handed over: the regression on the section (a trip of its own read
    // back from clip 2) and the control calculation with the section's averages
    trip_view.openRegressionForSection = [&](vx::Trip clip, QString caption) {
        regression.Open(std::make_unique<vx::Trip>(std::move(clip)), caption, 1);
    };
    trip_view.openControlForSection = [&](const vx::RangeValues& r) {
        vx::ControlSectionValues v;
        v.grade_pct = r.gradient_pct;
        v.cadence_rpm = r.avg_cadence;
        v.power_w = r.avg_power_w;
        // the summary's speed is in display units, the calculation takes km/h
        v.speed_kmh = static_cast<float>(
            r.avg_speed / vx::FactorsFromUnitFlags(app.settings.unit_flags).distance_factor);
        v.temperature_c = r.avg_temperature_c;
        v.altitude_m = r.avg_altitude_m;
        control.OpenWithSection(v);
    };
    diary.openEvaluation = [&](const std::vector<std::string>& lines, int sport_filter) {
        evaluation.Open(lines, sport_filter);
    };
    diary.openPowerScan = [&](const std::vector<std::string>& lines, int mode, int block1) {
        power_scan.Open(lines, mode, block1);
    };
    diary.openZoneBars = [&](const std::vector<std::string>& lines, int sport_filter) {
        zone_bars.Open(lines, sport_filter);
    };
    vx::TForm31 comparison(app);
    diary.openComparison = [&](vx::Trip&& trip1, const QString& title1, vx::Trip&& trip2,
                               const QString& title2) {
        comparison.showPair(std::move(trip1), title1, std::move(trip2), title2);
    };
    // the two clips of the view: trips of their own that belong to no file
    trip_view.openClipComparison = [&](vx::Trip clip1, QString title1, vx::Trip clip2,
                                       QString title2) {
        comparison.showPair(std::move(clip1), title1, std::move(clip2), title2);
    };
    diary.openGradeScan = [&](const std::vector<std::string>& lines) { grade_scan.Open(lines); };
    diary.openScatter = [&](const vx::Trip& trip, const QString& title) {
        scatter.Open(trip, title);
    };
    evaluation.openAllTimeScan = [&](const std::vector<std::string>& lines, int sport_filter) {
        all_time_scan.Open(lines, sport_filter);
    };
    auto show_help = [&](int page) {
        const std::string file = vx::HelpPagePath(app.trips.paths, app.settings.language, page,
                                                  app.settings.data_source);
        if (!file.empty()) help.ShowPageFile(QString::fromStdString(file));
    };
    evaluation.showHelpPage = show_help;
    regression.showHelpPage = show_help;
    power_scan.showHelpPage = show_help;
    zone_bars.showHelpPage = show_help;
    all_time_scan.showHelpPage = show_help;
    grade_scan.showHelpPage = show_help;
    scatter.showHelpPage = show_help;
    diary.showHelpPage = [&](int page) {
        const std::string file = vx::HelpPagePath(app.trips.paths, app.settings.language, page,
                                                  app.settings.data_source);
        if (!file.empty()) help.ShowPageFile(QString::fromStdString(file));
    };
    auto open_table = [&](const QString& title, std::int32_t sample, bool changed) {
        table.showHelpPage = show_help;
        table.showTable(title, sample, changed);
    };
    diary.openTable = [&](const QString& title) { open_table(title, 1, false); };
    diary.openTableToSave = [&](const QString& title) { open_table(title, 1, true); };
    trip_view.openTable = [&](std::int32_t sample) {
        open_table(trip_view.windowTitle(), sample, false);
    };
    trip_view.openDataTableToSave = [&](std::int32_t first, std::int32_t last, int k) {
        table.showHelpPage = show_help;
        table.showIntervalToSave(trip_view.windowTitle(), first, last, k);
    };
    table.openPowerModelSettings = [&] {
        power_model.setParameterOnly(true);
        power_model.move(table.pos());
        return power_model.exec() == QDialog::Accepted;
    };
    table.onSaved = [&] {
        main_window.flushInfo();
        if (diary.isVisible()) diary.refreshFromTrips();
        if (trip_view.isVisible()) trip_view.reshow();
    };
    table.openDiary = open_diary;
    trip_view.openDiaryStatistics = [&](const std::string& trip_path) {
        diary.showTripSummary(trip_path);
        diary.showTripDistributions(trip_path);
    };
    diary.showCharts = [&](const vx::DistributionSums& d, const QString& caption) {
        charts.showDistributions(d, caption);
    };
    calendar.showDistributions = [&](double date, bool week) {
        diary.showDistributions(date, week, calendar.sportFilter());
    };
    charts.showHelpPage = show_help;
    trip_view.openDiary = [&] {
        diary.show();
        diary.raise();
        diary.activateWindow();
    };
    calendar.openDiaryMarked = [&](double date, bool week) {
        return vx::OpenDiaryMarked(diary, app, date, week);
    };
    calendar.showHelpPage = diary.showHelpPage;
    calendar.showZonePie = [&](const vx::ZonePieContent& pie) {
        vx::ShowCalendarPie(zone_pie, pie);
    };
    calendar.closeZonePie = [&] {
        if (zone_pie.isVisible()) zone_pie.close();
    };
    calendar.reopen = [&] { main_window.SB_KAL->click(); };
    trip_view.setCalendarWindow(&calendar);
    main_window.openCalendar = [&] { calendar.openFromMainWindow(); };
    main_window.openCalendarSettings = [&] { calendar.openSettingsPanel(); };
    // the long-term graphs from the main window, the calendar and the evaluation
    main_window.openLongTermSettings = [&] { long_term.OpenSettings(); };
    calendar.openLongTerm = [&](const vx::CalendarRange& r) {
        long_term.OpenCalendar(calendar.model(), r);
    };
    evaluation.openLongTerm = [&](const std::vector<std::string>& lines) {
        long_term.OpenTripList(lines);
    };
    evaluation.openLongTermDetail = [&](int p, Qt::MouseButton) {
        long_term.OpenTripList(evaluation.marked(), p);
    };
    long_term.showHelpPage = show_help;
    long_term.openDiaryDay = [&](double date) { vx::OpenDiaryMarked(diary, app, date, false); };
    long_term.openChartPanel = [&](int, const std::string& line) { charts.showListedTrip(line); };
    device.openPowerModelSettings = [&] {
        power_model.setParameterOnly(true);
        power_model.move(device.pos());
        power_model.exec();
    };
    trip_view.openPowerModelParameters = [&] {
        power_model.setParameterOnly(true);
        power_model.move(trip_view.pos());
        power_model.exec();
    };
    trip_view.openPowerModelApplying = [&] {
        power_model.setParameterOnly(false);
        power_model.move(trip_view.pos());
        return power_model.exec() == QDialog::Accepted;
    };
    main_window.importers[vx::DataSource::Fit] = [&] { fit_import.start(); };
    for (vx::ImportWindow* w :
         {static_cast<vx::ImportWindow*>(&hrm_import), static_cast<vx::ImportWindow*>(&srm_import),
          static_cast<vx::ImportWindow*>(&tcx_import)}) {
        w->openPowerModelSettings = [&power_model, w] {
            power_model.setParameterOnly(true);
            power_model.move(w->pos());
            power_model.exec();
        };
        w->onClosed = open_diary;
    }
    main_window.importers[vx::DataSource::Hrm] = [&] { hrm_import.start(); };
    main_window.importers[vx::DataSource::Srm] = [&] { srm_import.start(); };
    main_window.importers[vx::DataSource::Tcx] = [&] { tcx_import.start(); };
    main_window.importers[vx::DataSource::Torkon] = [&] { device.openWithTag(vx::kTaskDownload); };
    main_window.openDevice = [&](int tag) { device.openWithTag(tag); };
    main_window.openImportAll = [&] { import_all.openFromMainWindow(); };
    import_all.showHelpPage = show_help;
    // the trips the import stored are in the program's list now: an open diary shows them
    import_all.onImported = [&] {
        if (closing) return;
        main_window.flushInfo();
        if (diary.isVisible()) diary.refreshFromTrips();
    };
    main_window.closeDevice = [&] {
        if (!device.isVisible()) return;
        device.L_Com_ERR->hide();
        device.close();
    };
    main_window.openUserDisplay = [&] { user_display.openFromMainWindow(); };
    device.openSettingsPanel = [&] { main_window.openDevicePanel(); };
    vx::TForm80 mail(app);
    main_window.openMailSettings = [&] { mail.openSettings(main_window.drawingArea()); };
    diary.openMailSettings = main_window.openMailSettings;
    diary.sendMail = [&](const std::vector<std::string>& lines) {
        mail.SendSelectedTrips(lines, diary.frameGeometry(), main_window.drawingArea().width());
    };
    main_window.openTripView = [&] {
        trip_view.showTrip(QString::fromStdString(app.current_trip.path()), false);
    };

    // the program ends with its main window, whatever else is open
    vx::OthersEndWith(main_window);
    main_window.onClosing = [&main_window, &closing] {
        closing = true;
        vx::CloseOthersThan(main_window);
    };

    main_window.show();
    return qapp.exec();
}
