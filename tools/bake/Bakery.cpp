/*
 * Bakes in a fixed order: all stages are planned against the ledgers of the last bake, the
 * outdated jobs run on worker threads, the outputs are claimed, and former outputs that nobody
 * claims are deleted. Planning moves the entries of known jobs into new ledgers, so a job that is
 * gone drops out while its outputs are still remembered. Each task points at its entry in a new
 * ledger and books its result there under one mutex. An empty code stamp marks an entry as not
 * done.
 */
#include "bake/Bakery.h"

#include "bake/Ledger.h"
#include "bake/SourceError.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>

namespace vrombo::bake {
namespace {

namespace fs = std::filesystem;

class Bakery {
public:
    explicit Bakery(const BakeOptions& options) : options_(options) {}

    BakeReport bake(std::span<const Stage> stages) {
        for (const Stage& stage : stages) {
            plan(stage);
        }
        // Saved before the work too, so that a bake that is cut short leaves its jobs marked as not done.
        saveLedgers();
        runTasks();
        // Claiming has to wait for the tasks, which change the footprints, and has to precede the
        // last save, because a clash also changes the entries.
        removeStaleOutputs(claimOutputs());
        saveLedgers();
        return report_;
    }

private:
    // The entry lies in a map inside `ledgers_`, whose nodes stay in place as others are added, so
    // the pointer remains good until the tasks have run.
    struct Task {
        Job job;
        std::string_view codeStamp;
        Ledger::Entry* entry;
    };

    void plan(const Stage& stage) {
        const Path file = options_.output / "ledgers" / stage.name;
        Ledger last = Ledger::load(file);
        // Collected before the loop moves the footprints out of `last`, after which they could no
        // longer be found there.
        formerOutputs_.merge(last.outputs());
        Ledger& ledger = ledgers_[file];
        for (Job& job : stage.plan(options_.content)) {
            const auto [slot, isNew] = ledger.jobs.emplace(job.name, std::move(last.jobs[job.name]));
            if (!isNew) {
                throw Error("two jobs of the stage \"{}\" are named \"{}\"", stage.name, job.name);
            }
            Ledger::Entry& entry = slot->second;
            // The stamp is compared first, so the inputs are hashed only if the code is the same.
            // A new job has a blank entry and fails this first test for any stage stamp that is
            // not empty.
            if (entry.codeStamp == stage.codeStamp && isIntact(entry.footprint)) {
                ++report_.upToDate;
            } else {
                entry.codeStamp.clear();
                tasks_.push_back({std::move(job), stage.codeStamp, &entry});
            }
        }
    }

    // Inputs are compared by content but outputs only by presence. A listed folder that was
    // missing and still is has the fingerprint 0 both times and counts as unchanged.
    bool isIntact(const Footprint& footprint) const {
        const auto unchanged = [](const auto& input) { return fingerprint(input.first) == input.second; };
        const auto present = [this](const Path& output) { return fs::exists(options_.output / output); };
        return std::ranges::all_of(footprint.inputs, unchanged) && std::ranges::all_of(footprint.outputs, present);
    }

    void runTasks() {
        // The shared counter gives each index to one worker. With 8 threads and 3 tasks 3 workers
        // start; with 0 threads one does. The threads are declared after the counter and so are
        // joined before it goes away.
        std::atomic<std::size_t> next = 0;
        std::vector<std::jthread> workers;
        while (workers.size() < std::min<std::size_t>(std::max(options_.threads, 1U), tasks_.size())) {
            workers.emplace_back([&] {
                for (std::size_t i = next++; i < tasks_.size(); i = next++) {
                    run(tasks_[i]);
                }
            });
        }
    }

    void run(const Task& task) {
        JobFiles files(options_.output);
        std::string problem;
        try {
            task.job.run(files);
        } catch (const SourceError& error) {
            problem = error.what();
        } catch (const std::exception& error) {
            problem = task.job.name + ": " + error.what();
        }

        const std::scoped_lock lock(mutex_);
        // Success replaces the whole footprint, so an output that the job has stopped making
        // leaves the books and is then deleted as stale.
        if (problem.empty()) {
            *task.entry = {std::string(task.codeStamp), files.footprint()};
            ++report_.baked;
        } else {
            // What it made before stays, and stays on the books.
            task.entry->footprint.outputs.insert(files.footprint().outputs.begin(), files.footprint().outputs.end());
            report_.errors.insert(problem);
        }
        // Called with the lock held, so the count rises by one from call to call, but a slow
        // callback holds up the other workers.
        if (options_.progress) {
            options_.progress(task.job.name, ++done_, tasks_.size());
        }
    }

    /// Every output on the books. Two jobs that make the same one have both failed.
    std::set<Path> claimOutputs() {
        std::map<Path, std::pair<const std::string, Ledger::Entry>*> makers;
        std::set<Path> outputs;
        for (auto& [file, ledger] : ledgers_) {
            for (auto& job : ledger.jobs) {
                for (const Path& output : job.second.footprint.outputs) {
                    if (outputs.insert(output).second) {
                        makers[output] = &job;
                        continue;
                    }
                    // A third maker is paired with the first one again: A, B and C give one
                    // message for A and B and one for A and C.
                    auto& rival = *makers[output];
                    rival.second.codeStamp = job.second.codeStamp = "";
                    report_.errors.insert(
                        fmt::format("{} and {} both make {}", rival.first, job.first, output.string()));
                }
            }
        }
        return outputs;
    }

    void removeStaleOutputs(const std::set<Path>& current) const {
        for (const Path& output : formerOutputs_) {
            if (!current.contains(output)) {
                fs::remove(options_.output / output);
            }
        }
    }

    void saveLedgers() const {
        for (const auto& [file, ledger] : ledgers_) {
            ledger.save(file);
        }
    }

    const BakeOptions& options_;
    std::map<Path, Ledger> ledgers_;
    std::set<Path> formerOutputs_;
    std::vector<Task> tasks_;
    std::mutex mutex_; ///< guards the report, the ledgers and the count while the tasks run
    std::size_t done_ = 0;
    BakeReport report_;
};

} // namespace

BakeReport bakeStages(std::span<const Stage> stages, const BakeOptions& options) {
    return Bakery(options).bake(stages);
}

} // namespace vrombo::bake
