// The data table: every sample of the current trip in a grid, with the corrections of the
// trip editor (views/trip_editor.h) behind its buttons, keys, panels and command words. It
// works on a copy of the trip of its own: only Save brings the changes to the trip's file and
// to the trip the views show; closing without Save drops them.
#pragma once

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "app/app_state.h"
#include "app/ui/command_button.h"
#include "views/trip_editor.h"
#include "views/ui/trip_table_model.h"

namespace vx {

class TForm40 : public QWidget {
    Q_OBJECT
  public:
    explicit TForm40(AppState& app, QWidget* parent = nullptr);

    // Shows the current trip with the row of sample selected (the first sample without one).
    // With changed, the trip holds changes made elsewhere (numbered intervals) and Save is
    // offered at once.
    void showTable(const QString& title, std::int32_t sample = 1, bool changed = false);
    // The current trip with samples first .. last numbered as interval k in the table's copy,
    // at the row of first with Save offered: the numbering reaches the file and the views only
    // when the user saves it. A copy of the same trip with changes not yet saved keeps them.
    void showIntervalToSave(const QString& title, std::int32_t first, std::int32_t last, int k);

    // Hooks the program sets: the help page (F5); the power model's parameter window, true
    // when accepted; after a save (the list, diary and view refresh); after CTP stored its trip.
    std::function<void(int)> showHelpPage;
    std::function<bool()> openPowerModelSettings;
    std::function<void()> onSaved;
    std::function<void()> openDiary;

    QTableView* VAL_TAB;
    QLineEdit* Edit1;
    CommandButton *SB_ED1, *SB_EDN, *SB_MAX, *SB_INT, *SB_GLG, *SB_PU_KOR, *SB_Save;
    QLabel *Z_B2, *L_MSG;
    QFrame *P_KOR_O, *P_KOR_TM, *P_GLG, *P_CT;
    QLineEdit *E_O1, *E_O2, *E_O3, *E_TM1, *E_TM2, *ED_1, *ED_2;
    QLabel *L_GLG1, *L_GLG2, *L_FRAG;
    QPushButton *B_KOR_O, *B_KOR_TM, *B_CL_Trip, *B_Nein;

    TripTableModel& model() { return model_; }
    // The trip as the table shows it, with the changes not yet saved.
    const Trip& shownTrip() const { return *trip_; }
    int intervalNumber() const { return interval_k_; }

  protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void changeEvent(QEvent* e) override;

  private:
    void retranslate();
    bool holdsUnsavedCopy() const;
    void takeCurrentTrip();
    void present(const QString& title, std::int32_t sample, bool unsaved);
    Trip& trip() { return *trip_; }
    std::int32_t currentSample() const;
    int currentColumn() const;
    void selectSample(std::int32_t sample, int column, bool centre = true);
    void openEdit();
    void closeEdit();
    void applyEdit();
    bool applyCommandWord(const std::string& text, std::int32_t sample, int column);
    void changed();
    void refused(const std::string& why);
    void save();
    void storeModelPower();
    void cellClicked(const QModelIndex& index);
    void cellEntered(const QModelIndex& index);
    void intervalButton();
    void intervalRightClick();
    void thresholdPanel();
    bool checkPanelFields(bool for_save);
    void askDeletion();
    void hidePanels();
    void updateRepairButton();

    AppState& app_;
    // the table's copy of the current trip and the file it came from
    std::unique_ptr<Trip> trip_ = std::make_unique<Trip>();
    std::string path_;
    TripTableModel model_;
    // the cell Edit1 was opened over: the edit goes there whatever is current when it ends
    std::int32_t edit_sample_ = 0;
    int edit_column_ = -1;
    QString title_;
    DisplayFactors factors_;
    // range edit: the start cell and its value once typed
    struct RangeStart {
        std::int32_t sample;
        int column;
        double value;
    };
    bool range_mode_ = false;
    bool escape_warned_ = false;  // Escape with changes not saved said so once
    std::optional<RangeStart> range_start_;
    int interval_k_ = 1;
    std::optional<std::int32_t> paint_start_;
    std::int32_t painted_low_ = 0, painted_high_ = 0;
    std::optional<std::int32_t> delete_start_, delete_end_;
    std::int32_t sprint_position_ = 1;
    std::int32_t gap_position_ = 1;
    ThresholdMode threshold_mode_ = ThresholdMode::Power;
};

}  // namespace vx
