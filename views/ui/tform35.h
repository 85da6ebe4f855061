// The long-term graphs: six bar charts of chosen quantities over the trips of the trip list, of
// the marked trips or over calendar days, chart 1 with each entry's duration on a second axis;
// the panel that chooses the quantities; and the fitness chart of the rider's training load.
#pragma once

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "diary/calendar_clicks.h"
#include "diary/calendar_days.h"
#include "views/long_term_graphs.h"

namespace vx {

class DatedBarChart;
class FitnessChart;

class TForm35 : public QWidget {
    Q_OBJECT
  public:
    explicit TForm35(AppState& app, QWidget* parent = nullptr);

    // The main window's command: the settings panel over the first trips of the trip list.
    void OpenSettings();
    // The calendar: the days of range, values from the calendar's day records.
    void OpenCalendar(const CalendarModel& model, const CalendarRange& range);
    // The evaluation of marked trips: all entries of its list; selected (a list position) is
    // marked as the selected trip when it is one of them.
    void OpenTripList(std::vector<std::string> lines, int selected = -1);
    // A window of the main trip list from entry line start on.
    void OpenPlain(std::size_t start, std::size_t count);
    // The fitness chart of the current rider, from the first trip to today.
    void OpenFitness();

    LongTermMode mode() const { return mode_; }
    bool fitnessShown() const { return fitness_; }
    const std::vector<LongTermEntry>& entries() const { return entries_; }
    const LongTermChart& chartData(int j) const { return data_[static_cast<std::size_t>(j)]; }
    // The selected trip of the trip-list mode (an entry index), or -1.
    int selectedEntry() const { return selected_; }

    // The help page (F5).
    std::function<void(int)> showHelpPage;
    // Calendar mode, a click on a bar: the diary moves to that day.
    std::function<void(double date)> openDiaryDay;
    // Trip-list mode, a click on a bar: the chart panel with the distributions of that trip
    // (its trip number and its list line). Not connected while that panel does not exist.
    std::function<void(int trip_number, const std::string& line)> openChartPanel;

    std::array<DatedBarChart*, kLongTermCharts> Ch{};  // Ch_1 .. Ch_6
    std::array<QToolButton*, kLongTermCharts> SB{};    // SB_1 .. SB_6
    std::array<QLabel*, kLongTermCharts> Ch_L{};       // Ch_L1 .. Ch_L6
    std::array<QLineEdit*, kLongTermCharts> E{};       // E_1 .. E_6
    QLineEdit* E_11;
    QComboBox *CB_C2, *CB_C5;
    QToolButton* SB_FIT;
    FitnessChart* Ch_FIT;
    QLabel* L_FIT;
    // settings panel
    QFrame* P_G6;
    QComboBox *CB_G6_1, *CB_G6_2, *CB_G6_3;
    QPushButton *G6l_OK, *G6l_NO, *ZDP_SB;

  public Q_SLOTS:
    void G6l_OKClick();
    void G6l_NOClick();
    void SB_FITClick();

  protected:
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    void build();
    void buildPanel();
    void retranslate();
    void collect();
    void showCollected(int selected);
    void present();
    void fillAll();
    void fillChart(int j);
    void applyTitles(int j);
    void updateCaption();
    void showPanel(bool shown);
    void panelChartChosen(int chart);
    void enlarge(int j);
    void quantityChosen(int j, int code);
    void chartPressed(int j, QPoint at, Qt::MouseButton button);
    void chartMoved(int j, QPoint at);
    void barClicked(int j, int bar, QPoint at);
    void axisEdited(int j);
    void rightAxisEdited();
    void showFitness(bool shown);
    void fitnessDayClicked(int index);
    QString quantityName(int code) const;
    QColor colour(int slot) const;

    AppState& app_;
    LongTermMode mode_ = LongTermMode::Plain;
    bool fitness_ = false;
    std::vector<std::string> trip_lines_;  // the trip-list mode's lines
    std::size_t plain_start_ = 0, plain_count_ = 0;
    CalendarModel calendar_;
    CalendarRange range_;
    std::vector<LongTermEntry> entries_;
    std::shared_ptr<QStringList> labels_ = std::make_shared<QStringList>();
    std::array<LongTermChart, kLongTermCharts> data_{};
    std::array<std::int32_t, 14> saved_{};  // the selection while the panel is open
    int selected_ = -1;
    int enlarged_ = -1;
    int cursor_chart_ = -1;  // the chart with the value cursor, -1 for none
    bool cursor_right_ = false;
    QWidget* charts_;
};

}  // namespace vx
