// "Ordner oder Archiv importieren": a rider's whole history in one step. The user picks folders,
// archives and ride files (file choosers, or paths typed into the field beside them), may ask
// for a dry run, and starts; the import runs on a thread of its own (ImportAllRun) while the
// window shows its progress, and ends with one report line per ride.
#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QWidget>
#include <functional>

#include "app/app_state.h"
#include "app/ui/command_button.h"
#include "import/ui/import_all_run.h"

namespace vx {

// The help page F5 opens in this window.
constexpr int kImportAllHelpPage = 40;

class TForm590 : public QWidget {
    Q_OBJECT
  public:
    explicit TForm590(AppState& app, QWidget* parent = nullptr);

    // Shows the window for the current rider, keeping the sources chosen before and the last
    // report.
    void openFromMainWindow();
    bool running() const { return run_.running(); }
    ImportAllRun& run() { return run_; }

    // The choosers (start folder given); tests replace them.
    std::function<QString(const QString&)> chooseFolder;
    std::function<QStringList(const QString&)> chooseFiles;
    // Called after a run stored trips and the program's list took them in: the diary shows them.
    std::function<void()> onImported;
    std::function<void(int)> showHelpPage;

    QLabel *L_Rider, *L_Sources, *L_Current, *L_Counts, *L_Left, *L_Report;
    QListWidget* LB_Sources;
    QLineEdit* E_Path;
    QPushButton *B_AddPath, *B_Folder, *B_Files, *B_Remove;
    QCheckBox* CB_DryRun;
    CommandButton *SB_Start, *SB_Cancel, *SB_CLOSE;
    QProgressBar* B_Wait;
    QPlainTextEdit* Memo;  // the report

  public Q_SLOTS:
    void B_AddPathClick();
    void B_FolderClick();
    void B_FilesClick();
    void B_RemoveClick();
    void SB_StartClick();
    void SB_CancelClick();

  protected:
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    void retranslate();
    void addSource(const QString& path);
    void showRunning(bool running);
    void showProgress(const ImportAllProgress& p);
    void showResult(const ImportAllResult& r);
    QString countsText(std::size_t stored, std::size_t duplicates, std::size_t refused) const;

    AppState& app_;
    ImportAllRun run_;
    QString last_folder_;
    bool dry_run_ = false;  // of the run shown
    QStringList roots_;     // its chosen folders, archives and files
    ImportAllProgress progress_;
};

}  // namespace vx
