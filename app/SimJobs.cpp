/*
 * Splits a planned series of fights over forked processes and gathers the results over one pipe
 * per process. Each worker sends a finished fight as one line of text; the parent polls the pipes,
 * puts the lines together and stores each result at its index in the series. The plan is made
 * before the fork, so parent and workers agree on the indexes. A series counts as played only when
 * each index has been reported and each worker has ended with status 0.
 */
#include "app/SimJobs.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "engine/files/DataDirectory.h"

namespace {

// One finished fight as a worker sends it back: its index in the series and its result.
std::string Encode(size_t index, const content::SimFightRecord& record) {
    // Decode reads these fields back by position, so the two lists must change together. The error
    // stays last because it may contain spaces.
    const content::SimFightResult& r = record.result;
    std::ostringstream line;
    line << index << ' ' << r.ok << ' ' << r.playerWon << ' ' << r.decided << ' ' << r.frames << ' ' << r.playerHP << ' '
         << r.npcHP << ' ' << r.opponentsBeaten << ' ' << r.firstNpc << ' ' << r.firstNpcAiRow << ' ' << r.stateHash
         << ' ' << record.setup.match.npc << ' ' << record.npcAiRow << ' ';
    // The error text ends the line; line breaks in it would split the record.
    std::string error = r.error;
    std::replace(error.begin(), error.end(), '\n', ' ');
    line << error << '\n';
    return line.str();
}

// Returns false for a line whose numbers cannot be read or whose index lies outside the series,
// and leaves `fights` and `seen` alone then. Otherwise the result, the opponent and its AI row are
// stored; the rest of the setup is what the parent put there.
bool Decode(const std::string& text, std::vector<content::SimFightRecord>& fights, std::vector<bool>& seen) {
    std::istringstream line(text);
    size_t index = 0;
    content::SimFightResult r;
    int npc = 0;
    int npcAiRow = 0;
    if (!(line >> index >> r.ok >> r.playerWon >> r.decided >> r.frames >> r.playerHP >> r.npcHP >> r.opponentsBeaten >>
          r.firstNpc >> r.firstNpcAiRow >> r.stateHash >> npc >> npcAiRow)) {
        return false;
    }
    if (index >= fights.size()) return false;
    // Drops the single space after the last number, so the error text comes back without a leading
    // blank.
    line.get();
    std::getline(line, r.error);
    fights[index].result = std::move(r);
    fights[index].setup.match.npc = npc;
    fights[index].npcAiRow = npcAiRow;
    seen[index] = true;
    return true;
}

// A pipe may take only part of the text: if 50 of 120 bytes go through, the next round sends the
// remaining 70. A write interrupted by a signal is tried again.
bool WriteAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// A worker: plays fights job, job + jobs, ... and writes each as it ends. Never returns.
[[noreturn]] void Work(const std::vector<content::SimFightSetup>& setups, int job, int jobs, int fd,
                       const std::filesystem::path& dataDir) {
    int status = 0;
    if (const auto r = engine::DataDirectory::SetRoot(dataDir / ("job-" + std::to_string(job))); !r.ok) {
        status = 1;
    } else {
        // With 10 fights and 4 jobs, job 1 plays fights 1, 5 and 9. No two jobs share an index, so
        // the workers need not talk to each other.
        for (size_t i = static_cast<size_t>(job); i < setups.size(); i += static_cast<size_t>(jobs)) {
            if (!WriteAll(fd, Encode(i, content::SimRunner::PlayFresh(setups[i])))) {
                status = 1;
                break;
            }
        }
    }
    ::close(fd);
    // No exit handlers: the parent's buffers and files are not this process's to flush.
    ::_exit(status);
}

}  // namespace

content::SimReport RunSimJobs(const content::SimOptions& options, int jobs, const std::filesystem::path& dataDir,
                              const content::SimRunner::Progress& progress) {
    if (jobs <= 1) return content::SimRunner::Run(options, progress);
    content::SimReport report;
    const std::vector<content::SimFightSetup> setups = content::SimRunner::Plan(options, report.error);
    if (!report.error.empty()) return report;
    // No more workers than fights: 3 fights with 8 jobs start 3 processes.
    jobs = std::min<int>(jobs, static_cast<int>(std::max<size_t>(setups.size(), 1)));

    std::vector<content::SimFightRecord> fights(setups.size());
    for (size_t i = 0; i < setups.size(); ++i) fights[i].setup = setups[i];
    std::vector<bool> seen(setups.size(), false);

    // A fork copies text still waiting in the output buffers, and a child could then print it a
    // second time.
    std::fflush(stdout);
    std::fflush(stderr);
    struct Worker {
        pid_t pid = -1;
        int fd = -1;
        std::string pending;  // the part of a line read so far
    };
    std::vector<Worker> workers;
    for (int job = 0; job < jobs; ++job) {
        int fds[2];
        if (::pipe(fds) != 0) {
            report.error = "cannot start a worker: no pipe";
            break;
        }
        const pid_t pid = ::fork();
        if (pid < 0) {
            ::close(fds[0]);
            ::close(fds[1]);
            report.error = "cannot start a worker process";
            break;
        }
        if (pid == 0) {
            ::close(fds[0]);
            // The child inherits the parent's reading ends of the earlier workers' pipes and has
            // no use for them.
            for (const Worker& w : workers) ::close(w.fd);
            Work(setups, job, jobs, fds[1], dataDir);
        }
        ::close(fds[1]);
        // The parent has closed its writing end by now. If it stayed open, here or in a worker
        // forked later, the read below would not see the end of the pipe and the loop would not
        // finish.
        workers.push_back({pid, fds[0], {}});
    }
    // Every worker is read as it writes, so none waits on a full pipe; results land at their index.
    int done = 0;
    bool damaged = false;
    std::vector<pollfd> open;
    // Entry k belongs to worker k. A finished pipe is marked with -1, which poll skips, instead of
    // being erased, so the two lists stay in step.
    for (const Worker& w : workers) open.push_back({w.fd, POLLIN, 0});
    size_t live = open.size();
    char buffer[4096];
    while (live > 0) {
        if (::poll(open.data(), open.size(), -1) < 0) {
            if (errno == EINTR) continue;
            damaged = true;
            break;
        }
        for (size_t k = 0; k < open.size(); ++k) {
            if (open[k].fd < 0 || open[k].revents == 0) continue;
            const ssize_t n = ::read(open[k].fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                ::close(open[k].fd);
                open[k].fd = -1;
                --live;
                continue;
            }
            std::string& pending = workers[k].pending;
            pending.append(buffer, static_cast<size_t>(n));
            // One read may bring several lines or stop in the middle of one. Whole lines are
            // decoded and cut off, and the remainder waits for the next read.
            for (size_t end = pending.find('\n'); end != std::string::npos; end = pending.find('\n')) {
                if (!Decode(pending.substr(0, end), fights, seen)) damaged = true;
                pending.erase(0, end + 1);
                ++done;
                if (progress) progress(std::min(done, static_cast<int>(setups.size())), static_cast<int>(setups.size()));
            }
        }
    }
    for (size_t k = 0; k < workers.size(); ++k) {
        // A pipe is still open here only after poll has failed. Closing it first keeps a worker
        // from blocking on a full pipe while the parent waits for it.
        if (open[k].fd >= 0) ::close(open[k].fd);
        int status = 0;
        while (::waitpid(workers[k].pid, &status, 0) < 0 && errno == EINTR) {
        }
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) damaged = true;
    }
    // When a worker could not be started, the ones already running have been read out and waited
    // for, and that first error is the one reported.
    if (!report.error.empty()) return report;
    if (damaged || std::find(seen.begin(), seen.end(), false) != seen.end()) {
        report.error = "a worker process stopped before its fights were played";
        return report;
    }
    return content::SimRunner::Summarize(std::move(fights));
}
