/*
 * Runs a private pulseaudio whose sink writes raw samples to a FIFO in a scratch folder. A thread
 * reads the FIFO and stores, for each block of BlockMs, its arrival time and loudest sample; the
 * query methods poll that list. FLock guards the list and the stop flag, which are shared with the
 * thread. When the start fails, FProblem holds the reason. Destruction stops the server first,
 * then the thread, and removes the folder last.
 */
#include "tests/support/SoundServer.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr const char* Program = "pulseaudio";
constexpr int Rate = 48000;
constexpr int Channels = 2;
// The last factor is the two bytes of an s16 sample. A BlockMs of 10, for example, would give 480
// frames, or 1920 bytes.
constexpr size_t BlockBytes = size_t(Rate) * TSoundServer::BlockMs / 1000 * Channels * 2;
// How long a loaded machine may take to bring the server up, and to stop it.
constexpr auto StartWait = std::chrono::seconds(20);
constexpr auto StopWait = std::chrono::seconds(5);
constexpr int PollMs = 50;

bool OnPath(const std::string& Name) {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "";
    // For "/a:/b" the pieces start at 0 and 3. The last piece ends at the text's size, so the next
    // start of 6 is past it and the loop ends.
    for (size_t start = 0; start <= dirs.size();) {
        const size_t end = std::min(dirs.find(':', start), dirs.size());
        if (::access((dirs.substr(start, end - start) + "/" + Name).c_str(), X_OK) == 0)
            return true;
        start = end + 1;
    }
    return false;
}

void WriteText(const std::string& Path, const std::string& Text) {
    std::ofstream(Path) << Text;
}

} // namespace

TSoundServer::TSoundServer() {
    if (!OnPath(Program)) {
        // Set before anything is created, so a missing program leaves no folder behind.
        FProblem = TSoundServerMissing;
        return;
    }
    const char* tmp = std::getenv("TMPDIR");
    // An empty TMPDIR counts as unset. mkdtemp writes the final name over the X characters, so the
    // pattern must be a writable string.
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/cbg-sound-XXXXXX";
    if (!::mkdtemp(pattern.data())) {
        FProblem = "cannot make a scratch folder: " + std::string(std::strerror(errno));
        return;
    }
    FFolder = pattern;
    FRun = FFolder + "/run";
    FFifo = FRun + "/record.fifo";
    std::filesystem::create_directories(FFolder + "/home/.config/pulse");
    std::filesystem::create_directory(FRun);
    std::filesystem::permissions(FRun, std::filesystem::perms::owner_all);
    // The sink's rate, so that nothing is resampled on the way.
    WriteText(FFolder + "/home/.config/pulse/daemon.conf",
              "default-sample-rate = " + std::to_string(Rate) + "\n");
    FRunning = Start();
}

bool TSoundServer::Start() {
    const std::string home = FFolder + "/home";
    const std::vector<std::string> args = {
        Program,
        "-n",
        "--daemonize=no",
        "--exit-idle-time=-1",
        "--use-pid-file=no",
        "--system=no",
        "--disable-shm=yes",
        "--high-priority=no",
        "--realtime=no",
        "--log-target=file:" + FFolder + "/server.log",
        "--load=module-native-protocol-unix auth-anonymous=1 socket=" + FRun + "/native",
        "--load=module-pipe-sink sink_name=record format=s16le rate=" + std::to_string(Rate) +
            " channels=" + std::to_string(Channels) +
            " use_system_clock_for_timing=yes file=" + FFifo};
    // Nothing of the real session: no bus, no display, its own folders.
    const std::vector<std::string> env = {
        "HOME=" + home, "XDG_CONFIG_HOME=" + home + "/.config", "XDG_RUNTIME_DIR=" + FRun,
        "PATH=" + std::string(std::getenv("PATH") ? std::getenv("PATH") : ""),
        "DBUS_SESSION_BUS_ADDRESS=unix:path=" + FRun + "/no-session-bus"};
    // The arrays are built before the fork, so the child has little to do before exec. They point
    // into args and env, which must not change or go away until then.
    std::vector<char*> argv, envp;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    for (const std::string& e : env)
        envp.push_back(const_cast<char*>(e.c_str()));
    argv.push_back(nullptr);
    envp.push_back(nullptr);

    // Taken before the fork for the child to compare with: if the test died before prctl took
    // effect, no death signal would come, and only a changed parent shows it.
    const pid_t parent = ::getpid();
    FPid = ::fork();
    if (FPid < 0) {
        FProblem = "cannot start pulseaudio: " + std::string(std::strerror(errno));
        return false;
    }
    if (FPid == 0) {
        // The server goes with the test, even if the test dies.
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != parent)
            ::_exit(127);
        ::execvpe(Program, argv.data(), envp.data());
        ::_exit(127);
    }

    // Up once its sink's FIFO can be read and gives samples.
    const auto deadline = TClock::now() + StartWait;
    int fd = -1;
    while (TClock::now() < deadline) {
        int status;
        if (::waitpid(FPid, &status, WNOHANG) == FPid) {
            // The process is already reaped, so its number must not be signalled by the
            // destructor.
            FPid = -1;
            FProblem = "pulseaudio ended at its start; see its log in " + FFolder;
            return false;
        }
        // A nonblocking open for reading succeeds even with no writer yet. The descriptor stays
        // nonblocking for Record.
        if (std::filesystem::exists(FFifo) &&
            (fd = ::open(FFifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)) >= 0)
            break;
        ::poll(nullptr, 0, PollMs);
    }
    if (fd < 0) {
        // FPid stays set, so the destructor still stops the server.
        FProblem = "pulseaudio made no sink within " + std::to_string(StartWait.count()) + " s";
        return false;
    }
    // The thread takes over the descriptor and closes it when it ends.
    FRecorder = std::thread([this, fd] { Record(fd); });
    std::unique_lock guard(FLock);
    while (FBlocks.empty() && TClock::now() < deadline) {
        // The lock is released during the pause, or Record could not add the block being waited
        // for.
        guard.unlock();
        ::poll(nullptr, 0, PollMs);
        guard.lock();
    }
    if (FBlocks.empty()) {
        FProblem = "pulseaudio's sink gave no samples";
        return false;
    }
    return true;
}

TSoundServer::~TSoundServer() {
    if (FPid > 0) {
        ::kill(FPid, SIGTERM);
        const auto deadline = TClock::now() + StopWait;
        int status;
        // Zero means the server is still running; it is reaped here once it has ended.
        while (::waitpid(FPid, &status, WNOHANG) == 0) {
            if (TClock::now() > deadline) {
                ::kill(FPid, SIGKILL);
                ::waitpid(FPid, &status, 0);
                break;
            }
            ::poll(nullptr, 0, PollMs / 5);
        }
    }
    {
        // Record looks at the flag on every turn and waits at most PollMs for data, so the join
        // below is short.
        std::lock_guard guard(FLock);
        FStop = true;
    }
    // There is no thread to join when the start failed before the sink was opened.
    if (FRecorder.joinable())
        FRecorder.join();
    if (!FFolder.empty()) {
        // With an error code remove_all reports file system errors without throwing, which a
        // destructor must not do.
        std::error_code ignored;
        std::filesystem::remove_all(FFolder, ignored);
    }
}

void TSoundServer::Record(int Fd) {
    std::vector<char> block(BlockBytes);
    size_t filled = 0;
    for (;;) {
        {
            std::lock_guard guard(FLock);
            if (FStop)
                break;
        }
        pollfd p{Fd, POLLIN, 0};
        // A timeout goes back to the top, where the stop flag is checked.
        if (::poll(&p, 1, PollMs) <= 0)
            continue;
        // Asks only for what the block still lacks, so a short read is completed by later ones and
        // the buffer cannot overflow.
        const ssize_t n = ::read(Fd, block.data() + filled, BlockBytes - filled);
        // At end of file poll returns at once, so without a pause this loop would spin.
        if (n == 0) {
            // The server closed its end: nothing more comes.
            ::poll(nullptr, 0, PollMs);
            continue;
        }
        if (n < 0)
            continue;
        filled += size_t(n);
        if (filled < BlockBytes)
            continue;
        filled = 0;
        int peak = 0;
        for (size_t i = 0; i + 1 < BlockBytes; i += 2) {
            // The low byte comes first: bytes 0x00 0x80 make 0x8000, which is -32768. Widening to
            // int before abs lets that value become 32768. Both channels feed the same peak.
            const auto s = static_cast<int16_t>(uint16_t(uint8_t(block[i])) |
                                                uint16_t(uint8_t(block[i + 1]) << 8));
            peak = std::max(peak, std::abs(int(s)));
        }
        std::lock_guard guard(FLock);
        FBlocks.push_back({TClock::now(), peak});
    }
    ::close(Fd);
}

// Returns a copy, so callers can go through the blocks without holding the lock.
std::vector<TSoundServer::TBlock> TSoundServer::BlocksAfter(TClock::time_point From) const {
    std::lock_guard guard(FLock);
    std::vector<TBlock> after;
    for (const TBlock& b : FBlocks)
        if (b.Arrived >= From)
            after.push_back(b);
    return after;
}

std::optional<TSoundServer::TClock::time_point> TSoundServer::WaitForSound(TClock::time_point From,
                                                                           int TimeoutMs) const {
    const auto deadline = TClock::now() + std::chrono::milliseconds(TimeoutMs);
    for (;;) {
        // The blocks are searched before the clock is checked, so even a timeout of 0 looks once.
        for (const TBlock& b : BlocksAfter(From))
            if (b.Peak >= SoundPeak)
                return b.Arrived;
        if (TClock::now() > deadline)
            return std::nullopt;
        ::poll(nullptr, 0, BlockMs);
    }
}

int TSoundServer::SoundLengthMs(TClock::time_point From, int GapMs) const {
    // Until the sound has ended, or the server stopped writing.
    const auto deadline = TClock::now() + StartWait;
    for (;;) {
        // Each turn counts again from the first block. Quiet before the sound is ignored, and a
        // short gap is added only once sound follows it. With 10 ms blocks and a GapMs of 30, two
        // loud, one quiet, one loud and three quiet blocks give 40 ms. If no sound comes, the
        // result is 0 after the deadline.
        int length = 0, gap = 0;
        bool begun = false;
        for (const TBlock& b : BlocksAfter(From)) {
            if (b.Peak >= SoundPeak) {
                begun = true;
                length += gap + BlockMs;
                gap = 0;
            } else if (begun && (gap += BlockMs) >= GapMs) {
                return length;
            }
        }
        if (TClock::now() > deadline)
            return length;
        ::poll(nullptr, 0, BlockMs);
    }
}

void TSoundServer::WaitUntilRecorded(TClock::time_point To) const {
    // A server that stopped writing ends the wait too.
    const auto deadline = To + StartWait;
    while (TClock::now() < deadline) {
        {
            std::lock_guard guard(FLock);
            // Blocks are stored in order of arrival, so checking the last one is enough.
            if (!FBlocks.empty() && FBlocks.back().Arrived >= To)
                return;
        }
        ::poll(nullptr, 0, BlockMs);
    }
}

int TSoundServer::PeakBetween(TClock::time_point From, TClock::time_point To) const {
    // Without this wait, blocks still on their way would be missing from the peak.
    WaitUntilRecorded(To);
    int peak = 0;
    for (const TBlock& b : BlocksAfter(From))
        if (b.Arrived <= To)
            peak = std::max(peak, b.Peak);
    return peak;
}

bool TSoundServer::SilentBetween(TClock::time_point From, TClock::time_point To) const {
    return PeakBetween(From, To) < SilencePeak;
}
