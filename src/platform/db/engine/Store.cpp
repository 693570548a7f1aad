#include "platform/db/engine/Store.h"

namespace db {

void Store::changed() {
    ++version_;
    tellWatchers(watchers_);
}

void Store::replaced() {
    ++generation_;
    changed();
}

std::shared_ptr<void> Store::watch(std::function<void()> watcher) {
    auto alive = std::make_shared<std::function<void()>>(std::move(watcher));
    watchers_.push_back(alive);
    return alive;
}

} // namespace db
