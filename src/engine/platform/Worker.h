#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/async/Task.h"

/// One thread beside the game's, for work that would make a frame late. Jobs run in the order given, and
/// their results and errors come back on the main thread. A job may outlive its caller, so it captures by
/// value, and it touches no game state.
namespace ember::Worker {

using Runner = Task<> (*)(std::function<void()>);

Task<> Run(std::function<void()> job);
/// Like Run, but on a few threads of their own that share the jobs: for long jobs that may run at once, in
/// any order, so that together they take about as long as the longest.
Task<> RunSideBySide(std::function<void()> job);

namespace detail {

template <class Result, class Job>
Task<Result> Returning(Runner run, Job job) {
    const auto result = std::make_shared<std::optional<Result>>();
    co_await run([result, job = std::move(job)]() mutable { result->emplace(job()); });
    co_return std::move(**result);
}

}  // namespace detail

template <class Job, class Result = std::invoke_result_t<Job>>
    requires(!std::is_void_v<Result>)
Task<Result> Run(Job job) {
    return detail::Returning<Result>(static_cast<Runner>(Run), std::move(job));
}

template <class Job, class Result = std::invoke_result_t<Job>>
    requires(!std::is_void_v<Result>)
Task<Result> RunSideBySide(Job job) {
    return detail::Returning<Result>(static_cast<Runner>(RunSideBySide), std::move(job));
}

/// Files::Read and Files::Write, on the worker.
Task<std::string> ReadFile(std::string path);
Task<> WriteFile(std::string path, std::string bytes);

}  // namespace ember::Worker
