// cbgsolve prove: the proof of a start position, over all cores. After
// player 1's move the work is split over player 2's replies, one thread
// each, sharing one table; after player 2's move it is one search. With a
// checkpoint folder it keeps there the table (every few minutes and when
// stopped), the replies done, and each proved reply's strategy, checked;
// a run started again on the folder goes on from there.

#include "tools/cbgsolve/SolveCommands.h"

#include "game/ProofChecker.h"
#include "game/ProofSearch.h"
#include "game/StrategyWriter.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <thread>

namespace {

using TClock = std::chrono::steady_clock;
namespace fs = std::filesystem;

constexpr double GiB = 1024.0 * 1024 * 1024;
// Also how often the watcher looks whether a checkpoint is due, so a save can come up to about
// this much later than --minutes says.
constexpr int ProgressSeconds = 60;
constexpr char TableFile[] = "table.bin";
constexpr char DoneFile[] = "done.txt";
constexpr char ProofFolder[] = "proofs";

// Shared by the signal handler, the workers, the search and the strategy writer. Nothing resets
// it: once set, the run winds down.
std::atomic<bool> StopRequested{false};

// Does no more than set the flag, since locking, printing or allocating is not allowed in a signal
// handler. The saving is left to the ordinary threads.
extern "C" void OnStopSignal(int) {
    StopRequested = true;
}

// The defaults prove the empty board on all cores with a 1 GB table and, as Checkpoint is empty,
// keep nothing on disk.
struct TOptions {
    std::vector<int> Moves;
    int Threads = int(std::max(1u, std::thread::hardware_concurrency()));
    double MemoryGb = 1;
    std::string Checkpoint;
    int Minutes = 20;
};

// Every option takes a value, so the arguments are read in pairs. The value is looked for before
// the name is examined.
TOptions ParseOptions(const std::vector<std::string>& Args) {
    TOptions O;
    for (size_t I = 0; I < Args.size(); ++I) {
        const std::string& A = Args[I];
        if (I + 1 >= Args.size())
            throw TUsageError("'" + A + "' needs a value");
        const std::string& V = Args[++I];
        if (A == "--moves") {
            O.Moves = ParseMoves(V);
        } else if (A == "--threads") {
            O.Threads = std::atoi(V.c_str());
            if (O.Threads < 1 || O.Threads > 1024)
                throw TUsageError("--threads takes 1..1024");
        } else if (A == "--memory") {
            O.MemoryGb = std::atof(V.c_str());
            // Phrased as "not inside the range" so that NaN, which atof can return and which fails
            // both comparisons, is refused too.
            if (!(O.MemoryGb >= 0.001 && O.MemoryGb <= 4096))
                throw TUsageError("--memory takes gigabytes, 0.001..4096");
        } else if (A == "--checkpoint") {
            O.Checkpoint = V;
        } else if (A == "--minutes") {
            O.Minutes = std::atoi(V.c_str());
            if (O.Minutes < 1)
                throw TUsageError("--minutes takes a whole number of minutes, 1 or more");
        } else {
            throw TUsageError("unknown option '" + A + "'");
        }
    }
    return O;
}

// Besides being printed, this text is the key of a job in the done file, which Resume compares
// literally. It must stay free of spaces, as Resume reads it as one word.
std::string MoveText(const std::vector<int>& Moves) {
    std::string T;
    for (const int M : Moves)
        T += (T.empty() ? "" : ",") + std::to_string(M);
    return T.empty() ? "(none)" : T;
}

// One position to prove. Moves is fixed once the job is made; Done and Outcome are changed under
// FMutex while the workers run.
struct TJob {
    std::vector<int> Moves; // to the position the job proves, player 1 to move
    bool Done = false;
    std::string Outcome; // the line of the done file
};

// One run from start to result. Workers take jobs from FJobs and search over the shared FTable,
// while a watcher thread reports progress and saves the table. FMutex guards FNextJob, FFinished
// and the jobs' Done and Outcome; the counters and FNoWin are atomic and read without it.
class TRun {
public:
    // The table size is given in units of 2^30 bytes: --memory 1.5 asks for 1610612736 bytes.
    explicit TRun(const TOptions& O)
        : FOptions(O), FTable(uint64_t(O.MemoryGb * GiB)), FStart(TClock::now()) {}

    int Go() {
        MakeJobs();
        // Needs the jobs made above, as it marks them done. No thread runs yet, so it takes no
        // lock.
        Resume();
        std::printf("proving player 1's win after moves %s: %zu position(s) to prove, %d "
                    "thread(s), table %.2f GB (%llu entries)\n",
                    MoveText(FOptions.Moves).c_str(), FJobs.size(), FOptions.Threads,
                    double(FTable.Bytes()) / GiB, (unsigned long long)FTable.Capacity());
        std::fflush(stdout);
        std::vector<std::thread> Workers;
        for (int T = 0; T < FOptions.Threads; ++T)
            Workers.emplace_back([this] { Work(); });
        std::thread Watch([this] { Watcher(); });
        for (std::thread& W : Workers)
            W.join();
        {
            // Set under the mutex so that the watcher cannot test the flag, miss the notification
            // and then sleep through a whole progress interval.
            std::lock_guard<std::mutex> Lock(FMutex);
            FFinished = true;
        }
        FWake.notify_all();
        Watch.join();
        // Saved after a stop as well as after a full run; with the workers joined, it holds all
        // they found.
        if (!FOptions.Checkpoint.empty())
            SaveTable();
        return Result();
    }

private:
    TOptions FOptions;
    TProofTable FTable;
    TClock::time_point FStart;
    // Not resized after MakeJobs, so the pointers the workers hold into it stay valid.
    std::vector<TJob> FJobs;
    size_t FNextJob = 0;
    std::mutex FMutex;
    std::condition_variable FWake;
    bool FFinished = false;
    std::atomic<uint64_t> FExpansions{0};
    std::atomic<uint64_t> FNewPositions{0};
    // One reply that holds for player 2 settles the question, so workers take no further jobs once
    // this is set. Searches already under way run on.
    std::atomic<bool> FNoWin{false};

    double Elapsed() const { return std::chrono::duration<double>(TClock::now() - FStart).count(); }

    // A negative Reply means the start position itself, with no move added.
    TJob JobAfter(int Reply) const {
        TJob J;
        J.Moves = FOptions.Moves;
        if (Reply >= 0)
            J.Moves.push_back(Reply);
        return J;
    }

    void MakeJobs() {
        const TBitboard Root = PlayMoves(FOptions.Moves);
        // An even number of moves leaves player 1 to move: "2,0" gives one job, while "2" gives
        // one for each reply worth proving.
        if (FOptions.Moves.size() % 2 == 0) {
            FJobs.push_back(JobAfter(-1));
            return;
        }
        // Player 2 to move: one job per reply that does not lose at once.
        for (uint64_t E = Root.Empty(); E != 0; E &= E - 1) {
            const int Reply = __builtin_ctzll(E);
            TBitboard After = Root;
            After.Own[1] |= CellBit(Reply);
            // A reply that completes player 2's line stays: its job finds it.
            if ((WinCellsOf(Root, 1) & CellBit(Reply)) == 0 && WinCellsOf(After, 0) != 0)
                continue;
            FJobs.push_back(JobAfter(Reply));
        }
    }

    std::string Path(const std::string& Name) const {
        return (fs::path(FOptions.Checkpoint) / Name).string();
    }

    // Marks the jobs the done file lists, then loads the table if there is one. The two are
    // independent: a done line counts even without a table. A missing done file simply yields no
    // lines.
    void Resume() {
        if (FOptions.Checkpoint.empty())
            return;
        fs::create_directories(fs::path(FOptions.Checkpoint) / ProofFolder);
        std::ifstream Done(Path(DoneFile));
        std::map<std::string, std::string> Lines;
        for (std::string L; std::getline(Done, L);) {
            std::istringstream Words(L);
            std::string Key, Moves;
            Words >> Key >> Moves;
            // For moves listed more than once, the last line counts.
            if (Key == "moves")
                Lines[Moves] = L;
        }
        size_t Skipped = 0;
        for (TJob& J : FJobs)
            if (const auto It = Lines.find(MoveText(J.Moves)); It != Lines.end()) {
                J.Done = true;
                J.Outcome = It->second;
                Skipped += 1;
                // A refutation from an earlier run still decides: the workers return at once and
                // Result reports it again.
                if (J.Outcome.find(" nowin ") != std::string::npos)
                    FNoWin = true;
            }
        if (fs::exists(Path(TableFile))) {
            FTable.Load(Path(TableFile));
            std::printf("resumed: %zu position(s) already done, table %llu entries\n", Skipped,
                        (unsigned long long)FTable.CountUsed());
        }
    }

    // Called by the watcher while workers are searching, and by Go once they have ended.
    void SaveTable() {
        const auto Begin = TClock::now();
        FTable.Save(Path(TableFile));
        std::printf("[%7.0f s] checkpoint written in %.0f s\n", Elapsed(),
                    std::chrono::duration<double>(TClock::now() - Begin).count());
        std::fflush(stdout);
    }

    void Watcher() {
        auto LastSave = TClock::now();
        std::unique_lock<std::mutex> Lock(FMutex);
        while (!FFinished) {
            FWake.wait_for(Lock, std::chrono::seconds(ProgressSeconds));
            // Checked again after the wait, which also returns when the run ends. An early wake-up
            // without a reason costs just an extra progress line.
            if (FFinished)
                break;
            size_t Done = 0;
            for (const TJob& J : FJobs)
                Done += J.Done;
            const double S = Elapsed();
            std::printf("[%7.0f s] %zu/%zu done; %llu positions expanded, %llu new "
                        "(%.0f new a second a thread)\n",
                        S, Done, FJobs.size(), (unsigned long long)FExpansions.load(),
                        (unsigned long long)FNewPositions.load(),
                        double(FNewPositions.load()) / S / FOptions.Threads);
            std::fflush(stdout);
            if (!FOptions.Checkpoint.empty() &&
                TClock::now() - LastSave >= std::chrono::minutes(FOptions.Minutes)) {
                // Saving can take long, and a worker needs the mutex to finish a job or take the
                // next. If the run ends meanwhile, the loop condition sees FFinished, so the
                // missed notification does no harm.
                Lock.unlock();
                SaveTable();
                Lock.lock();
                // Taken after the save, so a slow disk does not eat into the time until the next
                // one.
                LastSave = TClock::now();
            }
        }
    }

    void Work() {
        for (;;) {
            TJob* J = nullptr;
            {
                std::lock_guard<std::mutex> Lock(FMutex);
                while (FNextJob < FJobs.size() && FJobs[FNextJob].Done)
                    ++FNextJob;
                if (FNextJob == FJobs.size() || StopRequested || FNoWin)
                    return;
                // Advancing the index under the lock gives each job to a single worker, which then
                // searches it without the lock.
                J = &FJobs[FNextJob++];
            }
            Prove(*J);
        }
    }

    // Searches one job and, for a win, writes its strategy before recording the job as done. An
    // interrupted job leaves no done line, so a later run takes it up again.
    void Prove(TJob& J) {
        const TBitboard B = PlayMoves(J.Moves);
        const auto Begin = TClock::now();
        TProofSettings Settings;
        // Handed to the search by address for the progress line, whereas the expansions are added
        // when a search returns and so lag behind.
        Settings.SharedNewPositions = &FNewPositions;
        TProofSearch Search(FTable, Settings);
        const TProofValue V = Search.Solve(B, &StopRequested);
        FExpansions += Search.Expansions();
        const double Seconds = std::chrono::duration<double>(TClock::now() - Begin).count();
        if (V == TProofValue::Unknown)
            return;
        std::ostringstream Line;
        // Resume reads the first two words of this line, and both Resume and Result look for "
        // nowin " with its spaces. A change of the wording must be made in all three places.
        Line << "moves " << MoveText(J.Moves) << (V == TProofValue::Win ? " win " : " nowin ")
             << Seconds << " s, " << Search.Expansions() << " expanded, " << Search.NewPositions()
             << " new";
        if (V == TProofValue::Win) {
            // Stopped while writing: the job stays to do, its proof in the table.
            const std::optional<std::string> Written = WriteStrategy(Search, B, J.Moves);
            if (!Written)
                return;
            Line << *Written;
        } else {
            FNoWin = true;
        }
        // Held over the file append too, so lines from two workers cannot mix.
        std::lock_guard<std::mutex> Lock(FMutex);
        J.Done = true;
        J.Outcome = Line.str();
        std::printf("[%7.0f s] %s\n", Elapsed(), J.Outcome.c_str());
        std::fflush(stdout);
        if (!FOptions.Checkpoint.empty()) {
            // Appending keeps the lines of earlier runs on the same folder.
            std::ofstream Done(Path(DoneFile), std::ios::app);
            Done << J.Outcome << '\n';
            if (!Done.flush())
                throw std::runtime_error("cannot write " + Path(DoneFile));
        }
    }

    // The strategy into the proof folder, checked; the words for the done
    // line, nothing when stopped before the end.
    std::optional<std::string> WriteStrategy(TProofSearch& Search, const TBitboard& B,
                                             const std::vector<int>& Moves) {
        // Empty text, not nullopt: without a folder there is nothing to write, yet the win must
        // still be recorded.
        if (FOptions.Checkpoint.empty())
            return "";
        const auto Begin = TClock::now();
        TStrategyWriter Writer(Search);
        std::string File = TStrategyWriter::Header(Moves);
        if (!Writer.Write(B, File, &StopRequested))
            return std::nullopt;
        const double WriteSeconds = std::chrono::duration<double>(TClock::now() - Begin).count();
        // The moves 2 and 17 give reply-2-17.cbgproof; the empty board gives reply.cbgproof.
        std::string Name = "reply";
        for (const int M : Moves)
            Name += "-" + std::to_string(M);
        const std::string Target = (fs::path(Path(ProofFolder)) / (Name + ".cbgproof")).string();
        {
            // Written under a temporary name and renamed when complete, so a run killed midway
            // leaves no half-written file under the final name. The inner block closes the stream
            // before the rename.
            std::ofstream Out(Target + ".new", std::ios::binary);
            Out << File;
            if (!Out.flush())
                throw std::runtime_error("cannot write " + Target);
        }
        fs::rename(Target + ".new", Target);
        std::ostringstream Words;
        Words << "; strategy " << File.size() << " bytes, " << Writer.Stats().Moves << " moves, "
              << Writer.Stats().Leaves << " leaves, written in " << WriteSeconds << " s";
        try {
            const TCheckReport R = CheckStrategy(File, 1);
            Words << ", checked in " << R.Seconds << " s";
        } catch (const EProofRejected& E) {
            Words << ", REJECTED: " << E.what();
        }
        return Words.str();
    }

    // Runs after all threads are joined and so needs no lock. Returns 0 for a decided question,
    // whether won or not, and 3 when jobs are left.
    int Result() {
        size_t Done = 0;
        bool AllWin = true;
        for (const TJob& J : FJobs) {
            Done += J.Done;
            // Comes before the count of wins: a single such reply refutes the win, even with other
            // replies still open.
            if (J.Done && J.Outcome.find(" nowin ") != std::string::npos) {
                std::printf("result: not a win for player 1 after moves %s\n",
                            MoveText(J.Moves).c_str());
                return 0;
            }
            AllWin = AllWin && J.Done;
        }
        std::printf("table holds %llu of %llu entries\n", (unsigned long long)FTable.CountUsed(),
                    (unsigned long long)FTable.Capacity());
        // Also true with no jobs at all, which happens when every reply would let player 1 win at
        // once.
        if (AllWin) {
            std::printf("result: player 1 wins after moves %s\n", MoveText(FOptions.Moves).c_str());
            return 0;
        }
        std::printf("stopped: %zu of %zu position(s) proved\n", Done, FJobs.size());
        return 3;
    }
};

} // namespace

int RunProve(const std::vector<std::string>& Args) {
    const TOptions O = ParseOptions(Args);
    // Installed before the table is made and loaded, so a stop during that time also ends the run
    // in order instead of killing it.
    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);
    TRun Run(O);
    return Run.Go();
}
