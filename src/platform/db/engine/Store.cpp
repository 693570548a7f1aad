#include "platform/db/engine/Store.h"

namespace db {

namespace {

/// Beyond this many rows written one by one, a change counts as one to every row, and the list starts again.
constexpr size_t rememberedRows = 4096;

} // namespace

bool Store::mayHaveChanged(qint64 id, quint64 version) const {
    if (version >= version_) return false;
    if (everyRowSince_ > version) return true;
    const auto written = rowVersions_.find(id);
    return written != rowVersions_.end() && written->second > version;
}

void Store::changed() {
    everyRowSince_ = ++version_;
    rowVersions_.clear();
    tellWatchers(watchers_);
}

void Store::changed(qint64 id) {
    if (rowVersions_.size() >= rememberedRows) return changed();
    rowVersions_[id] = ++version_;
    tellWatchers(watchers_);
}

void Store::added() {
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
