/*
 * Creates the producer that copies of a completion source share and ends its task with an error,
 * which is dropped if the task has already ended.
 */
#include "engine/async/Task.h"

namespace ember {

CompletionSourceBase::CompletionSourceBase() : producer(std::make_shared<TaskProducer>()) {}

bool CompletionSourceBase::SetError(std::exception_ptr error) const {
    producer->StoreError(std::move(error));
    return producer->Finish();
}

}  // namespace ember
