#pragma once
// Renders the game's sound recipes away from the first frame. The audio manager hands over every
// recipe it has read; the queue renders them in the order given (effects first) on a worker
// thread, or, where there are no threads (the web build), one recipe per Step() call. A sound
// that is needed before its turn is rendered at once on the caller's thread (RenderNow), so an
// effect is never missing when first played.
//
// With a cache folder, each rendering is also kept on disk under the sound's kind and name,
// stamped with a hash of its recipe: the next start reads the bytes back instead of rendering,
// and a changed recipe is rendered afresh. The cached bytes are exactly the rendered ones.
//
// Rendering is a pure function of the recipe, so the bytes do not depend on which thread, in
// which order or whether from the cache a sound was made.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

namespace gp {

class SoundRenderQueue {
  public:
    // One recipe to render: `key` names it uniquely ("sfx/click"), `music` picks the composer
    // (music and ambiences) instead of the effect synthesiser.
    struct Job {
        std::string key;
        nlohmann::json recipe;
        bool music = false;
    };
    // A finished sound; `error` is set (and `pcm` empty) when the recipe rendered to nothing or
    // failed, `fromCache` when the bytes were read back from the cache folder.
    struct Result {
        std::string key;
        std::vector<int16_t> pcm;
        std::string error;
        bool fromCache = false;
    };

    // `cacheDir` "" keeps nothing on disk. `threaded` false renders only in Step()/RenderNow().
    SoundRenderQueue(std::vector<Job> jobs, std::string cacheDir, bool threaded);
    ~SoundRenderQueue();
    SoundRenderQueue(const SoundRenderQueue&) = delete;
    SoundRenderQueue& operator=(const SoundRenderQueue&) = delete;

    // The sounds finished since the last call, in the order they finished.
    std::vector<Result> TakeFinished();
    // Renders the sound now if it is still waiting, or waits for it if it is being rendered, and
    // returns it (it is not reported again by TakeFinished). A key the queue never had, or one
    // already taken, returns a Result with an error.
    Result RenderNow(const std::string& key);
    // Moves a waiting sound to the front (music that has been asked for).
    void Prioritise(const std::string& key);
    // Without a worker: renders the next waiting sound. Returns whether one was rendered.
    bool Step();
    // Whether every sound has been rendered (taken or not).
    bool Idle() const;

    // Renders one job, through the cache when `cacheDir` is set. Used by the queue and by tests.
    static Result Render(const Job& job, const std::string& cacheDir);
    // The hash that stamps a cached rendering: the recipe and the synthesiser's revision.
    static uint64_t RecipeHash(const Job& job);

  private:
    void WorkerLoop();
    bool TakeJob(Job& job);  // with the lock held

    std::string cacheDir_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Job> waiting_;
    std::vector<std::string> inProgress_;
    std::vector<Result> finished_;
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace gp
