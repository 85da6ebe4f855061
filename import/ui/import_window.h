// What the HRM, SRM and TCX import windows share: the file dialog, the information box, the
// store buttons with the short-trip refusal, the progress bar and the diary on close.
#pragma once

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QWidget>
#include <functional>
#include <memory>

#include "app/app_state.h"
#include "app/ui/command_button.h"
#include "import/hrm_import.h"
#include "import/import_store.h"
#include "import/ride_file.h"
#include "import/srm_import.h"
#include "import/tcx_import.h"
#include "storing/store_new_trip.h"

namespace vx {

class ImportWindow : public QWidget {
    Q_OBJECT
  public:
    // What a format's reader gives the window.
    struct Read {
        bool ok = false;
        std::string message;
        std::string base_name;
        StoreButtons buttons;
        std::vector<std::string> memo;  // lines for the information box
        std::vector<std::string> warnings;
        QString look;            // the short text box
        int default_sport = -1;  // the store button that takes the focus; -1: none
    };

    ImportWindow(AppState& app, const QString& extension, QWidget* parent = nullptr);

    // Asks for a file and imports it; a cancelled dialog sets the error flag and closes.
    void start();
    void loadFile(const QString& path);
    bool importErrorFlag() const { return error_flag_; }
    // The converted trip waiting for a store button; none before a file was read, after a
    // store and after closing.
    const Trip* convertedTrip() const { return trip_.get(); }

    std::function<QString()> chooseFile;
    std::function<void()> openPowerModelSettings;
    // Called when the window closes with the error flag clear: the diary opens.
    std::function<void()> onClosed;

    QPlainTextEdit* Memo;
    QLineEdit* Look;
    QLabel *Label1, *P_Wait;
    QProgressBar* B_Wait;
    CommandButton *SB_BPO, *SB_BPU, *SB_LPU, *SB_CLOSE;

  public Q_SLOTS:
    void SB_BPOClick() { store(0); }
    void SB_BPUClick() { store(1); }
    void SB_LPUClick() { store(2); }
    void SB_CLOSEClick();

  protected:
    // Reads the file into trip, a fresh trip of this window's own.
    virtual Read readFile(const std::string& path, Trip& trip) = 0;
    // Stores trip, the trip this window converted, under sport_type.
    virtual StoreResult storeTrip(Trip& trip, int sport_type, const ImportStoreSteps& steps) = 0;
    // FIT opens the diary however the window closed; the others only without the error flag.
    virtual bool diaryOnEveryClose() const { return false; }
    // The trips the file read last holds (a TCX file one per workout). readFile reads trip
    // part_ of them (from 0) and may go on to a later one when that one cannot be read; after
    // a store the window reads the next one instead of closing.
    virtual int partsOfFile() const { return 1; }
    int part_ = 0;
    // The choices a FIT ride read through ride_file.h is stored with (the FIT window's boxes).
    virtual RideStoreOptions rideStoreOptions() const { return {}; }
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;
    // Room in the layout between the information box and the buttons for a format's options.
    QGridLayout* optionsLayout() const { return options_; }
    AppState& app_;

  private:
    void retranslate();
    void read(const QString& path);
    // A file of another kind than the window's own, a compressed one or an archive: its rides
    // are read through ride_file.h and offered one after the other.
    Read readRide(Trip& trip);
    bool nextRide();
    bool nextPart();
    void store(int sport_type);
    void enableButtons();
    void dropTrip();

    QString extension_;
    QString path_;  // the file read last
    QGridLayout* options_ = nullptr;
    // The converted trip waiting for a store button; every import window has its own, so a
    // second import window open at the same time never stores this one's ride or loses it.
    std::unique_ptr<Trip> trip_;
    StoreButtons buttons_;
    bool error_flag_ = true;
    bool ride_mode_ = false;
    RideSources sources_;
    std::size_t source_ = 0;  // the ride of sources_ at hand: its file and workout
    std::int32_t ride_part_ = 0, ride_parts_ = 1;
    DecodedRide ride_;
};

// The window of a format whose reader gives an Import with ok, message, base_name,
// buttons() and warnings, and whose trips Store stores.
template <class Import, StoreResult (*Store)(RiderTrips&, const Settings&, Trip&, const Import&,
                                             int, const ImportStoreSteps&)>
class FormatImportWindow : public ImportWindow {
  public:
    using ImportWindow::ImportWindow;

  protected:
    StoreResult storeTrip(Trip& trip, int sport_type, const ImportStoreSteps& steps) override {
        return Store(app_.trips, app_.settings, trip, import_, sport_type, steps);
    }
    // What the window shows of import_ whatever the format; memo and look are the format's.
    Read readOfImport() const {
        return {
            import_.ok, import_.message, import_.base_name, import_.buttons(), {}, import_.warnings,
            {}};
    }

    Import import_;
};

// "HRM -> DEO": Polar heart-rate monitor files.
class TForm540 : public FormatImportWindow<HrmImport, StoreHrmTrip> {
    Q_OBJECT
  public:
    explicit TForm540(AppState& app, QWidget* parent = nullptr);

  protected:
    Read readFile(const std::string& path, Trip& trip) override;
};

// "SRM -> DEO": SRM power meter files.
class TForm560 : public FormatImportWindow<SrmImport, StoreSrmTrip> {
    Q_OBJECT
  public:
    explicit TForm560(AppState& app, QWidget* parent = nullptr);

  protected:
    Read readFile(const std::string& path, Trip& trip) override;
};

// "TCX -> DEO": Garmin training centre files.
class TForm510 : public FormatImportWindow<TcxImport, StoreTcxTrip> {
    Q_OBJECT
  public:
    explicit TForm510(AppState& app, QWidget* parent = nullptr);

  protected:
    Read readFile(const std::string& path, Trip& trip) override;
    int partsOfFile() const override { return import_.parts; }
};

}  // namespace vx
