#pragma once

#include "platform/system/Replaceable.h"

#include <QString>

#include <memory>

namespace sys {

/// One gauge on the screen, for as long as it lives.
class Gauge {
public:
    virtual ~Gauge() = default;
    virtual void setCaption(const QString& caption) = 0;
    virtual void setProgress(qint64 done, qint64 total) = 0;
    /// Only the gauge of a wait has a button to give it up.
    virtual bool isCancelled() const { return false; }
};

/// What the long work is for; each kind has a window of its own.
enum class Work { Report, Posting, Stocktaking, Printing, Reconnecting, Import };

/// Where gauges come from. Without one, work shows nothing.
class GaugeMaker : public Replaceable<GaugeMaker> {
public:
    virtual std::unique_ptr<Gauge> make(Work work) = 0;
};

/// Shows how far a long piece of work has come.
class Progress {
public:
    Progress(Work work, const QString& caption, qint64 total)
        : gauge_(GaugeMaker::current() ? GaugeMaker::current()->make(work) : nullptr) {
        restart(caption, total);
    }

    void restart(const QString& caption, qint64 total) {
        done_ = 0;
        total_ = total;
        setCaption(caption);
        step(0);
    }

    void setCaption(const QString& caption) {
        if (gauge_) gauge_->setCaption(caption);
    }

    void step(qint64 steps = 1) {
        done_ += steps;
        if (gauge_) gauge_->setProgress(done_, total_);
    }

    /// Whether the user has given the work up, where its window lets him.
    bool isCancelled() const { return gauge_ && gauge_->isCancelled(); }

private:
    std::unique_ptr<Gauge> gauge_;
    qint64 done_ = 0;
    qint64 total_ = 0;
};

} // namespace sys
