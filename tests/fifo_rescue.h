#pragma once

// For tests that show a FIFO named like a help file: the program must refuse it without waiting
// for a writer. If the load is still waiting after a long while, this opens the FIFO's writing
// end, which lets the load go on, so a fault fails the test instead of hanging it.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

class FifoRescue {
public:
    explicit FifoRescue(std::string path)
        : thread_([this, path = std::move(path)] {
              std::unique_lock lock(mutex_);
              if (!done_.wait_for(lock, std::chrono::seconds(20), [this] { return finished_; })) {
                  rescued_ = true;
                  const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK);
                  if (fd >= 0) {
                      ::close(fd);
                  }
              }
          }) {}
    ~FifoRescue() { Finish(); }
    // The load has returned; true when it had to be freed.
    bool Finish() {
        {
            const std::lock_guard lock(mutex_);
            finished_ = true;
        }
        done_.notify_one();
        if (thread_.joinable()) {
            thread_.join();
        }
        return rescued_;
    }

private:
    std::mutex mutex_;
    std::condition_variable done_;
    bool finished_ = false;
    std::atomic<bool> rescued_ = false;
    std::thread thread_;
};
