// The comparison of two trips: both over one axis (time or distance), trip 2 shifted by dt2,
// two colour slots of parameters, altitude, temperature and stops of both, the summaries of
// both side by side, the sorted display of both, and the readout of both trips under the mouse.
//
// The window owns the two trips it shows (copies handed to showPair); it never writes them
// anywhere, so a comparison can never change a trip file, and the current trip of the views
// stays as it is.
#pragma once

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QTextBrowser>
#include <QWidget>
#include <array>

#include "app/app_state.h"
#include "app/ui/command_button.h"
#include "views/compare_view_model.h"
#include "views/ui/compare_plot.h"
#include "views/ui/curve_settings_panel.h"
#include "views/ui/help_panel.h"
#include "views/ui/panel_drag.h"
#include "views/ui/summary_frame.h"
#include "views/ui/view_strip.h"

namespace vx {

class TForm31 : public QWidget,
                public NavigationButtons,
                public CurveSettingsPanel,
                public HelpPanel {
    Q_OBJECT
  public:
    explicit TForm31(AppState& app, QWidget* parent = nullptr);

    // Shows a new pair: trip1 and trip2 are taken over by the window. title1 and title2 head
    // the two summary panels and the legend; the caption is "title1 / title2" (each cut at 70
    // characters) unless one is given. Trips of different sample intervals are compared sample
    // by sample with a warning.
    void showPair(Trip trip1, QString title1, Trip trip2, QString title2,
                  QString caption = QString());
    CompareViewModel& model() { return model_; }

    ComparePlot* Show2;
    QFrame* P_SEL;
    CommandButton *SB_F1, *SB_F2, *SB_PP, *SB_HR, *SB_RM, *SB_SP, *SB_SR, *SB_ST, *SB_PR, *SB_PA,
        *SB_TP, *SB_AW, *SB_AT, *SB_SO;
    CurveButtons SK{};                       // SK_0 .. SK_4, SK_9 by curve type; others null
    QFrame *ZG_RG, *ZG_BY, *ZG_PA, *ZG_TMP;  // markers under the buttons
    QLabel *S_time, *S_STime;
    QLabel* S_Diff;  // both trips under the mouse and their difference
    QLabel* L_WARN;  // different sample intervals
    QLineEdit* E_dt2;
    QFrame *ZDP, *ZDP2;
    QLabel *ZK1, *ZK21;
    SummaryLines ZD{}, ZD2{};  // ZD0 .. ZDC, ZD20 .. ZD2C
    CommandButton *SB_MOVE1, *SB_MOVE2, *ZDP_SB;
    QLabel* CB_E;  // the curve settings panel's heading
    QComboBox*& CB_Glatt = smoothing_list;

  public Q_SLOTS:
    void SB_DTClick();
    void SB_DDClick();
    void SB_AWClick();
    void SB_SOClick();
    void SKClick(int curve_type);
    void SKRightClick(int curve_type);
    void BU_OKClick();
    void BU_NOClick();
    void applyShift();

  protected:
    void changeEvent(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    void build();
    void retranslate();
    void apply(Repaint r);
    void refresh();
    void refreshSummaries();
    void refreshButtons();
    void placeMarker(QFrame* marker, QWidget* under, bool shown);
    void showReadout(int x);
    void putParam(CompareParam p);
    QString paramName(CompareParam p) const;
    CommandButton* paramButton(CompareParam p) const;

    AppState& app_;
    CompareViewModel model_;
    QString title1_, title2_, caption_;
    PanelDrag drag_;  // of the summary panels
};

}  // namespace vx
