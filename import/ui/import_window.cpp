/*
 * A window that reads one ride file and stores it under the sport the rider clicks. start or
 * loadFile picks the path; read fills a fresh Trip, either through the format's readFile or, for
 * other ride files, compressed files and archives, through the ride_file.h sources. The three
 * store buttons pass sport 0, 1 or 2 to store. After a successful store, nextPart moves on to the
 * file's next workout or the archive's next ride and read runs again; otherwise the window closes.
 * The waiting trip lives only in trip_, buttons_ decides which store buttons are enabled, and
 * dropTrip clears both.
 */
#include "import/ui/import_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>

#include "app/ui/core_messages.h"
#include "import/ui/ride_file_filter.h"
#include "trip/message_text.h"

namespace vx {

ImportWindow::ImportWindow(AppState& app, const QString& extension, QWidget* parent)
    : QWidget(parent, Qt::Window), app_(app), extension_(extension) {
    auto* grid = new QGridLayout(this);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont f = Label1->font();
    f.setBold(true);
    Label1->setFont(f);
    grid->addWidget(Label1, 0, 0, 1, 4);
    Look = new QLineEdit(this);
    Look->setObjectName(QStringLiteral("Look"));
    Look->setReadOnly(true);
    grid->addWidget(Look, 1, 0, 1, 4);
    Memo = new QPlainTextEdit(this);
    Memo->setObjectName(QStringLiteral("Memo"));
    Memo->setReadOnly(true);
    // Keeps at most 400 lines in the information box; the oldest lines are dropped first.
    Memo->setMaximumBlockCount(400);
    Memo->setMinimumHeight(140);
    grid->addWidget(Memo, 2, 0, 1, 4);
    options_ = new QGridLayout;
    grid->addLayout(options_, 3, 0, 1, 4);
    auto button = [this](const char* name) {
        auto* b = new CommandButton(QString::fromLatin1(name), this);
        b->setMinimumSize(110, 34);
        return b;
    };
    SB_BPO = button("SB_BPO");
    SB_BPU = button("SB_BPU");
    SB_LPU = button("SB_LPU");
    SB_CLOSE = button("SB_CLOSE");
    grid->addWidget(SB_BPO, 4, 0);
    grid->addWidget(SB_BPU, 4, 1);
    grid->addWidget(SB_LPU, 4, 2);
    grid->addWidget(SB_CLOSE, 4, 3);
    P_Wait = new QLabel(this);
    P_Wait->setObjectName(QStringLiteral("P_Wait"));
    P_Wait->setAlignment(Qt::AlignCenter);
    P_Wait->hide();
    grid->addWidget(P_Wait, 5, 0, 1, 4);
    B_Wait = new QProgressBar(this);
    B_Wait->setObjectName(QStringLiteral("B_Wait"));
    // The bar spans 0 to 3000. read sets it to 0 before reading and to 3000 after, with no steps
    // in between.
    B_Wait->setRange(0, 3000);
    B_Wait->hide();
    grid->addWidget(B_Wait, 6, 0, 1, 4);

    chooseFile = [this] {
        // every ride file the program reads, compressed or in an archive; the window's own
        // kind alone as the second choice
        const QString lower = extension_.toLower();
        // Example for extension "HRM": the second filter is "HRM (*.hrm *.HRM)". An empty result
        // from a cancelled dialog is what start treats as cancelling.
        return QFileDialog::getOpenFileName(
            this, QStringLiteral("GET ") + extension_, QString(),
            QStringLiteral("DATEN %1;;%2 (*.%3 *.%2)").arg(RideFilePatterns(), extension_, lower));
    };
    connect(SB_BPO, &QToolButton::clicked, this, &ImportWindow::SB_BPOClick);
    connect(SB_BPO, &CommandButton::rightClicked, this, [this] {
        // another mouse button first opens the power model's settings, then stores
        if (openPowerModelSettings) openPowerModelSettings();
        // Stores as sport 0, the same as a left click, but only if the button is still enabled
        // after the settings call returns.
        if (SB_BPO->isEnabled()) store(0);
    });
    connect(SB_BPU, &QToolButton::clicked, this, &ImportWindow::SB_BPUClick);
    connect(SB_LPU, &QToolButton::clicked, this, &ImportWindow::SB_LPUClick);
    connect(SB_CLOSE, &QToolButton::clicked, this, &ImportWindow::SB_CLOSEClick);
    retranslate();
    // Runs with buttons_ at its default, before any file has been read.
    enableButtons();
}

void ImportWindow::retranslate() {
    setWindowTitle(extension_ + QStringLiteral(" -> DEO"));
    SB_BPO->setText(tr("Rad Leistung"));
    SB_BPO->setToolTip(tr("Trainingsbereiche Leistung"));
    SB_BPU->setText(tr("Rad Puls"));
    SB_BPU->setToolTip(tr("Trainingsbereiche Puls (Rad)"));
    SB_LPU->setText(tr("Laufen"));
    SB_LPU->setToolTip(tr("Trainingsbereiche Puls (Laufen)"));
    SB_CLOSE->setText(tr("Schließen"));
}

void ImportWindow::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    // LanguageChange arrives when a translator is installed; the button texts are redone then.
    if (e->type() == QEvent::LanguageChange) retranslate();
}

void ImportWindow::enableButtons() {
    SB_BPO->setEnabled(buttons_.bike_power);
    SB_BPU->setEnabled(buttons_.bike_heart_rate);
    SB_LPU->setEnabled(buttons_.run);
}

void ImportWindow::start() {
    const QString path = chooseFile ? chooseFile() : QString();
    if (path.isEmpty()) {
        // hide() does not send a close event, so closeEvent never runs on this path. The diary is
        // opened here instead, for the windows whose diaryOnEveryClose is true.
        error_flag_ = true;
        dropTrip();
        hide();
        if (diaryOnEveryClose() && onClosed) onClosed();
        return;
    }
    error_flag_ = false;
    show();
    loadFile(path);
}

void ImportWindow::dropTrip() {
    trip_.reset();
    buttons_ = {};
    enableButtons();
}

void ImportWindow::loadFile(const QString& path) {
    part_ = 0;
    // the window's own kind as it always was read; any other ride file through ride_file.h
    const std::string name = path.toStdString();
    // Example with extension "HRM": "ride.HRM" goes to readFile whatever IsRideFileName says.
    // "ride.fit.gz" takes the ride path if IsRideFileName accepts it. A name that is neither goes
    // to readFile.
    ride_mode_ =
        !path.toLower().endsWith(QLatin1Char('.') + extension_.toLower()) && IsRideFileName(name);
    if (ride_mode_) {
        sources_ = ReadRideSources(name);
        source_ = 0;
        ride_part_ = 0;
        // One part until readRide learns the first source's real part count.
        ride_parts_ = 1;
    }
    read(path);
}

bool ImportWindow::nextRide() {
    // Moves to the next part of the current source, or to part 0 of the next source. Example: two
    // sources, the first with 3 parts, step (0,0), (0,1), (0,2), (1,0); the step after the second
    // source's last part returns false.
    if (++ride_part_ >= ride_parts_) {
        ++source_;
        ride_part_ = 0;
        ride_parts_ = 1;
    }
    return source_ < sources_.sources.size();
}

bool ImportWindow::nextPart() {
    if (ride_mode_) return nextRide();
    // For the window's own format, part_ counts workouts. partsOfFile is 1 except where a subclass
    // overrides it, so the other formats stop after one trip.
    if (part_ + 1 >= partsOfFile()) return false;
    ++part_;
    return true;
}

ImportWindow::Read ImportWindow::readRide(Trip& trip) {
    Read r;
    const std::string file = QFileInfo(path_).fileName().toStdString();
    // When the sources could not be listed at all, nothing is decoded and the reason comes back
    // with ok false.
    if (!sources_.ok) {
        r.message = FillMessage("%1 cannot be imported: %2", {file, sources_.message});
        return r;
    }
    // the archive's members left out are named once, with the first ride
    if (source_ == 0 && ride_part_ == 0) r.warnings = sources_.warnings;
    // a ride that cannot be read is passed over for the next one, with its reason
    for (;;) {
        const RideSource& source = sources_.sources[source_];
        ride_ = DecodeRide(source, ride_part_, app_.settings.rider_folder, trip);
        // The count is taken at part 0 only, and a source always counts as at least one part even
        // when the decoder reports zero.
        if (ride_part_ == 0) ride_parts_ = std::max(ride_.parts, 1);
        if (ride_.ok) break;
        r.message = FillMessage("%1 cannot be imported: %2", {source.name, ride_.message});
        r.warnings.push_back(r.message);
        // When no ride is left, the last failure comes back with ok false, with every skipped
        // reason in warnings.
        if (!nextRide()) return r;
    }
    const RideSource& source = sources_.sources[source_];
    r.ok = true;
    // Clears the message a skipped ride left behind before the successful one.
    r.message.clear();
    r.base_name = ride_.base_name;
    r.buttons = ride_.buttons;
    r.warnings.insert(r.warnings.end(), ride_.warnings.begin(), ride_.warnings.end());
    r.default_sport = ride_.default_sport_type;
    // inside the archive, or the file itself without its folder
    r.look = QString::fromStdString(source.name);
    // Example: path_ "/data/ride.fit.gz" with source "/data/ride.fit.gz" shows "ride.fit.gz". The
    // second of five sources adds "  2/5", and the first part of a three-part ride adds "  (1/3)".
    const QString folder = QFileInfo(path_).path() + QLatin1Char('/');
    if (r.look.startsWith(folder)) r.look = r.look.mid(folder.size());
    if (sources_.sources.size() > 1)
        r.look += QStringLiteral("  %1/%2").arg(source_ + 1).arg(sources_.sources.size());
    if (ride_parts_ > 1) r.look += QStringLiteral("  (%1/%2)").arg(ride_part_ + 1).arg(ride_parts_);
    return r;
}

void ImportWindow::read(const QString& path) {
    path_ = path;
    error_flag_ = false;
    P_Wait->setStyleSheet(QString());
    P_Wait->setText(tr("BITTE WARTEN"));
    P_Wait->show();
    B_Wait->show();
    B_Wait->setValue(0);
    // Lets the wait label and bar paint before reading blocks the event loop.
    QApplication::processEvents();
    auto trip = std::make_unique<Trip>();
    // the last used axis maxima go with the new trip, as with every other new trip
    trip->curve_scale = app_.current_trip.trip().curve_scale;
    const Read r = ride_mode_ ? readRide(*trip) : readFile(path.toStdString(), *trip);
    if (ride_mode_) {
        // the FIT window shows neither box for its own files
        Look->show();
        if (!r.warnings.empty()) Memo->show();
    }
    // A failed read keeps no trip, so buttons_ is emptied as well and no store button is enabled.
    trip_ = r.ok ? std::move(trip) : nullptr;
    B_Wait->setValue(3000);
    B_Wait->hide();
    Memo->clear();
    // The reader's memo lines come first, then the warnings.
    for (const std::string& line : r.memo) Memo->appendPlainText(QString::fromStdString(line));
    for (const std::string& w : r.warnings) Memo->appendPlainText(QString::fromStdString(w));
    Look->setText(r.look);
    buttons_ = trip_ ? r.buttons : StoreButtons{};
    if (r.ok) {
        Label1->setText(QString::fromStdString(r.base_name));
        P_Wait->hide();
    } else {
        Label1->setText(CoreMessage(r.message));
        // The wait label stays visible with the reason; store reads this text back when a later
        // part fails to read.
        P_Wait->setText(CoreMessage(r.message));
    }
    enableButtons();
    // the button of the sport the file names: Space stores it
    CommandButton* first = r.default_sport == 0   ? SB_BPO
                           : r.default_sport == 1 ? SB_BPU
                           : r.default_sport == 2 ? SB_LPU
                                                  : nullptr;
    if (first && first->isEnabled()) first->setFocus();
}

void ImportWindow::store(int sport_type) {
    // A click with no waiting trip, or for a sport the read did not offer, stores nothing.
    if (!trip_ || !buttons_.offers(sport_type)) return;
    P_Wait->setStyleSheet(QString());
    P_Wait->setText(tr("BITTE WARTEN"));
    P_Wait->show();
    QApplication::processEvents();
    // Ride-path trips are stored through the decoded ride with the subclass's options; own-format
    // trips through the subclass's storeTrip.
    const StoreResult r =
        ride_mode_
            ? ride_.store(app_.trips, app_.settings, *trip_, sport_type, rideStoreOptions())
            : storeTrip(*trip_, sport_type, RiderImportStoreSteps(app_.trips, app_.settings));
    // On failure the trip and the buttons stay, so another sport can be tried or the window
    // closed.
    if (!r.ok) {
        P_Wait->setStyleSheet(
            QStringLiteral("background: #ff0000; color: white; font-weight: bold;"));
        P_Wait->setText(CoreMessage(r.message));
        return;
    }
    if (!r.message.empty()) app_.info.push_back(r.message);
    app_.info.push_back(r.base_name);
    P_Wait->hide();
    dropTrip();  // stored: the diary lists it from the trip list and reads it from its file
    if (nextPart()) {
        // the file's next workout (an archive's next ride) waits for its own store button; when
        // none of the rest can be read the window closes on what was stored, with the reason in
        // the information list
        read(path_);
        if (trip_) return;
        // The label still holds the failed read's reason, set in read.
        app_.info.push_back(P_Wait->text().toStdString());
    }
    // The last successful read cleared error_flag_, so closeEvent runs onClosed.
    close();
}

void ImportWindow::SB_CLOSEClick() {
    // Closing by this button counts as an error, so only windows with diaryOnEveryClose open the
    // diary.
    error_flag_ = true;
    close();
}

void ImportWindow::closeEvent(QCloseEvent* e) {
    e->accept();
    dropTrip();  // a closed window keeps nothing to store
    if ((!error_flag_ || diaryOnEveryClose()) && onClosed) onClosed();
}

// --- HRM ---

TForm540::TForm540(AppState& app, QWidget* parent)
    : FormatImportWindow(app, QStringLiteral("HRM"), parent) {
    setObjectName(QStringLiteral("TForm540"));
}

ImportWindow::Read TForm540::readFile(const std::string& path, Trip& trip) {
    import_ = ImportHrmPath(path, app_.settings.rider_folder, trip);
    const HrmImport& i = import_;
    Read r = readOfImport();
    // The short box shows the HRM mode and the recording interval in seconds.
    r.look = QStringLiteral("%1 %2").arg(QString::fromStdString(i.mode)).arg(i.interval_s);
    return r;
}

// --- SRM ---

TForm560::TForm560(AppState& app, QWidget* parent)
    : FormatImportWindow(app, QStringLiteral("SRM"), parent) {
    setObjectName(QStringLiteral("TForm560"));
    SB_LPU->hide();  // an SRM file is always a bike ride
}

ImportWindow::Read TForm560::readFile(const std::string& path, Trip& trip) {
    import_ = ImportSrmPath(path, app_.settings.rider_folder, trip);
    const SrmImport& i = import_;
    Read r = readOfImport();
    if (i.ok) {
        r.memo = i.memo_lines();
        // the wheel and recording lines in the window's language
        if (r.memo.size() > 5) {
            r.memo[4] = tr("Radumfang mm= %1").arg(static_cast<int>(i.wheel_mm)).toStdString();
            r.memo[5] = tr("Aufzeichnung %1 / %2")
                            .arg(static_cast<int>(i.interval_numerator))
                            .arg(static_cast<int>(i.interval_denominator))
                            .toStdString();
        }
        // today's date follows the "Days" line
        const std::string today =
            QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")).toStdString();
        // The position is clamped to the memo's size, so a memo shorter than two lines takes the
        // date at its end.
        r.memo.insert(r.memo.begin() +
                          std::min<std::ptrdiff_t>(2, static_cast<std::ptrdiff_t>(r.memo.size())),
                      today);
        char pointer[64];
        // Example: 4096 bytes read gives "Pointer 00001000  4096", printed after an empty line.
        std::snprintf(pointer, sizeof pointer, "Pointer %08zX  %zu", i.bytes_read, i.bytes_read);
        r.memo.emplace_back();
        r.memo.emplace_back(pointer);
    }
    return r;
}

// --- TCX ---

TForm510::TForm510(AppState& app, QWidget* parent)
    : FormatImportWindow(app, QStringLiteral("TCX"), parent) {
    setObjectName(QStringLiteral("TForm510"));
}

ImportWindow::Read TForm510::readFile(const std::string& path, Trip& trip) {
    // A workout that cannot be read is passed over for the next one, with its reason.
    std::vector<std::string> passed;
    for (;;) {
        // Each pass rereads the file for workout part_; import_.parts is known from the first pass
        // on.
        import_ = ImportTcxPath(path, app_.settings.rider_folder, trip, LocalUtcOffset, part_);
        // The loop stops on success or at the last workout, where import_ keeps that workout's
        // failure. Example: with 3 workouts and the first unreadable, it records "1/3: reason" and
        // reads part 1.
        if (import_.ok || part_ + 1 >= import_.parts) break;
        passed.push_back(std::to_string(part_ + 1) + "/" + std::to_string(import_.parts) + ": " +
                         import_.message);
        ++part_;
    }
    const TcxImport& i = import_;
    Read r = readOfImport();
    // The skipped workouts' reasons come before the reader's own warnings.
    r.warnings.insert(r.warnings.begin(), passed.begin(), passed.end());
    r.look = QStringLiteral("%1  %2")
                 .arg(QFileInfo(QString::fromStdString(path)).fileName())
                 .arg(i.bytes);
    // Adds the workout number, for example "  2/3", only when the file holds more than one
    // workout.
    if (i.parts > 1) r.look += QStringLiteral("  %1/%2").arg(part_ + 1).arg(i.parts);
    return r;
}

}  // namespace vx
