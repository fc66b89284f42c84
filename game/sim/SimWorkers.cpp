#include "game/sim/SimWorkers.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <string>
#include <utility>

#include "engine/files/DataDirectory.h"
#include "game/sim/SimRunner.h"
#include "game/sim/SimWorld.h"

namespace content {
namespace {

// One fight's result on the pipe from a worker: its index, then the fields of the record that the
// fight decided (the set-up is the parent's own), each a little-endian 64-bit value or a string
// with its length first.
class Packet {
public:
    void Put(std::int64_t value) {
        for (int b = 0; b < 8; ++b) bytes_.push_back(static_cast<char>((static_cast<std::uint64_t>(value) >> (8 * b)) & 0xff));
    }
    void Put(const std::string& text) {
        Put(static_cast<std::int64_t>(text.size()));
        bytes_ += text;
    }
    // The packet with its length in front.
    std::string Framed() const {
        Packet framed;
        framed.Put(static_cast<std::int64_t>(bytes_.size()));
        return framed.bytes_ + bytes_;
    }

private:
    std::string bytes_;
};

class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}
    bool Get(std::int64_t& value) {
        if (bytes_.size() - at_ < 8) return false;
        std::uint64_t v = 0;
        for (int b = 0; b < 8; ++b) v |= static_cast<std::uint64_t>(static_cast<unsigned char>(bytes_[at_ + b])) << (8 * b);
        at_ += 8;
        value = static_cast<std::int64_t>(v);
        return true;
    }
    bool Get(int& value) {
        std::int64_t v = 0;
        if (!Get(v)) return false;
        value = static_cast<int>(v);
        return true;
    }
    bool Get(bool& value) {
        std::int64_t v = 0;
        if (!Get(v)) return false;
        value = v != 0;
        return true;
    }
    bool Get(std::string& text) {
        std::int64_t size = 0;
        if (!Get(size) || size < 0 || static_cast<std::uint64_t>(size) > bytes_.size() - at_) return false;
        text.assign(bytes_.substr(at_, static_cast<size_t>(size)));
        at_ += static_cast<size_t>(size);
        return true;
    }
    bool done() const { return at_ == bytes_.size(); }

private:
    std::string_view bytes_;
    size_t at_ = 0;
};

std::string Encode(int index, const SimFightRecord& record) {
    const SimFightResult& r = record.result;
    Packet p;
    p.Put(index);
    p.Put(r.ok);
    p.Put(r.error);
    p.Put(r.playerWon);
    p.Put(r.decided);
    p.Put(r.frames);
    p.Put(r.playerHP);
    p.Put(r.npcHP);
    p.Put(r.opponentsBeaten);
    p.Put(r.firstNpc);
    p.Put(r.firstNpcAiRow);
    p.Put(static_cast<std::int64_t>(r.stateHash));
    p.Put(record.npcAiRow);
    p.Put(record.setup.match.npc);
    return p.Framed();
}

bool Decode(std::string_view bytes, int& index, SimFightRecord& record) {
    Reader in(bytes);
    SimFightResult& r = record.result;
    std::int64_t hash = 0;
    const bool read = in.Get(index) && in.Get(r.ok) && in.Get(r.error) && in.Get(r.playerWon) && in.Get(r.decided) &&
                      in.Get(r.frames) && in.Get(r.playerHP) && in.Get(r.npcHP) && in.Get(r.opponentsBeaten) &&
                      in.Get(r.firstNpc) && in.Get(r.firstNpcAiRow) && in.Get(hash) && in.Get(record.npcAiRow) &&
                      in.Get(record.setup.match.npc);
    r.stateHash = static_cast<std::uint64_t>(hash);
    return read && in.done();
}

bool WriteAll(int fd, const std::string& bytes) {
    size_t at = 0;
    while (at < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + at, bytes.size() - at);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        at += static_cast<size_t>(n);
    }
    return true;
}

// The worker's whole life: its fights, one packet each, then out without running the parent's
// exit handlers (they belong to the parent's world).
[[noreturn]] void Work(const SimWorkers::SetupOf& setupOf, int total, int first, int stride, int fd, int worker) {
    int status = 0;
    const std::filesystem::path ownData = engine::DataDirectory::Root() / ("worker-" + std::to_string(worker));
    if (const auto r = engine::DataDirectory::SetRoot(ownData); !r.ok) {
        SimFightRecord failed;
        failed.result.error = "worker " + std::to_string(worker) + " has no data folder: " + r.error;
        WriteAll(fd, Encode(first, failed));
        ::_exit(1);
    }
    // One world for all of this worker's fights, reset between them.
    SimWorld world;
    for (int i = first; i < total; i += stride) {
        SimFightRecord record;
        try {
            record = world.Play(setupOf(i));
        } catch (const std::exception& e) {
            record.setup = setupOf(i);
            record.result.ok = false;
            record.result.error = std::string("the fight stopped: ") + e.what();
        }
        if (!WriteAll(fd, Encode(i, record))) {
            status = 1;
            break;
        }
        if (!record.result.ok) break;
    }
    ::close(fd);
    ::_exit(status);
}

std::string HowItEnded(int status) {
    if (WIFSIGNALED(status)) return "its worker process was stopped by signal " + std::to_string(WTERMSIG(status));
    if (WIFEXITED(status)) return "its worker process ended (status " + std::to_string(WEXITSTATUS(status)) + ") before it";
    return "its worker process ended before it";
}

struct Worker {
    pid_t pid = -1;
    int fd = -1;
    std::string buffer;
};

}  // namespace

std::vector<SimFightRecord> SimWorkers::Play(int total, const SetupOf& setupOf, int jobs, const Progress& progress) {
    total = std::max(0, total);
    std::vector<SimFightRecord> records(static_cast<size_t>(total));
    std::vector<bool> arrived(static_cast<size_t>(total), false);
    int done = 0;
    if (total == 0) return records;
    records[0] = SimRunner::PlayFresh(setupOf(0));
    records[0].result.input = {};
    arrived[0] = true;
    if (progress) progress(++done, total);
    if (!records[0].result.ok) {
        records.resize(1);
        return records;
    }

    std::vector<Worker> workers;
    std::string startError;
    for (int w = 0; w < jobs && 1 + w < total; ++w) {
        int fds[2];
        if (::pipe(fds) != 0) {
            startError = std::string("no pipe for a worker: ") + std::strerror(errno);
            break;
        }
        std::fflush(nullptr);  // nothing buffered is written twice
        const pid_t pid = ::fork();
        if (pid < 0) {
            startError = std::string("no worker process: ") + std::strerror(errno);
            ::close(fds[0]);
            ::close(fds[1]);
            break;
        }
        if (pid == 0) {
            ::close(fds[0]);
            for (const Worker& other : workers) ::close(other.fd);
            Work(setupOf, total, 1 + w, jobs, fds[1], w);
        }
        ::close(fds[1]);
        workers.push_back(Worker{pid, fds[0], {}});
    }
    // Fights of a worker that could not be started fail with the reason.
    const int started = static_cast<int>(workers.size());

    std::vector<pollfd> polls;
    std::vector<Worker*> polled;
    while (true) {
        polls.clear();
        polled.clear();
        for (Worker& w : workers) {
            if (w.fd < 0) continue;
            polls.push_back(pollfd{w.fd, POLLIN, 0});
            polled.push_back(&w);
        }
        if (polls.empty()) break;
        if (::poll(polls.data(), polls.size(), -1) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        for (size_t p = 0; p < polls.size(); ++p) {
            if (polls[p].revents == 0) continue;
            Worker& w = *polled[p];
            char chunk[4096];
            const ssize_t n = ::read(w.fd, chunk, sizeof chunk);
            if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
            if (n <= 0) {
                ::close(w.fd);
                w.fd = -1;
                continue;
            }
            w.buffer.append(chunk, static_cast<size_t>(n));
            while (w.buffer.size() >= 8) {
                Reader head(std::string_view(w.buffer).substr(0, 8));
                std::int64_t size = 0;
                head.Get(size);
                if (size < 0 || w.buffer.size() - 8 < static_cast<std::uint64_t>(size)) break;
                int index = -1;
                SimFightRecord record;
                if (Decode(std::string_view(w.buffer).substr(8, static_cast<size_t>(size)), index, record) && index > 0 &&
                    index < total && !arrived[static_cast<size_t>(index)]) {
                    const int npc = record.setup.match.npc;
                    record.setup = setupOf(index);
                    record.setup.match.npc = npc;
                    records[static_cast<size_t>(index)] = std::move(record);
                    arrived[static_cast<size_t>(index)] = true;
                    if (progress) progress(++done, total);
                }
                w.buffer.erase(0, 8 + static_cast<size_t>(size));
            }
        }
    }
    std::vector<std::string> endings(workers.size());
    for (size_t w = 0; w < workers.size(); ++w) {
        int status = 0;
        while (::waitpid(workers[w].pid, &status, 0) < 0 && errno == EINTR) {
        }
        endings[w] = HowItEnded(status);
    }
    for (int i = 1; i < total; ++i) {
        if (arrived[static_cast<size_t>(i)]) continue;
        const int w = (i - 1) % jobs;
        records[static_cast<size_t>(i)].setup = setupOf(i);
        records[static_cast<size_t>(i)].result.ok = false;
        records[static_cast<size_t>(i)].result.error = w < started ? endings[static_cast<size_t>(w)] : startError;
    }
    // A fight missing after a failed one was never played: the series stops at the first failure.
    return records;
}

}  // namespace content
