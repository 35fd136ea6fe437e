#pragma once

namespace ember {

/// Raises a flag for as long as it lives, as a coroutine's "on its way" across a wait: a wait that ends in
/// silence, as when the panel's opening ended, unwinds the frame and lowers the flag all the same.
class RaisedFlag {
public:
    explicit RaisedFlag(bool& flag) : flag(flag) { flag = true; }
    ~RaisedFlag() { flag = false; }
    RaisedFlag(const RaisedFlag&) = delete;
    RaisedFlag& operator=(const RaisedFlag&) = delete;

private:
    bool& flag;
};

}  // namespace ember
