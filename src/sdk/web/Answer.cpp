#include "sdk/web/Answer.h"

namespace ember::vantel {
namespace {

constexpr int FIRST_SUCCESS_STATUS = 200;
constexpr int LAST_SUCCESS_STATUS = 299;
constexpr int CONFLICT_STATUS = 409;

}  // namespace

bool Answer::IsEmptySuccess() const {
    return body.empty() && status >= FIRST_SUCCESS_STATUS && status <= LAST_SUCCESS_STATUS;
}

bool Answer::IsConflict() const {
    return status == CONFLICT_STATUS;
}

}  // namespace ember::vantel
