/*
 * Spreads a series of fights over forked processes and gathers the records in the parent. Play
 * runs fight 0 itself, sets up the shared deal and forks; each child stays in Work, taking indices
 * from the deal and writing length-prefixed packets to its own pipe. The parent polls the pipes,
 * cuts the byte streams back into packets and files the records by index, so the order of arrival
 * does not matter. Once the pipes have closed it reaps the children and uses the deal's owners to
 * explain the fights that have no record.
 */
#include "game/sim/SimWorkers.h"

#include <poll.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <new>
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
        // Lowest byte first: 258 goes out as 2, 1 and six zeros, and -1 as eight 0xff bytes. The
        // unsigned cast keeps the shift from dragging the sign along.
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

// Takes a packet's body apart in the order it was put together. The target's type picks the
// overload, so a field must be read as the kind it was written: a number or a string. It only
// views the bytes, which must outlive it.
class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}
    bool Get(std::int64_t& value) {
        // at_ never passes the end, so the subtraction cannot wrap.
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
        // The length is checked against what is left before it is used, so a cut-off or negative
        // length fails the read instead of reaching past the body.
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

// The order of the fields here is the format: Decode must read the same fields in the same order,
// so a field added to one goes into the other at the same place.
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
    // The && chain reads from left to right and stops at the first field that fails, which may
    // leave the record partly filled; it counts only when true is returned.
    const bool read = in.Get(index) && in.Get(r.ok) && in.Get(r.error) && in.Get(r.playerWon) && in.Get(r.decided) &&
                      in.Get(r.frames) && in.Get(r.playerHP) && in.Get(r.npcHP) && in.Get(r.opponentsBeaten) &&
                      in.Get(r.firstNpc) && in.Get(r.firstNpcAiRow) && in.Get(hash) && in.Get(record.npcAiRow) &&
                      in.Get(record.setup.match.npc);
    r.stateHash = static_cast<std::uint64_t>(hash);
    // Bytes left over mean a different layout, so they fail the packet too.
    return read && in.done();
}

// A pipe may accept just part of a long packet, so the write goes on from where it stopped. A
// signal in between is retried; another error gives false with part of the packet possibly sent.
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

// The index a worker's closing packet carries instead of a fight's: what the worker spent.
constexpr int kTimesPacket = -1;

// Seconds travel as whole microseconds, since a packet holds integers: 1.25 s is sent as 1250000,
// and anything below a microsecond is cut off.
std::string EncodeTimes(const SimWorkerTimes& times) {
    Packet p;
    p.Put(kTimesPacket);
    p.Put(times.fights);
    p.Put(static_cast<std::int64_t>(times.cpuSeconds * 1e6));
    p.Put(static_cast<std::int64_t>(times.wallSeconds * 1e6));
    p.Put(static_cast<std::int64_t>(times.bootSeconds * 1e6));
    return p.Framed();
}

bool DecodeTimes(std::string_view bytes, SimWorkerTimes& times) {
    Reader in(bytes);
    int index = 0;
    std::int64_t cpu = 0, wall = 0, boot = 0;
    // A fight's packet fails at the index test, before times is touched, so the parent can try
    // this decoder first on whatever arrives.
    if (!(in.Get(index) && index == kTimesPacket && in.Get(times.fights) && in.Get(cpu) && in.Get(wall) && in.Get(boot) &&
          in.done())) {
        return false;
    }
    times.cpuSeconds = static_cast<double>(cpu) * 1e-6;
    times.wallSeconds = static_cast<double>(wall) * 1e-6;
    times.bootSeconds = static_cast<double>(boot) * 1e-6;
    return true;
}

double Seconds(const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; }

double CpuSecondsOfThisProcess() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
}

// The fights are dealt out as the workers ask for them, through a page the workers share: a
// worker slowed down (a loaded machine, a long survival run) takes fewer, and none waits for
// another's share. Who took each fight is written down, so a fight whose worker died is
// reported with how that worker ended.
class SharedDeal {
public:
    // Must be built before the first fork: the children share these pages because they inherit the
    // mapping. `first` is the first index to deal; those below it keep the owner -1.
    SharedDeal(int total, int first) : total_(total) {
        bytes_ = sizeof(Header) + sizeof(std::atomic<std::int32_t>) * static_cast<size_t>(std::max(total, 1));
        void* page = ::mmap(nullptr, bytes_, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        // header_ stays null, which is how ok() reports the failure; the other methods need a
        // mapped page.
        if (page == MAP_FAILED) return;
        header_ = new (page) Header{};
        header_->next.store(first);
        header_->stop.store(0);
        // The owners follow the header in the same mapping, one slot for each fight.
        owners_ = reinterpret_cast<std::atomic<std::int32_t>*>(static_cast<char*>(page) + sizeof(Header));
        for (int i = 0; i < total; ++i) new (&owners_[i]) std::atomic<std::int32_t>(-1);
    }
    ~SharedDeal() {
        if (header_) ::munmap(header_, bytes_);
    }
    SharedDeal(const SharedDeal&) = delete;
    SharedDeal& operator=(const SharedDeal&) = delete;

    bool ok() const { return header_ != nullptr; }
    // The next fight for this worker, or -1 when none is left (or a fight failed).
    int Take(int worker) {
        if (header_->stop.load()) return -1;
        // The atomic add gives each caller a different index without a lock. With 4 fights
        // starting at 1, three calls get 1, 2 and 3 and the next gets 4, which is past the end.
        // The counter may go on growing after that.
        const int index = header_->next.fetch_add(1);
        if (index >= total_) return -1;
        // Written before the fight is played, so the parent can still read it if this process dies
        // during the fight.
        owners_[index].store(worker);
        return index;
    }
    // A fight failed: the others take no more.
    void Stop() { header_->stop.store(1); }
    // The worker that took the fight, or -1 when nobody did.
    int OwnerOf(int index) const { return owners_[index].load(); }

private:
    struct Header {
        std::atomic<std::int32_t> next;
        std::atomic<std::int32_t> stop;
    };
    static_assert(std::atomic<std::int32_t>::is_always_lock_free, "the deal is shared between processes");
    int total_;
    size_t bytes_ = 0;
    Header* header_ = nullptr;
    std::atomic<std::int32_t>* owners_ = nullptr;
};

// The worker's whole life: fights taken from the deal, one packet each, then what it spent, and
// out without running the parent's exit handlers (they belong to the parent's world).
[[noreturn]] void Work(const SimWorkers::SetupOf& setupOf, SharedDeal& deal, int fd, int worker) {
    const auto started = std::chrono::steady_clock::now();
    const double cpuAtStart = CpuSecondsOfThisProcess();
    auto since = [&started] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count(); };
    int status = 0;
    SimWorkerTimes times;
    // The root is still the parent's here, so worker 0 gets "worker-0" below it. This has to come
    // before the world plays, or the workers' saves would share one folder.
    const std::filesystem::path ownData = engine::DataDirectory::Root() / ("worker-" + std::to_string(worker));
    if (const auto r = engine::DataDirectory::SetRoot(ownData); !r.ok) {
        // An error can reach the parent only as a fight's result, so one fight is taken to carry
        // it. If none is left there is nothing to report on.
        const int index = deal.Take(worker);
        deal.Stop();
        if (index >= 0) {
            SimFightRecord failed;
            failed.result.error = "worker " + std::to_string(worker) + " has no data folder: " + r.error;
            WriteAll(fd, Encode(index, failed));
        }
        ::_exit(1);
    }
    // One world for all of this worker's fights, reset between them.
    SimWorld world;
    for (int i = deal.Take(worker); i >= 0; i = deal.Take(worker)) {
        SimFightRecord record;
        try {
            record = world.Play(setupOf(i));
        } catch (const std::exception& e) {
            // The exception left the record at its defaults, so the set-up is made again for it.
            record.setup = setupOf(i);
            record.result.ok = false;
            record.result.error = std::string("the fight stopped: ") + e.what();
        }
        // Taken once, after the first fight, so it covers that fight as well as the boot.
        if (times.fights == 0) times.bootSeconds = since();
        ++times.fights;
        // Sent before the result is looked at, so a failed fight reaches the parent too. If the
        // write fails, playing on would be wasted and the worker ends with status 1.
        if (!WriteAll(fd, Encode(i, record))) {
            status = 1;
            break;
        }
        if (!record.result.ok) {
            deal.Stop();
            break;
        }
    }
    times.wallSeconds = since();
    times.cpuSeconds = CpuSecondsOfThisProcess() - cpuAtStart;
    // Closes the stream on each way out of the loop, even when the worker got no fight; its boot
    // time is then 0.
    WriteAll(fd, EncodeTimes(times));
    ::close(fd);
    ::_exit(status);
}

// Turns a waitpid status into the error text of the fight the worker left behind, "it" being that
// fight. A worker killed by signal 9 gives "stopped by signal 9".
std::string HowItEnded(int status) {
    if (WIFSIGNALED(status)) return "its worker process was stopped by signal " + std::to_string(WTERMSIG(status));
    if (WIFEXITED(status)) return "its worker process ended (status " + std::to_string(WEXITSTATUS(status)) + ") before it";
    return "its worker process ended before it";
}

// The parent's end of one worker. fd goes back to -1 once the pipe has ended, and buffer holds
// received bytes that do not yet make a whole packet.
struct Worker {
    pid_t pid = -1;
    int fd = -1;
    std::string buffer;
};

}  // namespace

std::vector<SimFightRecord> SimWorkers::Play(int total, const SetupOf& setupOf, int jobs, const Progress& progress,
                                             std::vector<SimWorkerTimes>* workerTimes) {
    total = std::max(0, total);
    std::vector<SimFightRecord> records(static_cast<size_t>(total));
    std::vector<bool> arrived(static_cast<size_t>(total), false);
    int done = 0;
    // This return and the one after a failed first fight come before workerTimes is assigned, so
    // the caller's vector stays as it was.
    if (total == 0) return records;
    records[0] = SimRunner::PlayFresh(setupOf(0));
    // The workers' packets do not carry the input either, so all the records come back alike.
    records[0].result.input = {};
    arrived[0] = true;
    if (progress) progress(++done, total);
    if (!records[0].result.ok) {
        records.resize(1);
        return records;
    }

    SharedDeal deal(total, 1);
    std::vector<Worker> workers;
    std::string startError;
    if (!deal.ok()) startError = std::string("no shared page to deal the fights from: ") + std::strerror(errno);
    // No more workers than fights left: with 4 fights and 8 jobs, w runs over 0, 1 and 2.
    for (int w = 0; deal.ok() && w < jobs && 1 + w < total; ++w) {
        int fds[2];
        if (::pipe(fds) != 0) {
            // The workers already started still play the series; this text is used just for fights
            // that nobody took.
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
            // The child inherited the read ends of the earlier workers' pipes and has no use for
            // them.
            for (const Worker& other : workers) ::close(other.fd);
            // Does not return, so the child never runs the parent's code below.
            Work(setupOf, deal, fds[1], w);
        }
        ::close(fds[1]);
        // With the parent's write end closed, the pipe ends when its worker does, and later forks
        // inherit no copy that would hold it open. The worker's number w is also its position
        // here, which the owners rely on.
        workers.push_back(Worker{pid, fds[0], {}});
    }
    if (workerTimes) workerTimes->assign(workers.size(), SimWorkerTimes{});

    std::vector<pollfd> polls;
    // Runs parallel to polls. The pointers stay valid because workers no longer grows after the
    // forks.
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
            // A hang-up sets revents as well, and the read below then returns 0 for the end.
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
            // A read may bring part of a packet or several. A times packet is 8 + 40 bytes: with
            // 30 received, 22 of the 40 are there and the loop waits for more.
            while (w.buffer.size() >= 8) {
                Reader head(std::string_view(w.buffer).substr(0, 8));
                std::int64_t size = 0;
                head.Get(size);
                if (size < 0 || w.buffer.size() - 8 < static_cast<std::uint64_t>(size)) break;
                // A view into the buffer, so it must be used up before the erase below.
                const std::string_view body = std::string_view(w.buffer).substr(8, static_cast<size_t>(size));
                int index = -1;
                SimFightRecord record;
                SimWorkerTimes times;
                if (DecodeTimes(body, times)) {
                    if (workerTimes) (*workerTimes)[static_cast<size_t>(&w - workers.data())] = times;
                } else if (Decode(body, index, record) && index > 0 && index < total && !arrived[static_cast<size_t>(index)]) {
                    // Only the npc comes back from the worker, as the fight may have decided it;
                    // the rest of the set-up is made again here and must not overwrite it.
                    const int npc = record.setup.match.npc;
                    record.setup = setupOf(index);
                    record.setup.match.npc = npc;
                    records[static_cast<size_t>(index)] = std::move(record);
                    arrived[static_cast<size_t>(index)] = true;
                    if (progress) progress(++done, total);
                }
                // Dropped even when neither decoder took it, so the next packet starts at the
                // front.
                w.buffer.erase(0, 8 + static_cast<size_t>(size));
            }
        }
    }
    std::vector<std::string> endings(workers.size());
    // Reaping comes after the reading, because a worker blocked on a full pipe could not end.
    for (size_t w = 0; w < workers.size(); ++w) {
        int status = 0;
        while (::waitpid(workers[w].pid, &status, 0) < 0 && errno == EINTR) {
        }
        endings[w] = HowItEnded(status);
    }
    for (int i = 1; i < total; ++i) {
        if (arrived[static_cast<size_t>(i)]) continue;
        records[static_cast<size_t>(i)].setup = setupOf(i);
        records[static_cast<size_t>(i)].result.ok = false;
        // An owner means its worker ended before delivering. Without one, the fight was never
        // dealt: if fight 1 of 4 fails on a single worker, 2 and 3 still have owner -1 and get the
        // last text below.
        const int owner = deal.ok() ? deal.OwnerOf(i) : -1;
        if (owner >= 0 && owner < static_cast<int>(workers.size())) {
            records[static_cast<size_t>(i)].result.error = endings[static_cast<size_t>(owner)];
        } else if (!startError.empty()) {
            records[static_cast<size_t>(i)].result.error = startError;
        } else {
            records[static_cast<size_t>(i)].result.error = "not played: the workers stopped at a failed fight";
        }
    }
    // A fight missing after a failed one was never played: the series stops at the first failure.
    return records;
}

}  // namespace content
