/*
 * Moves each job from waiting, through in progress, to finished, on a worker thread or by Step on
 * the caller's thread. The three lists and the stop flag are guarded by one mutex, which is
 * released while a sound renders so that other calls are not held up. RenderNow can take a job out
 * of turn, and waits on the condition variable when the worker already has it. Rendering itself is
 * static and touches no queue state: it tries the cache file, falls back to the synthesiser or
 * composer, and stores a good result for next time.
 */
#include "platform/audio/SoundRenderQueue.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/audio/MusicComposer.h"
#include "platform/audio/Synth.h"
#include "platform/audio/SynthRevision.h"

namespace gp {
namespace fs = std::filesystem;
namespace {

// A cached rendering: magic, recipe hash, sample count, then the samples (host byte order: the
// cache never leaves the machine that wrote it).
constexpr char kMagic[8] = {'G', 'P', 'S', 'O', 'U', 'N', 'D', '1'};

// Passing an earlier result as h continues that hash, so two texts can be chained without joining
// them.
uint64_t Fnv1a(const std::string& text, uint64_t h = 1469598103934665603ull) {
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

// Slashes become dashes so that all files lie in one flat folder: "sfx/click" is stored as
// "sfx-click.pcm".
std::string CacheFile(const std::string& cacheDir, const std::string& key) {
    std::string name = key;
    std::replace(name.begin(), name.end(), '/', '-');
    return (fs::path(cacheDir) / (name + ".pcm")).string();
}

// Any mismatch returns false, which the caller treats as a reason to render. After a failed final
// read pcm may already have been resized, so its content counts only when this returns true.
bool ReadCached(const std::string& file, uint64_t hash, std::vector<int16_t>& pcm) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    char magic[8];
    uint64_t storedHash = 0, count = 0;
    if (!in.read(magic, 8) || std::memcmp(magic, kMagic, 8) != 0) return false;
    if (!in.read(reinterpret_cast<char*>(&storedHash), 8) || storedHash != hash) return false;
    if (!in.read(reinterpret_cast<char*>(&count), 8) || count == 0) return false;
    // The size must be exactly what the header says: a cut file is rendered afresh.
    std::error_code ec;
    const auto size = fs::file_size(file, ec);
    // The header is three 8-byte fields, 24 bytes in all; 1000 samples therefore need a file of
    // exactly 2024 bytes.
    if (ec || size != 24 + count * sizeof(int16_t)) return false;
    pcm.resize(count);
    return bool(in.read(reinterpret_cast<char*>(pcm.data()), std::streamsize(count * sizeof(int16_t))));
}

// Written to a temporary name and renamed, so a reader never sees half a file. A cache that
// cannot be written only costs the next start a rendering.
void WriteCached(const std::string& file, uint64_t hash, const std::vector<int16_t>& pcm) {
    std::error_code ec;
    fs::create_directories(fs::path(file).parent_path(), ec);
    const std::string tmp = file + ".tmp";
    {
        // The enclosing block closes the stream before the rename below, which on some platforms
        // fails for an open file.
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) return;
        const uint64_t count = pcm.size();
        out.write(kMagic, 8);
        out.write(reinterpret_cast<const char*>(&hash), 8);
        out.write(reinterpret_cast<const char*>(&count), 8);
        out.write(reinterpret_cast<const char*>(pcm.data()), std::streamsize(count * sizeof(int16_t)));
        if (!out.flush()) {
            out.close();
            fs::remove(tmp, ec);
            return;
        }
    }
    fs::rename(tmp, file, ec);
    if (ec) fs::remove(tmp, ec);
}

}  // namespace

// The whole job list is fixed here. The worker starts in the body, once every member it uses has
// been built.
SoundRenderQueue::SoundRenderQueue(std::vector<Job> jobs, std::string cacheDir, bool threaded)
    : cacheDir_(std::move(cacheDir)), waiting_(std::make_move_iterator(jobs.begin()), std::make_move_iterator(jobs.end())) {
    if (threaded && !waiting_.empty()) worker_ = std::thread([this] { WorkerLoop(); });
}

SoundRenderQueue::~SoundRenderQueue() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Dropping the waiting jobs means the worker ends after its current one; the join then
        // waits for that rendering to finish.
        stopping_ = true;
        waiting_.clear();
    }
    changed_.notify_all();
    if (worker_.joinable()) worker_.join();
}

uint64_t SoundRenderQueue::RecipeHash(const Job& job) {
    // The kind and the synthesiser revision are hashed first, so changing either one, or the
    // recipe, makes an old cache file stale.
    return Fnv1a(job.recipe.dump(), Fnv1a(std::string(job.music ? "music:" : "sfx:") + kSynthRevision));
}

SoundRenderQueue::Result SoundRenderQueue::Render(const Job& job, const std::string& cacheDir) {
    Result r;
    r.key = job.key;
    const uint64_t hash = RecipeHash(job);
    const std::string file = cacheDir.empty() ? std::string() : CacheFile(cacheDir, job.key);
    if (!file.empty() && ReadCached(file, hash, r.pcm)) {
        r.fromCache = true;
        return r;
    }
    // An exception escaping on the worker thread would end the program, so a failed recipe is
    // reported through the error text instead.
    try {
        r.pcm = job.music ? MusicComposer(job.recipe, job.key).Render().ToPcm16()
                          : Synth(job.recipe, job.key).RenderEffect().ToPcm16();
        if (r.pcm.empty()) r.error = "renders to nothing";
    } catch (const std::exception& e) {
        r.pcm.clear();
        r.error = e.what();
    }
    // Failures are not cached, so a broken recipe is tried again on the next run.
    if (r.error.empty() && !file.empty()) WriteCached(file, hash, r.pcm);
    return r;
}

// Taking the job and recording its key happen under the same lock, so RenderNow cannot find the
// sound missing from both lists while it is being handed over.
bool SoundRenderQueue::TakeJob(Job& job) {
    if (waiting_.empty()) return false;
    job = std::move(waiting_.front());
    waiting_.pop_front();
    inProgress_.push_back(job.key);
    return true;
}

void SoundRenderQueue::WorkerLoop() {
    for (;;) {
        Job job;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (stopping_ || !TakeJob(job)) return;  // nothing is ever queued after the start
        }
        // Done without the lock, so that other threads can collect, reorder or request sounds
        // meanwhile.
        Result r = Render(job, cacheDir_);
        {
            std::lock_guard<std::mutex> lock(mutex_);
            // Both changes belong in one locked section: a waiting RenderNow that sees the key
            // gone from inProgress_ must find the result in finished_. TakeJob added the key, so
            // the find succeeds.
            inProgress_.erase(std::find(inProgress_.begin(), inProgress_.end(), job.key));
            finished_.push_back(std::move(r));
        }
        changed_.notify_all();
    }
}

bool SoundRenderQueue::Step() {
    Job job;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // With a worker running this does nothing and returns false, leaving the jobs to that
        // thread.
        if (worker_.joinable() || !TakeJob(job)) return false;
    }
    Result r = Render(job, cacheDir_);
    std::lock_guard<std::mutex> lock(mutex_);
    inProgress_.erase(std::find(inProgress_.begin(), inProgress_.end(), job.key));
    finished_.push_back(std::move(r));
    return true;
}

std::vector<SoundRenderQueue::Result> SoundRenderQueue::TakeFinished() {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<Result> out;
    out.swap(finished_);
    return out;
}

// Covers three cases: a waiting job is rendered here, one in progress is waited for, and a
// finished one is taken out of the list.
SoundRenderQueue::Result SoundRenderQueue::RenderNow(const std::string& key) {
    std::unique_lock<std::mutex> lock(mutex_);
    auto waiting = std::find_if(waiting_.begin(), waiting_.end(), [&](const Job& j) { return j.key == key; });
    if (waiting != waiting_.end()) {
        Job job = std::move(*waiting);
        // Removed while still locked, so the worker cannot pick up the same job; only then is the
        // lock released for the slow rendering.
        waiting_.erase(waiting);
        lock.unlock();
        return Render(job, cacheDir_);
    }
    // Being rendered by the worker: wait for it.
    changed_.wait(lock, [&] { return std::find(inProgress_.begin(), inProgress_.end(), key) == inProgress_.end(); });
    auto done = std::find_if(finished_.begin(), finished_.end(), [&](const Result& r) { return r.key == key; });
    // An unknown or already collected key is not in progress, so the wait above ends at once and
    // the search comes up empty.
    if (done == finished_.end()) {
        Result none;
        none.key = key;
        none.error = "not in the queue";
        return none;
    }
    Result r = std::move(*done);
    finished_.erase(done);
    return r;
}

void SoundRenderQueue::Prioritise(const std::string& key) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = std::find_if(waiting_.begin(), waiting_.end(), [&](const Job& j) { return j.key == key; });
    // Nothing to do for a job that is absent or already first. Otherwise the rest keep their
    // order: A, B, C with C requested becomes C, A, B.
    if (it == waiting_.end() || it == waiting_.begin()) return;
    Job job = std::move(*it);
    waiting_.erase(it);
    waiting_.push_front(std::move(job));
}

bool SoundRenderQueue::Idle() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return waiting_.empty() && inProgress_.empty();
}

}  // namespace gp
