// One whole-history import running on a thread of its own for the window that started it: the
// rider's trip list is loaded there into a RiderTrips of the run's own (the views keep reading
// the program's), and what the import reports reaches the window only through queued calls on
// the window's thread.
#pragma once

#include <QObject>
#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "import/import_all.h"
#include "trip/settings.h"

namespace vx {

class ImportAllRun : public QObject {
    Q_OBJECT
  public:
    explicit ImportAllRun(QObject* parent = nullptr) : QObject(parent) {}
    // Cancels a run still going and waits for its thread.
    ~ImportAllRun() override;
    ImportAllRun(const ImportAllRun&) = delete;
    ImportAllRun& operator=(const ImportAllRun&) = delete;

    // Imports paths for the rider of settings below data_root; nothing while a run goes on.
    void start(const std::string& data_root, const Settings& settings,
               std::vector<std::string> paths, const ImportAllOptions& options);
    bool running() const { return thread_.joinable(); }
    // Asks the run to stop after the ride it is at; finished follows.
    void cancel() { cancel_.store(true); }
    bool cancelRequested() const { return cancel_.load(); }
    // Called on the run's thread with each progress before it is posted; tests hold the run
    // there to cancel it at a known point. Set it only while no run goes on.
    std::function<void(const ImportAllProgress&)> onWorkerProgress;
    // Waits for the thread and reports its end (finished) at once, unless reported already;
    // what the thread posted before and arrives later is then ignored.
    void finish();

  Q_SIGNALS:
    void progressed(const vx::ImportAllProgress& progress);
    void finished(const vx::ImportAllResult& result);

  private:
    std::thread thread_;
    std::atomic<bool> cancel_{false};
    // Written by the thread before it posts its end, read here only after the join.
    ImportAllResult result_;
    std::uint64_t run_ = 0;  // the run the posted calls belong to
    bool reported_ = true;
};

}  // namespace vx
