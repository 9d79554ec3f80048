/*
 * Prepares landscapes and model meshes ahead of their first drawing, on a background thread. add()
 * queues a root object; each draw() takes one root and turns its contents into jobs, which the
 * worker runs in the order they came.
 */
#include "engine/render/WarmUp.h"

#include <SDL_thread.h>

#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/landscape/Landscape.h"
#include "engine/model/ModelRenderer.h"
#include "engine/scene/GameObject.h"

namespace vexa {
namespace {

void buildMeshes(const Model& model) {
    for (int band = 0; band < Model::bandCount; ++band) {
        // The returned mesh is ignored; the call is made for the work it causes.
        for (const Detail detail : {Detail::Near, Detail::Far}) model.mesh(detail, band);
    }
}

}  // namespace

class WarmUp::Worker {
public:
    void add(Action job) {
        const std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
        added_.notify_one();
    }

private:
    /// Empty once the thread is to stop.
    Action nextJob(const std::stop_token& stop) {
        std::unique_lock lock(mutex_);
        // Wakes for a job or for a stop request, and the condition is tested under the lock, so a
        // job added just before the wait is not missed.
        added_.wait(lock, stop, [this] { return !jobs_.empty(); });
        // Stopping takes precedence over jobs still queued, which are dropped.
        if (stop.stop_requested()) return {};
        Action job = std::move(jobs_.front());
        jobs_.pop_front();
        return job;
    }

    void run(const std::stop_token& stop) {
        SDL_SetThreadPriority(SDL_THREAD_PRIORITY_LOW);
        while (const Action job = nextJob(stop)) {
            try {
                // Runs with the mutex released, so add() does not hold up the drawing thread
                // during a long job.
                job();
            } catch (const std::exception&) {
                continue;  // Broken content fails again when it is drawn, and is reported then.
            }
        }
    }

    std::mutex mutex_;
    std::condition_variable_any added_;
    std::deque<Action> jobs_;
    // Has to stay the last member: the thread starts using the others at once, and on destruction
    // it is stopped and joined before they go.
    std::jthread thread_{[this](const std::stop_token& stop) { run(stop); }};
};

WarmUp::WarmUp() : System(Stage::Last) {}
WarmUp::~WarmUp() = default;

void WarmUp::add(GameObject& root) {
    waiting_.emplace_back(root);
}

void WarmUp::draw() {
    if (waiting_.empty()) return;
    // One object a picture, because a landscape's design is read on this thread.
    const Ref<GameObject> root = waiting_.front();
    waiting_.pop_front();
    // The object may have been destroyed while it waited; its turn is then simply used up.
    if (!root) return;
    if (!worker_) worker_ = std::make_unique<Worker>();
    for (Landscape* landscape : root->getAllInChildren<Landscape>()) worker_->add(landscape->bakingJob());
    for (const ModelRenderer* renderer : root->getAllInChildren<ModelRenderer>()) {
        if (const Model* model = renderer->model.get()) worker_->add([model] { buildMeshes(*model); });
    }
}

}  // namespace vexa
