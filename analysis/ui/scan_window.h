// The frame the scan windows on a PlotCanvas share (value durations, gradients, power
// scatter): the chart with its readout label and axis-maximum field, the buttons of the bar
// above it, the help page on F5, and the texts again when the language changes.
#pragma once

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <functional>
#include <optional>

#include "analysis/ui/plot_canvas.h"
#include "app/ui/command_button.h"

namespace vx {

class ScanWindow : public QWidget {
    Q_OBJECT
  public:
    PlotCanvas* Chart = nullptr;
    QLabel* L_READ = nullptr;    // the readout while the mouse is pressed in a chart
    QLineEdit* E_SKA = nullptr;  // the value axis' maximum, opened at the axis' top end
    std::function<void(int)> showHelpPage;

  public Q_SLOTS:
    // Enter in the axis field: a positive number goes to axisMaximumTyped.
    void E_SKAKeyDown();

  protected:
    // A window of its own; F5 opens help_page.
    ScanWindow(int help_page, QWidget* parent);

    // Puts the texts of the current language on the controls.
    virtual void retranslate() = 0;
    // The positive maximum typed into the axis field.
    virtual void axisMaximumTyped(double max) = 0;

    // A button named name at the end of bar.
    CommandButton* addButton(QBoxLayout* bar, const char* name);
    // The smoothing label and its box of levels ("CB_G_PO") at the end of bar.
    void addSmoothingChoice(QBoxLayout* bar, QLabel*& label, QComboBox*& box);
    // A chart named name whose presses the window's eventFilter sees.
    PlotCanvas* newChart(const QString& name);
    // The axis field on chart, taken on Enter.
    void addAxisField(PlotCanvas* chart);
    // Chart below the bar, taking the space left, with the readout label and axis field on it.
    void addChart(QBoxLayout* layout);

    // For eventFilter: a right click at the top end of chart's value axis opens the axis field
    // with axis_max (never without one) and takes the event; a press in the plot shows
    // readout(the values under the mouse) beside it; a release hides the readout.
    bool chartMouse(PlotCanvas* chart, QEvent* e, std::optional<double> axis_max,
                    const std::function<QString(ChartPoint)>& readout);

    void changeEvent(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    int help_page_;
};

}  // namespace vx
